/*
 * Turns sorted clock records into attendance lines, at most one for each employee and day, and
 * works out lateness, early leaving, overtime, worked hours and shortfall. evaluateDays cuts the
 * records into employee-days; evaluateDay finds the shift and the in and out of one day, settles
 * missing punches first and only then asks dayFigures for the figures. Those figures are compared
 * on a ShiftTimeline, which places clock times as minutes of the attendance day. workedHours and
 * shortfall are separate entry points: shortfall takes the worked hours as an argument, so they
 * must be known before it is called.
 */
#include "punches/day_evaluation.h"

#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"
#include "core/clock_time.h"
#include "shifts/shift_timeline.h"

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

// Grace first, then the noon rest taken off only in the case that crosses it, never below 0.
int graceAndRest(double minutes, int grace, bool crossesRest, double eattime)
{
    // The grace is a threshold, not a deduction: with a grace of 5, 5 minutes give 0 but 6 give 6.
    // It is tested before the rest comes off, so 95 minutes across a rest of 1.5 hours pass a
    // grace of 10 and still end as 5.
    if (minutes <= 0 || minutes <= grace)
        return 0;
    if (crossesRest)
        minutes -= eattime * 60;
    return std::max(0, int(text::roundHalfAway(minutes, 0)));
}

using shifts::ShiftTimeline;

bool isTime(int at)
{
    return at != ShiftTimeline::kNoTime;
}

// Overtime from `from` to `to`, or none when `to` lies before `from`. Decided on the times: an end
// a few minutes before the start rounds to 0 hours and is still no overtime.
Overtime overtimeBetween(const ShiftTimeline& line, const QString& from, int fromAt, const QString& to, int toAt,
                         int hourDecimals)
{
    const int minutes = line.minutes(fromAt, toAt);
    if (minutes < 0)
        return {};
    // Equal times are kept as an overtime of 0 hours with both its times; 90 minutes at one
    // decimal give 1.5.
    return {from, to, text::roundQuotientHalfAway(minutes, 60, hourDecimals)};
}

int lateMinutes(const shifts::ShiftRecord& shift, const ShiftTimeline& line, const QString& start, const QString& in,
                const FigureRules& rules)
{
    if (rules.restDay)
        return 0;
    const int S = line.start();
    int I1 = line.punch(in);
    // The editors read the clock: an in-time after midnight is raised to the start as any other
    // in-time whose clock reads earlier.
    const bool clockBefore = !rules.keepInAfterMidnight && core::minuteOfDay(in) < core::minuteOfDay(start);
    // An in-time before the start counts as the start, so coming early is never negative lateness.
    // minuteOfDay gives an optional, and an empty one compares below any number, so under the
    // clock rule an unreadable in-time is raised as well.
    if (I1 < S || clockBefore)
        I1 = S;

    int minutes = 0;
    bool crossesRest = false;
    const int NB = line.restFrom(), NE = line.restTo();
    // An in-time inside the rest is late only up to the rest's start, and one after it has the
    // rest taken off. With a start of 08:00, a rest from 12:00 to 13:00 and eattime 1, an in at
    // 12:30 gives 240 minutes and one at 13:30 gives 330 - 60 = 270. The rest's two limits count
    // as inside it.
    if (isTime(NB)) {
        if (I1 < NB) {
            minutes = line.minutes(S, I1);
        } else if (I1 > NE) {
            minutes = line.minutes(S, I1);
            crossesRest = true;
        } else {
            minutes = line.minutes(S, NB);
        }
    } else {
        minutes = line.minutes(S, I1);
    }
    const int late = graceAndRest(minutes, shift.lateno, crossesRest, shift.eattime);
    return rules.applyCheckSwitches && shift.chklate == 0 ? 0 : late;
}

int earlyMinutes(const shifts::ShiftRecord& shift, const ShiftTimeline& line, const QString& out,
                 const FigureRules& rules)
{
    if (rules.restDay)
        return 0;
    const int E = line.end();
    const int O = line.punch(out);
    // Staying past the end counts as leaving at the end, which gives 0 minutes.
    const int O1 = O < E ? O : E;

    int minutes = 0;
    bool crossesRest = false;
    const int NB = line.restFrom(), NE = line.restTo();
    // The mirror of the lateness cases: an out inside the rest is early only from the rest's end.
    // With an end of 17:00, a rest from 12:00 to 13:00 and eattime 1, an out at 12:30 gives 240
    // minutes and one at 11:30 gives 330 - 60 = 270.
    if (isTime(NE)) {
        if (O1 > NE) {
            minutes = line.minutes(O1, E);
        } else if (O1 < NB) {
            minutes = line.minutes(O1, E);
            crossesRest = true;
        } else {
            minutes = line.minutes(NE, E);
        }
    } else {
        minutes = line.minutes(O1, E);
    }
    const int early = graceAndRest(minutes, shift.preoutno, crossesRest, shift.eattime);
    return rules.applyCheckSwitches && shift.chkpre == 0 ? 0 : early;
}

