#include "unreached/screens/unreached_screens.h"

namespace deruriro::unreached {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    (void)host;
    (void)catalogue;
}

} // namespace deruriro::unreached
