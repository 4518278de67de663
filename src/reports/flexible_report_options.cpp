/*
 * Builds the flexible report's options on the daily report's: any character but '0' turns
 * `restTakenOut` on, while `printedTimesAtRest` needs exactly '1'.
 */
#include "core/mark_catalogue.h"
#include "core/settings.h"
#include "reports/flexible_report.h"
#include "reports/options_from_settings.h"

namespace deruriro::reports {

FlexibleReportOptions flexibleReportOptionsFrom(const core::Settings& settings)
{
    FlexibleReportOptions o;
    o.daily = dailyReportOptionsFrom(settings);
    o.restTakenOut = settings.character(core::Mark::FlexibleLeaveNoonRest) != u'0';
    o.printedTimesAtRest = settings.character(core::Mark::FlexibleReportTimes) == u'1';
    return o;
}

} // namespace deruriro::reports