// Works in two stages: first whether the out-time opens the overtime at all, then whether it ends
// at the out-time or at the window's end. The window, the cutoff and the out-time are compared as
// minutes of the timeline; the texts are only carried into the result.
Overtime windowOvertime(const shifts::ShiftRecord& shift, const ShiftTimeline& line, const shifts::DayTimes& times,
                        const QString& out, int hourDecimals)
{
    Overtime overtime;
    const int a = line.overtimeIn();
    const int b = line.overtimeOut();
    const int c = line.cutoff();
    const int o = line.punch(out);
    // A shift without an overtime window earns none (else a blank start would carry an end).
    if (shift.chkadd == 1 || !isTime(a))
        return overtime;

    bool starts = false;
    if (shift.ovradchk != 1)
        starts = c >= a ? o > a : ((o > a && o > c) || (o < a && o <= c));
    else
        starts = a > c ? (o > a || (o < a && o <= c)) : (o > a && o <= c);
    if (!starts)
        return overtime;

    // The end as the window's table picks it: the out-time, the window's end, or none.
    enum class End { None, Out, Window } end = End::None;
    // With a window from 18:00 to 20:00 and a cutoff at 22:00, an out at 19:00 ends the overtime
    // there for 1 hour, while one at 21:00 is held to the window's end for 2 hours.
    if (shift.ovradchk != 1 && a < b) {
        if (c > b) {
            if (o <= b && o < c)
                end = End::Out;
            else if (o >= b && o < c)
                end = End::Window;
        } else {
            if (o <= b && o > c)
                end = End::Out;
            else if (o >= b && o > c)
                end = End::Window;
            else if (o <= b && o < c)
                end = End::Window;
        }
    } else {
        if (o >= b && o > c)
            end = End::Out;
        else if (o <= b && o < c)
            end = End::Out;
        else if (o >= b && o < c)
            end = End::Window;
    }
    // The start is set before the end is known, so a result can hold a start without an end. The
    // tests against the cutoff above are strict: with the 18:00 to 20:00 window, an out at exactly
    // 22:00 opens the overtime but matches no end.
    overtime.in = times.overtimeIn;
    if (end == End::None)
        return overtime;
    // A window past midnight of a same-day shift can end before it starts: no negative hours.
    return end == End::Out ? overtimeBetween(line, times.overtimeIn, a, out, o, hourDecimals)
                           : overtimeBetween(line, times.overtimeIn, a, times.overtimeOut, b, hourDecimals);
}

} // namespace

// The public forms build a timeline for one figure; dayFigures builds it once and shares it among
// all three, so both ways run the same rules.
int lateMinutes(const shifts::ShiftRecord& shift, const shifts::DayTimes& times, const QString& in,
                const FigureRules& rules)
{
    return lateMinutes(shift, ShiftTimeline(shift, times), times.start, in, rules);
}

int earlyMinutes(const shifts::ShiftRecord& shift, const shifts::DayTimes& times, const QString& out,
                 const FigureRules& rules)
{
    return earlyMinutes(shift, ShiftTimeline(shift, times), out, rules);
}

Overtime windowOvertime(const shifts::ShiftRecord& shift, const shifts::DayTimes& times, const QString& out,
                        int hourDecimals)
{
    return windowOvertime(shift, ShiftTimeline(shift, times), times, out, hourDecimals);
}

DayFigures dayFigures(const shifts::ShiftRecord& shift, const shifts::DayTimes& times, const QString& in,
                      const QString& out, const FigureRules& rules, int hourDecimals)
{
    const ShiftTimeline line(shift, times);
    DayFigures figures;
    figures.late = lateMinutes(shift, line, times.start, in, rules);
    figures.early = earlyMinutes(shift, line, out, rules);
    if (shift.chkadd == 1)
        return figures;
    // A rest day has no lateness or early leaving, and its overtime is the whole span from in to
    // out, without the window and without taking off the noon rest. With chkhold other than 0 that
    // span earns none.
    if (!rules.restDay) {
        figures.overtime = windowOvertime(shift, line, times, out, hourDecimals);
    } else if (shift.chkhold == 0) {
        figures.overtime = overtimeBetween(line, in, line.punch(in), out, line.punch(out), hourDecimals);
    }
    return figures;
}

