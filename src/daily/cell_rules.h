// The batch editor's rules on one attendance line, as plain values: the grid's columns and which of
// them take typing, the line number a new line takes, the employee cell, the time cells, the
// noon-return cell and the overtime hours taken on entry. Each acts only while the screen adds or
// edits (`editing`); the caller reads the line from its view and writes back what changed.
#pragma once
#include "daily/editor_options.h"
#include "personnel/employee_record.h"
#include "punches/line_reevaluation.h"
#include "shifts/shift_lookup.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace deruriro::daily {

// Whether a column of the grid takes typing while adding or editing.
enum class Typing {
    Always,
    UserComputes, // only when setting 2:10 lets the user type the computed columns
    Never,
};

struct LineColumn {
    QString field;       // the view field it shows; the employee name column shows the name of `salesno`
    const char* caption; // its header, marked for translation; a "%1" in it is `number`
    Typing typing;
    int number = 0;

    // The header in the language installed now.
    QString shownCaption() const;
};

// The 33 columns of the line grid, in order.
const std::vector<LineColumn>& lineColumns();
// Column numbers (from 1) the screen's rules hang on.
inline constexpr int kLineNoColumn = 1;
inline constexpr int kDateColumn = 2;
inline constexpr int kEmployeeColumn = 3;
inline constexpr int kNameColumn = 4;
inline constexpr int kDeptColumn = 6;
inline constexpr int kShiftColumn = 7;
inline constexpr int kRestColumn = 8;
inline constexpr int kInColumn = 9;
inline constexpr int kOutColumn = 10;
inline constexpr int kOvertimeInColumn = 11;
inline constexpr int kOvertimeOutColumn = 12;
inline constexpr int kOvertimeHoursColumn = 13;
inline constexpr int kNoonReturnColumn = 16;

// The grid's column mask `pbrowmark`: '0' for the columns that take no typing. `userComputes` is
// setting 2:10 other than '0', which opens exactly the six computed columns (rest day, overtime in,
// overtime out, overtime hours, late, early).
QString lineColumnMask(bool userComputes);

// The time cell edited in a column, or nothing for a column that is no punch-time cell.
std::optional<punches::EditedCell> timeCellOf(int column);

// A line still numbered 0 takes its position in the grid (from 0) as its number when column 1 is
// entered; nothing for a numbered line.
std::optional<double> lineNumberOnEntry(double lineNo, int position, bool editing);

// Leaving a punch-time cell: the text must be a time cell's (core::isTimeCellText); then the line re-evaluation of the
// import's engine (punches::reevaluateLine), which stores the value and recomputes the line.
punches::CellCheck timeCellLeft(punches::AttendanceLine& line, punches::EditedCell cell, const QString& text,
                                bool editing, bool noAutoCalc, const punches::LineEditOptions& options,
                                const shifts::ShiftCalendar& calendar, const personnel::EmployeeDirectory& employees);

// Leaving the noon-return cell: the same time test, nothing else.
punches::CellCheck noonReturnLeft(const QString& text, bool editing);

// Leaving the employee cell: the department, card and shift fills, then, when the employee has a
// shift that day, the rest-day flag by the rest-day lookup for the schedule's shift, over whatever
// was typed. A flag stays as it was when no shift is found. `restFromCalendar`: the flag is the
// calendar's answer whatever 2:43 says (the quick adjust).
void employeeCellLeft(punches::AttendanceLine& line, bool editing, const punches::LineEditOptions& options,
                      const shifts::ShiftCalendar& calendar, const personnel::EmployeeDirectory& employees,
                      bool restFromCalendar = false);

// Entering the overtime-hours cell: the hours from overtime in to overtime out (the end on the next
// day when it is earlier), rounded to the hour decimals; nothing unless both times are there and the
// batch computes (`noAutoCalc` is its nosum 1). Whether or not the column takes typing.
std::optional<double> overtimeHoursOnEntry(const punches::AttendanceLine& line, bool editing, bool noAutoCalc,
                                           int hourDecimals);

// The edit guard: the number of another document when the first line shown carries one (a line
// view left on another document than the header), else nothing.
std::optional<QString> strayLineNumber(const QString& firstLineTradeno, const QString& numberInBox);

} // namespace deruriro::daily
