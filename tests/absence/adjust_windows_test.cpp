// The six adjustment windows of the leave, outside-work, temporary-card and shift-change screens and
// of the two prints as listed; the temporary-card report's window edits the list's layout, or the
// per-document one while its box is ticked.
#include "absence/adjust_windows.h"
#include "framework/adjust_members.h"

namespace deruriro::absence {
namespace {

TEST(AdjustWindows, EveryMemberAsListed)
{
    const framework::testing::ExpectedEntry screen[] = {
        {"欄位名稱調整(Screen)", "prg/scr_ditran.js", "欄位名稱調整檔(prg/scr_ditran.js),不存在"},
        {"欄位名稱調整(Screen)", "prg/scr_tpcard.js", "欄位名稱調整檔(prg/scr_tpcard.js),不存在"},
        {"欄位名稱調整(Screen)", "prg/scr_srest.js", "欄位名稱調整檔(prg/scr_srest.js),不存在"},
        {"欄位名稱調整(Screen)", "prg/scr_outside.js", "欄位名稱調整檔(prg/scr_outside.js),不存在"},
    };
    framework::testing::expectWindows(
        adjustWindows(),
        {{"scr_ditran", "ditran", "人員調班異動資料調整劃面", {screen[0]}, "", ""},
         {"scr_tpcard", "tpcard", "臨時卡領用管理調整劃面", {screen[1]}, "", ""},
         {"scr_srest", "srest", "人員請假登錄資料管理調整劃面", {screen[2]}, "", ""},
         {"scr_outside", "outside", "外出資料管理調整劃面", {screen[3]}, "", ""},
         {"scr_pdtpcard",
          "pdtpcard",
          "調整處理視窗",
          {{"報表格式調整(Report)", "rptpcard1", ""},
           {"欄位名稱調整(Screen)", "prg/scr_pdtpcard.js", "欄位名稱調整檔(prg/scr_pdtpcard.js),不存在"},
           {"匯出程式調整(Export)", "prg/ex_pdtpcard.js", "匯出檔(prg/ex_pdtpcard.js),不存在"}},
          "依領用單號分別列印",
          "rptpcard"},
         {"scr_poutside",
          "poutside",
          "調整處理視窗",
          {{"報表格式調整(Report)", "rpoutside", ""},
           {"欄位名稱調整(Screen)", "prg/scr_poutside.js", "欄位名稱調整檔(prg/scr_poutside.js),不存在"},
           {"匯出程式調整(Export)", "prg/ex_poutside.js", "匯出檔(prg/ex_poutside.js),不存在"}},
          "",
          ""}});
}

} // namespace
} // namespace deruriro::absence
