// A small company in memory for the daily report's evaluation: the day shift A (08:00-17:00, noon
// rest 12:00-13:00, grace 5, caps 30, cut-off 05:00), the night shift N (22:00-06:00, rest
// 02:00-02:30, cut-off 10:00), two departments, hour and day decimals 2, several shifts a day; and
// builders of employees, schedule rows, lines, leave and outside work.
#pragma once
#include "reports/daily_report.h"

#include <gtest/gtest.h>

namespace deruriro::reports::testing {

// Supplies the daily report's evaluation with records held in memory, so that it can be tested
// without a database. ReportCompany starts with its shifts and departments; its builders append
// one record with plain defaults and return it, and a test changes the fields it cares about.
// run() then passes records, request and options to evaluateDailyReport, and rowOf picks one
// employee-day out of the result. Whatever a test wants to matter must be set before run().
inline QDate day(int d, int m = 3) { return QDate(2024, m, d); }

inline shifts::ShiftRecord dayShift()
{
    shifts::ShiftRecord s;
    s.worktype = u"A"_qs;
    s.sttime = u"0800"_qs;
    s.endtime = u"1700"_qs;
    s.lbtime = u"1200"_qs;
    s.letime = u"1300"_qs;
    s.lasttime = u"0500"_qs;
    // One hour of rest out of the nine from 0800 to 1700 leaves the 8 of worktime.
    s.eattime = 1;
    s.worktime = 8;
    s.lateno = 5;
    s.preoutno = 5;
    s.ablate = 30;
    s.about = 30;
    s.chklate = 1;
    s.chkpre = 1;
    return s;
}

inline shifts::ShiftRecord nightShift()
{
    // Starting from the day shift carries over the grace, the caps and the check marks, so a
    // change there reaches this shift too.
    shifts::ShiftRecord s = dayShift();
    s.worktype = u"N"_qs;
    s.sttime = u"2200"_qs;
    s.endtime = u"0600"_qs;
    s.lbtime = u"0200"_qs;
    s.letime = u"0230"_qs;
    s.lasttime = u"1000"_qs;
    s.eattime = 0.5;
    // 2200 to 0600 is 8 hours, less the half hour from 0200 to 0230.
    s.worktime = 7.5;
    s.dayout = 1;
    return s;
}

struct ReportCompany {
    DailyReportRecords records;
    DailyReportRequest request{day(1), day(31), u""_qs, u"ZZZZZZZZZZ"_qs, u""_qs, u"ZZZZZZZZZZ"_qs, false};
    DailyReportOptions options;

    ReportCompany()
    {
        records.shifts = {dayShift(), nightShift()};
        // D1 is there twice under different names, so a result shows which of the two records its
        // name came from.
        records.departments = {{u"D1"_qs, u"業務部"_qs}, {u"D2"_qs, u"管理部"_qs}, {u"D1"_qs, u"重複部"_qs}};
        options.dayDecimals = 2;
        options.hourDecimals = 2;
        options.schedule.multiShift = true;
    }

    // The reference is into a vector that grows: use it before the next employee() call, which may
    // move the records. The other builders work the same way on their own lists.
    personnel::EmployeeRecord& employee(const QString& number, const QString& dept = u"D1"_qs, bool clock = true)
    {
        personnel::EmployeeRecord e;
        e.salesno = number;
        e.salesname = u"員工"_qs + number;
        e.deptno = dept;
        e.kclock = clock;
        e.posin = u"專員"_qs;
        records.employees.push_back(e);
        return records.employees.back();
    }
    shifts::ScheduleRow& schedule(const QString& number, const QDate& date, const QString& shift = u"A"_qs,
                                  const QString& dept = u"D1"_qs)
    {
        shifts::ScheduleRow r;
        r.tradeno = u"S00001"_qs;
        r.line_no = double(records.scheduleRows.size() + 1);
        r.salesno = number;
        r.deptno = dept;
        r.worktype = shift;
        r.datadate = date;
        records.scheduleRows.push_back(r);
        return records.scheduleRows.back();
    }
    // Only the given times are stored; nothing here derives lateness from them, so a test that
    // needs 0815 to count as 15 late sets lateno itself.
    punches::PeriodLine& line(const QString& number, const QDate& date, const QString& in, const QString& out,
                              const QString& shift = u"A"_qs, const QString& dept = u"D1"_qs)
    {
        punches::PeriodLine l;
        l.tradeno = u"D00001"_qs;
        l.line_no = double(records.dayLines.size() + 1);
        l.salesno = number;
        l.datadate = date;
        l.worktype = shift;
        l.deptno = dept;
        l.sttime = in;
        l.endtime = out;
        records.dayLines.push_back(l);
        return records.dayLines.back();
    }
    punches::LeaveLine& leave(const QString& number, const QDate& date, const QString& from, const QString& to,
                              double days, const QString& type = u"事假"_qs)
    {
        punches::LeaveLine l;
        l.srno = u"L00001"_qs;
        l.salesno = number;
        l.tradedate = date;
        l.worktype = u"A"_qs;
        l.sttime = from;
        l.endtime = to;
        l.srday = days;
        l.srtype = type;
        l.approved = true;
        records.leaveLines.push_back(l);
        return records.leaveLines.back();
    }
    punches::OutsideLine& outside(const QString& number, const QDate& date, const QString& from, const QString& to,
                                  double days)
    {
        punches::OutsideLine l;
        l.outsno = u"O00001"_qs;
        l.salesno = number;
        l.outdate = date;
        l.sttime = from;
        l.endtime = to;
        l.srday = days;
        records.outsideLines.push_back(l);
        return records.outsideLines.back();
    }

    std::vector<DailyReportRow> run() const
    {
        std::optional<std::vector<DailyReportRow>> rows = evaluateDailyReport(records, request, options);
        // A missing result fails the test but does not stop it; an empty list is returned then, so
        // callers should check the size before indexing.
        EXPECT_TRUE(rows) << "no employee-day left";
        return rows.value_or(std::vector<DailyReportRow>{});
    }
};

// The row of an employee-day; null when there is none (or the only one is counted twice).
inline const DailyReportRow* rowOf(const std::vector<DailyReportRow>& rows, const QString& number, const QDate& date)
{
    const DailyReportRow* found = nullptr;
    for (const DailyReportRow& r : rows)
        if (r.salesno == number && r.datadate == date) {
            // A second match gives null, so a day listed twice fails a check for its row just as a
            // missing one does.
            if (found)
                return nullptr;
            found = &r;
        }
    return found;
}

} // namespace deruriro::reports::testing
