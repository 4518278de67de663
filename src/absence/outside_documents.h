// The rules of an outside-work document as its screen edits it, applied to the rows of the header
// view (one row) and the line view (all rows) by position; a rule writes a field only when its value
// changes, so a save with nothing changed changes nothing, and the fields the screen never shows
// (`worktype`, `oshour` of a converted line) stay as stored. The shifts and the employee's schedule
// rows are read for the cell that needs them, so a schedule saved meanwhile counts.
#pragma once
#include "absence/outside_work_fraction.h"
#include "core/messages.h"
#include "platform/db/row_set.h"
#include "shifts/shift_lookup.h"

#include <QDate>
#include <QString>

#include <optional>

namespace deruriro::core {
class Settings;
}

namespace deruriro::absence {

struct OutsideDocumentOptions {
    OutsideFractionOptions fraction;  // 1:273, 2:19, 2:13
    shifts::ScheduleOptions schedule; // 1:257 and the date order of the employee-and-date index
    bool singleEmployee = false;      // 3:45 other than '0': the header names the document's one employee
};
OutsideDocumentOptions outsideDocumentOptionsFrom(const core::Settings& settings);

class OutsideLines {
public:
    enum class TimeCell { Start, End };

    OutsideLines(db::Database& db, db::RowSet& header, db::RowSet& lines, OutsideDocumentOptions options);

    const OutsideDocumentOptions& options() const { return options_; }

    // -- the cells; `editing` is whether the screen adds or edits (states 1 and 3)
    // The item cell entered on a line numbered 0: the number of its grid row.
    void lineNumberEntered(int row, bool editing);
    // The date cell entered on a line without a date: today.
    void dateEntered(int row, bool editing, const QDate& today);
    // The start cell left: a blank start and a blank end take the times of the line's shift
    // (`worktype`, set only by the punch conversion); then the fraction as for a time cell.
    std::optional<core::Message> startLeft(int row, bool editing);
    // A time cell left (its value already in the row): the line's days from both times against the
    // day's shift of its employee (the header's in single-employee mode). A time that is no time
    // cell's is said and changes nothing; a blank time, employee or date keeps the days.
    std::optional<core::Message> timeLeft(int row, TimeCell cell, bool editing);

    // -- the save
    // Refused before a number is taken: in single-employee mode a document without its employee.
    std::optional<core::Message> saveRefusal() const;
    // Once the document has its number: in single-employee mode every line takes the header's
    // employee, lines numbered 0 or without an employee are dropped, and the rest take the number.
    db::Status prepareSave(const QString& number);

private:
    QString employeeOf(int row) const;
    QString text(int row, const char* field) const;
    void set(int row, const char* field, const db::Value& value);

    db::Database& db_;
    db::RowSet& header_;
    db::RowSet& lines_;
    OutsideDocumentOptions options_;
};

} // namespace deruriro::absence
