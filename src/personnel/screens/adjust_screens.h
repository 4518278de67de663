// The adjustment windows of the employee, organisation, shift, schedule and punch screens and their
// reports, registered by name for the screens' adjust buttons.
#pragma once
#include "framework/screens/screen_catalogue.h"

namespace deruriro::personnel {

void registerAdjustScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::personnel
