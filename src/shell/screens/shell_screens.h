// The shell's screens as the program reaches them: the users editor `usermark` in the catalogue of
// main screens and the users' pick window `seekuser` among the run's pick windows.
#pragma once
#include "framework/screens/screen_catalogue.h"

namespace deruriro::shell {

// `host.pickWindows` must be set. The editor's print runs on an output road made here for the run.
void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::shell
