// The adjustment windows of the screens no menu opens, as data for the one loop that registers every
// subsystem's windows (personnel/screens/adjust_screens.h).
#pragma once
#include "framework/adjust_rules.h"

#include <vector>

namespace deruriro::unreached {

const std::vector<framework::AdjustWindowDef>& adjustWindows();

} // namespace deruriro::unreached
