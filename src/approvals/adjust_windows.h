// The adjustment windows of the overtime and approval screens, as data: each window's name, the
// screen it adjusts, its caption and its entries, registered through the loop every subsystem's
// windows go through.
#pragma once
#include "framework/adjust_rules.h"

#include <vector>

namespace deruriro::approvals {

// Made in the language installed now.
std::vector<framework::AdjustWindowDef> adjustWindows();

} // namespace deruriro::approvals
