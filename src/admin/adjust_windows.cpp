#include "admin/adjust_windows.h"

#include <QCoreApplication>

namespace deruriro::admin {

std::vector<framework::AdjustWindowDef> adjustWindows()
{
    return {
        // Both options open the screen's program: the choice changes nothing.
        {u"scr_phrase"_qs,
         u"phrase"_qs,
         QCoreApplication::translate("admin::adjust_windows", "調整視窗"),
         {{framework::AdjustEntry::Screen, framework::kScreenEntryLabel},
          {framework::AdjustEntry::Screen, framework::kScreenEntryLabel}},
         {}},
    };
}

} // namespace deruriro::admin
