#include "unreached/screens/unreached_screens.h"

#include "unreached/screens/allrptset_screen.h"
#include "unreached/screens/choice_dialog.h"
#include "unreached/screens/employee_lookup_screens.h"
#include "unreached/screens/help_screens.h"
#include "unreached/screens/holiday_screens.h"
#include "unreached/screens/work_hours_screen.h"
#include "unreached/screens/pay_item_functions.h"

namespace deruriro::unreached {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    addPayItemFunctions(catalogue.consoleFunctions());
    registerHelpScreens(host, catalogue);
    registerEmployeeLookup(host, catalogue);
    registerHolidayScreens(host, catalogue);
    registerSmallDialogs(host, catalogue);
    registerWorkHours(host, catalogue);
    registerLayoutReset(host, catalogue);
}

} // namespace deruriro::unreached
