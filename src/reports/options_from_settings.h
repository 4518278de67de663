// The settings the attendance reports read, taken from the settings strings in one place.
#pragma once
#include "reports/daily_report.h"
#include "reports/employee_attendance.h"

namespace deruriro::core {
class Settings;
}

namespace deruriro::reports {

DailyReportOptions dailyReportOptionsFrom(const core::Settings& settings);
EmployeeAttendanceOptions employeeAttendanceOptionsFrom(const core::Settings& settings);

} // namespace deruriro::reports
