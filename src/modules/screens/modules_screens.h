// The screens of the optional modules: the scheduling wizard `workarrange` (menu 06.17, modal).
#pragma once
#include "framework/screens/screen_catalogue.h"

namespace deruriro::modules {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::modules
