// The department screen's own rule: a department row without day hours takes the company's hours of
// a working day (setting 1:330(5), blank or unreadable 0) as the cursor enters its number cell while
// the grid is being edited. Hours the clerk typed, or that were stored, are never overwritten, and
// a row whose number cell the cursor never entered keeps 0.
#pragma once
#include "core/settings.h"
#include "framework/record_states.h"
#include "platform/db/row_set.h"

namespace deruriro::personnel {

// The hours a new department takes: the number at the start of 1:330(5).
double defaultDayHours(const core::Settings& settings);

// The cursor entered the cell (`position`, `column`, both 0-based, column 0 the number) of the
// departments' grid. True when the row took the default hours; the row's refusal of them (a
// setting too large for the field) as an error, the row unchanged.
db::Result<bool> enterDepartmentCell(db::RowSet& depts, int position, int column, framework::ScreenState state,
                                     const core::Settings& settings);

} // namespace deruriro::personnel
