// The batch editor's cell rules applied to the rows of its line view (`DAYITEM_V`) under its header
// (`DAYIN_V`), as the screen and the benchmark both use them: each reads the line at a shown
// position, applies the rule of cell_rules.h and writes back what changed, leaving the view's
// current row where it was. The employee, schedule and rest dates a line needs are read afresh
// for that line (one query of a few rows each), never the whole schedule, so a schedule saved on
// another workstation meanwhile counts. Nothing reaches the tables before the screen's save.
#pragma once
#include "daily/cell_rules.h"
#include "platform/db/database.h"
#include "platform/db/row_set.h"

#include <QDate>

#include <functional>

namespace deruriro::daily {

// The line at a shown position of the view, as the rules read it (the notes are not read).
punches::AttendanceLine lineAt(const db::RowSet& lines, int position);

class BatchLines {
public:
    BatchLines(db::Database& db, db::RowSet& header, db::RowSet& lines, EditorOptions options);
    // Lines without a header view of their own: `noAutoCalc` says the batch's nosum is 1.
    BatchLines(db::Database& db, std::function<bool()> noAutoCalc, db::RowSet& lines, EditorOptions options);

    const EditorOptions& options() const { return options_; }
    db::RowSet& lines() const { return lines_; }
    // The header's nosum 1: the batch is not computed automatically.
    bool noAutoCalc() const;

    // `editing`: the screen adds or edits (states 1 and 3); outside them nothing happens.
    void lineNumberEntered(int position, bool editing);
    // A date cell entered while empty takes the working date.
    void dateEntered(int position, bool editing, const QDate& today);
    // The message of a read that failed (the line is left as it was), blank otherwise.
    core::Message employeeLeft(int position, bool editing);
    // The value the cell holds is checked and, accepted, stored with the line's re-evaluation; a
    // refusal changes nothing. An accepted value may carry the message of a failed read.
    punches::CellCheck timeCellLeft(int position, punches::EditedCell cell, const QString& text, bool editing);
    void overtimeHoursEntered(int position, bool editing);

    // The save's work on the lines: those numbered 0 and those without an employee are deleted,
    // every other takes the document number, and they are renumbered 1, 2, 3 ... in the order of
    // their present numbers (equal numbers keep the order they stand in).
    void prepareSave(const QString& number);

private:
    struct Records {
        shifts::ShiftCalendar calendar;
        personnel::EmployeeDirectory employees;
    };
    // The employee's records for the line's date; the error of a failed read.
    db::Result<Records> records(const punches::AttendanceLine& line) const;
    // Writes the fields the rules change into the line at `position`.
    void write(int position, const punches::AttendanceLine& line);

    db::Database& db_;
    std::function<bool()> noAutoCalc_;
    db::RowSet& lines_;
    EditorOptions options_;
};

} // namespace deruriro::daily
