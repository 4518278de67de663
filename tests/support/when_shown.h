// Acting on a modal window from a screen test: the step that opens the window runs its own event
// loop until the window ends, so the act is queued before that step and runs once the window shows.
#pragma once
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace deruriro::testing {

// Runs `act` on the screen of type S in the modal window that shows next; with `required` false,
// nothing when none shows. A window still open eight seconds later is a broken test: it is released
// so the test can end rather than hang.
template <class S> void whenShown(std::function<void(S&)> act, bool required = true)
{
    QTimer::singleShot(0, [act = std::move(act), required] {
        QWidget* dialog = QApplication::activeModalWidget();
        S* screen = dialog ? dialog->findChild<S*>() : nullptr;
        if (!screen) {
            if (required)
                ADD_FAILURE() << "no such window is open";
            return;
        }
        QApplication::setActiveWindow(dialog);
        QPointer<S> watched(screen);
        QTimer::singleShot(8000, [watched] {
            if (watched && !watched->releasing()) {
                ADD_FAILURE() << "the window was never closed";
                watched->release();
            }
        });
        act(*screen);
    });
}

// The same for a step that lets events run before its window shows (a screen that opens with a
// queued step): the window is looked for every 10 ms, for at most eight seconds, among the shown
// modal windows too (a window over a screen of the workspace is not always the active modal one).
template <class S> void whenShownLater(std::function<void(S&)> act)
{
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, tries, act = std::move(act)] {
        S* screen = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isModal())
                if (S* found = w->findChild<S*>())
                    screen = found;
        if (!screen && ++*tries < 800)
            return;
        poll->stop();
        poll->deleteLater();
        if (!screen) {
            ADD_FAILURE() << "no such window is open";
            return;
        }
        act(*screen);
    });
    poll->start();
}

} // namespace deruriro::testing
