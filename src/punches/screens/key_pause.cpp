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
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            if (event->type() == QEvent::KeyPress) {
                pressed = true;
                loop_.quit();
            }
            return true;
        }
        return QObject::eventFilter(watched, event);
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
