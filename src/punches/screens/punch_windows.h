// The windows that serve the punch record screen: the pick window `seekbrc` of the number boxes and
// the browse lists `lookbrcard` (documents) and `lookbrcardi` (punch lines) of its search dialog
// (brc_search.h). Each answers a number or "NOSHOW", as the punch record screen takes it.
#pragma once
#include "framework/screens/pick_window.h"
#include "framework/screens/show_grid.h"
#include "framework/screens/std_screen.h"

#include <QString>

namespace deruriro::punches {

// "員工刷卡資料選擇視窗": the documents from the typed number on, in number order.
class SeekBrc : public framework::PickWindow {
    Q_OBJECT
public:
    explicit SeekBrc(framework::ScreenHost& host);
};

// "刷卡記錄瀏覽視窗": the documents or the punch lines found; choosing a row answers its
// document's number, the cancel "NOSHOW".
class LookBrcard : public framework::StdScreen {
    Q_OBJECT
public:
    LookBrcard(framework::ScreenHost& host, db::RowSet& found, bool lines);
    framework::ShowGrid* showGrid() const { return grid_; }
    QString answer() const override { return answer_; }

private:
    framework::ShowGrid* grid_;
    QString answer_ = u"NOSHOW"_qs;
};

} // namespace deruriro::punches
