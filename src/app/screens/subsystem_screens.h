// Where each subsystem hands the program its main screens and its pick windows. Every subsystem
// with screens has one `registerScreens` in its screens folder; this file calls them all.
#pragma once
#include "framework/screens/screen_catalogue.h"

namespace deruriro::app {

// `host.pickWindows` must be set: pick windows open with the host they are registered with.
void registerSubsystemScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::app
