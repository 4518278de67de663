/*
 * Yields a batch number in one of two ways: as typed, or as picked from a modal list of the lines
 * found for a date range and an employee. The two ways shut each other out: leaving the number box
 * filled switches the range inputs off, and ok() searches when the number is blank. The answer
 * stands at NOSHOW until ok() replaces it, and both buttons end in release().
 */
#include "daily/screens/dayin_search.h"

#include "core/date_format.h"
#include "core/messages.h"
#include "core/work_table.h"
#include "daily/batch_search.h"
#include "daily/screens/attendance_windows.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/ok_cancel_buttons.h"
#include "framework/screens/screen_windows.h"
#include "personnel/employee_name.h"
#include "platform/text/big5_width.h"

#include "ui_dayin_search.h"

#include <QApplication>

namespace deruriro::daily {

DayinSearch::DayinSearch(framework::ScreenHost& host)
    : StdScreen(host, u"dayinsfmt"_qs), ui_(std::make_unique<Ui::DayinSearch>()), session_(host.services.database)
{
    ui_->setupUi(form());
    // Every input takes typing from the start.
    setCondflag(int(framework::ScreenState::Editing));
    const QString today = core::formatDate(services().settings.date(u"_xtoday"), services().environment.dateFormat());
    ui_->xbeginno->setText(today);
    ui_->xendno->setText(today);
    framework::setOkCancel(ui_->cmdok, ui_->cmdcancel);
    connect(ui_->cmdok, &QToolButton::clicked, this, &DayinSearch::ok);
    connect(ui_->cmdcancel, &QToolButton::clicked, this, &DayinSearch::cancel);
    QLineEdit* employee = ui_->fgetkey2->textBox();
    connect(employee, &QLineEdit::textEdited, this, &DayinSearch::showEmployeeName);
    connect(employee, &QLineEdit::editingFinished, this, [this] { showEmployeeName(ui_->fgetkey2->textBox()->text()); });
    connect(qApp, &QApplication::focusChanged, this, &DayinSearch::followNumberBox);
}

DayinSearch::~DayinSearch()
{
    // Its inputs give up the focus as they go, after the form's description is gone.
    disconnect(qApp, nullptr, this, nullptr);
}

QWidget* DayinSearch::numberBox() const { return ui_->fgetkey1->textBox(); }
QWidget* DayinSearch::employeeBox() const { return ui_->fgetkey2->textBox(); }
QString DayinSearch::employeeName() const { return ui_->salesname->text(); }

void DayinSearch::showEmployeeName(const QString& typed)
{
    const QString number = text::trimRight(text::cutToWidth(typed, kBatchNumberWidth));
    if (text::trimBlanks(number).isEmpty())
        return;
    // The result has two layers: the outer one fails with the lookup, the inner one is empty when
    // no name was found. The label is written when both hold.
    const db::Result<std::optional<QString>> name = personnel::employeeName(services().database, number);
    if (name && *name)
        ui_->salesname->setText(**name);
}

// Runs on focus changes of the whole application, so moves that don't concern the number box must
// fall through to the return. Entering the box enables the range inputs; leaving it for another
// widget of this form enables them if it is blank. With "A1" typed, a move to a date box disables
// all three; a move to another window changes nothing.
void DayinSearch::followNumberBox(QWidget* old, QWidget* now)
{
    QLineEdit* number = ui_->fgetkey1->textBox();
    const auto onForm = [this](const QWidget* w) { return w && form()->isAncestorOf(w); };
    bool enable = true;
    if (now == number)
        enable = true;
    else if (old == number && onForm(now))
        enable = text::trimBlanks(number->text()).isEmpty();
    else
        return;
    const std::initializer_list<QWidget*> others{ui_->fgetkey2, ui_->xbeginno, ui_->xendno};
    // The focus these take when they go off moves on to OK, rather than out of the window.
    for (QWidget* w : others)
        if (!enable && now && (w == now || w->isAncestorOf(now)))
            ui_->cmdok->setFocus(Qt::TabFocusReason);
    for (QWidget* w : others)
        w->setEnabled(enable);
}

void DayinSearch::ok()
{
    // The OK button takes no focus: the input being typed in is checked as if it were left.
    if (!inputGate()->leaveFocusedInput())
        return;
    // Padding turns an empty box into a full-width blank answer, which the test below still
    // recognises after trimming.
    answer_ = text::padToWidth(ui_->fgetkey1->textBox()->text(), kBatchNumberWidth);
    if (text::trimBlanks(answer_).isEmpty()) {
        const std::optional<QDate> from = typedDate(ui_->xbeginno);
        // The end date is read only when the start date was accepted; either one missing keeps the
        // dialog open.
        const std::optional<QDate> to = from ? typedDate(ui_->xendno) : std::nullopt;
        if (!from || !to)
            return;
        db::Database& db = services().database;
        core::ScopedWorkTable table(session_);
        const QString employee = text::cutToWidth(ui_->fgetkey2->textBox()->text(), kBatchNumberWidth);
        db::Result<db::RowSet*> found = table.open(searchLines(db, table.name(), *from, *to, employee));
        if (found)
            answer_ = execModalScreen(new LookDayin(host(), **found), this);
        else
            core::msgbox(services().messages, core::MessageKind::Stop, found.error().message);
        // The modal list has closed by now, so nothing shows the found rows any more. After a
        // failed search the dialog stays open for another try.
        table.drop();
        if (!found)
            return;
    }
    release();
}

void DayinSearch::cancel()
{
    // Set again because an earlier ok() that returned without closing has already overwritten the
    // answer.
    answer_ = u"NOSHOW"_qs;
    release();
}

} // namespace deruriro::daily
