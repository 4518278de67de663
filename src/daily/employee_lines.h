// The quick adjust's work on one employee's lines of a batch (`DAYITEM_UV`, buffered as a whole):
// a line put in after the current one and a line taken out, neither renumbering a stored line (the
// view holds only part of the batch, whose line numbers run across all its employees); the totals
// of the lines shown; and the save of those lines alone. The cell rules are the batch editor's
// (BatchLines over the same view).
#pragma once
#include "platform/db/database.h"
#include "platform/db/row_set.h"

#include <array>

namespace deruriro::daily {

// A blank line numbered 0 right after the current line, made current; false, nothing done, with no
// current line.
bool insertLineAfterCurrent(db::RowSet& lines);
// Takes out the current line; the one before it becomes current (the first when the first went).
// False with no current line.
bool deleteCurrentLine(db::RowSet& lines);

struct LineTotals {
    double overtimeHours = 0; // addno
    double lateMinutes = 0;   // lateno
    double earlyMinutes = 0;  // leftno
    std::array<double, 6> notes{}; // pnote1 .. pnote6
};
// Over the lines shown, those taken out not counted.
LineTotals lineTotals(const db::RowSet& lines);

// The batch's nosum is 1: its lines are not computed automatically. False for a batch not on file.
db::Result<bool> batchNoAutoCalc(db::Database& db, const QString& tradeno);

// The highest line number stored for the batch, over all its employees; 0 for none.
db::Result<double> highestLineNumber(db::Database& db, const QString& tradeno);

// The save of the lines in one transaction: a line without a date is taken out, every line takes
// the batch and employee numbers, and each line numbered 0 the next number after the batch's
// highest stored one, in the order shown; then every buffered change is written, forced. The
// highest number is read inside the transaction, which holds the batch's tables against another
// workstation's save until it ends, so two saves never give one number twice. A failure rolls
// back and reverts every buffered change.
db::Status saveEmployeeLines(db::Database& db, db::RowSet& lines, const QString& tradeno, const QString& salesno);

} // namespace deruriro::daily
