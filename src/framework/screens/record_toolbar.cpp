/*
 * Builds rows of picture buttons from caption tables and turns their clicks into one pressed
 * signal that names the button. A button's place in the row is the number of its enum value, so
 * captions, buttons and enabled flags must keep the same order. What must outlast a repaint is
 * kept on the button itself as dynamic properties, which the free functions read without knowing
 * the bar.
 */
#include "framework/screens/record_toolbar.h"

#include "framework/button_captions.h"
#include "framework/screens/icons.h"

#include <QHBoxLayout>

namespace deruriro::framework {
namespace {

constexpr const char* kHiddenForGood = "hiddenForGood";
constexpr const char* kRightPosition = "rightPosition";

} // namespace

void hideForGood(QAbstractButton* button)
{
    // This mark is what lasts: paintEnabled tests it at every paint, while the two switches below
    // act only once.
    button->setProperty(kHiddenForGood, true);
    button->setEnabled(false);
    button->setVisible(false);
}

bool hiddenForGood(const QAbstractButton* button) { return button->property(kHiddenForGood).toBool(); }

// A button without the property gives 0, because an unset property converts to 0.
int rightPosition(const QAbstractButton* button) { return button->property(kRightPosition).toInt(); }

ButtonRow::ButtonRow(QWidget* parent, int count, CaptionOf captionOf) : QWidget(parent), captionOf_(captionOf)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (int i = 0; i < count; ++i) {
        const ButtonCaption& c = captionOf_(i);
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(c.objectName));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIconSize(QSize(24, 24));
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Read by the screen base's rights pass.
        if (c.right > 0)
            b->setProperty(kRightPosition, c.right);
        layout->addWidget(b);
        // The row is the parent and deletes the buttons; the vector only points to them.
        buttons_.push_back(b);
    }
    setCaptions();
}

// Runs in the constructor and again from setUp, so buttons built before the language was settled
// still get its texts. Object names and rights are not touched.
void ButtonRow::setCaptions()
{
    for (int i = 0; i < count(); ++i) {
        const ButtonCaption& c = captionOf_(i);
        at(i)->setText(withAccessKey(c.shownCaption()));
        at(i)->setToolTip(c.shownToolTip());
        at(i)->setIcon(buttonIcon(c.themeIcon, c.picture));
    }
}

RecordToolbar::RecordToolbar(QWidget* parent)
    : ButtonRow(parent, kToolbarButtons, [](int i) -> const ButtonCaption& { return toolbarCaption(ToolbarButton(i)); })
{
    // Each handler holds its own copy of i: a click on the third button has i = 2 and emits
    // ToolbarButton(2).
    for (int i = 0; i < kToolbarButtons; ++i)
        connect(at(i), &QToolButton::clicked, this, [this, i] { emit pressed(ToolbarButton(i)); });
    // Until the state machine first paints, the toolbar shows the buttons of browsing.
    paint(ToolbarButtons::browseSet());
}

void RecordToolbar::setUp(bool adjustHidden)
{
    setCaptions();
    if (adjustHidden)
        hideForGood(button(ToolbarButton::Adjust));
}

RecordToolbarConfig RecordToolbar::config() const
{
    RecordToolbarConfig c;
    c.ptablename = ptablename;
    // All ten names go in, unset ones too, so a place in the list is fixed: pitemtable3 is at
    // index 2 even when pitemtable2 is empty.
    c.pitemtables = {pitemtable, pitemtable2, pitemtable3, pitemtable4, pitemtable5,
                     pitemtable6, pitemtable7, pitemtable8, pitemtable9, pitemtablea};
    c.pmainfield = pmainfield;
    c.pdelask = pdelask;
    c.potom = potom;
    c.pviewdbf = pviewdbf;
    return c;
}

NavigatorBar::NavigatorBar(QWidget* parent)
    : ButtonRow(parent, kNavigatorButtons, [](int i) -> const ButtonCaption& { return navigatorCaption(NavigatorButton(i)); })
{
    // Nothing is painted here, so the buttons stay enabled, as Qt creates them, until the first
    // paint.
    for (int i = 0; i < kNavigatorButtons; ++i)
        connect(at(i), &QToolButton::clicked, this, [this, i] { emit pressed(NavigatorButton(i)); });
}

void NavigatorBar::setUp(bool browseHidden)
{
    setCaptions();
    if (browseHidden)
        hideForGood(button(NavigatorButton::Browse));
}

NavigatorConfig NavigatorBar::config(const QStringList& lineViews) const
{
    NavigatorConfig c;
    c.ptablename = ptablename;
    c.pmainkey = pmainkey;
    c.pviewdbf = pviewdbf;
    c.potom = potom;
    // The line views come from the caller, so both bars work on the same list.
    c.pitemtables = lineViews;
    return c;
}

} // namespace deruriro::framework
