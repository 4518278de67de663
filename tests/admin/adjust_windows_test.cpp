// The phrase screen's adjustment window as listed: two options of one caption, both editing the
// screen's start program.
#include "admin/adjust_windows.h"
#include "framework/adjust_members.h"

namespace deruriro::admin {
namespace {

TEST(AdjustWindows, ThePhraseWindowAsListed)
{
    const framework::testing::ExpectedEntry screen = {"欄位名稱調整(Screen)", "prg/scr_phrase.js",
                                                       "欄位名稱調整檔(prg/scr_phrase.js),不存在"};
    framework::testing::expectWindows(adjustWindows(), {{"scr_phrase", "phrase", "調整視窗", {screen, screen}, "", ""}});
}

} // namespace
} // namespace deruriro::admin
