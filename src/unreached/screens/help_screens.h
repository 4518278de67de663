// The help topic editor and its satellites in the run: the editor `helpzv` and its print
// `phelpzv`, their adjustment windows, the pick window `seekhelp`, and the console function that
// opens the editor.
#pragma once
#include "framework/screens/screen_catalogue.h"

namespace deruriro::unreached {

void registerHelpScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::unreached
