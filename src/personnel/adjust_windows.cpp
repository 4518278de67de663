/*
 * Supplies the adjustment windows as one fixed table. Record screens and reports each go through a
 * small builder that derives the window name from the screen name; the employee screen is written
 * out in full because it pairs a report entry of its own with the usual screen entry. Callers
 * share the table by reference.
 */
#include "personnel/adjust_windows.h"

namespace deruriro::personnel {
namespace {

using framework::AdjustEntry;
using framework::AdjustOption;
using framework::AdjustWindowDef;

// A record screen's window: only its start program.
AdjustWindowDef recordWindow(const char* screen, const QString& caption)
{
    const QString name = QString::fromLatin1(screen);
    // The window name is the screen name with a prefix: "dept" gives "scr_dept". The layout stays
    // empty because there is no report entry to edit one.
    return {u"scr_"_qs + name, name, caption, {{AdjustEntry::Screen, framework::kScreenEntryLabel}}, {}};
}

} // namespace

AdjustWindowDef reportAdjustWindow(const char* screen, const char* layout)
{
    const QString name = QString::fromLatin1(screen);
    // The entries appear in the order written here. The layout is passed separately, since it
    // cannot be derived from the screen in each case: "psettime" goes with "rpsettime", but
    // "psalfmt" is also "rpsalfmt", the layout the employee window edits.
    return {u"scr_"_qs + name,
            name,
            u"調整處理視窗"_qs,
            {{AdjustEntry::Report, framework::kReportEntryLabel},
             {AdjustEntry::Screen, framework::kScreenEntryLabel},
             {AdjustEntry::Export, framework::kExportEntryLabel}},
            QString::fromLatin1(layout)};
}

const std::vector<AdjustWindowDef>& adjustWindows()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold on to it.
    static const std::vector<AdjustWindowDef> windows{
        // The employee screen's window edits the layout of the employee data sheet too.
        {u"scr_sales"_qs,
         u"sales"_qs,
         u"員工資料管理調整劃面"_qs,
         {{AdjustEntry::Report, u"員工基本資料表格式調整(Report)"_qs}, {AdjustEntry::Screen, framework::kScreenEntryLabel}},
         u"rpsalfmt"_qs},
        recordWindow("dept", u"調整視窗"_qs),
        recordWindow("deptorg", u"調整視窗"_qs),
        recordWindow("jobgrade", u"調整視窗"_qs),
        recordWindow("witem", u"調整視窗"_qs),
        recordWindow("rstday", u"調整視窗"_qs),
        recordWindow("settime", u"排班資料管理調整劃面"_qs),
        recordWindow("jobgp", u"任務編組資料管理調整劃面"_qs),
        recordWindow("brcard", u"刷卡記錄管理調整劃面"_qs),
        reportAdjustWindow("psalfmt", "rpsalfmt"),
        reportAdjustWindow("pdeptorg", "rpdeptorg"),
        reportAdjustWindow("pwform", "rpwform"),
        reportAdjustWindow("psettime", "rpsettime"),
        reportAdjustWindow("pjobgp", "rpjobgp"),
        reportAdjustWindow("pbrcard", "rpbrcard"),
        reportAdjustWindow("pdsettim", "rpdsettim"),
        reportAdjustWindow("psales", "rpsales"),
        reportAdjustWindow("psalesd", "rpsalesd"),
        reportAdjustWindow("psalcard", "rpsalcard"),
        reportAdjustWindow("psaltel", "rpsaltel"),
    };
    return windows;
}

} // namespace deruriro::personnel
