// A report day's outside work as both attendance reports merge it: its lines by start time, the
// earliest start, the latest end (an end before the cut-off lies after midnight, so later), the
// intervals and notes one to a line, and its hours when the lines count days and the shift hours.
#pragma once
#include "punches/period_lines.h"
#include "reports/daily_report_row.h"

#include <vector>

namespace deruriro::reports {

// Fills `osttime`, `oendtime`, `outmemo`, `ornote` and `osrday` from the day's lines (any order);
// returns the lines' days, rounded to five decimals.
double summariseOutsideWork(DailyReportRow& row, std::vector<const punches::OutsideLine*> lines, int hourDecimals);

// The out-time once outside work ending later has lengthened it; `cut` (the shift's cut-off) tells an
// end after midnight, which is later than one of the evening.
QString outTimeWithOutsideWork(const QString& out, const QString& outsideEnd, const QString& cut);

} // namespace deruriro::reports
