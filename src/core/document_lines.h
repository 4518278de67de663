// The save's tidy-up of a document's line view shared by the document screens: lines numbered 0 or
// without an employee go, every other takes the document number, and the rest are numbered 1, 2,
// 3 ... in the order of their present numbers (equal numbers keep the order they stand in).
#pragma once
#include "platform/db/row_set.h"

namespace deruriro::core {

// `numberField` is the line's document-number field; `salesno` and `line_no` are the employee and
// the line number. Only lines whose number or document changes are touched, so a stored batch of
// many lines saved unchanged writes nothing. The view ends on its first row.
void dropAndNumberLines(db::RowSet& lines, const char* numberField, const QString& number);

} // namespace deruriro::core
