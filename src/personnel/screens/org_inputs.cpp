/*
 * Checks and completes what is typed into the chart's inputs. In the department cell, setCellValue
 * keeps the code the cell opened with, leaveCheck turns the check's message into a refusal,
 * eventFilter runs it on the keys that leave the cell, and cellValue decides what goes back to the
 * grid. Two flags, picking_ and telling_, mark the times when the list or a message holds the
 * focus.
 */
#include "personnel/screens/org_inputs.h"

#include "core/date_format.h"
#include "core/messages.h"
#include "framework/screens/cell_leave_keys.h"
#include "framework/screens/input_gate.h"
#include "personnel/org_chart.h"
#include "platform/text/big5_width.h"

#include <QKeyEvent>

namespace deruriro::personnel {
namespace {

// Separators alone count as blank, so "  /  /  " gives true, and so does an empty string, for
// which the loop never runs.
bool isBlankDateText(const QString& text)
{
    for (const QChar c : text)
        if (c != u' ' && c != u'/' && c != u'.' && c != u'-')
            return false;
    return true;
}

} // namespace

std::optional<framework::Refusal> NodeKeyInput::leaveCheck()
{
    // The lookup check goes first: a refused code never reaches the callback, nor does a passed
    // one outside an editable state.
    std::optional<framework::Refusal> refusal = FGetKey::leaveCheck();
    if (!refusal && validated && screen() && framework::inputsEditable(framework::ScreenState(screen()->condflag())))
        validated(textBox()->text());
    return refusal;
}

void NodeDateKey::entered()
{
    framework::StdScreen* s = screen();
    if (s && framework::inputsEditable(framework::ScreenState(s->condflag())) && isBlankDateText(textBox()->text()))
        textBox()->setText(
            core::formatDate(s->services().settings.date(u"_xtoday"), s->services().environment.dateFormat()));
    GetKey::entered();
}

// -- the department cell

DepartmentCellBox::DepartmentCellBox(QWidget* parent, Check check, Pick pick)
    : QLineEdit(parent), check_(std::move(check)), pick_(std::move(pick))
{
    setFrame(false);
    setMaxLength(10);
}

// Opened with A1 and left with a refused B2, the cell gives A1 back; while the list is open the
// text goes back unchecked.
QString DepartmentCellBox::cellValue() const
{
    if (picking_ || !check_ || !check_(text()))
        return text();
    return opened_;
}

void DepartmentCellBox::setCellValue(const QString& value)
{
    opened_ = value;
    // Trailing blanks would use up the ten characters the box allows; opened_ keeps them, so a
    // refused edit gives back the value as it was.
    setText(text::trimRight(value));
}

std::optional<framework::Refusal> DepartmentCellBox::leaveCheck()
{
    if (picking_ || !screen_ || !check_ || !framework::inputsEditable(framework::ScreenState(screen_->condflag())))
        return std::nullopt;
    std::optional<core::Message> refused = check_(text());
    if (!refused)
        return std::nullopt;
    core::Services& services = screen_->services();
    // The message is copied because the refusal runs after this function has returned; the
    // services are held by reference and must still exist then.
    return framework::Refusal([&services, message = *refused] { core::msgbox(services.messages, message); });
}

bool DepartmentCellBox::doubleClicked()
{
    if (!screen_ || !pick_ || !framework::inputsEditable(framework::ScreenState(screen_->condflag())))
        return false;
    pick_(this);
    return true;
}

bool DepartmentCellBox::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        framework::InputGate::attachInput(this);
    else if (event->type() == QEvent::Show)
        installEventFilter(this); // again on every show, so it acts before the grid's own filter
    return QLineEdit::event(event);
}

bool DepartmentCellBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this)
        return false;
    // Swallowing the event keeps it from the grid's filter, which would otherwise close the
    // editor.
    if (event->type() == QEvent::FocusOut) {
        // The department list too has the focus only for a while.
        return telling_ || picking_ || framework::focusOnlyLent(static_cast<QFocusEvent*>(event)->reason());
    }
    if (event->type() != QEvent::KeyPress || !framework::keyLeavesCell(*static_cast<QKeyEvent*>(event)))
        return false;
    std::optional<framework::Refusal> refusal = leaveCheck();
    if (!refusal)
        return false;
    // Set before the message is shown, since the message box takes the focus and the FocusOut must
    // find the flag up; afterwards the focus comes back and the key is swallowed.
    telling_ = true;
    (*refusal)();
    telling_ = false;
    setFocus(Qt::OtherFocusReason);
    return true;
}

// -- the name column

DepartmentNameDelegate::DepartmentNameDelegate(db::Database& db, QObject* parent)
    : NameColumnDelegate(
          [&db](const QString& deptno) {
              const db::Result<NodeDepartment> found = nodeDepartment(db, deptno);
              return found ? found->name : QString();
          },
          parent)
{
}

} // namespace deruriro::personnel
