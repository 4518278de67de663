// The phrase screen's one rule of its own: entering the "項次" cell of a row whose number is blank,
// while the grid is edited, numbers the row by its position (from 1) in five digits; a number that
// is set stays, whatever the row's position now. Nothing refuses two rows of one number or one text.
#pragma once
#include "framework/record_states.h"
#include "platform/db/row_set.h"

namespace deruriro::admin {

// `column` counts from 0; the number column is the first.
db::Status enterPhraseCell(db::RowSet& rows, int row, int column, framework::ScreenState state);

} // namespace deruriro::admin
