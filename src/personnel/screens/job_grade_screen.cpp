/*
 * Opens an editable grid over the job grade view and saves it in two stages: the rows are first
 * checked for a repeated job code, and the base class's save runs only when that check neither
 * failed nor found one.
 */
#include "personnel/screens/job_grade_screen.h"

#include "core/messages.h"
#include "personnel/job_grades.h"
#include "personnel/screens/reference_grids.h"

#include "ui_job_grade_screen.h"

namespace deruriro::personnel {

JobGradeScreen::JobGradeScreen(framework::ScreenHost& host, QWidget* parent)
    : GridTableScreen(host, u"jobgrade"_qs, parent), ui_(std::make_unique<Ui::JobGradeScreen>())
{
    ui_->setupUi(form());
    if (!openReferenceView(*this, u"JOBGRADE_V"_qs))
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
    // Two layers are unpacked here: the outer result fails when the check itself could not be
    // done, while the inner optional holds the repeated code and is empty when there is none.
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
