#include "approvals/adjust_windows.h"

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
        {u"scr_pdnckrest"_qs,
         u"pdnckrest"_qs,
         u"調整處理視窗"_qs,
         {{framework::AdjustEntry::Report, framework::kReportEntryLabel},
          {framework::AdjustEntry::Screen, framework::kScreenEntryLabel},
          {framework::AdjustEntry::Export, framework::kExportEntryLabel}},
         u"rpdnckrest"_qs},
    };
}

} // namespace deruriro::approvals
