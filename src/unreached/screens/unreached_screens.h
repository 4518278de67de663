// The screens and routines that no menu opens: the administrator reaches them from the command
// console by the functions registered here, beside the console's own.
#pragma once
#include "framework/screens/screen_catalogue.h"

namespace deruriro::unreached {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::unreached
