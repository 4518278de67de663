// The screens of shifts, rest-day calendars and task groups, and their pick windows.
#pragma once
#include "framework/screens/screen_catalogue.h"

namespace deruriro::shifts {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::shifts
