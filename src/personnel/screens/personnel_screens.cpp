#include "personnel/screens/personnel_screens.h"

#include "personnel/screens/seek_windows.h"

namespace deruriro::personnel {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    (void)catalogue; // no main screen of the subsystem is built yet
    if (host.pickWindows)
        registerSeekWindows(host, *host.pickWindows);
}

} // namespace deruriro::personnel
