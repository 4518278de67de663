#include "unreached/screens/unreached_screens.h"

#include "unreached/screens/pay_item_functions.h"

namespace deruriro::unreached {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    (void)host;
    addPayItemFunctions(catalogue.consoleFunctions());
}

} // namespace deruriro::unreached
