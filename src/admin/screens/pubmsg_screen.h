// `pubmsg` ("布告欄建立系統"): the bulletin's messages over PUBMSG_V in a line grid, print, query
// and adjust hidden. The save numbers the new messages and clears the ticker place outside the
// ticker (admin/bulletin_numbers.h) before the toolbar's save, whose purge drops the dateless rows
// and whose transaction lifts the new numbers past any stored meanwhile. "詳細" in every row opens
// `pubmsgm` on that row in the screen's state.
#pragma once
#include "framework/screens/grid_toolbar_screen.h"
#include "framework/screens/line_grid.h"

#include <memory>

namespace Ui {
class PubmsgScreen;
}

namespace deruriro::admin {

class PubmsgScreen : public framework::GridTableScreen {
    Q_OBJECT
public:
    explicit PubmsgScreen(framework::ScreenHost& host, QWidget* parent = nullptr);
    ~PubmsgScreen() override;
    framework::LineGrid* lineGrid() const;

    void saveAction() override;
    // `pubmsgm` over the row, modal, in the screen's state.
    void openDetail(int row);

private:
    std::unique_ptr<Ui::PubmsgScreen> ui_;
};

} // namespace deruriro::admin
