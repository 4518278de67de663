// The overtime report (`psalot`): every attendance line with overtime hours in a period, ranges of
// employees and of the lines' own departments, its hours split by the one tier rule on the line's
// stored rest flag, unrounded, listed by date or by department. Only reads.
#pragma once
#include "output/output_services.h"
#include "payroll_transfer/overtime_tiers.h"
#include "platform/db/database.h"
#include "reports/daily_report_print.h"

#include <QDate>
#include <QString>

#include <vector>

namespace deruriro::reports {

inline constexpr auto kOvertimeReportScreen = "psalot";

enum class OvertimePrintMode {
    ByDate = 1,       // "一次列印"
    ByDepartment = 2, // "依部門列印"
};

struct OvertimeReportRequest {
    QDate from, to;
    QString salesFrom, salesTo;
    QString deptFrom, deptTo;
    OvertimePrintMode mode = OvertimePrintMode::ByDate;
};

// The tier maxima as the settings' leading numbers: 1:293(2), 1:295(2) and 1:297(2), which the
// layouts alone read.
struct OvertimeMaxima {
    double first = 0, second = 0, third = 0;
};
OvertimeMaxima overtimeMaximaFrom(const core::Settings& settings);

struct OvertimeReportRow {
    QDate datadate;
    QString salesno, salesname, deptno, deptname; // names blank when no record holds the number
    QString worktype, sttime, endtime, addtime, outtime;
    int holdchk = 0;
    QString ottype; // "平時加班" / "假日加班"
    double addno = 0;
    payroll_transfer::OvertimeTiers tiers;
};

std::vector<db::FieldDef> overtimeReportFields();
std::vector<db::Value> overtimeReportValues(const OvertimeReportRow& row);

// The rows in the print mode's order: by date (entry order within a day), or by department, date
// and employee.
db::Result<std::vector<OvertimeReportRow>> overtimeReportRows(db::Database& db, const OvertimeReportRequest& request,
                                                              const OvertimeMaxima& maxima);

QString overtimeReportLayout(OvertimePrintMode mode); // rpsalot, rpsalot1

// The run: "無此期間資料!!" and nothing output when no line is selected.
db::Status printOvertimeReport(const output::OutputContext& context, const OvertimeReportRequest& request,
                               const DailyOutput& output);

} // namespace deruriro::reports
