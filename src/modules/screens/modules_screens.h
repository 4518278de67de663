// The optional modules' screens in the run's catalogue.
#pragma once
#include "framework/screens/screen_catalogue.h"

namespace deruriro::modules {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::modules
