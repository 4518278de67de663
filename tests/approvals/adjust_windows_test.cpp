// The overtime and approval screens' adjustment windows as listed: the overtime screen's start
// program alone, and the unapproved-leave list's report window with its one layout.
#include "approvals/adjust_windows.h"
#include "framework/adjust_members.h"

namespace deruriro::approvals {
namespace {

TEST(ApprovalAdjustWindows, EveryMemberAsListed)
{
    framework::testing::expectWindows(
        adjustWindows(),
        {{"scr_overwork",
          "overwork",
          "加班登錄資料管理調整劃面",
          {{"欄位名稱調整(Screen)", "prg/scr_overwork.js", "欄位名稱調整檔(prg/scr_overwork.js),不存在"}},
          "",
          ""},
         {"scr_pdnckrest",
          "pdnckrest",
          "調整處理視窗",
          {{"報表格式調整(Report)", "rpdnckrest", ""},
           {"欄位名稱調整(Screen)", "prg/scr_pdnckrest.js", "欄位名稱調整檔(prg/scr_pdnckrest.js),不存在"},
           {"匯出程式調整(Export)", "prg/ex_pdnckrest.js", "匯出檔(prg/ex_pdnckrest.js),不存在"}},
          "",
          ""}});
}

} // namespace
} // namespace deruriro::approvals
