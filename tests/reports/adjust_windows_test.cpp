// The attendance reports' adjustment windows as listed: each a report window opened with its
// report's name, and the copies of the report's groups with the layout of every combination, the
// window's own oddities included (the daily report's task-group mode edits the order's plain
// layout; the at-work list's layouts follow 1:319).
#include "core/mark_catalogue.h"
#include "framework/adjust_members.h"
#include "reports/adjust_windows.h"

#include <algorithm>
#include <deque>
#include <string>

namespace deruriro::reports {
namespace {

using framework::testing::ExpectedEntry;
using framework::testing::ExpectedGroup;
using framework::testing::ExpectedWindow;

// Builds the expected window of one report from its short name: pddi gives scr_pddi,
// prg/scr_pddi.js, prg/ex_pddi.js and the two texts for a missing file. The result is made from
// raw character pointers into keep, so keep must outlive it. The deque matters: push_back leaves
// its existing elements in place, while a vector could move its strings when it grows and leave
// earlier pointers dangling.
ExpectedWindow reportWindow(const char* screen, const char* layout, std::deque<std::string>& keep)
{
    const std::string s(screen);
    keep.push_back("scr_" + s);
    const char* window = keep.back().c_str();
    keep.push_back("prg/scr_" + s + ".js");
    const char* start = keep.back().c_str();
    keep.push_back("欄位名稱調整檔(prg/scr_" + s + ".js),不存在");
    const char* startMissing = keep.back().c_str();
    keep.push_back("prg/ex_" + s + ".js");
    const char* exp = keep.back().c_str();
    keep.push_back("匯出檔(prg/ex_" + s + ".js),不存在");
    const char* expMissing = keep.back().c_str();
    // The report entry expects an empty missing-file text, unlike the two script entries.
    return {window,
            screen,
            "調整處理視窗",
            {{"報表格式調整(Report)", layout, ""},
             {"欄位名稱調整(Screen)", start, startMissing},
             {"匯出程式調整(Export)", exp, expMissing}},
            "",
            ""};
}

TEST(ReportAdjustWindows, EveryMemberAsListed)
{
    std::deque<std::string> keep; // the table's texts, where they stay while it is read
    // The report entry's layout is the one the groups start at.
    framework::testing::expectWindows(adjustWindows(), {
                                                           reportWindow("pddi", "rpddi", keep),
                                                           reportWindow("pdaywk", "rpdaywk", keep),
                                                           reportWindow("pdaywkm", "rpdaywkmup", keep),
                                                           reportWindow("psalot", "rpsalot", keep),
                                                           reportWindow("psalday", "rpsalday", keep),
                                                           reportWindow("pdsrest", "rpdsrest2", keep),
                                                           reportWindow("pdouts", "rpdouts", keep),
                                                           reportWindow("pdayio", "rpdayio2", keep),
                                                           reportWindow("pdayios", "rpdayios", keep),
                                                           reportWindow("pwork", "rpwork", keep),
                                                       });
}

TEST(ReportAdjustWindows, TheGroupsAndTheLayoutOfEveryCombination)
{
    const QStringList mode2 = {"一次列印", "依部門列印"};
    const QStringList mode3 = {"一次列印", "依部門列印", "編組列印"};
    // The number is the starting option, counted from 1: scr_pdsrest below starts at 3, and its
    // third layout, rpdsrest2, is the one the window table above expects.
    const ExpectedGroup mode{"列印方式：", mode3, 1};
    // Only scr_pdayio is tried with all three settings. Mark 0 gives rpdayio and rpdayio1, while 1
    // and 5 both give rpdayio2 and rpdayio3, so 5 is treated like 1.
    core::Settings plain, year, other;
    plain.setMark(core::Mark::DayListYearLeave, u"0");
    year.setMark(core::Mark::DayListYearLeave, u"1");
    other.setMark(core::Mark::DayListYearLeave, u"5");
    // One window under one setting, with a layout for each combination of options, the last group
    // varying fastest. For scr_pdaywk that is the first mode with both orders, then the second,
    // then the third, so entries five and six repeat the first two.
    struct Case {
        const char* window;
        std::vector<ExpectedGroup> groups;
        const core::Settings* settings;
        QStringList layouts;
    };
    // Captions and layout names are literal and not uniform: some captions end in a full-width
    // colon and others do not, and scr_pwork goes from rpwork to rpwork2 with no rpwork1 between.
    // A window without groups still has one layout.
    const Case cases[] = {
        {"scr_pddi", {}, &plain, {"rpddi"}},
        {"scr_psalday", {}, &plain, {"rpsalday"}},
        // "編組列印" edits the order's plain layout, not the one the report prints that mode with.
        {"scr_pdaywk",
         {mode, {"排列方式：", {"日期+人員", "人員+日期"}, 1}},
         &plain,
         {"rpdaywk", "rpdaywk2", "rpdaywk1", "rpdaywk3", "rpdaywk", "rpdaywk2"}},
        {"scr_pdaywkm", {{"類別", {"上半月", "下半月"}, 1}}, &plain, {"rpdaywkmup", "rpdaywkmdn"}},
        {"scr_psalot", {{"列印方式：", mode2, 1}}, &plain, {"rpsalot", "rpsalot1"}},
        {"scr_pdsrest", {{"列印方式", {"一次列印", "依部門列印", "依編組列印"}, 3}}, &plain, {"rpdsrest", "rpdsrest1", "rpdsrest2"}},
        {"scr_pdouts", {mode}, &plain, {"rpdouts", "rpdouts1", "rpdouts2"}},
        {"scr_pdayio", {{"列印方式：", mode2, 1}}, &plain, {"rpdayio", "rpdayio1"}},
        {"scr_pdayio", {{"列印方式：", mode2, 1}}, &year, {"rpdayio2", "rpdayio3"}},
        {"scr_pdayio", {{"列印方式：", mode2, 1}}, &other, {"rpdayio2", "rpdayio3"}},
        {"scr_pdayios", {{"列印方式：", mode2, 1}}, &plain, {"rpdayios", "rpdayios1"}},
        {"scr_pwork", {mode}, &plain, {"rpwork", "rpwork2", "rpwork3"}},
    };
    for (const Case& c : cases) {
        const auto& windows = adjustWindows();
        const auto it = std::find_if(windows.begin(), windows.end(),
                                     [&c](const framework::AdjustWindowDef& w) { return w.name == QLatin1StringView(c.window); });
        // Ends the test when the window is not found, since the iterator is dereferenced next.
        ASSERT_NE(it, windows.end()) << c.window;
        framework::testing::expectLayoutGroups(*it, c.groups, *c.settings, c.layouts);
    }
}

} // namespace
} // namespace deruriro::reports
