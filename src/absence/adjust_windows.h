// The adjustment windows of the leave, outside-work, temporary-card and shift-change screens and of
// the outside-work and temporary-card prints, as data. The temporary-card report's window picks
// its layout as the report does: one list, or one printout per receive document while its box is
// ticked.
#pragma once
#include "framework/adjust_rules.h"

#include <vector>

namespace deruriro::absence {

std::vector<framework::AdjustWindowDef> adjustWindows();

} // namespace deruriro::absence
