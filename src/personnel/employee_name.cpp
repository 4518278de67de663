#include "personnel/employee_name.h"

#include "platform/text/big5_width.h"

namespace deruriro::personnel {

db::Result<std::optional<QString>> employeeName(db::Database& db, const QString& salesno)
{
    auto stmt = db.prepare(u"SELECT salesname FROM %1 WHERE salesno = ? ORDER BY %2 LIMIT 1"_qs.arg(
        db.qualifiedTable(u"RZ"_qs, u"SALES"_qs), db.quoteName(QLatin1String(db::kRowIdColumn))));
    if (!stmt)
        return stmt.error();
    stmt->bind(1, db::Value::character(text::trimRight(text::cutToWidth(salesno, 10))));
    auto found = stmt->next();
    if (!found)
        return found.error();
    if (!*found)
        return std::optional<QString>();
    return std::optional<QString>(stmt->text(0));
}

} // namespace deruriro::personnel
