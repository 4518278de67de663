// `dept` ("部門資料建立"): the grid of every department, whose new rows take the day hours of
// setting 1:330(5) as the cursor enters their number cell while editing.
#pragma once
#include "framework/screens/grid_toolbar_screen.h"
#include "framework/screens/line_grid.h"

#include <memory>

namespace Ui {
class DepartmentScreen;
}

namespace deruriro::personnel {

class DepartmentScreen : public framework::GridTableScreen {
    Q_OBJECT
public:
    explicit DepartmentScreen(framework::ScreenHost& host, QWidget* parent = nullptr);
    ~DepartmentScreen() override;
    framework::LineGrid* lineGrid() const;

private:
    void enterCell(int row, int column);
    std::unique_ptr<Ui::DepartmentScreen> ui_;
};

} // namespace deruriro::personnel
