// The screen of the transfer to payroll: `chvktorz` (menu 03.04).
#pragma once
#include "framework/screens/screen_catalogue.h"

namespace deruriro::payroll_transfer {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::payroll_transfer
