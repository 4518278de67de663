/*
 * Copies settings into the option structs that the two attendance reports take. The schedule and
 * the decimals come through shared readers in both builders, so that the same settings give both
 * reports the same values for them.
 */
#include "reports/options_from_settings.h"

#include "core/mark_catalogue.h"
#include "core/program_decimals.h"
#include "core/settings.h"
#include "punches/options_from_settings.h"

namespace deruriro::reports {

using M = core::Mark;

DailyReportOptions dailyReportOptionsFrom(const core::Settings& settings)
{
    DailyReportOptions o;
    o.schedule = punches::scheduleOptionsFrom(settings);
    o.dayDecimals = core::dayDecimals(settings);
    o.hourDecimals = core::hourDecimals(settings);
    // Just the character '0' switches this off; any other character leaves it on, here and for
    // leaveInHours.
    o.approvedLeaveOnly = settings.character(M::LeaveApprovedOnly) != u'0';
    o.leaveInHours = settings.character(M::DailyReportLeaveInHours) != u'0';
    // Not core::hoursPerDay: a blank hours-per-day prints the leave as 0 hours here, not 1.
    o.hoursPerDay = settings.number(M::HoursPerDay);
    o.incompleteOutTime = settings.text(M::IncompletePlaceholder);
    return o;
}

EmployeeAttendanceOptions employeeAttendanceOptionsFrom(const core::Settings& settings)
{
    EmployeeAttendanceOptions o;
    o.schedule = punches::scheduleOptionsFrom(settings);
    o.dayDecimals = core::dayDecimals(settings);
    o.hourDecimals = core::hourDecimals(settings);
    o.incompleteOutTime = settings.text(M::IncompletePlaceholder);
    // Neither rounded nor checked here: the setting's number goes on as it is.
    o.firstTierMost = settings.number(M::OvertimeClass1Hours);
    o.secondTierWidth = settings.number(M::OvertimeClass2Hours);
    return o;
}

} // namespace deruriro::reports
