// `lookstitem` "排班資料瀏覽視窗": the stored schedule rows of a month as a read-only list. The close
// button and a double-click in the date column close it; a double-click or Enter in the first
// column does nothing. It answers nothing.
#pragma once
#include "framework/screens/std_screen.h"
#include "platform/db/row_set.h"

namespace deruriro::framework {
class ShowGrid;
}

namespace deruriro::modules {

class LookstitemList : public framework::StdScreen {
    Q_OBJECT
public:
    // `rows` (the browse's work table, modules/roster_lists.h) must outlive the list.
    LookstitemList(framework::ScreenHost& host, db::RowSet& rows);
    ~LookstitemList() override;

    framework::ShowGrid* showGrid() const { return grid_; }

protected:
    void load() override;

private:
    db::RowSet& rows_;
    framework::ShowGrid* grid_;
};

} // namespace deruriro::modules