namespace {

double hoursBetween(const QString& from, const QString& to, int hourDecimals)
{
    return core::turndout(from, to, core::kUnitHours, hourDecimals, 1);
}

bool within(int at, int from, int to)
{
    return from <= at && at <= to;
}

// The per-employee record's cases (kEmployeeRecordHours). The times are moved into the shift as
// text, then compared as minutes of the row's day, so a night shift's out lies on the next day.
double workedHoursInShift(const shifts::ShiftRecord& shift, const shifts::DayTimes& times, const WorkedDay& day,
                          int hourDecimals)
{
    const QString start = text::trimRight(times.start), end = text::trimRight(times.end);
    if (!core::minuteOfDay(start) || !core::minuteOfDay(end))
        return 0;
    QString in = text::trimRight(day.in), out = text::trimRight(day.out);
    // These are text comparisons, character by character, so they follow the clock only for times
    // of equal width: "09:00" sorts before "17:30" because of its leading zero.
    if (in < start)
        in = start;
    if (shift.dayout == 1 || out > end)
        out = end;
    const std::optional<int> inAt = core::minuteOfDay(in), outOfDay = core::minuteOfDay(out);
    if (!inAt || !outOfDay)
        return 0;
    const int from = *inAt;
    // The out of a shift ending on the next day is moved on by 1440 minutes. For a shift from
    // 23:00 to 07:00, the out becomes 420 + 1440 = 1860, and 1860 - 1380 gives 8 hours.
    const int to = *outOfDay + (shift.dayout == 1 && *outOfDay > 0 ? 24 * 60 : 0);
    // An out before the in once both are moved (an in after a same-day shift's end) worked nothing.
    const auto hours = [hourDecimals](int a, int b) {
        return b > a ? text::roundQuotientHalfAway(b - a, 60, hourDecimals) : 0.0;
    };
    if (day.restDay)
        return hours(from, to);
    // A rest or cutoff time that cannot be read becomes -1, below every minute of the day. Without
    // both rest times no rest case can match an in-time, and the plain span at the end is used.
    const int lb = core::minuteOfDay(shift.lbtime).value_or(-1);
    const int le = core::minuteOfDay(shift.letime).value_or(-1);
    const int cut = core::minuteOfDay(shift.lasttime).value_or(-1);
    // The cases are tried in order and the first match wins. A span that covers the whole rest
    // loses eattime: 08:00 to 17:00 with a rest of 1 hour gives 9 - 1 = 8.
    if (from <= lb && to >= le)
        return text::roundHalfAway(hours(from, to) - shift.eattime, hourDecimals);
    if (from <= lb && to <= le && to < cut)
        return hours(from, lb);
    if (within(from, lb, le) && to > le && to > cut)
        return hours(le, to);
    if (within(from, lb, le) && to < le && to < cut)
        return hours(le, to);
    if (within(to, lb, le) && from < lb && to > cut)
        return hours(from, lb);
    if (within(from, lb, le) && within(to, lb, le))
        return 0;
    return hours(from, to);
}

} // namespace

double workedHours(const shifts::ShiftRecord& shift, const shifts::DayTimes& times, const WorkedDay& day,
                   const WorkedHoursRules& rules, int hourDecimals)
{
    // One missing punch is enough for 0 hours, whichever of the rules below applies.
    if (isBlank(day.in) || isBlank(day.out))
        return 0;
    if (rules.intoShiftByDate)
        return workedHoursInShift(shift, times, day, hourDecimals);
    // On a rest day the hours run from punch to punch: neither the noon rest nor the cap at the
    // shift's end applies.
    if (day.restDay)
        return hoursBetween(day.in, day.out, hourDecimals);
    const ShiftTimeline line(shift, times);
    const int in = line.punch(day.in);
    const int out = line.punch(day.out);
    const int lb = line.restFrom(), le = line.restTo();
    // The end of the shift limits the hours only when the day says it has a scheduled end and the
    // timeline holds one.
    const bool hasEnd = day.scheduledEnd && isTime(line.end());
    const bool pastEnd = hasEnd && out > line.end();
    const QString& capped = rules.capOutAtEnd && pastEnd ? times.end : day.out;

    // With an in at 08:00, an out at 17:30 capped to an end of 17:00 and eattime 1, this gives 9 -
    // 1 = 8. The difference is rounded again because eattime may carry more decimals than
    // hourDecimals.
    if (in <= lb && out >= le)
        return text::roundHalfAway(hoursBetween(day.in, capped, hourDecimals) - shift.eattime, hourDecimals);
    // A punch inside the rest is moved to its nearer working side: an in counts from the rest's
    // end, an out up to the rest's start. When both lie inside, nothing was worked.
    if (within(in, lb, le) && out > le)
        return hoursBetween(shift.letime, capped, hourDecimals);
    if (in < lb && within(out, lb, le))
        return hoursBetween(day.in, rules.restOutToEnd && pastEnd ? times.end : shift.lbtime, hourDecimals);
    if (within(in, lb, le) && within(out, lb, le))
        return 0;
    // Spans lying wholly on one side of the rest come down to here. Under this rule a leave that
    // starts before the out-time ends the hours at the leave's start.
    if (rules.otherEndsAtLeave && !isBlank(day.leaveStart) && line.punch(day.leaveStart) < out)
        return hoursBetween(day.in, day.leaveStart, hourDecimals);
    return hoursBetween(day.in, day.out, hourDecimals);
}

