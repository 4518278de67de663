// The day-count column of the leave and outside-work grids: a frameless box that takes only a day
// count with at most the days' decimals.
#pragma once
#include "framework/screens/line_grid.h"

namespace deruriro::absence {

// `column` 0-based, as LineGrid::setCellEditor takes it.
void setDaysCellEditor(framework::LineGrid& grid, int column, int dayDecimals);

} // namespace deruriro::absence
