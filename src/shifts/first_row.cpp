/*
 * Finds the first row holding a key and returns chosen fields of it. prepare checks the names
 * against the table's definition and builds one statement, which find can then run again for key
 * after key. firstText wraps both for a single field and a single lookup.
 */
#include "shifts/first_row.h"

#include "platform/db/errors.h"
#include "platform/text/big5_width.h"

#include <algorithm>

namespace deruriro::shifts {
namespace {

// Ignores letter case. The pointer leads into `table.fields`, so it is valid only as long as that
// definition is unchanged; prepare copies what it keeps.
const db::FieldDef* fieldOf(const db::TableDef& table, const QString& name)
{
    const auto f = std::find_if(table.fields.begin(), table.fields.end(),
                                [&](const db::FieldDef& x) { return x.name.compare(name, Qt::CaseInsensitive) == 0; });
    return f == table.fields.end() ? nullptr : &*f;
}

} // namespace

// Unknown tables and fields end here as definition errors, before any SQL is built. The statement
// uses the names as the definition spells them, not as the caller typed them.
db::Result<FirstRow> FirstRow::prepare(db::Database& db, const QString& container, const QString& table,
                                       const QString& keyField, const QStringList& fields)
{
    const db::TableDef* def = db.table(container, table);
    if (!def)
        return db::errors::definition(u"no table %1.%2"_qs.arg(container, table));
    const db::FieldDef* key = fieldOf(*def, keyField);
    if (!key)
        return db::errors::definition(u"table %1 has no field %2"_qs.arg(def->name, keyField));
    std::vector<db::FieldDef> asked;
    QStringList columns;
    for (const QString& name : fields) {
        const db::FieldDef* f = fieldOf(*def, name);
        if (!f)
            return db::errors::definition(u"table %1 has no field %2"_qs.arg(def->name, name));
        // Definitions and column names grow together in the order asked, so result column i has
        // the type of the i-th definition in find.
        asked.push_back(*f);
        columns << db.quoteName(f->name);
    }
    // Ordering by the row id makes "first" definite when several rows share the key. The key
    // itself is bound, not written into the text, and arg with four texts fills all places in one
    // pass, so a % inside a name is not taken for a place.
    db::Result<db::Statement> statement =
        db.prepare(u"SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4 LIMIT 1"_qs.arg(
            columns.join(u", "), db.qualifiedTable(db.container(container)->name, def->name), db.quoteName(key->name),
            db.quoteName(QString::fromLatin1(db::kRowIdColumn))));
    if (!statement)
        return statement.error();
    return FirstRow(*key, std::move(asked), std::move(statement).value());
}

// An empty optional means no row has the key; a failed read is an error instead.
db::Result<std::optional<std::vector<db::Value>>> FirstRow::find(const QString& key)
{
    // The key is brought to the form its field's definition asks for, so it is compared as a value
    // of that field.
    db::Result<db::Value> stored = db::normalize(key_, db::Value::character(key));
    if (!stored)
        return stored.error();
    // Starts the statement over before a new key is bound, which lets one FirstRow serve many
    // lookups.
    statement_.reset();
    statement_.bind(1, *stored);
    const db::Result<bool> found = statement_.next();
    if (!found) {
        statement_.reset();
        return found.error();
    }
    std::optional<std::vector<db::Value>> row;
    if (*found) {
        row.emplace();
        for (size_t i = 0; i < fields_.size(); ++i)
            row->push_back(statement_.value(int(i), fields_[i].type));
    }
    // A statement left on its row would keep the database's read lock.
    statement_.reset();
    return row;
}

// Prepares anew at each call; for many keys, keep a FirstRow and call find.
db::Result<QString> firstText(db::Database& db, const QString& container, const QString& table,
                              const QString& keyField, const QString& key, const QString& field)
{
    db::Result<FirstRow> lookup = FirstRow::prepare(db, container, table, keyField, {field});
    if (!lookup)
        return lookup.error();
    const db::Result<std::optional<std::vector<db::Value>>> row = lookup->find(key);
    if (!row)
        return row.error();
    // One field was asked for, so a found row has its value at index 0. A missing row and a blank
    // field both give an empty text.
    return *row ? (**row)[0].toText() : QString();
}

} // namespace deruriro::shifts
