// A rule that runs each time the cursor enters a cell of a line grid: as the grid's active cell
// moves, and as the focus comes into the grid from outside it. A move made while the grid's row set
// is telling of a change of its own (the row that moving down past the last one adds) is answered
// once the row set is quiet again, as a row set is never changed from inside its notifications.
#pragma once
#include "framework/screens/line_grid.h"

#include <functional>

namespace deruriro::personnel {

// `rule` gets the row and column (0-based) of the cell entered.
void onCellEntered(framework::LineGrid* grid, std::function<void(int row, int column)> rule);

} // namespace deruriro::personnel
