// The adjustment windows of the administration's screens, as data for the one registration loop.
#pragma once
#include "framework/adjust_rules.h"

#include <vector>

namespace deruriro::admin {

std::vector<framework::AdjustWindowDef> adjustWindows();

} // namespace deruriro::admin
