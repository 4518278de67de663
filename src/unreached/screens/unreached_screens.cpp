#include "unreached/screens/unreached_screens.h"

#include "unreached/screens/help_screens.h"

namespace deruriro::unreached {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    registerHelpScreens(host, catalogue);
}

} // namespace deruriro::unreached
