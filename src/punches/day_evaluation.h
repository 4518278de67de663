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
