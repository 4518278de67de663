/*
 * Puts a screen into a workspace sub-window or a modal dialog and ties the window's life to the
 * screen's release. Both ways of opening follow one order: the window takes the screen in, the
 * screen is opened, and then the title, size and place are set from what opening produced. Closing
 * runs the other way, from the screen's released signal to the window.
 */
#include "framework/screens/screen_windows.h"

#include "core/screens/qt_messages.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QVBoxLayout>

namespace deruriro::framework {
namespace {

constexpr Qt::WindowFlags kNoCloseBox = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint;

} // namespace

ScreenSubWindow::ScreenSubWindow(StdScreen* screen) : screen_(screen)
{
    setWidget(screen);
    // Qt adds the system menu, and with it the close box, to any window with min and max buttons;
    // overriding the flags keeps them apart.
    overrideWindowFlags(Qt::SubWindow | kNoCloseBox);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(screen->caption());
    // The close this starts passes closeEvent because releasing() must already be true when the
    // signal comes; otherwise the event would be ignored and the window would stay.
    connect(screen, &StdScreen::released, this, &QMdiSubWindow::close);
}

void ScreenSubWindow::closeEvent(QCloseEvent* event)
{
    if (screen_->releasing())
        QMdiSubWindow::closeEvent(event);
    else
        event->ignore();
}

ScreenDialog::ScreenDialog(StdScreen* screen, QWidget* parent) : QDialog(parent, Qt::Dialog | kNoCloseBox), screen_(screen)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(screen);
    // done() ends exec() directly, without going through reject(), which is empty here.
    connect(screen, &StdScreen::released, this, [this] { done(QDialog::Accepted); });
}

void ScreenDialog::reject() {}

void ScreenDialog::closeEvent(QCloseEvent* event)
{
    if (screen_->releasing())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

StdScreen* showMainScreen(StdScreen* screen, std::optional<MenuPosition> position, bool secondCopy)
{
    // The test against the screen itself matters because the new screen may already be in the list
    // under its own name.
    if (QObject* open = screen->host().openScreens.find(screen->screenName()); open && open != screen && !secondCopy) {
        auto* existing = static_cast<StdScreen*>(open);
        if (auto* window = qobject_cast<QMdiSubWindow*>(existing->frame()))
            if (window->mdiArea())
                window->mdiArea()->setActiveSubWindow(window);
        screen->deleteLater();
        return existing;
    }
    QMdiArea* area = screen->host().workspace;
    auto* window = new ScreenSubWindow(screen);
    if (area)
        area->addSubWindow(window);
    window->overrideWindowFlags(Qt::SubWindow | kNoCloseBox); // the area gives its own flags
    screen->open(position);
    // The caption is read again because opening may have changed it since the constructor.
    window->setWindowTitle(screen->caption());
    window->adjustSize();
    screen->place();
    window->show();
    return screen;
}

std::unique_ptr<ScreenDialog> openModalWindow(StdScreen* screen, QWidget* parent, std::optional<MenuPosition> position)
{
    auto dialog = std::make_unique<ScreenDialog>(screen, parent);
    screen->open(position);
    dialog->setWindowTitle(screen->caption());
    dialog->adjustSize();
    // A narrow window's title would be cut short by the window manager (the login's among them).
    if (const int room = core::QtMessageService::titleRoom(dialog->fontMetrics(), dialog->windowTitle());
        dialog->width() < room)
        dialog->resize(room, dialog->height());
    screen->place();
    return dialog;
}

QString execModalScreen(StdScreen* screen, QWidget* parent, std::optional<MenuPosition> position)
{
    const std::unique_ptr<ScreenDialog> dialog = openModalWindow(screen, parent, position);
    dialog->exec();
    // The answer is taken before the dialog goes out of scope and deletes the screen inside it.
    return screen->answer();
}

} // namespace deruriro::framework
