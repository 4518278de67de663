// The daily attendance report's evaluation: every employee-day of a period built again from the
// schedule or the employee records, its punches taken from the attendance lines, its leave and
// outside work merged, and its worked hours, lateness, early leaving, absence and status words
// judged afresh by the day evaluation's rules (punches/day_evaluation.h) rather than read from the
// lines. It runs over records read once (loadDailyReportRecords), in memory, writing nothing; the
// reports that evaluate the same way name their differences in the options, never a copy.
#pragma once
#include "personnel/employee_record.h"
#include "platform/db/database.h"
#include "punches/day_evaluation.h"
#include "punches/period_lines.h"
#include "reports/daily_report_row.h"
#include "shifts/shift_lookup.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace deruriro::reports {

// The report screen's inputs. Employee and department bounds are cut to their ten bytes and compare
// in Big5 order, trailing blanks not counting, both ends included.
struct DailyReportRequest {
    QDate from, to;
    QString salesFrom, salesTo;
    QString deptFrom, deptTo;
    bool exceptionsOnly = false; // "僅印異常"
};

struct DailyReportOptions {
    shifts::ScheduleOptions schedule; // 1:257, 2:42, 2:43, 1:31
    int dayDecimals = 0;              // 1:273
    int hourDecimals = 0;             // 1:274
    bool approvedLeaveOnly = false;   // 1:245 other than '0'
    bool leaveInHours = false;        // 2:41 other than '0'
    double hoursPerDay = 0;           // 1:330, as its leading number (a blank one is 0)
    QString incompleteOutTime;        // 2:15: never lengthened by outside work
    punches::WorkedHoursRules hours = punches::kDailyReportHours;
    punches::ShortfallRules shortfall = punches::kDailyReportShortfall;
    // A schedule row's own times start as its frame row's in-, out- and overtime times (the
    // flexible-hours report under 2:42 '1').
    bool framePunchesFromSchedule = false;
};

struct Department {
    QString deptno;
    QString deptname;
};

// What a run reads, each table once: every employee, shift and rest date; the schedule rows of the
// employee range (and, with several shifts, of the period); the period's attendance, leave and
// outside-work lines of the employee range, whatever their department; every department.
struct DailyReportRecords {
    std::vector<personnel::EmployeeRecord> employees;
    std::vector<shifts::ShiftRecord> shifts;
    std::vector<shifts::RestDate> restDates;
    std::vector<shifts::ScheduleRow> scheduleRows;
    std::vector<punches::PeriodLine> dayLines;
    std::vector<punches::LeaveLine> leaveLines;
    std::vector<punches::OutsideLine> outsideLines;
    std::vector<Department> departments;
};

// The reads, in that order, each one bound query; the first failure in the database's words.
db::Result<DailyReportRecords> loadDailyReportRecords(db::Database& db, const DailyReportRequest& request,
                                                      bool multiShift);

// The employee-days before their shift values: the frame (with several shifts a day the period's
// schedule rows, else every day of every employee who punches the clock), the attendance lines
// merged in, the rest flag, the recorded punches with each punched day's times and shift taken
// again, and the days left without a shift dropped.
std::vector<DailyReportRow> dailyReportFrame(const DailyReportRecords& records, const DailyReportRequest& request,
                                             const DailyReportOptions& options);

// The work table's rows in no defined order; nullopt when no employee-day is left within the
// employees' periods of service (the run then says "此範圍無任何資料" and prints nothing). The
// exceptions-only filter comes after that test, so it may leave an empty table.
std::optional<std::vector<DailyReportRow>> evaluateDailyReport(const DailyReportRecords& records,
                                                               const DailyReportRequest& request,
                                                               const DailyReportOptions& options);

} // namespace deruriro::reports
