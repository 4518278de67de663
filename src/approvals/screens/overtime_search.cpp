/*
 * Turns a number, an employee or a department into a SearchAnswer for the overtime application
 * screen. While the user types, followCriteria enables and disables the three inputs, and
 * employeeLeft adds the employee's name and department. ok collects the criteria and lets
 * searchStep decide: it answers at once with the typed number or a cancel, or it lists the
 * matching lines in a work table of `session_` and lets the user choose one in LookOver.
 */
#include "approvals/screens/overtime_search.h"

#include "approvals/overtime_search.h"
#include "approvals/screens/overtime_windows.h"
#include "core/messages.h"
#include "core/work_table.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/search_screen_run.h"
#include "personnel/code_lists.h"
#include "personnel/screens/code_list_box.h"
#include "platform/text/big5_width.h"
#include "punches/attendance_store.h"

#include "ui_overtime_search.h"

#include <QKeySequence>

namespace deruriro::approvals {
namespace {

constexpr int kNumberWidth = 10; // srno, salesno

} // namespace

OvertimeSearch::OvertimeSearch(framework::ScreenHost& host)
    : SearchScreen(host, u"overfmt"_qs), ui_(std::make_unique<Ui::OvertimeSearch>()), session_(host.services.database)
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing)); // the boxes take typing at once
    // If the departments cannot be read the list stays without rows and the dialog opens all the
    // same.
    if (db::Result<std::vector<personnel::CodeRow>> rows = personnel::departmentRows(services().database))
        ui_->combo1->setRows(std::move(*rows));
    wireOkCancel(ui_->cmdok, ui_->cmdcancel);
    // Connected to textChanged rather than editingFinished, so the other inputs follow at each
    // keystroke and not just when the box is left.
    connect(numberBox(), &QLineEdit::textChanged, this, &OvertimeSearch::followCriteria);
    connect(employeeBox(), &QLineEdit::textChanged, this, &OvertimeSearch::followCriteria);
    connect(employeeBox(), &QLineEdit::textChanged, this, [this](const QString& typed) {
        if (text::trimBlanks(typed).isEmpty())
            ui_->salesname->clear();
    });
    connect(employeeBox(), &QLineEdit::editingFinished, this, &OvertimeSearch::employeeLeft);
    // This signal also fires when employeeLeft sets the department, so the name label and the
    // enabled inputs follow in that case too. With no entry selected the index is -1 and value()
    // gives an empty code.
    connect(ui_->combo1, &QComboBox::currentIndexChanged, this, [this] {
        ui_->deptname->setText(ui_->combo1->nameOf(ui_->combo1->codes().value(ui_->combo1->currentIndex())));
        followCriteria();
    });
}

OvertimeSearch::~OvertimeSearch()
{
    // The box that holds the focus loses it as the widgets go, after the form's description.
    disconnect(employeeBox(), nullptr, this, nullptr);
    // followCriteria reads all three inputs through `ui_`, so each of them has to be cut off
    // before the widgets go.
    disconnect(numberBox(), nullptr, this, nullptr);
    disconnect(ui_->combo1, nullptr, this, nullptr);
}

QLineEdit* OvertimeSearch::numberBox() const { return ui_->fgetkey1->textBox(); }
QLineEdit* OvertimeSearch::employeeBox() const { return ui_->fgetkey2->textBox(); }
personnel::CodeListBox* OvertimeSearch::departmentList() const { return ui_->combo1; }
QLabel* OvertimeSearch::employeeName() const { return ui_->salesname; }
QLabel* OvertimeSearch::departmentName() const { return ui_->deptname; }

// Passes the texts as typed to criteriaInputs, which holds the rule of who excludes whom, and only
// applies its answer to the widgets.
void OvertimeSearch::followCriteria()
{
    const CriteriaInputs on = criteriaInputs(
        {numberBox()->text(), employeeBox()->text(), ui_->combo1->codes().value(ui_->combo1->currentIndex())});
    ui_->fgetkey1->setEnabled(on.number);
    ui_->fgetkey2->setEnabled(on.employee);
    ui_->combo1->setEnabled(on.department);
}

// Completes the form from the employee's record once the box is left. A blank or unknown number
// changes nothing here.
void OvertimeSearch::employeeLeft()
{
    const QString number = text::cutToWidth(employeeBox()->text(), kNumberWidth);
    if (text::trimBlanks(number).isEmpty())
        return;
    punches::AttendanceStore store(services().database);
    const std::vector<personnel::EmployeeRecord> found = store.employeesNumbered(text::trimRight(number));
    if (found.empty())
        return;
    ui_->salesname->setText(found.front().salesname);
    // The employee's department, unless one is chosen already.
    if (ui_->combo1->currentIndex() <= 0) {
        // Index 0 counts as no choice, as in the test above, and -1 means the department is not in
        // the list, so only a position from 1 on is selected. The trailing blanks of the stored
        // code are cut first, or the comparison would miss.
        const int at = int(ui_->combo1->codes().indexOf(text::trimRight(found.front().deptno)));
        if (at > 0)
            ui_->combo1->setCurrentIndex(at);
    }
}

void OvertimeSearch::ok()
{
    // Lets the focused box finish its input before the criteria are read; if it refuses to be
    // left, the dialog stays open.
    if (!inputGate()->leaveFocusedInput())
        return;
    const OvertimeCriteria criteria{text::cutToWidth(numberBox()->text(), kNumberWidth),
                                    text::cutToWidth(employeeBox()->text(), kNumberWidth),
                                    ui_->combo1->codes().value(ui_->combo1->currentIndex())};
    // Two of the steps answer and return. ListLines alone goes on to the search below.
    switch (searchStep(criteria)) {
    case SearchStep::AnswerNumber:
        answerWith({framework::SearchAnswer::Kind::Number, text::trimRight(criteria.number)});
        return;
    case SearchStep::Cancel:
        answerWith({framework::SearchAnswer::Kind::Cancelled, {}});
        return;
    case SearchStep::ListLines: break;
    }
    core::ScopedWorkTable table(session_);
    db::Result<db::RowSet*> found = findOvertimeLines(session_, table.name(), criteria);
    // A failed search returns without release, so the dialog stays open with its criteria.
    if (!found) {
        core::msgbox(services().messages, core::MessageKind::Stop, found.error().message);
        return;
    }
    // An empty result is answered apart from a cancel, so the caller can tell the two cases from
    // each other.
    if ((*found)->rowCount() == 0) {
        setResult({framework::SearchAnswer::Kind::NothingFound, {}});
    } else {
        // LookOver reads straight from the work table, so the table may be dropped only after the
        // choice is made. Closing the list without choosing counts as a cancel of the whole
        // search.
        const std::optional<QString> chosen = personnel::openChoiceList(new LookOver(host(), **found), this);
        setResult(chosen ? framework::SearchAnswer{framework::SearchAnswer::Kind::Number, text::trimRight(*chosen)}
                         : framework::SearchAnswer{framework::SearchAnswer::Kind::Cancelled, {}});
    }
    // The list is closed before the dialog is.
    table.drop();
    release();
}

framework::SearchAnswer openOvertimeSearch(framework::ScreenHost& host, QWidget* parent)
{
    return framework::execSearchScreen(new OvertimeSearch(host), parent);
}

} // namespace deruriro::approvals
