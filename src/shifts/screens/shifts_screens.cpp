/*
 * Registers the screens for shifts, rest-day calendars and task groups by name, each with a
 * factory that builds a new screen when called and ignores the integer arguments.
 */
#include "shifts/screens/shifts_screens.h"

#include "shifts/screens/jobgp_screen.h"
#include "shifts/screens/rstday_screen.h"
#include "shifts/screens/shift_seek_windows.h"
#include "shifts/screens/witem_screen.h"

namespace deruriro::shifts {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    catalogue.add(u"witem"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new WitemScreen(h); });
    catalogue.add(u"rstday"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new RstdayScreen(h); });
    catalogue.add(u"jobgp"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new JobgpScreen(h); });
    // The pick windows are optional: a host without a registry still gets its three screens.
    if (host.pickWindows)
        registerShiftSeekWindows(host, *host.pickWindows);
}

} // namespace deruriro::shifts
