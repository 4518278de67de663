// `jobgrade` ("職等資料建立"): the grid of every job grade, whose save stops at a repeated code with
// every row left as typed.
#pragma once
#include "framework/screens/grid_toolbar_screen.h"
#include "framework/screens/line_grid.h"

#include <memory>

namespace Ui {
class JobGradeScreen;
}

namespace deruriro::personnel {

class JobGradeScreen : public framework::GridTableScreen {
    Q_OBJECT
public:
    explicit JobGradeScreen(framework::ScreenHost& host, QWidget* parent = nullptr);
    ~JobGradeScreen() override;
    framework::LineGrid* lineGrid() const;

    void saveAction() override;

private:
    std::unique_ptr<Ui::JobGradeScreen> ui_;
};

} // namespace deruriro::personnel
