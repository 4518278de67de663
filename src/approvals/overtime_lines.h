// The lines of an overtime application as a clerk fills them: the defaults a line takes as its
// cells are entered and left, the hours rule (a line's hours from the overtime window of the shift
// scheduled that day for the employee, never the shift typed in the line), and what a save does to
// the lines and the header before they are written. The window test compares clock texts as text,
// a blank time lying before every time; the length of a stretch follows the scheduled shift's
// cross-midnight flag alone.
#pragma once
#include "platform/db/row_set.h"
#include "shifts/shift_lookup.h"

#include <QDate>
#include <QString>

#include <optional>

namespace deruriro::approvals {

// The cells of one line that the rules read and fill.
struct OvertimeLine {
    double lineNo = 0;
    QDate tradedate;
    QString worktype;
    QString sttime;
    QString endtime;
    double srday = 0; // the line's hours

    bool operator==(const OvertimeLine&) const = default;
};

OvertimeLine overtimeLineAt(const db::RowSet& lines, int position);
// Writes the cells that differ from what the row holds, and only those.
db::Status setOvertimeLineAt(db::RowSet& lines, int position, const OvertimeLine& line);

// The shift the schedule names for the employee on the date: the row of that day with several
// shifts (1:257 '0'), else the employee's first row by schedule document and line. Blank without one.
QString scheduledShift(const shifts::ShiftCalendar& calendar, const QString& salesno, const QDate& date);

// -- the line's defaults
// Entering the number cell: a line still numbered 0 takes its position in the grid, from 1.
bool enterLineNumber(OvertimeLine& line, int position);
// Entering the date cell: a line without a date takes the working date.
bool enterDate(OvertimeLine& line, const QDate& today);
// A date accepted: with an employee on the header, a blank shift takes the scheduled one.
bool dateAccepted(OvertimeLine& line, const QString& salesno, const shifts::ShiftCalendar& calendar);
// Leaving the shift cell: a blank start and end take the overtime window of the line's own shift;
// nothing for a code the shift table does not hold.
bool shiftLeft(OvertimeLine& line, const shifts::ShiftCalendar& calendar);

// -- the hours rule, run when a start or an end is accepted
struct LineHours {
    QString fillShift;            // the scheduled code for a line whose shift is blank
    std::optional<double> hours;  // the line's new hours; nothing leaves them (and the total) as they are
};
// With an employee and a date: the scheduled shift must exist with both window times and the start
// (as text) not before the window's start; then, for a shift that earns overtime and both times
// given, the hours from start to end by the shift's `dayout` at `hourDecimals`, else 0.
LineHours lineHours(const OvertimeLine& line, const QString& salesno, const shifts::ShiftCalendar& calendar,
                    int hourDecimals);
// Applies a verdict; true when the line changed.
bool applyLineHours(OvertimeLine& line, const LineHours& hours);

// The header's total: the hours of every line the grid holds.
double linesTotal(const db::RowSet& lines);

// -- the save
// Before the toolbar's save: drops every line numbered 0 or without a date, stamps the others with
// the number and the header's employee, and, while the header's total is 0, sets the total to the
// lines' sum and the period to their earliest and latest dates (blank without lines). A total
// other than 0 keeps the total and the period as entered.
db::Status prepareOvertimeSave(db::RowSet& header, db::RowSet& lines, const QString& number);

} // namespace deruriro::approvals
