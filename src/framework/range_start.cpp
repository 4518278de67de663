/*
 * Finds the smallest or largest value of a table's field, as a value or as display text. The names
 * are first resolved to a container and its definitions, then a query sorted on that field fetches
 * one row. Errors stay distinct from an empty table, which yields an empty optional or blank text.
 */
#include "framework/range_start.h"

#include "core/field_text.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"

namespace deruriro::framework {
namespace {

// The pointers refer to definitions held by the database and are not owned, so a Column must not
// outlive them.
struct Column {
    QString container;
    const db::TableDef* table = nullptr;
    const db::FieldDef* field = nullptr;
};

// The field of a table of any attached container, by names of any case.
db::Result<Column> findColumn(db::Database& db, const QString& table, const QString& field)
{
    // The first container that has the table decides: if the field is missing there, the search
    // ends in an error even when a later container has a table of that name with the field.
    for (const QString& container : {u"VK"_qs, u"RZ"_qs, db.workContainer()}) {
        const db::TableDef* def = db.table(container, table.trimmed());
        if (!def)
            continue;
        for (const db::FieldDef& f : def->fields)
            if (f.name.compare(field.trimmed(), Qt::CaseInsensitive) == 0)
                return Column{container, def, &f};
        return db::errors::definition(u"%1 has no field %2"_qs.arg(table, field));
    }
    return db::errors::definition(u"no table %1"_qs.arg(table));
}

} // namespace

db::Result<std::optional<db::Value>> rangeStartValue(db::Database& db, const QString& table, const QString& field,
                                                     RangeStart start)
{
    // Any other start yields no value before the names are looked up, so even an unknown table
    // gives no error here.
    if (start != RangeStart::Smallest && start != RangeStart::Largest)
        return std::optional<db::Value>();
    const db::Result<Column> column = findColumn(db, table, field);
    if (!column)
        return column.error();
    // Texts in Big5 order, as the lists show them.
    const db::Result<std::optional<std::vector<db::Value>>> row =
        db::Select(db, column->container, column->table->name)
            .fields({column->field->name})
            .orderBy(column->field->name, start == RangeStart::Largest)
            .first();
    if (!row)
        return row.error();
    if (!*row)
        return std::optional<db::Value>();
    return std::optional<db::Value>((**row)[0]);
}

db::Result<QString> rangeStartText(db::Database& db, const QString& table, const QString& field, RangeStart start,
                                   core::DateFormat format)
{
    const db::Result<std::optional<db::Value>> value = rangeStartValue(db, table, field, start);
    if (!value)
        return value.error();
    if (!*value)
        return QString();
    // The dereference relies on the returns above: a value exists only if the same lookup has
    // already succeeded in rangeStartValue.
    return core::displayText(*findColumn(db, table, field)->field, **value, format);
}

} // namespace deruriro::framework
