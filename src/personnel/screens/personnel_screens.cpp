#include "personnel/screens/personnel_screens.h"

#include "personnel/screens/seek_windows.h"

namespace deruriro::personnel {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    (void)catalogue; // the subsystem's main screens come with their own issues
    if (host.pickWindows)
        registerSeekWindows(host, *host.pickWindows);
}

} // namespace deruriro::personnel
