/*
 * Supplies the adjustment windows of this module group as one list, built on the first call and
 * shared by every later caller.
 */
#include "modules/adjust_windows.h"

#include "modules/month_roster.h"
#include "personnel/adjust_windows.h"

#include <algorithm>

namespace deruriro::modules {

const std::vector<framework::AdjustWindowDef>& adjustWindows()
{
    static const std::vector<framework::AdjustWindowDef> windows = [] {
        framework::AdjustWindowDef roster = personnel::reportAdjustWindow(kMonthRosterScreen, "");
        roster.layoutGroups = {{u"報表格式"_qs, {u"直式"_qs, u"橫式"_qs}, 1}};
        roster.chooseLayout = [](const std::vector<int>& chosen, const core::Settings&) {
            // With nothing chosen the first layout applies; other values are held to 1..2, so 0
            // gives 1 and 5 gives 2.
            const int option = chosen.empty() ? 1 : std::clamp(chosen[0], 1, 2);
            return monthRosterLayout(RosterLayout(option));
        };
        return std::vector{roster};
    }();
    return windows;
}

} // namespace deruriro::modules
