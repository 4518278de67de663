#include "shifts/screens/shifts_screens.h"

#include "shifts/screens/shift_seek_windows.h"

namespace deruriro::shifts {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    (void)catalogue;
    if (host.pickWindows)
        registerShiftSeekWindows(host, *host.pickWindows);
}

} // namespace deruriro::shifts
