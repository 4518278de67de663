#include "approvals/adjust_windows.h"

namespace deruriro::approvals {

const std::vector<framework::AdjustWindowDef>& adjustWindows()
{
    static const std::vector<framework::AdjustWindowDef> windows{
        {u"scr_overwork"_qs,
         u"overwork"_qs,
         u"加班登錄資料管理調整劃面"_qs,
         {{framework::AdjustEntry::Screen, framework::kScreenEntryLabel}},
         {}},
        {u"scr_pdnckrest"_qs,
         u"pdnckrest"_qs,
         u"調整處理視窗"_qs,
         {{framework::AdjustEntry::Report, framework::kReportEntryLabel},
          {framework::AdjustEntry::Screen, framework::kScreenEntryLabel},
          {framework::AdjustEntry::Export, framework::kExportEntryLabel}},
         u"rpdnckrest"_qs},
    };
    return windows;
}

} // namespace deruriro::approvals