// Splits the missing minutes in a fixed order: lateness first, then early leaving from what is
// still short, and absence from the remainder. Changing the order would move minutes from one
// figure to another.
Shortfall shortfall(const shifts::ShiftRecord& shift, const shifts::DayTimes& times, const WorkedDay& day,
                    double workedHours, const ShortfallRules& rules, int hourDecimals)
{
    Shortfall result;
    // A day without worked hours gets no figures here, and the negated comparison stops a NaN too.
    // One of the two check switches is enough to go on.
    if ((rules.noneOnRestDay && day.restDay) || !(workedHours > 0) || (shift.chklate == 0 && shift.chkpre == 0))
        return result;
    const ShiftTimeline line(shift, times);
    const int in = line.punch(day.in);
    const int grace = rules.grace ? shift.lateno : 0;
    // Leave counts as worked: a worktime of 8 with 6.5 hours worked and 1 hour of leave is 480 -
    // 450 = 30 minutes short. The value is negative when more was worked than the shift asks.
    const double shortMinutes
        = text::roundHalfAway(shift.worktime * 60 - (workedHours + day.leaveHours) * 60, 0);

    double late = 0;
    if (shift.chklate == 1 && in > line.start() && (!rules.lateOnlyWhileShort || shortMinutes > 0)) {
        const double d = 60 * hoursBetween(times.start, day.in, hourDecimals);
        // Lateness above ablate is cut to it, or dropped when the rule says so and the day is not
        // short. With an ablate of 60 and a grace of 5, 90 minutes give 60, 20 give 20 and 5 give
        // 0.
        if (d > shift.ablate)
            late = rules.capGivesZeroWhenOver && shortMinutes < 0 ? 0 : shift.ablate;
        else
            late = d > grace ? d : 0;
    }
    double early = 0;
    // Early leaving counts only while minutes are still short after the lateness: 30 short with 30
    // late leaves none. It is never more than about.
    if (shift.chkpre == 1 && line.punch(day.out) < line.end() && shortMinutes - late > 0) {
        const double e = 60 * hoursBetween(day.out, times.end, hourDecimals);
        early = std::min(e, double(shift.about));
    }
    // The grace comes off only when no lateness above it was counted. With 120 minutes short, 30
    // early and a grace of 5, a lateness of 20 leaves 70 minutes of absence, and a lateness of 0
    // leaves 85.
    const double left = shortMinutes - late - early - (late > grace ? 0 : grace);
    result.absence = text::roundHalfAway(left / 60, hourDecimals);

    // The absence stays as counted: only the lateness is forgiven.
    if (rules.noonRestClearsLate && within(in, line.restFrom(), line.restTo()))
        late = 0;
    // An in-time lying within the leave, its two ends included, is not late.
    if (rules.leaveClearsLate && day.leaveHours > 0
        && within(in, line.punch(day.leaveStart), line.punch(day.leaveEnd)))
        late = 0;
    result.late = int(text::roundHalfAway(late, 0));
    result.early = int(text::roundHalfAway(early, 0));
    return result;
}

