// The system administration screens the program opens by name: the system parameters (`setmark`)
// and the company title (`settitle`).
#pragma once
#include "framework/screens/screen_catalogue.h"

namespace deruriro::admin {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::admin
