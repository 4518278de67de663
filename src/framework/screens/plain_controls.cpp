/*
 * Finds the screen a control stands on by walking up its parents, and colours tab pages like that
 * screen's form. Painting waits for the first show, since a page frame can be built before it has
 * a screen above it. showEvent paints the pages present by then, and tabInserted paints those
 * added later.
 */
#include "framework/screens/plain_controls.h"

#include "framework/screens/std_screen.h"

#include <QTabBar>

namespace deruriro::framework {

StdScreen* owningScreen(const QWidget* control)
{
    for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* screen = qobject_cast<StdScreen*>(w))
            return screen;
    return nullptr;
}

SLabel::SLabel(QWidget* parent) : QLabel(tr("欄位說明"), parent) {}

StdPage::StdPage(QWidget* parent) : QTabWidget(parent) { tabBar()->setExpanding(false); }

void StdPage::showEvent(QShowEvent* event)
{
    if (!started_) {
        // Set before the default pages are added, so tabInserted already paints them; the loop
        // below painting them again changes nothing.
        started_ = true;
        if (count() == 0) {
            addTab(new QWidget, u"Page1"_qs);
            addTab(new QWidget, u"Page2"_qs);
        }
        for (int i = 0; i < count(); ++i)
            paintPage(i);
    }
    QTabWidget::showEvent(event);
}

void StdPage::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    if (started_)
        paintPage(index);
}

void StdPage::paintPage(int index)
{
    const StdScreen* screen = owningScreen(this);
    QWidget* page = widget(index);
    if (!screen || !page)
        return;
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, screen->form()->palette().color(QPalette::Window));
    page->setPalette(palette);
    // Without this the page would not fill its background with the palette's Window colour.
    page->setAutoFillBackground(true);
}

} // namespace deruriro::framework
