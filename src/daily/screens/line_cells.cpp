#include "daily/screens/line_cells.h"

#include "core/messages.h"
#include "daily/batch_search.h"
#include "daily/cell_rules.h"
#include "framework/screens/cell_leave_keys.h"
#include "framework/screens/check_cell_event.h"
#include "framework/screens/check_cell_paint.h"
#include "framework/screens/std_screen.h"
#include "personnel/employee_name.h"
#include "platform/text/big5_width.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace deruriro::daily {
namespace {

class CellEditorGuard : public QObject {
public:
    CellEditorGuard(QWidget* editor, framework::FrameworkInput* input) : QObject(editor), input_(input) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(watched);
        if (!editor)
            return false;
        if (event->type() == QEvent::FocusOut) {
            return telling_ || framework::focusOnlyLent(static_cast<QFocusEvent*>(event)->reason());
        }
        if (event->type() != QEvent::KeyPress || !framework::keyLeavesCell(*static_cast<QKeyEvent*>(event)))
            return false;
        framework::InputGate* gate = framework::InputGate::of(editor);
        if (!gate || !gate->mayEnter(input_))
            return false;
        std::optional<framework::Refusal> refusal = input_->leaveCheck();
        if (!refusal)
            return false;
        telling_ = true;
        (*refusal)();
        telling_ = false;
        editor->setFocus(Qt::OtherFocusReason);
        return true;
    }

private:
    framework::FrameworkInput* input_;
    bool telling_ = false;
};

} // namespace

void guardCellEditor(QWidget* editor, framework::FrameworkInput* input)
{
    // Installed again on every show, so it acts before the grid's own filter.
    static const char* const kGuard = "deruriroCellGuard";
    auto* guard = editor->property(kGuard).value<QObject*>();
    if (!guard) {
        guard = new CellEditorGuard(editor, input);
        editor->setProperty(kGuard, QVariant::fromValue(guard));
    }
    editor->installEventFilter(guard);
}

// -- the time cell

TimeCellEditor::TimeCellEditor(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,4}"_qs), this));
}

QString TimeCellEditor::cellValue() const
{
    return isTimeCellText(text()) ? text::trimBlanks(text()) : opened_;
}

void TimeCellEditor::setCellValue(const QString& value)
{
    opened_ = value;
    setText(value);
}

std::optional<framework::Refusal> TimeCellEditor::leaveCheck()
{
    if (!screen_ || isTimeCellText(text()))
        return std::nullopt;
    core::Services& services = screen_->services();
    const bool english = screen_->english();
    return framework::Refusal([&services, english] { core::msgbox(services.messages, english, punches::kBadTimeMessage); });
}

bool TimeCellEditor::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        framework::InputGate::attachInput(this);
    else if (event->type() == QEvent::Show)
        guardCellEditor(this, this);
    return QLineEdit::event(event);
}

// -- lookup cells

LookupCellBox::LookupCellBox(QWidget* parent, const QString& pickWindow, const QString& table, const QString& key)
    : BGetKey(parent)
{
    setFrame(false);
    pshowform = pickWindow;
    pshowselect = table;
    pshowkey = key;
}

bool LookupCellBox::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
        guardCellEditor(this, this);
    return BGetKey::event(event);
}

EmployeeCellBox::EmployeeCellBox(QWidget* parent) : LookupCellBox(parent, u"seeksales"_qs, u"sales"_qs, u"salesno"_qs) {}

std::optional<framework::Refusal> EmployeeCellBox::leaveCheck()
{
    std::optional<framework::Refusal> refusal = LookupCellBox::leaveCheck();
    if (!refusal)
        return std::nullopt;
    // Said once the cell is left; the number stays and the line's fills go on.
    framework::InputGate* gate = framework::InputGate::of(this);
    QObject* context = gate ? static_cast<QObject*>(&gate->screen()) : static_cast<QObject*>(qApp);
    QTimer::singleShot(0, context, std::move(*refusal));
    return std::nullopt;
}

// -- the employee name

EmployeeNameDelegate::EmployeeNameDelegate(db::Database& db, QObject* parent)
    : NameColumnDelegate(
          [&db](const QString& salesno) {
              const db::Result<std::optional<QString>> found = personnel::employeeName(db, salesno);
              return found && *found ? **found : QString();
          },
          parent)
{
}

} // namespace deruriro::daily
