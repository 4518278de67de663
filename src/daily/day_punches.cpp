#include "daily/day_punches.h"

#include "platform/db/engine.h"
#include "platform/text/big5_width.h"
#include "punches/batch_store.h"

namespace deruriro::daily {

db::Result<std::optional<DayPunches>> dayPunches(db::Database& db, const QDate& day, const QString& salesno)
{
    auto stmt = db.prepare(QStringLiteral("SELECT sttime, endtime, addtime, outtime, lateno, leftno FROM %1 "
                                          "WHERE datadate = ? AND salesno = ? ORDER BY %2 LIMIT 1")
                               .arg(db.qualifiedTable(punches::kAttendanceContainer, QStringLiteral("DAYITEM")),
                                    QLatin1String(db::kRowIdColumn)));
    if (!stmt)
        return stmt.error();
    stmt->bind(1, db::Value::date(day));
    stmt->bind(2, db::Value::character(text::trimRight(salesno)));
    const db::Result<bool> found = stmt->next();
    if (!found)
        return found.error();
    if (!*found)
        return std::optional<DayPunches>();
    DayPunches p{stmt->text(0), stmt->text(1), stmt->text(2), stmt->text(3), stmt->number(4), stmt->number(5)};
    stmt->reset();
    return std::optional<DayPunches>(std::move(p));
}

} // namespace deruriro::daily
