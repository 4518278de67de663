// The pick windows of this folder, each a configuration of the employee folder's seek window:
// `seekwt` (shifts, the window of every shift-code input in the system), `seekrst` (rest-day
// calendars, highest key first) and `seekjob` (task groups). Each opens at the top and left it is
// given, lists its pick view from the value typed so far, and answers the chosen row's key or
// nothing for a cancel.
#pragma once
#include "personnel/screens/seek_windows.h"

namespace deruriro::shifts {

// The three windows, in the order above.
const std::vector<personnel::SeekWindowConfig>& shiftSeekWindows();

void registerShiftSeekWindows(framework::ScreenHost& host, framework::PickWindows& windows);

} // namespace deruriro::shifts
