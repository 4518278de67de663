// The flexible-hours daily report's evaluation: the daily report's frame of employee-days
// (dailyReportFrame), then each day judged by its own rules: the shift's values (its grace, and the
// day's own start and end under 2:42 '1'), the leave hours of the day's first leave line
// (flexible_leave_hours.h), outside work, the day's span with its leave, the printed times, the
// worked hours uncapped, and the absence against the latest start time (flexible shifts) or the
// shortfall of the working hours (others) with its status word. Reads only; rows in no order.
#pragma once
#include "reports/daily_report.h"

namespace deruriro::reports {

struct FlexibleReportOptions {
    DailyReportOptions daily;         // the frame's and the shared figures' settings
    bool restTakenOut = false;        // 2:11 other than '0': a flexible day is `worktime` hours long
    bool printedTimesAtRest = false;  // 2:12 '1': printed times inside the noon rest move to its edges
};

// The worked hours of the report: the noon-rest cases counted to the out-time itself.
inline constexpr punches::WorkedHoursRules kFlexibleReportHours{
    .capOutAtEnd = false, .restOutToEnd = false, .otherEndsAtLeave = false};

// The two status words.
QString flexibleNormalWord();    // "正常"
QString flexibleExceptionWord(); // "異常"

// The absence of a flexible shift's working day by the latest-start arms, `arm` the one that gave it
// (1 to 17 below the working hours; 18 to 20 the three arms at or above them; 0 none), before the cap.
struct FlexibleAbsence {
    double hours = 0;
    int arm = 0;
};
FlexibleAbsence flexibleAbsence(const DailyReportRow& row, int hourDecimals);

std::vector<DailyReportRow> evaluateFlexibleReport(const DailyReportRecords& records, const DailyReportRequest& request,
                                                   const FlexibleReportOptions& options);

} // namespace deruriro::reports

namespace deruriro::core {
class Settings;
}

namespace deruriro::reports {

FlexibleReportOptions flexibleReportOptionsFrom(const core::Settings& settings);

} // namespace deruriro::reports
