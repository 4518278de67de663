#include "daily/screens/line_cells.h"

#include "core/messages.h"
#include "daily/batch_search.h"
#include "daily/cell_rules.h"
#include "framework/screens/lookup_cell.h"
#include "framework/screens/std_screen.h"
#include "personnel/employee_name.h"
#include "platform/text/big5_width.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace deruriro::daily {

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
        framework::guardCellEditor(this, this);
    return QLineEdit::event(event);
}

// -- lookup cells

EmployeeCellBox::EmployeeCellBox(QWidget* parent) : framework::LookupCellBox(parent, u"seeksales"_qs, u"sales"_qs, u"salesno"_qs) {}

std::optional<framework::Refusal> EmployeeCellBox::leaveCheck()
{
    std::optional<framework::Refusal> refusal = framework::LookupCellBox::leaveCheck();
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
