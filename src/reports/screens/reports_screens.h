// The attendance report screens, registered by name for the menu, the start form and the clock.
#pragma once
#include "framework/screens/screen_catalogue.h"

namespace deruriro::reports {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::reports
