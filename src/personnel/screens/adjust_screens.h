// Adjustment windows registered by name for the screens' adjust buttons: the one loop every
// subsystem's list of windows goes through.
#pragma once
#include "framework/adjust_rules.h"
#include "framework/screens/screen_catalogue.h"

#include <vector>

namespace deruriro::personnel {

// Registers each window of `windows` (a subsystem's list; each member is copied) as a dialog of its
// name.
void registerAdjustScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue,
                           const std::vector<framework::AdjustWindowDef>& windows);

} // namespace deruriro::personnel
