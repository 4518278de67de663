/*
 * Opens the department view in a grid and applies the department rule to the cell the cursor
 * enters. The constructor opens the view first and then attaches the grid controls and the cell
 * follower, which calls enterCell() as the cursor moves.
 */
#include "personnel/screens/department_screen.h"

#include "core/messages.h"
#include "framework/screens/grid_cell_follower.h"
#include "personnel/departments.h"
#include "personnel/screens/reference_grids.h"

#include "ui_department_screen.h"

namespace deruriro::personnel {

DepartmentScreen::DepartmentScreen(framework::ScreenHost& host, QWidget* parent)
    : GridTableScreen(host, u"dept"_qs, parent), ui_(std::make_unique<Ui::DepartmentScreen>())
{
    ui_->setupUi(form());
    // When the view cannot be opened the constructor stops here, so the form exists without grid
    // controls or a cell follower.
    if (!openReferenceView(*this, u"DEPT_V"_qs))
        return;
    attachGridControls();
    hideQueryAndPrint(toolbar());
    // The follower's column is lowered by one for the rule, so column 3 arrives as 2; the row
    // passes unchanged. The releasing() test guards against answering moves while the screen is
    // closing.
    new framework::GridCellFollower(
        ui_->xbrowse1->grid(), [this] { return !releasing(); }, [](const framework::GridCell&) {},
        [this](const framework::GridCell& c) { enterCell(c.row, c.column - 1); });
}

DepartmentScreen::~DepartmentScreen() = default;

framework::LineGrid* DepartmentScreen::lineGrid() const { return ui_->xbrowse1; }

void DepartmentScreen::enterCell(int row, int column)
{
    const db::Result<bool> took = enterDepartmentCell(actions().rows(), row, column,
                                                      framework::ScreenState(condflag()), services().settings);
    if (!took)
        core::msgbox(services().messages, core::MessageKind::Stop, took.error().message);
}

} // namespace deruriro::personnel
