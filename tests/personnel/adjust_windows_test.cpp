// The twenty adjustment windows as listed: caption, entries in their order, the layout of the report
// entry, the start program the screen entry edits (the one the adjusted screen runs as it starts)
// and the export program, which only the report windows offer.
#include "personnel/adjust_windows.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace deruriro::personnel {
namespace {

using framework::AdjustEntry;

struct Member {
    const char* window;
    const char* caption;
    const char* entries; // the labels, parted by '|'
    const char* layout;
    const char* startProgram;
    const char* exportProgram;
};

constexpr const char* kScreen = "欄位名稱調整(Screen)";
constexpr const char* kAll = "報表格式調整(Report)|欄位名稱調整(Screen)|匯出程式調整(Export)";

const Member kMembers[] = {
    {"scr_sales", "員工資料管理調整劃面", "員工基本資料表格式調整(Report)|欄位名稱調整(Screen)", "rpsalfmt", "prg/scr_sales.js", ""},
    {"scr_dept", "調整視窗", kScreen, "", "prg/scr_dept.js", ""},
    {"scr_deptorg", "調整視窗", kScreen, "", "prg/scr_deptorg.js", ""},
    {"scr_jobgrade", "調整視窗", kScreen, "", "prg/scr_jobgrade.js", ""},
    {"scr_witem", "調整視窗", kScreen, "", "prg/scr_witem.js", ""},
    {"scr_rstday", "調整視窗", kScreen, "", "prg/scr_rstday.js", ""},
    {"scr_settime", "排班資料管理調整劃面", kScreen, "", "prg/scr_settime.js", ""},
    {"scr_jobgp", "任務編組資料管理調整劃面", kScreen, "", "prg/scr_jobgp.js", ""},
    {"scr_brcard", "刷卡記錄管理調整劃面", kScreen, "", "prg/scr_brcard.js", ""},
    {"scr_psalfmt", "調整處理視窗", kAll, "rpsalfmt", "prg/scr_psalfmt.js", "prg/ex_psalfmt.js"},
    {"scr_pdeptorg", "調整處理視窗", kAll, "rpdeptorg", "prg/scr_pdeptorg.js", "prg/ex_pdeptorg.js"},
    {"scr_pwform", "調整處理視窗", kAll, "rpwform", "prg/scr_pwform.js", "prg/ex_pwform.js"},
    {"scr_psettime", "調整處理視窗", kAll, "rpsettime", "prg/scr_psettime.js", "prg/ex_psettime.js"},
    {"scr_pjobgp", "調整處理視窗", kAll, "rpjobgp", "prg/scr_pjobgp.js", "prg/ex_pjobgp.js"},
    {"scr_pbrcard", "調整處理視窗", kAll, "rpbrcard", "prg/scr_pbrcard.js", "prg/ex_pbrcard.js"},
    {"scr_pdsettim", "調整處理視窗", kAll, "rpdsettim", "prg/scr_pdsettim.js", "prg/ex_pdsettim.js"},
    {"scr_psales", "調整處理視窗", kAll, "rpsales", "prg/scr_psales.js", "prg/ex_psales.js"},
    {"scr_psalesd", "調整處理視窗", kAll, "rpsalesd", "prg/scr_psalesd.js", "prg/ex_psalesd.js"},
    {"scr_psalcard", "調整處理視窗", kAll, "rpsalcard", "prg/scr_psalcard.js", "prg/ex_psalcard.js"},
    {"scr_psaltel", "調整處理視窗", kAll, "rpsaltel", "prg/scr_psaltel.js", "prg/ex_psaltel.js"},
};

TEST(AdjustWindows, EveryMemberAsListed)
{
    const auto& windows = adjustWindows();
    ASSERT_EQ(windows.size(), std::size(kMembers));
    for (size_t i = 0; i < windows.size(); ++i) {
        const framework::AdjustWindowDef& w = windows[i];
        const Member& m = kMembers[i];
        SCOPED_TRACE(m.window);
        EXPECT_EQ(w.name, QString::fromUtf8(m.window));
        EXPECT_EQ(w.caption, QString::fromUtf8(m.caption));
        QStringList labels;
        bool offersExport = false;
        for (const framework::AdjustOption& o : w.options) {
            labels << o.label;
            offersExport |= o.entry == AdjustEntry::Export;
            // Each entry does what its label says.
            const char* tag = o.entry == AdjustEntry::Report ? "(Report)" : o.entry == AdjustEntry::Screen ? "(Screen)" : "(Export)";
            EXPECT_TRUE(o.label.endsWith(QLatin1StringView(tag))) << o.label.toStdString();
        }
        EXPECT_EQ(labels.join(u'|'), QString::fromUtf8(m.entries));
        EXPECT_EQ(w.layout, QString::fromUtf8(m.layout));
        EXPECT_EQ(framework::shownProgramPath(framework::adjustProgramName(w, AdjustEntry::Screen, w.screen)),
                  QString::fromUtf8(m.startProgram));
        // The report screen hands the window its own form name.
        const QString exported = offersExport
                                     ? framework::shownProgramPath(framework::adjustProgramName(w, AdjustEntry::Export, w.screen))
                                     : QString();
        EXPECT_EQ(exported, QString::fromUtf8(m.exportProgram));
        // The start program edited is the one the adjusted screen runs, "Scr_" + its form name in any case.
        EXPECT_EQ(framework::adjustProgramName(w, AdjustEntry::Screen, {}).compare(u"Scr_"_qs + w.screen, Qt::CaseInsensitive), 0);
    }
}

} // namespace
} // namespace deruriro::personnel
