// The windows that find a shift change document: the pick window `seekdi` of the number box and the
// search dialog `difmt` (one number box over DITRAN; inside C++ it answers the number or nothing,
// "NOSHOW" and the padded number only where a site's program reads its answer).
#pragma once
#include "framework/screens/std_screen.h"
#include "personnel/screens/seek_windows.h"
#include "shifts/screens/key_search_dialog.h"

namespace deruriro::absence {

// "人員調班異動資料選擇視窗": the documents from the given number on, in stored order.
personnel::SeekWindowConfig seekdiConfig();
personnel::SeekWindow* shiftChangeSeekWindow(framework::ScreenHost& host);

// "人員調班異動查詢".
const shifts::KeySearchConfig& shiftChangeSearchConfig();

} // namespace deruriro::absence
