// The adjustment windows of the employee, organisation, shift, schedule and punch screens and of
// their reports, as data: each window's name, the screen it adjusts, its caption, its entries in the
// order shown and the layout its report entry edits. The screens of the shift and punch subsystems
// come later; their windows are listed here already.
#pragma once
#include "framework/adjust_rules.h"

#include <vector>

namespace deruriro::personnel {

const std::vector<framework::AdjustWindowDef>& adjustWindows();

// Every report screen's window: caption "調整處理視窗", its layout, its start program and the export
// program of the report screen it is opened from.
framework::AdjustWindowDef reportAdjustWindow(const char* screen, const char* layout);

} // namespace deruriro::personnel
