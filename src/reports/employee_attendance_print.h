// The per-employee attendance record's run without its screen: the records read once, then for each
// employee of the range his period evaluated (employee_attendance.h), his work table made, output
// with `rpsalday` and dropped before the next; the page range applies to each employee by itself.
// Between two employees the run asks its stop probe (the screen's F4) and ends when it says so.
#pragma once
#include "output/output_services.h"
#include "reports/daily_report_print.h"
#include "reports/employee_attendance.h"

#include <functional>

namespace deruriro::reports {

inline constexpr auto kEmployeeAttendanceScreen = "psalday";

// Asked after each employee's output: true ends the run there.
using StopProbe = std::function<bool()>;

// "無此出勤資料" when the range holds no attendance line, and nothing output. An error when the
// records cannot be read or a work table cannot be made; the output road says its own failures.
db::Status printEmployeeAttendance(const output::OutputContext& context, const EmployeeAttendanceRequest& request,
                                   const DailyOutput& output, const StopProbe& stop = {});

// The values the layout reads beside an employee's work table.
report::Variables employeeAttendanceVariables(const EmployeeAttendance& a, const EmployeeAttendanceRequest& request,
                                              const core::Settings& settings);

} // namespace deruriro::reports
