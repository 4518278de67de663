// The windows that find a leave document: the pick window `seeksr` of the number boxes, the line
// list `looksr` of the search dialog `srfmt` (leave_search.h), and the browse list `looksrestbrs`
// of the navigator. The line list and the browse list answer the chosen document's number, or
// nothing.
#pragma once
#include "framework/screens/sorted_browse_list.h"
#include "personnel/screens/choice_list.h"
#include "personnel/screens/seek_windows.h"

namespace deruriro::absence {

// "人員請假登錄資料流覽視窗": the documents from the typed number on, with the employee's name.
personnel::SeekWindowConfig seeksrConfig();
personnel::SeekWindow* leaveSeekWindow(framework::ScreenHost& host);

// "人員請假登錄資料瀏覽視窗": the lines the search found; choosing one answers its document.
personnel::ChoiceList* leaveLineList(framework::ScreenHost& host, db::RowSet& lines);

// "人員請假登錄資料瀏覽": every document with its employee's name, sorted by one of six columns.
framework::SortedBrowseConfig leaveBrowseConfig(core::DateFormat format);
framework::SortedBrowseList* leaveBrowseList(framework::ScreenHost& host, db::RowSet& documents);

} // namespace deruriro::absence
