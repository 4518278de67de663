/*
 * Sets up the choosing inputs and hands each of them to the input gate. Each `event` override
 * passes its event to `attachOnPolish` first and then to its Qt base class, which still does the
 * normal handling. The two option buttons of `OpKey` share a button group, whose ids 1 and 2 serve
 * directly as its value.
 */
#include "framework/screens/choice_inputs.h"

#include <QEvent>
#include <QVBoxLayout>

#include <limits>

namespace deruriro::framework {
namespace {

// Every input is watched by its screen's gate from the moment it is first shown, made after the
// screen opened or not.
void attachOnPolish(FrameworkInput* input, const QEvent* event)
{
    if (event->type() == QEvent::Polish)
        InputGate::attachInput(input);
}

} // namespace

bool Combo::event(QEvent* event)
{
    attachOnPolish(this, event);
    return QComboBox::event(event);
}

ChkBox::ChkBox(QWidget* parent) : QCheckBox(tr("說明"), parent) {}

bool ChkBox::event(QEvent* event)
{
    attachOnPolish(this, event);
    return QCheckBox::event(event);
}

OpKey::OpKey(QWidget* parent)
    : QWidget(parent), option1_(new QRadioButton(u"Option1"_qs, this)), option2_(new QRadioButton(u"Option2"_qs, this)),
      group_(new QButtonGroup(this))
{
    option1_->setObjectName(u"Option1"_qs);
    option2_->setObjectName(u"Option2"_qs);
    group_->addButton(option1_, 1);
    group_->addButton(option2_, 2);
    // Drawn transparent, over whatever the form paints behind them.
    for (QRadioButton* b : {option1_, option2_}) {
        b->setAutoFillBackground(false);
        b->setAttribute(Qt::WA_NoSystemBackground);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(option1_);
    layout->addWidget(option2_);
    // Checked before the connection below is made, so the starting choice emits no `valueChanged`.
    option1_->setChecked(true);
    // A move from 1 to 2 toggles both buttons; only the one switched on passes, giving a single
    // `valueChanged(2)`.
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit valueChanged(value());
    });
}

int OpKey::value() const { return std::max(0, group_->checkedId()); }

void OpKey::setValue(int value)
{
    // A number without a button, such as 0 or 3, leaves the choice as it is.
    if (QAbstractButton* b = group_->button(value))
        b->setChecked(true);
}

bool OpKey::event(QEvent* event)
{
    attachOnPolish(this, event);
    return QWidget::event(event);
}

Spin::Spin(QWidget* parent) : QDoubleSpinBox(parent)
{
    setDecimals(0);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Symmetric about zero: -2147483647 to 2147483647, one short of the lowest 32-bit integer.
    setRange(-double(std::numeric_limits<qint32>::max()), double(std::numeric_limits<qint32>::max()));
}

bool Spin::event(QEvent* event)
{
    attachOnPolish(this, event);
    return QDoubleSpinBox::event(event);
}

} // namespace deruriro::framework
