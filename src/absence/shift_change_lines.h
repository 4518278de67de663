// The cells of a shift change line while the document is added or edited: the line number of a new
// line, today in an empty date, and the old shift filled when it is empty (never over a set one):
// first the employee's default shift as the employee cell is left, then the schedule row's shift
// of (employee, date) once both are there. Reads one employee's rows at a time.
#pragma once
#include "platform/db/row_set.h"

#include <QDate>

namespace deruriro::absence {

class ShiftChangeLines {
public:
    ShiftChangeLines(db::Database& db, db::RowSet& lines) : db_(db), lines_(lines) {}

    // A line numbered 0 takes its row position (counted from 1).
    void lineNumberEntered(int position);
    // An empty date takes the working date.
    void dateEntered(int position, const QDate& today);
    // Leaving the employee cell: an empty old shift takes the employee's default shift (empty for an
    // unknown employee). The framework's lookup check then runs, and after it scheduleStep.
    void employeeLeft(int position);
    // With an employee and a date, an empty old shift takes the shift of the schedule row of the
    // pair (empty without one). Leaving the date cell runs it too.
    void scheduleStep(int position);

private:
    QString text(int position, const char* field) const;
    void setOldShift(int position, const QString& shift);

    db::Database& db_;
    db::RowSet& lines_;
};

} // namespace deruriro::absence
