#include "personnel/screens/reference_grids.h"

#include "core/messages.h"
#include "personnel/departments.h"
#include "personnel/job_grades.h"
#include "framework/screens/grid_cell_follower.h"

#include "ui_dept.h"
#include "ui_jobgrade.h"

namespace deruriro::personnel {
namespace {

// The view is opened before the toolbar is attached; a view that cannot be opened is said once the
// screen shows, and the screen stays without rows.
bool openView(framework::GridTableScreen& screen, const QString& view)
{
    const db::Result<db::RowSet*> rows = screen.session().open(view, db::Buffering::Table);
    if (rows)
        return true;
    QMetaObject::invokeMethod(
        &screen,
        [&screen, text = rows.error().message] {
            core::msgbox(screen.services().messages, core::MessageKind::Stop, text);
        },
        Qt::QueuedConnection);
    return false;
}

void hideQueryAndPrint(framework::GridToolbar* bar)
{
    framework::hideForGood(bar->button(framework::GridButton::Query));
    framework::hideForGood(bar->button(framework::GridButton::Print));
}

} // namespace

DepartmentScreen::DepartmentScreen(framework::ScreenHost& host, QWidget* parent)
    : GridTableScreen(host, u"dept"_qs, parent), ui_(std::make_unique<Ui::DepartmentScreen>())
{
    ui_->setupUi(form());
    if (!openView(*this, u"DEPT_V"_qs))
        return;
    attachGridControls();
    hideQueryAndPrint(toolbar());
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

JobGradeScreen::JobGradeScreen(framework::ScreenHost& host, QWidget* parent)
    : GridTableScreen(host, u"jobgrade"_qs, parent), ui_(std::make_unique<Ui::JobGradeScreen>())
{
    ui_->setupUi(form());
    if (!openView(*this, u"JOBGRADE_V"_qs))
        return;
    attachGridControls();
    hideQueryAndPrint(toolbar());
}

JobGradeScreen::~JobGradeScreen() = default;

framework::LineGrid* JobGradeScreen::lineGrid() const { return ui_->xbrowse1; }

void JobGradeScreen::saveAction()
{
    if (!ui_->xbrowse1->commitEdit())
        return;
    const db::Result<std::optional<QString>> repeated = prepareJobGradeSave(actions().rows());
    if (!repeated) {
        core::msgbox(services().messages, core::MessageKind::Stop, repeated.error().message);
        return;
    }
    if (*repeated) {
        core::msgbox(services().messages, repeatedJobCodeMessage(**repeated));
        return;
    }
    GridTableScreen::saveAction();
}

} // namespace deruriro::personnel
