// What the employees and organisation subsystem hands the program: its pick windows, registered by
// name for every lookup input and range selector of the run.
#pragma once
#include "framework/screens/screen_catalogue.h"

namespace deruriro::personnel {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::personnel
