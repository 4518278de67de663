/*
 * Supplies the input parts shared by the parameter screens. The option group uses each option's
 * index as its button id, so the id, the value and the number a screen stores are the same; the
 * text box passes its leave steps on to functions set by its screen.
 */
#include "admin/screens/parameter_controls.h"

#include "admin/parameter_registry.h"
#include "platform/text/big5_width.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace deruriro::admin {

OptionGroup::OptionGroup(const QStringList& options, QWidget* parent) : QWidget(parent), group_(new QButtonGroup(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < options.size(); ++i) {
        auto* b = new QRadioButton(options[i], this);
        // Object names count from 1 and ids from 0: the third option is "Option3" with id 2.
        b->setObjectName(u"Option%1"_qs.arg(i + 1));
        // Drawn transparent, over whatever the page paints behind them.
        b->setAutoFillBackground(false);
        b->setAttribute(Qt::WA_NoSystemBackground);
        group_->addButton(b, i);
        layout->addWidget(b);
    }
    layout->addStretch();
    if (QAbstractButton* first = group_->button(0))
        first->setChecked(true);
    // idClicked comes from clicks and not from setChecked, which keeps setValue silent.
    connect(group_, &QButtonGroup::idClicked, this, &OptionGroup::chosen);
}

// checkedId() is -1 when no option is checked, and that reads as 0.
int OptionGroup::value() const { return std::max(0, group_->checkedId()); }

void OptionGroup::setValue(int index)
{
    // An index with no button leaves the present choice standing.
    if (QAbstractButton* b = group_->button(index))
        b->setChecked(true);
}

bool OptionGroup::event(QEvent* event)
{
    // Qt sends Polish before the widget is first shown, when its construction is complete.
    if (event->type() == QEvent::Polish)
        framework::InputGate::attachInput(this);
    return QWidget::event(event);
}

std::optional<framework::Refusal> ParamTextBox::leaveCheck()
{
    return check ? check() : std::nullopt;
}

void ParamTextBox::left()
{
    STextBox::left();
    if (whenLeft)
        whenLeft();
}

// At least two figures are counted, plus two for the edges: 1 byte gives 4 figures, 8 bytes give
// 10.
void fitToWidth(QLineEdit* box, int bytes)
{
    // The frame and the text margins of a line edit take about one figure on each side.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(std::max(bytes, 2) + 2, u'0')));
}

QValidator::State PayrollPathValidator::validate(QString& input, int&) const
{
    // Invalid, not Intermediate, makes the box refuse the keystroke that would overflow the split.
    return splitPayrollPath(input).fits ? Acceptable : Invalid;
}

} // namespace deruriro::admin
