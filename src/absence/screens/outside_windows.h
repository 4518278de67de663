// The lists that find an outside-work document: the pick window `seekouts` of every input that
// takes a document number, and the line list `lookouts` of the search (absence/screens/outside_search.h).
#pragma once
#include "personnel/screens/choice_list.h"
#include "personnel/screens/seek_windows.h"

namespace deruriro::absence {

// "員工外出資料選擇視窗": the documents from the value handed in on, with their dates.
personnel::SeekWindowConfig seekoutsConfig();
personnel::SeekWindow* outsideSeekWindow(framework::ScreenHost& host);

// "員工外出資料瀏覽視窗": the lines the search found; choosing one answers its document.
personnel::ChoiceList* outsideLineList(framework::ScreenHost& host, db::RowSet& lines);

} // namespace deruriro::absence
