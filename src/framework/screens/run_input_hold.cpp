/*
 * Installs itself as an event filter on the application object for its lifetime, so events pass
 * here before their target widget sees them. The application object must therefore exist before a
 * hold is made.
 */
#include "framework/screens/run_input_hold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace deruriro::framework {

RunInputHold::RunInputHold(std::function<void(int key)> onKey) : onKey_(std::move(onKey))
{
    QCoreApplication::instance()->installEventFilter(this);
}

RunInputHold::~RunInputHold() { QCoreApplication::instance()->removeEventFilter(this); }

bool RunInputHold::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // A key press is swallowed even when the callback is empty. Types not listed, such as paint
    // and timer events, go on, so the screen keeps repainting.
    case QEvent::KeyPress:
        if (onKey_)
            onKey_(static_cast<QKeyEvent*>(event)->key());
        return true;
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

} // namespace deruriro::framework
