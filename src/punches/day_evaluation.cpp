#include "punches/day_evaluation.h"

#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"
#include "core/clock_time.h"

#include <algorithm>

namespace deruriro::punches {
namespace {

bool isBlank(QStringView t)
{
    return t.trimmed().isEmpty();
}

// The stored form of a text, sharing it when it has no trailing blank: no copy per line.
QString stored(const QString& s)
{
    return s.endsWith(u' ') ? text::trimRight(s) : s;
}

double minutesBetween(const QString& from, const QString& to, int dayout)
{
    return core::turndout(from, to, 2, 0, dayout);
}

// Grace first, then the noon rest taken off only in the case that crosses it, never below 0.
int graceAndRest(double minutes, int grace, bool crossesRest, double eattime)
{
    if (minutes <= 0 || minutes <= grace)
        return 0;
    if (crossesRest)
        minutes -= eattime * 60;
    return std::max(0, int(text::roundHalfAway(minutes, 0)));
}

// Overtime from `from` to `to`, or none when `to` lies before `from` on one day. Decided on the
// times: an end a few minutes before the start rounds to 0 hours and is still no overtime.
Overtime overtimeBetween(const QString& from, const QString& to, int dayout, int hourDecimals)
{
    if (minutesBetween(from, to, dayout) < 0)
        return {};
    return {from, to, core::turndout(from, to, 1, hourDecimals, dayout)};
}

} // namespace

int lateMinutes(const shifts::ShiftRecord& shift, const shifts::DayTimes& times, const QString& in,
                const FigureRules& rules)
{
    if (rules.restDay)
        return 0;
    const QString& start = times.start;
    const QString& cutoff = shift.lasttime;
    QString reference = in < start ? start : in;
    if (rules.keepInAfterMidnight && shift.dayout == 1 && start > cutoff && in < cutoff)
        reference = in;

    double minutes = 0;
    bool crossesRest = false;
    if (!isBlank(shift.lbtime)) {
        if (reference < shift.lbtime) {
            minutes = minutesBetween(start, reference, shift.dayout);
        } else if (reference > shift.letime) {
            minutes = minutesBetween(start, reference, shift.dayout);
            crossesRest = true;
        } else {
            minutes = minutesBetween(start, shift.lbtime, shift.dayout);
        }
    } else {
        minutes = minutesBetween(start, reference, shift.dayout);
    }
    const int late = graceAndRest(minutes, shift.lateno, crossesRest, shift.eattime);
    return rules.applyCheckSwitches && shift.chklate == 0 ? 0 : late;
}

int earlyMinutes(const shifts::ShiftRecord& shift, const shifts::DayTimes& times, const QString& out,
                 const FigureRules& rules)
{
    if (rules.restDay)
        return 0;
    const QString& start = times.start;
    const QString& end = times.end;
    const QString& cutoff = shift.lasttime;
    QString reference;
    if (shift.dayout != 1) {
        reference = out < end ? out : end;
    } else if (start < end) { // work ends before midnight
        if (out >= end)
            reference = end;
        else if (out > cutoff)
            reference = out;
        else
            reference = end; // a next-date punch
    } else { // work ends after midnight
        if (out >= end && out < cutoff)
            reference = end;
        else
            reference = out; // also after the cut-off and before the end: an early departure
    }

    double minutes = 0;
    bool crossesRest = false;
    if (!isBlank(shift.letime)) {
        if (reference > shift.letime) {
            minutes = minutesBetween(reference, end, shift.dayout);
        } else if (reference < shift.lbtime) {
            minutes = minutesBetween(reference, end, shift.dayout);
            crossesRest = true;
        } else {
            minutes = minutesBetween(shift.letime, end, shift.dayout);
        }
    } else {
        minutes = minutesBetween(reference, end, shift.dayout);
    }
    const int early = graceAndRest(minutes, shift.preoutno, crossesRest, shift.eattime);
    return rules.applyCheckSwitches && shift.chkpre == 0 ? 0 : early;
}

Overtime windowOvertime(const shifts::ShiftRecord& shift, const shifts::DayTimes& times, const QString& out,
                        int hourDecimals)
{
    Overtime overtime;
    const QString& a = times.overtimeIn;
    const QString& b = times.overtimeOut;
    const QString& c = shift.lasttime;
    const QString& o = out;
    // A shift without an overtime window earns none (else a blank start would carry an end).
    if (shift.chkadd == 1 || isBlank(a))
        return overtime;

    bool starts = false;
    if (shift.ovradchk != 1)
        starts = c >= a ? o > a : ((o > a && o > c) || (o < a && o <= c));
    else
        starts = a > c ? (o > a || (o < a && o <= c)) : (o > a && o <= c);
    if (!starts)
        return overtime;
    overtime.in = a;

    if (shift.ovradchk != 1 && a < b) {
        if (c > b) {
            if (o <= b && o < c)
                overtime.out = o;
            else if (o >= b && o < c)
                overtime.out = b;
        } else {
            if (o <= b && o > c)
                overtime.out = o;
            else if (o >= b && o > c)
                overtime.out = b;
            else if (o <= b && o < c)
                overtime.out = b;
        }
    } else {
        if (o >= b && o > c)
            overtime.out = o;
        else if (o <= b && o < c)
            overtime.out = o;
        else if (o >= b && o < c)
            overtime.out = b;
    }
    if (isBlank(overtime.out))
        return overtime;
    // A window past midnight of a same-day shift can end before it starts: no negative hours.
    return overtimeBetween(overtime.in, overtime.out, shift.dayout, hourDecimals);
}

DayFigures dayFigures(const shifts::ShiftRecord& shift, const shifts::DayTimes& times, const QString& in,
                      const QString& out, const FigureRules& rules, int hourDecimals)
{
    DayFigures figures;
    figures.late = lateMinutes(shift, times, in, rules);
    figures.early = earlyMinutes(shift, times, out, rules);
    if (shift.chkadd == 1)
        return figures;
    if (!rules.restDay) {
        figures.overtime = windowOvertime(shift, times, out, hourDecimals);
    } else if (shift.chkhold == 0) {
        figures.overtime = overtimeBetween(in, out, shift.dayout, hourDecimals);
    }
    return figures;
}

std::optional<AttendanceLine> evaluateDay(std::span<const DayRecord> records, DayRules rules,
                                          const EvaluationOptions& options, const shifts::ShiftCalendar& calendar,
                                          const personnel::EmployeeDirectory& employees)
{
    if (records.empty())
        return std::nullopt;
    const DayRecord& first = records.front();
    // A day without a date cannot be stored or reviewed; it comes from an unreadable clock date.
    if (!first.datadate.isValid())
        return std::nullopt;
    const std::optional<shifts::DayShift> day = calendar.dayShift(first.salesno, first.datadate);
    if (!day)
        return std::nullopt;
    const shifts::ShiftRecord& shift = *day->shift;
    const shifts::DayTimes& times = day->times;

    // Nearly every day has one record: the fixed clock layout alone can give several.
    const DayRecord* single[] = {&first};
    std::vector<const DayRecord*> several;
    std::span<const DayRecord* const> ordered(single);
    if (records.size() > 1) {
        for (const DayRecord& r : records)
            several.push_back(&r);
        std::stable_sort(several.begin(), several.end(),
                         [](const DayRecord* a, const DayRecord* b) { return a->sttime < b->sttime; });
        ordered = several;
    }
    QString in = ordered.front()->sttime;
    QString out = ordered.back()->endtime;
    QString designated, noon;
    for (const DayRecord* r : ordered) {
        if (options.designatedClock && designated.isEmpty() && !isBlank(r->rem))
            designated = r->rem;
        if (options.keepNoonReturn && noon.isEmpty() && !isBlank(r->rintime))
            noon = r->rintime;
    }

    const QString code = stored(day->row->worktype);
    const int rest = rules == DayRules::Import ? calendar.restFlag(first.salesno, first.datadate, code)
                                               : (calendar.isCalendarRestDay(first.datadate, code) ? 1 : 0);
    const bool restDay = rest != 0;

    AttendanceLine line;
    line.datadate = first.datadate;
    line.salesno = stored(first.salesno);
    line.incardno = stored(first.incardno);
    line.worktype = code;
    line.holdchk = rest >= 0 && rest <= 9 ? rest : 1; // the flag holds one digit
    if (const personnel::EmployeeRecord* employee = employees.find(first.salesno))
        line.deptno = stored(employee->deptno);
    line.rintime = noon;

    const bool carry = rules == DayRules::Import;
    if (carry && shift.setchktime == 1 && !restDay) {
        if (shift.chkin == 1 && isBlank(in) && !isBlank(out))
            in = times.start;
        if (shift.chkout == 1 && isBlank(out) && !isBlank(in))
            out = times.end;
    }

    const bool hasIn = !isBlank(in), hasOut = !isBlank(out);
    if (!hasIn || !hasOut) {
        if (hasOut) {
            if (shift.chkin != 1)
                return std::nullopt;
            line.nochk = kInPunchMissing;
        } else if (hasIn) {
            if (shift.chkout != 1)
                return std::nullopt;
            line.nochk = kOutPunchMissing;
        } else {
            if (restDay || shift.chkin != 1 || shift.chkout != 1)
                return std::nullopt;
            line.nochk = kNoPunch;
            if (carry && shift.setchktime == 1) {
                in = times.start;
                out = times.end;
            }
        }
        if (!carry)
            line.nochk = kPunchNormal;
        line.sttime = in;
        line.endtime = out;
        return line;
    }

    line.sttime = in;
    line.endtime = out;
    line.nochk = kPunchNormal;
    if (shift.unchk == 1)
        return line;
    const DayFigures figures = dayFigures(shift, times, in, out, FigureRules{restDay, true, true}, options.hourDecimals);
    line.lateno = figures.late;
    line.leftno = figures.early;
    line.addtime = figures.overtime.in;
    line.outtime = figures.overtime.out;
    line.addno = figures.overtime.hours;
    line.rem = designated;
    return line;
}

std::vector<AttendanceLine> evaluateDays(const std::vector<DayRecord>& sortedRecords, DayRules rules,
                                         const EvaluationOptions& options, const shifts::ShiftCalendar& calendar,
                                         const personnel::EmployeeDirectory& employees)
{
    std::vector<AttendanceLine> lines;
    lines.reserve(sortedRecords.size()); // at most one a record: a month of lines never moves
    const std::span<const DayRecord> all(sortedRecords);
    for (size_t from = 0; from < all.size();) {
        // One employee-day: the records that follow with the same employee and date.
        size_t to = from + 1;
        const QStringView employee = text::withoutTrailingBlanks(all[from].salesno);
        while (to < all.size() && all[to].datadate == all[from].datadate
               && text::withoutTrailingBlanks(all[to].salesno) == employee)
            ++to;
        if (std::optional<AttendanceLine> line = evaluateDay(all.subspan(from, to - from), rules, options, calendar, employees))
            lines.push_back(std::move(*line));
        from = to;
    }
    return lines;
}

} // namespace deruriro::punches
