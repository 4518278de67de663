// The lists that find a temporary-card document: the pick window `seektpcard` of every input that
// takes a document number, and the line list `looktpcard` of the search (absence/screens/card_search.h).
#pragma once
#include "personnel/screens/choice_list.h"
#include "personnel/screens/seek_windows.h"

namespace deruriro::absence {

// "臨時卡領用單號選擇視窗": the documents from the value handed in on.
personnel::SeekWindowConfig seektpcardConfig();

// "臨時卡資料瀏覽視窗": the lines the search found; choosing one answers its document.
personnel::ChoiceList* cardLineList(framework::ScreenHost& host, db::RowSet& lines);

} // namespace deruriro::absence
