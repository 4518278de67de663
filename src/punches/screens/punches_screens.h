// The screens of the attendance import: `impfile` (menu 03.02) and `impfile2`, the stored-punch
// import the software clock opens beside itself.
#pragma once
#include "framework/screens/screen_catalogue.h"

namespace deruriro::punches {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

// Opens `impfile2` modeless in the workspace, without a menu position (every right), and returns at
// once; the screen that called it stays usable beside it.
framework::StdScreen* openClockImport(framework::ScreenHost& host);

} // namespace deruriro::punches
