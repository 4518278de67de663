// `ptwhours`'s summary: per employee the note hours of the attendance lines of a period summed, the
// first note (hours worked) set against the hours required (7 for each day of the period that is no
// rest date of the calendar, or of any calendar when none is named), the excess and its part above 50
// hours. One grouped query over DAYITEM, one over the period's rest dates, the names from the first
// SALES and DEPT rows read once: no query per employee or day.
#pragma once
#include "output/output_services.h"

#include <QDate>
#include <QString>

namespace deruriro::unreached {

inline const QString kWorkHoursLayout = u"rptwhours"_qs;
inline constexpr double kRequiredHoursPerDay = 7;
inline constexpr double kExcessCap = 50;

struct WorkHoursRequest {
    QDate from;
    QDate to;
    QString firstEmployee;
    QString lastEmployee;
    QString rstno; // blank: the rest dates of every calendar
};

// Days of the period minus its distinct rest dates, times 7.
db::Result<double> requiredHours(db::Database& db, const WorkHoursRequest& request);

// Makes `table` in the work container (the summary's fields, numbers N(10,3)), one row per employee
// with a line in the period, by number. The rows made.
db::Result<int> buildWorkHours(db::Database& db, const QString& table, const WorkHoursRequest& request);

struct WorkHoursRun {
    int mode = 2;
    int first = 0;
    int last = 0;
    QString exportProgram;
};

// The summary through the layout with the page-count mode 0; false (nothing output) when the period
// holds no line of the employees.
db::Result<bool> printWorkHours(const output::OutputContext& context, const WorkHoursRequest& request, const WorkHoursRun& run);

} // namespace deruriro::unreached
