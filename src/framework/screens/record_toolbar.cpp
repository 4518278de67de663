#include "framework/screens/record_toolbar.h"

#include "framework/button_captions.h"
#include "framework/screens/icons.h"

#include <QHBoxLayout>

namespace deruriro::framework {
namespace {

constexpr const char* kHiddenForGood = "hiddenForGood";
constexpr const char* kRightPosition = "rightPosition";

void caption(QToolButton* button, const ButtonCaption& c, bool english)
{
    button->setText(withAccessKey(c.captionIn(english)));
    button->setToolTip(c.toolTipIn(english));
    button->setIcon(buttonIcon(c.themeIcon, c.picture));
}

} // namespace

ButtonRow::ButtonRow(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
}

QToolButton* ButtonRow::addButton(const char* objectName, int rightPosition)
{
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(objectName));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(false);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Read by the screen base's rights pass.
    if (rightPosition > 0)
        b->setProperty(kRightPosition, rightPosition);
    static_cast<QHBoxLayout*>(layout())->addWidget(b);
    return b;
}

void hideForGood(QAbstractButton* button)
{
    button->setProperty(kHiddenForGood, true);
    button->setEnabled(false);
    button->setVisible(false);
}

bool hiddenForGood(const QAbstractButton* button) { return button->property(kHiddenForGood).toBool(); }

int rightPosition(const QAbstractButton* button) { return button->property(kRightPosition).toInt(); }

void ButtonRow::paintEnabled(QToolButton* button, bool enabled)
{
    button->setEnabled(enabled && !hiddenForGood(button));
}

RecordToolbar::RecordToolbar(QWidget* parent) : ButtonRow(parent)
{
    for (int i = 0; i < kToolbarButtons; ++i) {
        const auto which = ToolbarButton(i);
        const ButtonCaption& c = toolbarCaption(which);
        buttons_[size_t(i)] = addButton(c.objectName, c.right);
        caption(buttons_[size_t(i)], c, false);
        connect(buttons_[size_t(i)], &QToolButton::clicked, this, [this, which] { emit pressed(which); });
    }
    paint(ToolbarButtons::browseSet());
}

void RecordToolbar::setUp(bool english, bool adjustHidden)
{
    for (int i = 0; i < kToolbarButtons; ++i)
        caption(buttons_[size_t(i)], toolbarCaption(ToolbarButton(i)), english);
    if (adjustHidden)
        hideForGood(button(ToolbarButton::Adjust));
}

void RecordToolbar::paint(const ToolbarButtons& buttons)
{
    for (int i = 0; i < kToolbarButtons; ++i)
        paintEnabled(buttons_[size_t(i)], buttons.enabled[size_t(i)]);
}

RecordToolbarConfig RecordToolbar::config() const
{
    RecordToolbarConfig c;
    c.ptablename = ptablename;
    c.pitemtables = {pitemtable, pitemtable2, pitemtable3, pitemtable4, pitemtable5,
                     pitemtable6, pitemtable7, pitemtable8, pitemtable9, pitemtablea};
    c.pmainfield = pmainfield;
    c.pdelask = pdelask;
    c.potom = potom;
    c.pviewdbf = pviewdbf;
    return c;
}

NavigatorBar::NavigatorBar(QWidget* parent) : ButtonRow(parent)
{
    for (int i = 0; i < kNavigatorButtons; ++i) {
        const auto which = NavigatorButton(i);
        const ButtonCaption& c = navigatorCaption(which);
        buttons_[size_t(i)] = addButton(c.objectName, 0);
        caption(buttons_[size_t(i)], c, false);
        connect(buttons_[size_t(i)], &QToolButton::clicked, this, [this, which] { emit pressed(which); });
    }
}

void NavigatorBar::setUp(bool english, bool browseHidden)
{
    for (int i = 0; i < kNavigatorButtons; ++i)
        caption(buttons_[size_t(i)], navigatorCaption(NavigatorButton(i)), english);
    if (browseHidden)
        hideForGood(button(NavigatorButton::Browse));
}

void NavigatorBar::paint(const NavigatorButtons& buttons)
{
    for (int i = 0; i < kNavigatorButtons; ++i)
        paintEnabled(buttons_[size_t(i)], buttons.enabled[size_t(i)]);
}

NavigatorConfig NavigatorBar::config(const QStringList& lineViews) const
{
    NavigatorConfig c;
    c.ptablename = ptablename;
    c.pmainkey = pmainkey;
    c.pviewdbf = pviewdbf;
    c.potom = potom;
    c.pitemtables = lineViews;
    return c;
}

} // namespace deruriro::framework
