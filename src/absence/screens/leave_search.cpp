/*
 * Finds a leave document by number, employee or department. followCriteria keeps the three
 * criteria exclusive by disabling the ones not in use, and employeeLeft fills in the name and,
 * where none is selected, the department of the employee. ok() takes the criteria in a fixed
 * order: a typed number is the answer itself, then the employee, then the department. The last two
 * are searched into a work table on the dialog's own session_, and the user's choice among the
 * lines found becomes the result.
 */
#include "absence/screens/leave_search.h"

#include "absence/leave_searches.h"
#include "absence/screens/leave_windows.h"
#include "core/messages.h"
#include "core/work_table.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/search_screen_run.h"
#include "personnel/screens/code_list_box.h"
#include "platform/text/big5_width.h"
#include "punches/attendance_store.h"

#include "ui_leave_search.h"

#include <QKeySequence>

namespace deruriro::absence {
namespace {

constexpr int kNumberWidth = 10; // srno, salesno, deptno

} // namespace

LeaveSearch::LeaveSearch(framework::ScreenHost& host)
    : SearchScreen(host, u"srfmt"_qs), ui_(std::make_unique<Ui::LeaveSearch>()), session_(host.services.database)
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing)); // the boxes take typing at once
    ui_->combo1->read(services().database);
    wireOkCancel(ui_->cmdok, ui_->cmdcancel);
    connect(numberBox(), &QLineEdit::textChanged, this, &LeaveSearch::followCriteria);
    connect(employeeBox(), &QLineEdit::textChanged, this, &LeaveSearch::followCriteria);
    connect(employeeBox(), &QLineEdit::textChanged, this, [this](const QString& typed) {
        if (text::trimBlanks(typed).isEmpty())
            ui_->salesname->clear();
    });
    connect(employeeBox(), &QLineEdit::editingFinished, this, &LeaveSearch::employeeLeft);
    connect(ui_->combo1, &QComboBox::currentIndexChanged, this, [this] {
        ui_->deptname->setText(departmentName());
        followCriteria();
    });
}

LeaveSearch::~LeaveSearch()
{
    // The box that holds the focus loses it as the widgets go, after the form's description.
    disconnect(employeeBox(), nullptr, this, nullptr);
    disconnect(numberBox(), nullptr, this, nullptr);
    disconnect(ui_->combo1, nullptr, this, nullptr);
}

QLineEdit* LeaveSearch::numberBox() const { return ui_->fgetkey1->textBox(); }
QLineEdit* LeaveSearch::employeeBox() const { return ui_->fgetkey2->textBox(); }
personnel::DepartmentList* LeaveSearch::departmentBox() const { return ui_->combo1; }
QString LeaveSearch::employeeName() const { return ui_->salesname->text(); }

QString LeaveSearch::departmentName() const
{
    // With no current entry the index is -1, for which value() gives an empty code instead of
    // failing.
    return ui_->combo1->nameOf(ui_->combo1->codes().value(ui_->combo1->currentIndex()));
}

void LeaveSearch::followCriteria()
{
    // The criterion that holds text switches the other two off; emptied, all three are on again.
    const bool number = !text::trimBlanks(numberBox()->text()).isEmpty();
    const bool employee = !text::trimBlanks(employeeBox()->text()).isEmpty();
    const bool department = ui_->combo1->currentIndex() > 0;
    QWidget* boxes[] = {ui_->fgetkey1, ui_->fgetkey2, ui_->combo1};
    const bool held[] = {number, employee, department};
    // Only an enabled box can hold the criterion, and the first in the order number, employee,
    // department wins. Typing an employee gives holding = 1 and disables the other two. When
    // employeeLeft then selects a department, that box is disabled and does not count, so the
    // employee stays in charge. Emptying the employee box finds no holder, holding stays -1 and
    // the three are enabled again, with the department still selected.
    int holding = -1;
    for (int i = 0; i < 3; ++i)
        if (held[i] && boxes[i]->isEnabled() && holding < 0)
            holding = i;
    for (int i = 0; i < 3; ++i)
        boxes[i]->setEnabled(holding < 0 || i == holding);
}

void LeaveSearch::employeeLeft()
{
    const QString number = text::cutToWidth(employeeBox()->text(), kNumberWidth);
    if (text::trimBlanks(number).isEmpty())
        return;
    punches::AttendanceStore store(services().database);
    const std::vector<personnel::EmployeeRecord> found = store.employeesNumbered(text::trimRight(number));
    if (found.empty())
        return;
    ui_->salesname->setText(found.front().salesname);
    // A department already selected is kept, not replaced by the employee's.
    if (ui_->combo1->currentIndex() > 0)
        return;
    const int entry = ui_->combo1->codes().indexOf(text::trimRight(found.front().deptno));
    // indexOf gives -1 for a department missing from the list, and followCriteria takes entry 0 as
    // no department, so only a higher entry is selected.
    if (entry > 0) {
        const QSignalBlocker quiet(ui_->combo1); // the employee stays the criterion
        ui_->combo1->setCurrentIndex(entry);
        // The blocked signal would have updated this name too, so it is set by hand.
        ui_->deptname->setText(departmentName());
    }
}

void LeaveSearch::ok()
{
    if (!inputGate()->leaveFocusedInput())
        return;
    const QString number = text::cutToWidth(numberBox()->text(), kNumberWidth);
    if (!text::trimBlanks(number).isEmpty()) {
        answerWith({framework::SearchAnswer::Kind::Number, text::trimRight(number)});
        return;
    }
    LeaveLineSearch search;
    search.salesno = text::cutToWidth(employeeBox()->text(), kNumberWidth);
    // The department counts only without an employee, because employeeLeft may have selected it
    // just to show where that employee belongs.
    if (text::trimBlanks(search.salesno).isEmpty())
        search.deptno = ui_->combo1->codes().value(ui_->combo1->currentIndex());
    if (text::trimBlanks(search.salesno).isEmpty() && text::trimBlanks(search.deptno).isEmpty()) {
        // Nothing to search by: the leave screen stays where it is.
        answerWith({framework::SearchAnswer::Kind::Cancelled, {}});
        return;
    }
    db::Database& db = services().database;
    core::ScopedWorkTable table(session_);
    db::Result<db::RowSet*> found = table.open(searchLeaveLines(db, table.name(), search));
    if (!found) {
        core::msgbox(services().messages, core::MessageKind::Stop, found.error().message);
    } else if ((*found)->rowCount() == 0) {
        // An empty result is an answer of its own, different from a cancel, and the list is not
        // opened for it.
        setResult({framework::SearchAnswer::Kind::NothingFound, {}});
    } else {
        const std::optional<QString> chosen = personnel::openChoiceList(leaveLineList(host(), **found), this);
        setResult(chosen ? framework::SearchAnswer{framework::SearchAnswer::Kind::Number, text::trimRight(*chosen)}
                         : framework::SearchAnswer{framework::SearchAnswer::Kind::Cancelled, {}});
    }
    // The line list is closed before the dialog is.
    table.drop();
    if (found)
        release();
}

framework::SearchAnswer openLeaveSearch(framework::ScreenHost& host, QWidget* parent)
{
    return framework::execSearchScreen(new LeaveSearch(host), parent);
}

} // namespace deruriro::absence
