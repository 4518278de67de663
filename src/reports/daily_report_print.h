// The daily attendance report's run without its screen: the records read once, the period evaluated
// once (daily_report.h), then one output of the whole table, one per department in ascending number,
// or one per task group of the range, each through the shifts' print road (a work table of the run,
// `nTotpage` -1, the table dropped whatever the output did), with the rows linked to their employee
// records so a layout may print `SALES.<field>`.
#pragma once
#include "output/output_services.h"
#include "platform/report/renderer.h"
#include "reports/daily_report.h"

#include <functional>

namespace deruriro::reports {

inline constexpr auto kDailyReportScreen = "pdaywk";

enum class DailyPrintMode {
    Once = 1,         // "一次列印"
    ByDepartment = 2, // "依部門列印"
    ByGroup = 3,      // "編組列印"
};
enum class DailyOrder {
    DayEmployee = 1, // "日期+人員"
    EmployeeDay = 2, // "人員+日期"
};

struct DailyReportPrint {
    DailyReportRequest request;
    DailyPrintMode mode = DailyPrintMode::Once;
    DailyOrder order = DailyOrder::DayEmployee;
    QString groupFrom, groupTo; // the task group range, used only by the group print
};

struct DailyOutput {
    int mode = 0; // the report bar's output mode
    int first = 0;
    int last = 0;
    QString exportProgram;
};

// What a report printed on the daily report's road brings of its own: its work table's fields and a
// row's values, its layout for a print mode and order, the report variables it adds to the run's,
// and whether the one-set print orders a day's rows by department before the employee.
struct ReportSheet {
    std::vector<db::FieldDef> fields;
    std::function<std::vector<db::Value>(const DailyReportRow&)> values;
    std::function<QString(DailyPrintMode, DailyOrder)> layout;
    report::Variables variables;
    bool departmentInOnce = true;
};

// Evaluated rows output by the print mode: the whole set, one per department (a blank number a set
// of its own), or one per task group of the range, as printDailyReport does.
db::Status printReportRows(const output::OutputContext& context, const DailyReportPrint& print,
                           const DailyOutput& output, std::vector<DailyReportRow> rows, const ReportSheet& sheet);

// The layout of a print mode and order: rpdaywk, rpdaywk2 / rpdaywk1, rpdaywk3 / rpdaywk2 for both.
QString dailyReportLayout(DailyPrintMode mode, DailyOrder order);

// The run. An empty period says "此範圍無任何資料" and outputs nothing; an empty exceptions-only
// table is output as it is. In the group print an employee-day is output once in every group of the
// range he belongs to that day, placed by his line in it; `remark` lists his groups, cut at its 200
// bytes (18 groups), and when any list was cut the run ends with one message naming those days.
// An error when the records cannot be read or a work table cannot be made; the output road says
// its own failures.
db::Status printDailyReport(const output::OutputContext& context, const DailyReportPrint& print,
                            const DailyOutput& output);

} // namespace deruriro::reports
