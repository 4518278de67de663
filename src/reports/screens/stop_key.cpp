#include "reports/screens/stop_key.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace deruriro::reports {
namespace {

class KeyTaker : public QObject {
public:
    bool stop = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F4)
                stop = true;
            return true;
        // The run is still going: no click reaches a button that would start another or close the
        // screen under it.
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
};

} // namespace

bool takeStopKey()
{
    KeyTaker taker;
    QCoreApplication::instance()->installEventFilter(&taker);
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    QCoreApplication::instance()->removeEventFilter(&taker);
    return taker.stop;
}

} // namespace deruriro::reports
