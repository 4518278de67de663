// The adjustment windows of the attendance reports, as data: the report windows of the daily report,
// the cross-tab, the overtime report, the record, the listings and the day lists, each with the
// copies of its report's print-mode (and order, or half) groups and its one choice among the
// report's layouts. A group starts where the row says, never where the report's own stands.
#pragma once
#include "framework/adjust_rules.h"

#include <vector>

namespace deruriro::reports {

const std::vector<framework::AdjustWindowDef>& adjustWindows();

} // namespace deruriro::reports
