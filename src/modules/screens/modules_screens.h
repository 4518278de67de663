// The screens of the optional modules: the scheduling wizard `workarrange` (menu 06.17, modal) and
// the software time clock `addcard` (menu 06.04).
#pragma once
#include "framework/screens/screen_catalogue.h"

namespace deruriro::modules {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::modules
