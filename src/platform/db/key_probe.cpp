#include "platform/db/key_probe.h"

#include "platform/db/errors.h"

#include <algorithm>

namespace deruriro::db {

Result<KeyProbe> KeyProbe::prepare(Database& db, const QString& container, const QString& table,
                                   const QString& field)
{
    const TableDef* def = db.table(container, table);
    if (!def)
        return errors::definition(u"no table %1.%2"_qs.arg(container, table));
    const auto f = std::find_if(def->fields.begin(), def->fields.end(), [&](const FieldDef& x) {
        return x.name.compare(field, Qt::CaseInsensitive) == 0;
    });
    if (f == def->fields.end())
        return errors::definition(u"table %1 has no field %2"_qs.arg(def->name, field));
    // The column's own collation makes the equality ignore trailing blanks, and lets a tag on the
    // field serve the query.
    auto statement = db.prepare(u"SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1"_qs
                                    .arg(db.qualifiedTable(db.container(container)->name, def->name),
                                         db.quoteName(f->name)));
    if (!statement)
        return statement.error();
    return KeyProbe(*f, std::move(statement).value());
}

Result<bool> KeyProbe::exists(const Value& value)
{
    Result<Value> stored = normalize(field_, value);
    if (!stored)
        return stored.error();
    statement_.reset();
    statement_.bind(1, *stored);
    Result<bool> found = statement_.next();
    // A statement left on its row would keep the database's read lock.
    statement_.reset();
    return found;
}

} // namespace deruriro::db
