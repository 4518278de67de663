/*
 * Takes the value left in a time cell of an attendance line, stores it and works the late, early
 * and overtime figures out again from the employee's shift of that day. The line passes through a
 * check, the store, the fills and then the figures; each stage may end the run, and what earlier
 * stages wrote stays on the line. The fill step also hands back the day's shift, without which no
 * figure is computed.
 */
#include "punches/line_reevaluation.h"

#include "platform/text/big5_width.h"
#include "punches/day_evaluation.h"
#include "punches/leave_conversion.h"
#include "core/clock_time.h"

namespace deruriro::punches {
namespace {

bool isBlank(QStringView t)
{
    return t.trimmed().isEmpty();
}

void store(AttendanceLine& line, EditedCell cell, const QString& value)
{
    switch (cell) {
    case EditedCell::InTime: line.sttime = value; break;
    case EditedCell::OutTime: line.endtime = value; break;
    case EditedCell::OvertimeIn: line.addtime = value; break;
    case EditedCell::OvertimeOut: line.outtime = value; break;
    }
}

} // namespace

std::optional<shifts::DayShift> fillFromEmployeeAndSchedule(AttendanceLine& line, const LineEditOptions& options,
                                                            const shifts::ShiftCalendar& calendar,
                                                            const personnel::EmployeeDirectory& employees)
{
    if (isBlank(line.salesno) || !line.datadate.isValid())
        return std::nullopt;
    const personnel::EmployeeRecord* employee = employees.find(line.salesno);
    std::optional<shifts::DayShift> day =
        calendar.dayShift(line.salesno, line.datadate, shifts::RowChoice::DocumentLine, options.allowScheduleTimes);
    // Only blank cells are filled, so what the line already holds wins. An employee not found
    // leaves them blank.
    if (isBlank(line.deptno) && employee)
        line.deptno = text::trimRight(employee->deptno);
    if (isBlank(line.incardno) && employee)
        line.incardno = text::trimRight(employee->incardno);
    // The code is filled for the line only: the shift handed back comes from the calendar, so a
    // different code already on the line does not change the figures.
    if (isBlank(line.worktype) && day)
        line.worktype = text::trimRight(day->row->worktype);
    return day;
}

CellCheck reevaluateLine(AttendanceLine& line, EditedCell cell, const QString& rawValue, bool editing, bool noAutoCalc,
                         const LineEditOptions& options, const shifts::ShiftCalendar& calendar,
                         const personnel::EmployeeDirectory& employees)
{
    const QString value = text::trimRight(rawValue);
    if (!editing)
        return {};
    // A refused value returns before the store, so the line keeps its former time.
    if (!core::chktime(value))
        return {false, badPunchTimeMessage()};
    store(line, cell, value);
    const std::optional<shifts::DayShift> day = fillFromEmployeeAndSchedule(line, options, calendar, employees);
    if (noAutoCalc)
        return {};

    const QString in = line.sttime, out = line.endtime;
    // Both times are needed even when an overtime cell was edited. The old figures are left as
    // they are, not cleared.
    if (isBlank(in) || isBlank(out) || !day)
        return {};
    const shifts::ShiftRecord& shift = *day->shift;
    if (shift.unchk == 1) {
        if (options.systemComputes) {
            line.lateno = 0;
            line.leftno = 0;
            line.addtime.clear();
            line.outtime.clear();
            line.addno = 0;
        }
        return {};
    }
    if (!options.systemComputes)
        return {};

    // Every line counts as a working day, the check switches are off, and an early in-time is
    // always raised to the start.
    const FigureRules rules{false, false, false};
    // Late and early depend on the in and out times alone, so an edited overtime cell leaves them
    // untouched.
    if (cell == EditedCell::InTime || cell == EditedCell::OutTime) {
        line.lateno = lateMinutes(shift, day->times, in, rules);
        line.leftno = earlyMinutes(shift, day->times, out, rules);
    }
    // Overtime comes from the out time and the shift, so a time just typed in an overtime cell is
    // overwritten here.
    const Overtime overtime = windowOvertime(shift, day->times, out, options.hourDecimals);
    line.addtime = overtime.in;
    line.outtime = overtime.out;
    line.addno = overtime.hours;
    return {};
}

} // namespace deruriro::punches
