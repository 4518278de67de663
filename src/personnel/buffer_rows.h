// The shown rows of a buffered view as plain values, and a buffer made to hold exactly such rows:
// the grid screens that rebuild their rows before the save (the job grades in grid order, the
// chart's lines renumbered) take them out, rework them and put them back, so the save stores
// exactly what the clerk sees.
#pragma once
#include "platform/db/row_set.h"

#include <vector>

namespace deruriro::personnel {

using BufferRow = std::vector<db::Value>;

// Every shown row (deleted rows are not shown), in the order shown, each with every field.
std::vector<BufferRow> shownRows(const db::RowSet& rows);

// Deletes every row of the buffer, then appends the given rows in their order; the first row is
// current afterwards (none when there are none). Only the buffer changes: the screen's save writes it.
db::Status replaceRows(db::RowSet& rows, const std::vector<BufferRow>& with);

} // namespace deruriro::personnel
