/*
 * Turns the daily report's employee-day frame into flexible-hours rows. evaluateFlexibleReport
 * fills every row in place: shift values first, then leave and outside work, then the corrected in
 * and out times, the worked hours, and last the absence with its status word. The steps feed one
 * another through the row's fields, so their order matters. For shifts with `unchk` 1 the absence
 * comes from flexibleAbsence, which copies the row into a Day and takes the first matching entry
 * of one of two arm tables. Times are compared as text, which relies on one fixed-width clock
 * format.
 */
#include "reports/flexible_report.h"

#include "core/clock_time.h"
#include "personnel/employee_selection.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"
#include "reports/flexible_leave_hours.h"
#include "reports/outside_work_summary.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <array>

namespace deruriro::reports {
namespace {

using DayKey = std::pair<QString, qint64>;

// Padded and unpadded employee numbers meet under one key. An invalid date becomes 0, so an
// employee's undated lines and undated rows also share a key.
DayKey keyOf(QStringView salesno, const QDate& day)
{
    return {text::trimRight(salesno), day.isValid() ? day.toJulianDay() : 0};
}

QString timeOf(const QString& time)
{
    if (time.isEmpty() || time.front() == QChar(0) || text::trimBlanks(time).isEmpty())
        return {};
    return text::trimRight(time);
}

// The times and figures the absence arms read, times as text (blank lowest).
struct Day {
    // S and E are the day's span with leave (`fbeg`, `fend`), U the latest start, EN the day's
    // end, LB and LE the noon rest's edges, `cut` the cut-off below which a time belongs to the
    // night's far side.
    QString S, E, U, EN, LB, LE, cut;
    double R = 0, W = 0, Tot = 0, L = 0, UH = 0;
    int hourDecimals = 0;

