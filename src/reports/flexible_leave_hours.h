// The leave hours of a flexible-hours report day: the day's first leave line (stored order, its
// approval not looked at) measured in hours against the row's shift by the shift-day fraction's
// tables, run as a variant of their own. Fills `ssttime`, `sendtime`, `srnote`, `ssrday`, `srtype`.
#pragma once
#include "absence/shift_day_fraction.h"
#include "punches/period_lines.h"
#include "reports/daily_report_row.h"

namespace deruriro::reports {

// The leave rule's tables with no-noon-rest shifts taking the cut-off table on a day that does not
// cross midnight, results in hours, and the latest-start charge for flexible shifts.
const absence::FractionVariant& flexibleLeaveVariant();
const absence::ShiftDayFraction& flexibleLeaveRule();

// The row's five leave fields from its shift values (step 8 done: `wsttime` and `wendtime` are the
// day's own start and end) and its first leave line, if any. 2:11 as `restTakenOut`.
void fillFlexibleLeave(DailyReportRow& row, const shifts::ShiftRecord& shift, const punches::LeaveLine* firstLeave,
                       bool restTakenOut, int hourDecimals);

} // namespace deruriro::reports
