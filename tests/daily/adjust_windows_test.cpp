// The attendance editor's adjustment window as listed: its start program, then the six line
// programs in the order of their buttons, each with the word its missing-file message uses
// (the second's doubled character as it stands).
#include "daily/adjust_windows.h"
#include "framework/adjust_members.h"

namespace deruriro::daily {
namespace {

TEST(AdjustWindows, TheAttendanceWindowEditsItsStartProgramAndTheSixLinePrograms)
{
    framework::testing::expectWindows(
        adjustWindows(),
        {{"scr_dayin",
          "dayin",
          "出勤記錄管理調整劃面",
          {{"欄位名稱調整(Screen)", "prg/scr_dayin.js", "欄位名稱調整檔(prg/scr_dayin.js),不存在"},
           {"假日扣午程式調整", "prg/udfdayin1.js", "假日扣休調整檔(prg/udfdayin1.js),不存在"},
           {"加班取位程式調整", "prg/udfdayin2.js", "加班取位位調整檔(prg/udfdayin2.js),不存在"},
           {"選購計算1程式調整", "prg/udfdayin3.js", "選購計算1調整檔(prg/udfdayin3.js),不存在"},
           {"選購計算2程式調整", "prg/udfdayin4.js", "選購計算2調整檔(prg/udfdayin4.js),不存在"},
           {"選購計算3程式調整", "prg/udfdayin5.js", "選購計算3調整檔(prg/udfdayin5.js),不存在"},
           {"選購計算4程式調整", "prg/udfdayin6.js", "選購計算4調整檔(prg/udfdayin6.js),不存在"}},
          "",
          ""}});
}

} // namespace
} // namespace deruriro::daily