    double hours(const QString& from, const QString& to) const
    {
        return core::turndout(from, to, core::kUnitHours, hourDecimals, 1);
    }
    bool late() const { return S > U; }
    bool startBeforeRest() const { return S <= LB; }
    bool startAfterRest() const { return S >= LE; }
    // Strict at both ends, unlike startAtRest: a start exactly on LB or LE already counts as
    // before or after the rest.
    bool startInRest() const { return LB < S && S < LE; }
    bool startAtRest() const { return LB <= S && S <= LE; }
    bool endInRest() const { return LB <= E && E <= LE; }
};

// `when` selects the entry and `absence` computes its hours. They are plain function pointers, so
// the lambdas can capture nothing and whatever they need has to be in Day.
struct Arm {
    int number;
    bool (*when)(const Day&);
    double (*absence)(const Day&);
};

double shortOfDay(const Day& d) { return d.W - d.Tot - d.L; }
// A late start costs the fixed `unhour` plus the time past U, less leave: with UH 1, U 10:00, S
// 10:30 and no leave, 1.5 hours. Leave larger than the charge makes it negative; nothing here
// stops at zero.
double lateToStart(const Day& d) { return d.UH + d.hours(d.U, d.S) - d.L; }
// The stretch from U to S spans the noon rest, which is not working time. Arm 10 uses this for a
// start before the rest because the stretch it adds, E to EN, spans the rest instead.
double lateToStartLessRest(const Day& d) { return lateToStart(d) - d.R; }
// A start inside the rest is charged up to LB only: with UH 1, U 10:00, LB 12:00 and S 12:40 it is
// 3 hours, the 40 minutes being rest.
double lateToRest(const Day& d) { return d.UH + d.hours(d.U, d.LB) - d.L; }

// Below the working hours (worked plus leave short of `worktime`): the first arm that holds.
const std::array<Arm, 17> kShortArms = {{
    {1, [](const Day& d) { return !d.late() && d.E <= d.EN && d.E >= d.LE && d.E > d.cut; }, shortOfDay},
    {2, [](const Day& d) { return !d.late() && d.E < d.EN && d.E <= d.LB && d.E > d.cut; }, shortOfDay},
    {3, [](const Day& d) { return !d.late() && d.E < d.EN && d.endInRest(); },
     [](const Day& d) { return d.hours(d.LE, d.EN) - d.L; }},
    {4, [](const Day& d) { return d.late() && d.E >= d.EN && d.startBeforeRest() && d.E > d.cut; }, lateToStart},
    {5, [](const Day& d) { return d.late() && d.E < d.EN && d.startBeforeRest() && d.E <= d.cut; }, lateToStart},
    {6, [](const Day& d) { return d.late() && d.E >= d.EN && d.startAfterRest() && d.E > d.cut; }, lateToStartLessRest},
    {7, [](const Day& d) { return d.late() && d.E < d.EN && d.startAfterRest() && d.E <= d.cut; }, lateToStartLessRest},
    {8, [](const Day& d) { return d.late() && d.E >= d.EN && d.startInRest() && d.E > d.cut; }, lateToRest},
    {9, [](const Day& d) { return d.late() && d.E < d.EN && d.startInRest() && d.E <= d.cut; }, lateToRest},
    {10, [](const Day& d) { return d.late() && d.E < d.EN && d.startBeforeRest() && d.E <= d.LB && d.E > d.cut; },
     [](const Day& d) { return lateToStartLessRest(d) + d.hours(d.E, d.EN); }},
    {11, [](const Day& d) { return d.late() && d.E < d.EN && d.startBeforeRest() && d.E >= d.LE && d.E > d.cut; },
     [](const Day& d) { return lateToStart(d) + d.hours(d.E, d.EN); }},
    {12, [](const Day& d) { return d.late() && d.E < d.EN && d.startAfterRest() && d.E > d.cut; },
     [](const Day& d) { return lateToStartLessRest(d) + d.hours(d.E, d.EN); }},
    {13, [](const Day& d) { return d.late() && d.E < d.EN && d.startAtRest() && d.E >= d.LE && d.E > d.cut; },
     [](const Day& d) { return lateToRest(d) + d.hours(d.E, d.EN); }},
    {14, [](const Day& d) { return d.late() && d.E < d.EN && d.startBeforeRest() && d.endInRest() && d.E > d.cut; },
     [](const Day& d) { return lateToStart(d) + d.hours(d.LE, d.EN); }},
    {15, [](const Day& d) { return d.late() && d.E < d.EN && d.startAtRest() && d.endInRest() && d.E > d.cut; },
     [](const Day& d) { return lateToRest(d) + d.hours(d.LE, d.EN); }},
    {16, [](const Day& d) { return !d.late() && d.E > d.EN && d.E > d.cut; }, shortOfDay},
    {17, [](const Day& d) { return !d.late() && d.E <= d.EN && d.E <= d.cut; }, shortOfDay},
}};

// At or above the working hours only a late start is charged.
const std::array<Arm, 3> kFullArms = {{
    {18, [](const Day& d) { return d.late() && d.startBeforeRest(); }, lateToStart},
    {19, [](const Day& d) { return d.late() && d.startAfterRest(); }, lateToStartLessRest},
    {20, [](const Day& d) { return d.late() && d.startInRest(); }, lateToRest},
}};

// The noon rest's edges take a printed time that falls inside it.
QString printedTime(const QString& time, const QString& edge, const DailyReportRow& row)
{
    // With a rest of 12:00 to 13:00, 12:20 prints as 13:00 for an in-time and 12:00 for an
    // out-time, the caller choosing the edge. Times at or below the cut-off stay as they are.
    const bool inRest = row.lbtime < time && time < row.letime && time > row.lasttime;
    return inRest ? edge : time;
}

} // namespace

QString flexibleNormalWord()
{
    return QCoreApplication::translate("reports::flexible_report", "正常");
}

QString flexibleExceptionWord()
{
    return QCoreApplication::translate("reports::flexible_report", "異常");
}

FlexibleAbsence flexibleAbsence(const DailyReportRow& row, int hourDecimals)
{
    Day d;
    d.S = row.fbeg;
    d.E = row.fend;
    // Trailing blanks would make an otherwise equal time compare as greater, so the shift's texts
    // are trimmed before the arms see them.
    d.U = text::trimRight(row.untime);
    d.EN = text::trimRight(row.end);
    d.LB = text::trimRight(row.lbtime);
    d.LE = text::trimRight(row.letime);
    d.cut = text::trimRight(row.lasttime);
    d.R = row.eattime;
    d.W = row.worktime;
    d.Tot = row.tottime;
    d.L = row.ssrday;
    d.UH = row.unhour;
    d.hourDecimals = hourDecimals;
    // Table order settles overlaps: on a day begun in time, an E equal to LB fits arms 2 and 3,
    // and 2 wins if E is above the cut-off. Arms 5, 7 and 9 take an E at or below the cut-off, so
    // its small value is not charged as leaving early. No match gives 0 hours and arm 0.
    const auto first = [&](const auto& arms) -> FlexibleAbsence {
        for (const Arm& arm : arms)
            if (arm.when(d))
                return {text::roundHalfAway(arm.absence(d), hourDecimals), arm.number};
        return {};
    };
    // The sum is rounded before the comparison: at one decimal, 7.96 hours against 8 counts as a
    // full day and goes to kFullArms.
    return text::roundHalfAway(d.Tot + d.L, hourDecimals) < d.W ? first(kShortArms) : first(kFullArms);
}

std::vector<DailyReportRow> evaluateFlexibleReport(const DailyReportRecords& records, const DailyReportRequest& request,
                                                   const FlexibleReportOptions& options)
{
    DailyReportOptions frameOptions = options.daily;
    frameOptions.framePunchesFromSchedule = options.daily.schedule.timesFromSchedule;
    std::vector<DailyReportRow> rows = dailyReportFrame(records, request, frameOptions);

    const personnel::EmployeeDirectory employees(records.employees);
    const shifts::ShiftCalendar calendar(records.shifts, records.scheduleRows, records.restDates,
                                         options.daily.schedule);
    const int hd = options.daily.hourDecimals;

    // The day's first leave line in stored order, whatever its approval.
    QHash<DayKey, const punches::LeaveLine*> firstLeave;
    for (const punches::LeaveLine& line : records.leaveLines) {
        // A new key starts as a null pointer, and the lowest `rowId` then wins whatever order the
        // lines arrive in. The pointers lead into `records`, which has to outlive the loop below.
        const punches::LeaveLine*& first = firstLeave[keyOf(line.salesno, line.tradedate)];
        if (!first || line.rowId < first->rowId)
            first = &line;
    }
    QHash<DayKey, std::vector<const punches::OutsideLine*>> outsideDays;
    for (const punches::OutsideLine& line : records.outsideLines)
        outsideDays[keyOf(line.salesno, line.outdate)].push_back(&line);
    const QString placeholder = timeOf(options.daily.incompleteOutTime);

    const shifts::ShiftRecord noShift;
    for (DailyReportRow& row : rows) {
        const DayKey key = keyOf(row.salesno, row.datadate);

        const shifts::ShiftRecord* found = calendar.shift(row.worktype);
        // An unknown shift code takes a default record, so the assignments below overwrite
        // whatever shift values the frame left in the row.
        const shifts::ShiftRecord& shift = found ? *found : noShift;
        row.wsttime = shift.sttime;
        row.wendtime = shift.endtime;
        row.end = shift.endtime;
        row.worktime = shift.worktime;
        row.eattime = shift.eattime;
        row.lbtime = shift.lbtime;
        row.letime = shift.letime;
        row.unchk = shift.unchk;
        row.lateno = shift.lateno;
        row.preoutno = shift.preoutno;
        row.untime = shift.untime;
        row.unhour = shift.unhour;
        row.lasttime = shift.lasttime;
        row.dayout = shift.dayout;
        if (options.daily.schedule.timesFromSchedule)
            if (const shifts::ScheduleRow* first = calendar.firstRowOfDay(row.salesno, row.datadate)) {
                row.wsttime = first->sttime2;
                row.wendtime = first->endtime2;
                row.end = first->endtime2;
            }

        // Both calls must come before the time corrections, which read `ssttime`, `sendtime`,
        // `osttime` and `oendtime`; the hours further down read `ssrday`.
        fillFlexibleLeave(row, shift, firstLeave.value(key), options.restTakenOut, hd);
        summariseOutsideWork(row, outsideDays.value(key), hd);

        // Outside work against the punches: an earlier start only above the cut-off.
        const QString cut = text::trimRight(row.lasttime);
        // With a cut-off of 05:00 and a punch at 08:30, outside work from 08:00 moves the start to
        // 08:00, while 02:00 leaves it alone. A missing punch takes the outside start whatever its
        // time.
        if (!row.osttime.isEmpty() && ((row.osttime < row.sttime && row.osttime > cut) || row.sttime.isEmpty()))
            row.sttime = row.osttime;
        // The time the import writes for a missing out-punch gives way to the outside work's end.
        if (!placeholder.isEmpty() && row.endtime == placeholder)
            row.endtime = row.oendtime;
        else
            row.endtime = outTimeWithOutsideWork(row.endtime, row.oendtime, cut);

        const QString leaveStart = timeOf(row.ssttime), leaveEnd = timeOf(row.sendtime);
        // Leave widens the span used for the absence but never supplies a missing punch: a blank
        // `sttime` or `endtime` stays blank. An out-time at or below the cut-off also stays, since
        // a leave end of 18:00 is only greater than 02:00 as text.
        row.fbeg = !leaveStart.isEmpty() && leaveStart < row.sttime ? leaveStart : row.sttime;
        row.fend = !leaveEnd.isEmpty() && leaveEnd > row.endtime && row.endtime > cut ? leaveEnd : row.endtime;

        if (options.printedTimesAtRest) {
            row.sttime1 = printedTime(row.sttime, row.letime, row);
            row.endtime1 = printedTime(row.endtime, row.lbtime, row);
        } else {
            row.sttime1 = row.sttime;
            row.endtime1 = row.endtime;
        }

        const shifts::DayTimes times{row.wsttime, row.wendtime, {}, {}};
        const punches::WorkedDay day{row.sttime, row.endtime, row.holdchk != 0, true, {}, {}, row.ssrday};
        // The punched times count here, not the span widened by leave. `tottime` must be set
        // before flexibleAbsence reads it.
        row.tottime = punches::workedHours(shift, times, day, kFlexibleReportHours, hd);

        double absence = 0;
        // `holdchk` 1 alone clears the absence; other non-zero values are still judged. For a
        // shift without `unchk` 1, 8 working hours with 6.5 worked and 1 of leave leave 0.5.
        if (row.holdchk == 1)
            absence = 0;
        else if (row.unchk == 1)
            absence = flexibleAbsence(row, hd).hours;
        else if (text::roundHalfAway(row.tottime + row.ssrday, hd) < row.worktime)
            absence = text::roundHalfAway(row.worktime - (row.tottime + row.ssrday), hd);
        // The cap is for `unchk` 1 alone: 9.5 hours on an 8-hour shift become 8. A negative
        // absence passes through and reads as normal in `meno`.
        row.latertime = row.unchk == 1 && absence > row.worktime ? row.worktime : absence;
        row.meno = absence > 0 ? flexibleExceptionWord() : flexibleNormalWord();

        const personnel::EmployeeRecord* employee = employees.find(row.salesno);
        row.salesname = employee ? employee->salesname : QString();
    }
    return rows;
}

} // namespace deruriro::reports
