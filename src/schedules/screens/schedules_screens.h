// The schedule windows of the program: the pick window `seekset` in the register of pick windows
// and the period report `pdsettim` of the menu. The search dialog and the document print are
// opened by the schedule screen itself (schedule_search.h, schedule_print_screen.h).
#pragma once
#include "framework/screens/screen_catalogue.h"

namespace deruriro::schedules {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::schedules
