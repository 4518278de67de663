/*
 * Calls the registration of each group of screens in turn, with the pick windows first.
 */
#include "personnel/screens/personnel_screens.h"

#include "personnel/adjust_windows.h"
#include "personnel/screens/adjust_screens.h"
#include "personnel/screens/list_report_screens.h"
#include "personnel/screens/organisation_screens.h"
#include "personnel/screens/employee_screen.h"
#include "personnel/screens/seek_windows.h"

namespace deruriro::personnel {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    // A host may come without a pick window registry; the seek windows are then left out and the
    // screens are still registered.
    if (host.pickWindows)
        registerSeekWindows(host, *host.pickWindows);
    registerAdjustScreens(host, catalogue, adjustWindows());
    registerListReportScreens(host, catalogue);
    registerOrganisationScreens(host, catalogue);
    registerEmployeeScreens(host, catalogue);
}

} // namespace deruriro::personnel
