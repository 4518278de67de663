// The adjustment windows of the optional modules, as data: `scr_pmonlist` with its own copy of the
// month roster's "直式"/"橫式" group, which picks the layout its report entry edits.
#pragma once
#include "framework/adjust_rules.h"

#include <vector>

namespace deruriro::modules {

const std::vector<framework::AdjustWindowDef>& adjustWindows();

} // namespace deruriro::modules
