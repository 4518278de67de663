#include "punches/screens/key_pause.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace deruriro::punches {
namespace {

class KeyWatcher : public QObject {
public:
    explicit KeyWatcher(QEventLoop& loop) : loop_(loop) {}
    bool pressed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            pressed = true;
            loop_.quit();
            return true;
        // The wait is one step of the run: no click reaches a button that would start another run
        // or close the screen under it.
        case QEvent::ShortcutOverride:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    QEventLoop& loop_;
};

} // namespace

bool pauseUnlessKey(std::chrono::milliseconds time)
{
    QEventLoop loop;
    KeyWatcher watcher(loop);
    QCoreApplication::instance()->installEventFilter(&watcher);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(time);
    loop.exec(QEventLoop::ExcludeSocketNotifiers);
    QCoreApplication::instance()->removeEventFilter(&watcher);
    return watcher.pressed;
}

} // namespace deruriro::punches
