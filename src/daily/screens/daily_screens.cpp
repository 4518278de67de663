/*
 * Makes the attendance screens reachable by name: the batch editor through the catalogue, the pick
 * window through the host's registry, and the adjustment windows through the personnel module.
 */
#include "daily/screens/daily_screens.h"

#include "daily/adjust_windows.h"
#include "daily/screens/attendance_windows.h"
#include "daily/screens/dayin_screen.h"
#include "personnel/screens/adjust_screens.h"

namespace deruriro::daily {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    catalogue.add(u"dayin"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new DayinScreen(h); });
    // The registry is optional. The stored function holds `host` by reference, so the host must
    // outlive the entry.
    if (host.pickWindows)
        host.pickWindows->add(u"seekdayin"_qs, [&host](const framework::PickRequest& request) {
            return framework::openPickWindow(new SeekDayin(host), qobject_cast<QWidget*>(request.caller),
                                             request.value, request.row, request.column);
        });
    personnel::registerAdjustScreens(host, catalogue, adjustWindows());
}

} // namespace deruriro::daily
