// `looksalesbrs`, the employee browse list of the employee screen's browse button: the sorted
// browse list over the list `buildEmployeeBrowseList` prepares, with its eighteen columns and four
// sort entries ("員工代號", "中文姓名", "身份證號", and "到 職 日" by the start date's text as the
// date format of setting 1:31 shows it).
#pragma once
#include "framework/screens/sorted_browse_list.h"

namespace deruriro::personnel {

framework::SortedBrowseConfig employeeBrowseConfig(core::DateFormat format);

// The list over `rows`, in the date format in force.
framework::SortedBrowseList* employeeBrowseList(framework::ScreenHost& host, db::RowSet& rows);

} // namespace deruriro::personnel
