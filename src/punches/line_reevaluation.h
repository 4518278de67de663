// Re-evaluating one edited attendance line when a time cell is left: the day evaluation's figure
// rules applied as a working day, with the editor's own fills and switches. Works on the line value
// only; the editor's view and its save are the caller's.
#pragma once
#include "core/messages.h"
#include "personnel/employee_record.h"
#include "punches/punch_records.h"
#include "shifts/shift_lookup.h"

namespace deruriro::punches {

enum class EditedCell { InTime, OutTime, OvertimeIn, OvertimeOut };

struct LineEditOptions {
    bool systemComputes = true;     // 2:10 '0': late, early and overtime columns are the system's
    int hourDecimals = 0;           // 1:274
    bool allowScheduleTimes = true; // false for the quick adjust screen, which ignores 2:42
};

struct CellCheck {
    bool accepted = true;
    core::Message message; // the box to show; no text when there is none
};

// The fills an edited line takes from its employee and the day's schedule: an empty department and
// card from the employee's record, an empty shift code from the schedule row. Nothing is filled
// for a line without an employee or a date. The day's shift and times when the employee has one
// that day (the schedule row and its shift both found), else nullopt. The employee cell and the
// time cells of the batch editor both start from it.
std::optional<shifts::DayShift> fillFromEmployeeAndSchedule(AttendanceLine& line, const LineEditOptions& options,
                                                            const shifts::ShiftCalendar& calendar,
                                                            const personnel::EmployeeDirectory& employees);

// Checks the value left in a cell and, when accepted, stores it in the line and recomputes what the
// cell governs. `editing` is the screen's adding or editing state; `noAutoCalc` the batch's nosum.
CellCheck reevaluateLine(AttendanceLine& line, EditedCell cell, const QString& value, bool editing, bool noAutoCalc,
                         const LineEditOptions& options, const shifts::ShiftCalendar& calendar,
                         const personnel::EmployeeDirectory& employees);

} // namespace deruriro::punches
