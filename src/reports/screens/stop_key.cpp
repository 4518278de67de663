/*
 * Runs the pending events under a temporary input hold that notes any F4, leaving socket notifiers
 * for a later pass.
 */
#include "reports/screens/stop_key.h"

#include "framework/screens/run_input_hold.h"

#include <QCoreApplication>

namespace deruriro::reports {

bool takeStopKey()
{
    bool stop = false;
    const framework::RunInputHold hold([&stop](int key) { stop = stop || key == Qt::Key_F4; });
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    return stop;
}

} // namespace deruriro::reports
