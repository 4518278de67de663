// The chart screen's own windows: `lookdept` ("部門資料瀏覽視窗"), the department list of a line's
// double-click over the work table the screen prepared, and `lookdorgbrs` ("部門組織結構資料瀏覽"),
// the sorted browse list of every node, whose level sorts as a 10-character right-aligned number text
// and whose date as the date format of setting 1:31 shows it.
#pragma once
#include "framework/screens/sorted_browse_list.h"
#include "personnel/screens/choice_list.h"

namespace deruriro::personnel {

// The department list over `rows` (the work table of buildDepartmentList).
ChoiceList* departmentList(framework::ScreenHost& host, db::RowSet& rows);

framework::SortedBrowseConfig nodeBrowseConfig(core::DateFormat format);
framework::SortedBrowseList* nodeBrowseList(framework::ScreenHost& host, db::RowSet& rows);

} // namespace deruriro::personnel
