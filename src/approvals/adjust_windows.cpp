/*
 * Builds both window definitions afresh on each call, so the caption translated here follows the
 * language installed at that moment; the second definition comes ready-made from a personnel
 * helper.
 */
#include "approvals/adjust_windows.h"

#include "personnel/adjust_windows.h"

#include <QCoreApplication>

namespace deruriro::approvals {

std::vector<framework::AdjustWindowDef> adjustWindows()
{
    return {
        {u"scr_overwork"_qs,
         u"overwork"_qs,
         QCoreApplication::translate("approvals::adjust_windows", "加班登錄資料管理調整劃面"),
         {{framework::AdjustEntry::Screen, framework::kScreenEntryLabel}},
         {}},
        personnel::reportAdjustWindow("pdnckrest", "rpdnckrest"),
    };
}

} // namespace deruriro::approvals
