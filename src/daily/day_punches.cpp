/*
 * Fetches the punches of one day and employee with a single query, keeping a failed read (an
 * error) apart from a day without a line (an empty optional).
 */
#include "daily/day_punches.h"

#include "platform/db/query.h"
#include "punches/batch_store.h"

namespace deruriro::daily {

db::Result<std::optional<DayPunches>> dayPunches(db::Database& db, const QDate& day, const QString& salesno)
{
    const auto line = db::Select(db, punches::kAttendanceContainer, u"DAYITEM"_qs)
                          .fields({u"sttime"_qs, u"endtime"_qs, u"addtime"_qs, u"outtime"_qs, u"lateno"_qs, u"leftno"_qs})
                          .equals(u"datadate"_qs, db::Value::date(day))
                          .equals(u"salesno"_qs, db::Value::character(salesno))
                          .first();
    if (!line)
        return line.error();
    if (!*line)
        return std::optional<DayPunches>();
    // The values stand in the order of the field list in the select, so both have to change
    // together: v[0] is `sttime`, v[5] `leftno`.
    const std::vector<db::Value>& v = **line;
    return std::optional(DayPunches{v[0].toText(), v[1].toText(), v[2].toText(), v[3].toText(), v[4].toNumber(),
                                    v[5].toNumber()});
}

} // namespace deruriro::daily
