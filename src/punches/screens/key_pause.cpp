/*
 * Waits in a nested event loop that either a single-shot timer or a key press ends.
 */
#include "punches/screens/key_pause.h"

#include "framework/screens/run_input_hold.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace deruriro::punches {

bool pauseUnlessKey(std::chrono::milliseconds time)
{
    QEventLoop loop;
    bool pressed = false;
    // The handler refers to pressed and loop, so the hold is declared after them and is destroyed
    // first.
    const framework::RunInputHold hold([&](int) {
        pressed = true;
        loop.quit();
    });
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(time);
    // Socket events are held back until the wait is over.
    loop.exec(QEventLoop::ExcludeSocketNotifiers);
    return pressed;
}

} // namespace deruriro::punches
