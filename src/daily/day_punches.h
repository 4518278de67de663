// What the attendance day window shows of one employee's day: the in, out and overtime times and the
// late and early minutes of the first attendance line stored for that date and employee, whichever
// batch holds it. Read by a query of its own, so no view of the screen that asks is touched.
#pragma once
#include "platform/db/database.h"

#include <QDate>
#include <QString>

#include <optional>

namespace deruriro::daily {

struct DayPunches {
    QString sttime, endtime, addtime, outtime;
    double lateno = 0;
    double leftno = 0;
};

// The line stored first for the day and employee (trailing blanks of the number do not count);
// nothing when the employee has no line that day.
db::Result<std::optional<DayPunches>> dayPunches(db::Database& db, const QDate& day, const QString& salesno);

} // namespace deruriro::daily
