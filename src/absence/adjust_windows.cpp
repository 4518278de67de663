/*
 * Builds the adjustment windows as plain values, in a fixed order, from two templates: one for
 * entry screens and one for printed reports. The screen name passed in becomes both the window's
 * own name and, behind "scr_", its first field, so "tpcard" gives "scr_tpcard". Each call returns
 * a fresh list and keeps no state.
 */
#include "absence/adjust_windows.h"

#include "absence/outside_print.h"
#include "absence/temporary_card_lists.h"

namespace deruriro::absence {
namespace {

using framework::AdjustEntry;
using framework::AdjustWindowDef;

// An entry screen has nothing to print or export, so it offers the Screen entry alone and leaves
// the layout empty.
AdjustWindowDef recordWindow(const char* screen, const QString& caption)
{
    const QString name = QString::fromLatin1(screen);
    return {u"scr_"_qs + name, name, caption, {{AdjustEntry::Screen, framework::kScreenEntryLabel}}, {}};
}

// `box` names a second layout and is left out for a report that has one layout only.
AdjustWindowDef reportWindow(const char* screen, const char* layout,
                             std::optional<framework::AdjustLayoutBox> box = std::nullopt)
{
    const QString name = QString::fromLatin1(screen);
    return {u"scr_"_qs + name,
            name,
            u"調整處理視窗"_qs,
            {{AdjustEntry::Report, framework::kReportEntryLabel},
             {AdjustEntry::Screen, framework::kScreenEntryLabel},
             {AdjustEntry::Export, framework::kExportEntryLabel}},
            QString::fromLatin1(layout),
            std::move(box)};
}

} // namespace

std::vector<AdjustWindowDef> adjustWindows()
{
    return {
        recordWindow("ditran", u"人員調班異動資料調整劃面"_qs),
        recordWindow("tpcard", u"臨時卡領用管理調整劃面"_qs),
        recordWindow("srest", u"人員請假登錄資料管理調整劃面"_qs),
        recordWindow("outside", u"外出資料管理調整劃面"_qs),
        // The box mirrors the report's own, so the layout edited is that of the printout wanted.
        reportWindow("pdtpcard", kCardListLayout,
                     framework::AdjustLayoutBox{u"依領用單號分別列印"_qs, QString::fromLatin1(kCardDocumentLayout)}),
        reportWindow("poutside", kOutsidePrintLayout),
    };
}

} // namespace deruriro::absence
