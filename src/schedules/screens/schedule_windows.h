// The windows that find a schedule document: the pick window `seekset` of the number boxes and the
// row list `looksettime` of the search dialog (schedule_search.h).
#pragma once
#include "framework/screens/pick_window.h"
#include "framework/screens/show_grid.h"
#include "framework/screens/std_screen.h"

#include <optional>

namespace deruriro::schedules {

// "排班資料選擇視窗": the documents from the typed number on, the highest number first.
class SeekSet : public framework::PickWindow {
    Q_OBJECT
public:
    explicit SeekSet(framework::ScreenHost& host);

protected:
    void load() override;
};

// "人員排班資料瀏覽視窗": the rows found; choosing one answers its document's number.
class LookSetTime : public framework::StdScreen {
    Q_OBJECT
public:
    LookSetTime(framework::ScreenHost& host, db::RowSet& found);
    framework::ShowGrid* showGrid() const { return grid_; }
    // Once released: the number chosen, or nothing.
    std::optional<QString> choice() const { return choice_; }
    QString answer() const override { return choice_.value_or(u"NOSHOW"_qs); }

private:
    framework::ShowGrid* grid_;
    std::optional<QString> choice_;
};

} // namespace deruriro::schedules
