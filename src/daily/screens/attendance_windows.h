// The windows that find attendance batches: the pick window `seekdayin` of the number boxes and the
// browse list `lookdayin` of the lines the batch editor's search (dayin_search.h) found.
#pragma once
#include "framework/screens/pick_window.h"
#include "framework/screens/show_grid.h"
#include "framework/screens/std_screen.h"

namespace deruriro::daily {

constexpr int kBatchNumberWidth = 10; // tradeno, salesno

// "出勤資料選擇視窗": the batches from the typed number on, in number order.
class SeekDayin : public framework::PickWindow {
    Q_OBJECT
public:
    explicit SeekDayin(framework::ScreenHost& host);
};

// "員工出勤資料瀏覽視窗": the lines found, one row each; choosing any answers its batch's number,
// the cancel ten blanks.
class LookDayin : public framework::StdScreen {
    Q_OBJECT
public:
    LookDayin(framework::ScreenHost& host, db::RowSet& found);
    framework::ShowGrid* showGrid() const { return grid_; }
    QString answer() const override { return answer_; }

private:
    framework::ShowGrid* grid_;
    QString answer_;
};

} // namespace deruriro::daily
