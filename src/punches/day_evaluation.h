// The day evaluation: one employee-day's punches and its shift become one attendance line or none.
// The figure rules (late, early, overtime) are shared by every caller; each caller's differences are
// named switches, never a copy. Every time of the shift and every punch is placed on the shift's
// timeline (shifts::ShiftTimeline) before it is compared or subtracted, so a night shift's rest and
// windows after midnight lie after its start. Late and early minutes are never negative.
#pragma once
#include "personnel/employee_record.h"
#include "punches/punch_records.h"
#include "shifts/shift_lookup.h"

#include <optional>
#include <span>
#include <vector>

namespace deruriro::punches {

// The callers whose whole-day rules differ.
enum class DayRules {
    Import,            // the attendance import: rest days by 2:43, carried forgotten punches, punch states
    SoftwareClockImport, // the stored-punch import of the software clock: calendar rest days, no carried
                         // punch, punch state always 0
};

struct EvaluationOptions {
    int hourDecimals = 0;         // 1:274 (0 to 2), overtime hours
    bool designatedClock = false; // 2:4 '1': the designated-clock text goes into rem
    bool keepNoonReturn = false;  // 1:315 '1'
};

// What the figure rules need to know about the caller.
struct FigureRules {
    bool restDay = false;             // no late or early; rest-day overtime instead of the window
    bool keepInAfterMidnight = true;  // an in-time after midnight before the cut-off of a shift that
                                      // starts before midnight counts from itself (the import); false:
                                      // an in-time whose clock reads before the start is raised to it
    bool applyCheckSwitches = true;   // chklate / chkpre 0 clear the minutes (the import)
};

struct Overtime {
    QString in, out;
    double hours = 0;
};

struct DayFigures {
    int late = 0;
    int early = 0;
    Overtime overtime;
};

// Late minutes of an in-time against the day's start and the shift's noon rest and grace.
int lateMinutes(const shifts::ShiftRecord& shift, const shifts::DayTimes& times, const QString& in,
                const FigureRules& rules);
// Early minutes of an out-time against the day's end.
int earlyMinutes(const shifts::ShiftRecord& shift, const shifts::DayTimes& times, const QString& out,
                 const FigureRules& rules);
// Overtime of a working day: from the window's start to the out-time, clipped to the window; none
// when the overtime-out lies before the overtime-in on one day.
Overtime windowOvertime(const shifts::ShiftRecord& shift, const shifts::DayTimes& times, const QString& out,
                        int hourDecimals);
// Late, early and overtime of a day with both times present (flexible shifts not included). A rest
// day's overtime runs from the in-time to the out-time, none when the out-time lies before it.
DayFigures dayFigures(const shifts::ShiftRecord& shift, const shifts::DayTimes& times, const QString& in,
                      const QString& out, const FigureRules& rules, int hourDecimals);

// A stored day evaluated again (the attendance reports): its in- and out-time, its rest flag and its
// first leave. Hours from A to B are `core::turndout(A, B, hours, hourDecimals, 1)`, the end on the
// next day when it is not after the start; minutes are 60 times such hours.
struct WorkedDay {
    QString in{}, out{};
    bool restDay = false;
    bool scheduledEnd = true; // the times' end is the day's scheduled end; false: the day has none
    QString leaveStart{}, leaveEnd{}; // the day's first leave line
    double leaveHours = 0;        // all the day's leave
};

// Where the callers of workedHours differ.
struct WorkedHoursRules {
    bool capOutAtEnd = true;       // cases 1 to 5 count to the scheduled end at most
    bool restOutToEnd = true;      // an out-time in the noon rest past the scheduled end counts to that end
    bool otherEndsAtLeave = true;  // otherwise the first leave's start ends the day when it lies before the out
    bool intoShiftByDate = false;  // the times moved into the shift first, the cases on date and time (below)
};
// The daily attendance report's rules.
inline constexpr WorkedHoursRules kDailyReportHours{};
// The per-employee attendance record's: the in-time raised to the start, the out-time lowered to
// the end (a shift across midnight always ends at its end), rest days too; then the cases compare
// minutes on the day (the out on the next day across midnight) and a case ends at the rest's start
// rather than deducting it. A day whose shift gives no start or end, or whose out lies before its
// in once moved, has worked 0 hours.
inline constexpr WorkedHoursRules kEmployeeRecordHours{false, false, false, true};

// The hours worked by the noon-rest cases (lb, le the noon rest; the cap at the scheduled end E):
//   1 in <= lb, out >= le           in to the capped out, less `eattime`
//   2 in within the rest, out > le  le to the capped out
//   3 in < lb, out within the rest  in to lb, or to E when the out lies past it
//   4 in and out within the rest    0
//   5 any other                     in to the first leave's start when that lies before the out,
//                                   else in to the out
// A rest day counts from in to out, neither capped nor less the rest; a blank time gives 0. Every
// time lies on the shift's timeline, so a night shift's rest after midnight lies after its start.
double workedHours(const shifts::ShiftRecord& shift, const shifts::DayTimes& times, const WorkedDay& day,
                   const WorkedHoursRules& rules, int hourDecimals);

// Where the callers of shortfall differ.
struct ShortfallRules {
    bool grace = true;               // late within the shift's grace counts 0, and the absence keeps it back
    bool capGivesZeroWhenOver = true; // late past the cap counts 0 on a day with more than its hours
    bool noneOnRestDay = true;
    bool noonRestClearsLate = true;  // an in-time within the noon rest counts no late; the absence stays
    bool leaveClearsLate = true;     // likewise within the first leave's interval, on a day with leave
    bool lateOnlyWhileShort = false; // late counts only while the day falls short of its hours
};
inline constexpr ShortfallRules kDailyReportShortfall{};
// The per-employee attendance record's: every late minute up to the cap, rest days evaluated, no
// minute forgiven.
inline constexpr ShortfallRules kEmployeeRecordShortfall{false, false, false, false, false, true};

struct Shortfall {
    int late = 0;        // minutes
    int early = 0;       // minutes
    double absence = 0;  // hours, may be negative
};

// What a day worked falls short of its shift's working hours: short = worktime x 60 - (worked +
// leave) x 60 minutes; late up to the cap `ablate` (grace `lateno`), early up to the cap `about`
// while short - late is above 0, and the absence what is left, in hours at the hour decimals. All 0
// unless the day worked and the shift counts late or early (`chklate`, `chkpre`).
Shortfall shortfall(const shifts::ShiftRecord& shift, const shifts::DayTimes& times, const WorkedDay& day,
                    double workedHours, const ShortfallRules& rules, int hourDecimals);

// One employee-day (all records share employee and date; the fixed clock layout can give several).
// nullopt when the day has no shift, no valid date, or its missing punches give no line.
std::optional<AttendanceLine> evaluateDay(std::span<const DayRecord> records, DayRules rules,
                                          const EvaluationOptions& options, const shifts::ShiftCalendar& calendar,
                                          const personnel::EmployeeDirectory& employees);

// Evaluates sorted day records (see sortDayRecords), one line per employee-day that gives one, in order.
std::vector<AttendanceLine> evaluateDays(const std::vector<DayRecord>& sortedRecords, DayRules rules,
                                         const EvaluationOptions& options, const shifts::ShiftCalendar& calendar,
                                         const personnel::EmployeeDirectory& employees);

} // namespace deruriro::punches
