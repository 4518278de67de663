// The rules of a leave document as its screen edits it, applied to the rows of the header view
// (one row) and the line view (all rows) by position; a rule writes a field only when its value
// changes, so a save with nothing changed changes nothing. The records a cell needs (the shifts,
// the employee's schedule rows) are read for that cell, so a schedule saved meanwhile counts.
//
// A line's hours follow its days only on a new line or one whose days differ from what is stored:
// a line nobody touched keeps its stored hours, so a line made from 3 punch hours stays 3 hours.
#pragma once
#include "absence/leave_types.h"
#include "absence/shift_day_fraction.h"
#include "absence/time_cell_hooks.h"
#include "platform/db/row_set.h"
#include "shifts/shift_lookup.h"

#include <QDate>
#include <QString>

#include <optional>

namespace deruriro::core {
class Settings;
}

namespace deruriro::absence {

struct LeaveDocumentOptions {
    FractionOptions fraction;     // 1:273, 1:274, 2:11
    LeaveHoursOptions hours;      // 3:43, 1:330, 1:274
    shifts::ScheduleOptions schedule; // 1:257 and the date order of the employee-and-date index
    bool hoursShown = true;       // 3:43 other than '0': the hours column shows
    bool timesFromSchedule = false; // 2:42 other than '0': the opening for one day takes the row's own times
};
LeaveDocumentOptions leaveDocumentOptionsFrom(const core::Settings& settings);

// A save's refusal of a document whose leave type (as stored, `storedLeaveType`) is blank.
std::optional<core::Message> leaveTypeRefusal(const QString& srtype);

class LeaveLines {
public:
    LeaveLines(db::Database& db, db::RowSet& header, db::RowSet& lines, LeaveDocumentOptions options);

    const LeaveDocumentOptions& options() const { return options_; }

    // -- the cells; `editing` is whether the screen adds or edits (states 1 and 3)
    // The item cell entered on a line numbered 0: the number of its grid row.
    void lineNumberEntered(int row, bool editing);
    // The date cell entered on a line without a date: today.
    void dateEntered(int row, bool editing, const QDate& today);
    // The date cell left with a date, on a line without a shift, with an employee in the header: the
    // shift of the employee's schedule row (the employee-and-date index; in single-shift mode his
    // first row whatever its date).
    void dateLeft(int row, bool editing);
    // The shift cell left: a blank start or end takes the shift's own.
    void shiftLeft(int row, bool editing);
    // A time cell left (its value already in the row): the line's days from its times and shift, and
    // the header's total. `pCondflag` is the screen's state.
    TimeCellOutcome timeLeft(int row, TimeCell cell, int pCondflag);
    // The days cell left: the hours, when they follow the days.
    void daysLeft(int row, bool editing);

    // -- the save, once the document has its number: lines numbered 0 or without a date dropped,
    // the rest ordered by date (a date's lines in their order) and numbered 1 to n, the hours that
    // follow their days converted, the header's dates and total from the lines, and every line
    // stamped with the header's number, employee and type.
    db::Status prepareSave(const QString& number);

    // The opening for one employee, date and shift (the roster's cell): the employee's department
    // (blank when he is not on file) and the day's start and end, the shift's own with 2:42 '0', else
    // those of the first stored schedule row of the employee, the date and the shift (blank without
    // one).
    struct DayOpening {
        QString deptno;
        QString sttime, endtime;
    };
    DayOpening dayOpening(const QString& salesno, const QDate& date, const QString& worktype);

private:
    // Whether the line's hours follow its days: a new line, or days other than those stored.
    bool hoursFollowDays(int row);
    void convertHours(int row);
    shifts::ShiftCalendar shiftsOnly();
    shifts::ShiftCalendar calendarOf(const QString& salesno);
    QString text(int row, const char* field) const;
    double number(int row, const char* field) const;
    QDate date(int row, const char* field) const;
    void set(int row, const char* field, const db::Value& value);

    db::Database& db_;
    db::RowSet& header_;
    db::RowSet& lines_;
    LeaveDocumentOptions options_;
};

} // namespace deruriro::absence
