// The per-employee attendance record (`psalday`): each employee's period day by day, evaluated again
// over the daily report's records (daily_report.h) by the record's own figure switches
// (punches::kEmployeeRecordHours, kEmployeeRecordShortfall), with his totals of late and early
// minutes, his overtime in the pay tiers of each line's stored rest flag, the days attended and a
// summary of leave by type. Only reads; a row for every calendar day of the period.
#pragma once
#include "payroll_transfer/overtime_tiers.h"
#include "reports/daily_report.h"

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

namespace deruriro::reports {

struct EmployeeAttendanceRequest {
    QDate from, to;
    QString salesFrom, salesTo;
    bool leaveInHours = false; // "請假換算時數": texts in hours at 8 hours a day
};

struct EmployeeAttendanceOptions {
    shifts::ScheduleOptions schedule; // 1:257, 2:42, 2:43
    int dayDecimals = 0;              // 1:273
    int hourDecimals = 0;             // 1:274
    QString incompleteOutTime;        // 2:15: never lengthened by outside work
    double firstTierMost = 0;         // 1:293(2)
    double secondTierWidth = 0;       // 1:295(2)
};

// One day of the record's work table, its fields in the table's order.
struct EmployeeDayRow {
    QDate datadate;
    QString worktype;
    QString sttime, endtime;   // in- and out-time
    QString addtime, outtime;  // the line's overtime-in and -out
    QString cardnote;          // status word, ten bytes
    double dother = 0;         // absence hours
    QString restnote;          // leave or outside-work text, 20 bytes
    double addno = 0;
    int lateno = 0, leftno = 0;
    int holdchk = 0;           // the rest flag looked up again
    double srday = 0, osrday = 0;
    QString osttime, oendtime, ssttime, sendtime;
    double tottime = 0;        // worked hours
    int tcont = 1;
    int holdchk2 = 0;          // the rest flag the day's line stores
};

std::vector<db::FieldDef> employeeDayFields();
std::vector<db::Value> employeeDayValues(const EmployeeDayRow& row);

struct LeaveTotal {
    QString srtype; // its first ten bytes
    double days = 0; // as wide as it comes: a type may pass 9.9999 days in a long period
};

struct EmployeeAttendance {
    QString salesno, salesname, deptno, deptname, posin; // blank without an employee record
    QDate startdate, leftdate;
    std::vector<EmployeeDayRow> days;
    int totalLate = 0, totalEarly = 0;   // lnTlateno, lnTleftno
    payroll_transfer::OvertimeTiers overtime; // lnTHot1 .. lnTHot4
    int daysAttended = 0;                // lnTcont
    std::vector<LeaveTotal> leave;       // in the order the types first occur
    QString leaveSummary;                // lcSdayrem
};

// Indexes the records once for a run of many employees; the records outlive it.
class EmployeeAttendanceEvaluator {
public:
    EmployeeAttendanceEvaluator(const DailyReportRecords& records, EmployeeAttendanceRequest request,
                                EmployeeAttendanceOptions options);
    ~EmployeeAttendanceEvaluator();

    // The employees of the record: the distinct numbers of the period's attendance lines in the
    // employee range, ascending, whatever their clock flag or department. Empty: "無此出勤資料".
    const std::vector<QString>& employees() const;
    EmployeeAttendance evaluate(const QString& salesno) const;

private:
    struct Data;
    std::unique_ptr<Data> d_;
};

} // namespace deruriro::reports
