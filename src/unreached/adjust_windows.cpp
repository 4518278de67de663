/*
 * Lists the adjustment windows for these screens: one written out here with two screen entries,
 * and two report windows built by the personnel helper.
 */
#include "unreached/adjust_windows.h"

#include "personnel/adjust_windows.h"

namespace deruriro::unreached {

const std::vector<framework::AdjustWindowDef>& adjustWindows()
{
    using framework::AdjustEntry;
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<framework::AdjustWindowDef> windows{
        // Both entries edit the editor's start program.
        {u"scr_helpzv"_qs,
         u"helpzv"_qs,
         u"調整視窗"_qs,
         {{AdjustEntry::Screen, framework::kScreenEntryLabel}, {AdjustEntry::Screen, framework::kScreenEntryLabel}},
         {}},
        personnel::reportAdjustWindow("phelpzv", "rphelpzv"),
        personnel::reportAdjustWindow("ptwhours", "rptwhours"),
    };
    return windows;
}

} // namespace deruriro::unreached
