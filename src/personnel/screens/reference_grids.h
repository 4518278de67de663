// The two grid screens of the organisation's reference data, each a grid-table screen over its
// whole view with query and print hidden: `dept` ("部門資料建立"), whose new rows take the day
// hours of setting 1:330(5) as the cursor enters their number cell while editing, and `jobgrade`
// ("職等資料建立"), whose save stops at a repeated code with every row left as typed.
#pragma once
#include "framework/screens/grid_toolbar_screen.h"
#include "framework/screens/line_grid.h"

#include <memory>

namespace Ui {
class DepartmentScreen;
class JobGradeScreen;
} // namespace Ui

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
