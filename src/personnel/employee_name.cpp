/*
 * Reads one employee's name through a keyed read on SALES and keeps three outcomes apart: an
 * error, no such employee, and a name.
 */
#include "personnel/employee_name.h"

#include "platform/db/query.h"

namespace deruriro::personnel {

db::Result<std::optional<QString>> employeeName(db::Database& db, const QString& salesno)
{
    db::Result<db::KeyedRead> read =
        db::KeyedRead::prepare(db, u"RZ"_qs, u"SALES"_qs, u"salesno"_qs, {u"salesname"_qs});
    if (!read)
        return read.error();
    const db::Result<std::optional<std::vector<db::Value>>> row = read->find(db::Value::character(salesno));
    if (!row)
        return row.error();
    // Not an error: the result succeeds with an empty optional, which callers must test before
    // using the name.
    if (!*row)
        return std::optional<QString>();
    return std::optional<QString>((**row)[0].toText());
}

} // namespace deruriro::personnel