// The records must all belong to one employee and date: the shift, card and department are looked
// up from the first alone. An empty result means that the day gets no line.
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
        // In the order the in-times lie in the attendance day, blank first.
        const ShiftTimeline line(shift, times);
        // The sort is stable, so records with equal in-times keep the order they came in.
        std::stable_sort(several.begin(), several.end(), [&line](const DayRecord* a, const DayRecord* b) {
            return line.punch(a->sttime) < line.punch(b->sttime);
        });
        // The span only views the vector's storage, so nothing may be added to several after this.
        ordered = several;
    }
    // The day runs from the first in-time to the last record's out-time: records of 08:00 to 12:00
    // and 13:00 to 17:00 give 08:00 to 17:00.
    QString in = ordered.front()->sttime;
    QString out = ordered.back()->endtime;
    QString designated, noon;
    for (const DayRecord* r : ordered) {
        // The first text that is not blank wins, in the order of the in-times.
        if (options.designatedClock && designated.isEmpty() && !isBlank(r->rem))
            designated = r->rem;
        if (options.keepNoonReturn && noon.isEmpty() && !isBlank(r->rintime))
            noon = r->rintime;
    }

    const QString code = stored(day->row->worktype);
    // An import takes the employee's own rest flag; other rules ask only the calendar and know
    // just 0 and 1.
    const int rest = rules == DayRules::Import ? calendar.restFlag(first.salesno, first.datadate, code)
                                               : (calendar.isCalendarRestDay(first.datadate, code) ? 1 : 0);
    const bool restDay = rest != 0;

    AttendanceLine line;
    line.datadate = first.datadate;
    line.salesno = stored(first.salesno);
    line.incardno = stored(first.incardno);
    line.worktype = code;
    // A flag such as 12 is stored as 1, which agrees with restDay, since that holds for any flag
    // other than 0.
    line.holdchk = rest >= 0 && rest <= 9 ? rest : 1; // the flag holds one digit
    if (const personnel::EmployeeRecord* employee = employees.find(first.salesno))
        line.deptno = stored(employee->deptno);
    line.rintime = noon;

    const bool carry = rules == DayRules::Import;
    // Only an import fills in a punch, on a working day where the other punch exists and the shift
    // requires the missing one. This has to come before the blank tests below: a filled day then
    // passes as complete and gets its figures. With both punches blank, neither test matches.
    if (carry && shift.setchktime == 1 && !restDay) {
        if (shift.chkin == 1 && isBlank(in) && !isBlank(out))
            in = times.start;
        if (shift.chkout == 1 && isBlank(out) && !isBlank(in))
            out = times.end;
    }

    const bool hasIn = !isBlank(in), hasOut = !isBlank(out);
    // A missing punch is reported only when the shift requires that punch; otherwise the day gets
    // no line. A day without punches needs both to be required and must not be a rest day.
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
            // The shift's times are filled in here too, but the line keeps kNoPunch, so it still
            // tells that nobody punched.
            if (carry && shift.setchktime == 1) {
                in = times.start;
                out = times.end;
            }
        }
        // Outside an import the missing punch still decides above whether there is a line, but the
        // line itself is marked normal.
        if (!carry)
            line.nochk = kPunchNormal;
        line.sttime = in;
        line.endtime = out;
        // A line with a punch missing leaves before the figures and the designated clock text are
        // set.
        return line;
    }

    line.sttime = in;
    line.endtime = out;
    line.nochk = kPunchNormal;
    // A shift with unchk 1 keeps its times and gets no figures.
    if (shift.unchk == 1)
        return line;
    // FigureRules is filled by position, so the order must follow the struct. Both switches are
    // on: an in-time after midnight keeps its place in the day, and chklate and chkpre can silence
    // their figures.
    const DayFigures figures = dayFigures(shift, times, in, out, FigureRules{restDay, true, true}, options.hourDecimals);
    line.lateno = figures.late;
    line.leftno = figures.early;
    line.addtime = figures.overtime.in;
    line.outtime = figures.overtime.out;
    line.addno = figures.overtime.hours;
    line.rem = designated;
    return line;
}

// The records must come sorted so that those of one employee and date are neighbours; a day split
// by other records would give several lines.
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
        // Trailing blanks do not separate employees: "A01 " and "A01" on one date form one day.
        const QStringView employee = text::withoutTrailingBlanks(all[from].salesno);
        while (to < all.size() && all[to].datadate == all[from].datadate
               && text::withoutTrailingBlanks(all[to].salesno) == employee)
            ++to;
        if (std::optional<AttendanceLine> line = evaluateDay(all.subspan(from, to - from), rules, options, calendar, employees))
            lines.push_back(std::move(*line));
        // The next group starts where this one ended, and a group holds at least one record, so
        // the loop moves on even when the day gave no line.
        from = to;
    }
    return lines;
}

} // namespace deruriro::punches
