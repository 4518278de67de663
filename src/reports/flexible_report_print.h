// The flexible-hours daily report's run without its screen: the period evaluated
// (flexible_report.h), the rows filtered by the data type and the fixed-shift box, each day named,
// then output on the daily report's road (one set, one per department, one per task group) with
// the 60 fields of its own work table and the program's decimals and pictures as report variables.
#pragma once
#include "reports/daily_report_print.h"
#include "reports/daily_report_row.h"

namespace deruriro::reports {

inline constexpr auto kFlexibleReportScreen = "pwork";

struct FlexibleReportPrint {
    DailyReportPrint print;        // ranges, print mode, order, task-group range
    bool exceptionsOnly = false;   // data type 2 "異常"
    bool withFixedShifts = false;  // "包含非彈性工時班別"
};

const std::vector<DailyReportColumn>& flexibleReportColumns();

// rpwork, rpwork2, rpwork3 by the print mode; the order does not change the layout.
QString flexibleReportLayout(DailyPrintMode mode, DailyOrder order);

// The rows the report prints, in the order given: without a day, without the normal days when
// only exceptions are asked for, without fixed shifts unless the box is ticked; each named by its
// weekday, or on a rest day by its shift's rest-day note of that date.
std::vector<DailyReportRow> flexibleReportRows(std::vector<DailyReportRow> rows, const FlexibleReportPrint& print,
                                               const std::vector<shifts::RestDate>& restDates);

// The run. No row left says "此範圍無任何資料" and outputs nothing. An error when the records cannot
// be read or a work table cannot be made; the output road says its own failures.
db::Status printFlexibleReport(const output::OutputContext& context, const FlexibleReportPrint& print,
                               const DailyOutput& output);

} // namespace deruriro::reports
