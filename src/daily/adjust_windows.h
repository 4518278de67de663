// The adjustment window of the attendance batch editor as data: its start program first, then one
// entry per line program in the order of the line-program table, each editing the very program
// its button runs.
#pragma once
#include "framework/adjust_rules.h"

#include <vector>

namespace deruriro::daily {

// Made in the language installed now.
std::vector<framework::AdjustWindowDef> adjustWindows();

} // namespace deruriro::daily
