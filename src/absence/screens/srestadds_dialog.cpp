/*
 * Turns one employee, a span of dates and a leave type into rows of the batch grid. Leaving the
 * employee box fills the labels for name, shift and times, and those labels are the state that
 * confirming reads back. Confirming gathers the boxes and labels into a request, has the rows
 * worked out against the calendar and the batch's hour options, and appends them to the opener's
 * rules object. A refusal keeps the dialog open with its entries.
 */
#include "absence/screens/srestadds_dialog.h"

#include "absence/continuous_leave.h"
#include "absence/options_from_settings.h"
#include "core/field_text.h"
#include "core/messages.h"
#include "framework/record_states.h"
#include "framework/screens/ok_cancel_buttons.h"
#include "framework/screens/screen_windows.h"
#include "personnel/employee_name.h"
#include "personnel/screens/code_list_box.h"
#include "platform/text/big5_width.h"

#include "ui_srestadds_dialog.h"

#include <QApplication>

namespace deruriro::absence {

// `cells` is kept as a reference, so the opener's rules object must outlive the dialog; running it
// modally over the opener keeps to that.
SrestaddsDialog::SrestaddsDialog(framework::ScreenHost& host, LeaveBatchCells& cells)
    : StdScreen(host, u"srestadds"_qs), ui_(std::make_unique<Ui::SrestaddsDialog>()), cells_(cells)
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing));
    ui_->combo1->read(services().database);
    // The blank first entry lets the dialog open with no leave type chosen.
    ui_->combo2->addItems(QStringList{QString()} + core::leaveTypeList(services().settings));
    const QDate today = services().settings.date(u"_xtoday");
    // Both ends start at today, so a single day needs no typing of dates.
    ui_->bdate->setText(dateText(today));
    ui_->edate->setText(dateText(today));
    framework::setOkCancel(ui_->cmdok, ui_->cmdcancel);
    ui_->cmdcancel->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(ui_->cmdok, &QToolButton::clicked, this, &SrestaddsDialog::confirm);
    connect(ui_->cmdcancel, &QToolButton::clicked, this, &SrestaddsDialog::cancel);
    // `editingFinished` comes on Enter as well as on loss of focus, so the lookup may run more
    // than once for the same number.
    connect(employeeBox(), &QLineEdit::editingFinished, this, &SrestaddsDialog::employeeLeft);
    connect(senderBox(), &QLineEdit::editingFinished, this, &SrestaddsDialog::senderLeft);
    connect(ui_->combo1, &QComboBox::currentIndexChanged, this,
            [this](int index) { ui_->deptname->setText(ui_->combo1->nameOf(ui_->combo1->codes().value(index))); });
}

// The boxes are reached through `ui_`, so they must be disconnected here in the body, before the
// members are destroyed.
SrestaddsDialog::~SrestaddsDialog()
{
    // The boxes give up the focus as they go, after the form's description is gone.
    disconnect(employeeBox(), nullptr, this, nullptr);
    disconnect(senderBox(), nullptr, this, nullptr);
    disconnect(ui_->combo1, nullptr, this, nullptr);
}

QLineEdit* SrestaddsDialog::employeeBox() const { return ui_->fgetkey1->textBox(); }
QLineEdit* SrestaddsDialog::senderBox() const { return ui_->fgetkey2->textBox(); }
QLineEdit* SrestaddsDialog::startBox() const { return ui_->bdate; }
QLineEdit* SrestaddsDialog::endBox() const { return ui_->edate; }
QLineEdit* SrestaddsDialog::noteBox() const { return ui_->srnote; }
QComboBox* SrestaddsDialog::typeBox() const { return ui_->combo2; }
personnel::DepartmentList* SrestaddsDialog::departmentBox() const { return ui_->combo1; }
QString SrestaddsDialog::shownShift() const { return ui_->worktype->text(); }
QString SrestaddsDialog::shownName() const { return ui_->salesname->text(); }
// The dash is there even when both labels are empty, giving "-" and not an empty text.
QString SrestaddsDialog::shownTimes() const { return ui_->sttime->text() + u'-' + ui_->endtime->text(); }

QString SrestaddsDialog::dateText(const QDate& date) const
{
    // A made-up date field, there just so that `displayText` writes the date in the environment's
    // format.
    const db::FieldDef field{u"datadate"_qs, db::FieldType::Date, 0, 0};
    return core::displayText(field, db::Value::date(date), services().environment.dateFormat());
}

void SrestaddsDialog::employeeLeft()
{
    // Trailing blanks go but leading ones stay in the number looked up. An empty box returns below
    // and leaves the labels of the previous employee standing.
    const QString number = text::trimRight(text::cutToWidth(employeeBox()->text(), 10));
    if (text::trimBlanks(number).isEmpty())
        return;
    const ContinuousLeaveEmployee employee = continuousLeaveEmployee(services().database, number);
    if (employee.found) {
        ui_->salesname->setText(employee.salesname);
        ui_->worktype->setText(employee.worktype);
    }
    // The times follow the shift now shown, found or not.
    const auto [start, end] = continuousLeaveShiftTimes(services().database, ui_->worktype->text());
    ui_->sttime->setText(start);
    ui_->endtime->setText(end);
}

void SrestaddsDialog::senderLeft()
{
    const QString number = text::trimRight(text::cutToWidth(senderBox()->text(), 10));
    if (text::trimBlanks(number).isEmpty())
        return;
    const db::Result<std::optional<QString>> name = personnel::employeeName(services().database, number);
    // Unlike the employee's, an unknown approver's name is cleared.
    ui_->sendername->setText(name && *name ? text::trimRight(**name) : QString());
}

void SrestaddsDialog::confirm()
{
    // The box with the focus is finished first, since its handler may still change the labels read
    // below; if it refuses, nothing is made.
    if (!inputGate()->leaveFocusedInput())
        return;
    // The start is checked before the end, and either one failing leaves the dialog open.
    const std::optional<QDate> from = typedDate(startBox());
    if (!from)
        return;
    const std::optional<QDate> to = typedDate(endBox());
    if (!to)
        return;
    ContinuousLeaveRequest request;
    request.salesno = text::cutToWidth(employeeBox()->text(), 10);
    // The code is taken by position in the list. With nothing selected the index is -1, and
    // `value` gives an empty code.
    request.deptno = ui_->combo1->codes().value(ui_->combo1->currentIndex());
    request.srtype = ui_->combo2->currentText();
    request.worktype = ui_->worktype->text();
    // The times are those on the labels, as last set by `employeeLeft`; they are not looked up
    // again here.
    request.sttime = ui_->sttime->text();
    request.endtime = ui_->endtime->text();
    request.sender = text::cutToWidth(senderBox()->text(), 10);
    request.srnote = ui_->srnote->text();
    request.from = *from;
    request.to = *to;
    const ContinuousLeave made = continuousLeaveRows(request, continuousLeaveCalendar(services().database),
                                                     cells_.options().hours);
    if (made.refusal) {
        core::msgbox(services().messages, made.refusal->kind, made.refusal->text);
        return;
    }
    // Reached only without a refusal, so the batch gets the whole set of rows or none.
    cells_.append(made.rows);
    release();
}

void SrestaddsDialog::cancel() { release(); }

// The modal result is ignored because confirmed rows are already in `cells`, and cancelling adds
// none.
void openContinuousLeave(framework::StdScreen& opener, LeaveBatchCells& cells)
{
    (void)framework::execModalScreen(new SrestaddsDialog(opener.host(), cells), &opener);
}

} // namespace deruriro::absence
