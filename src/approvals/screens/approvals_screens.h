// The screens of the overtime applications: `overwork` (menu 06.09 and its start-form button), its
// pick window `seekover` and its adjustment window `scr_overwork`.
#pragma once
#include "framework/screens/screen_catalogue.h"

namespace deruriro::approvals {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::approvals
