/*
 * Builds the two lists for finding outside-work documents: a pick window over OUTSIDE_SV and a
 * choice list over rows the caller has already found. Both take their captions through
 * translated().
 */
#include "absence/screens/outside_windows.h"


#include <QCoreApplication>

namespace deruriro::absence {
namespace {

// The context must match the one in each QT_TRANSLATE_NOOP below; with another, the lookup finds
// nothing and the source text comes back.
QString translated(const char* source) { return QCoreApplication::translate("absence::outside_windows", source); }

} // namespace

// -- seekouts

personnel::SeekWindowConfig seekoutsConfig()
{
    return {u"seekouts"_qs,
            translated(QT_TRANSLATE_NOOP("absence::outside_windows", "員工外出資料選擇視窗")),
            u"OUTSIDE_SV"_qs,
            {{u"outsno"_qs, translated(QT_TRANSLATE_NOOP("absence::outside_windows", "外出單號"))},
             {u"datadate"_qs, translated(QT_TRANSLATE_NOOP("absence::outside_windows", "處理日期"))}},
            false,
            -1};
}

personnel::SeekWindow* outsideSeekWindow(framework::ScreenHost& host)
{
    return new personnel::SeekWindow(host, seekoutsConfig());
}

// -- lookouts

personnel::ChoiceList* outsideLineList(framework::ScreenHost& host, db::RowSet& lines)
{
    // Fields and captions pair up by position, five of each. The rows stay the caller's: the
    // search dialog drops their table only after this list has closed.
    return new personnel::ChoiceList(
        host,
        {u"lookouts"_qs,
         translated(QT_TRANSLATE_NOOP("absence::outside_windows", "員工外出資料瀏覽視窗")),
         {u"outsno"_qs, u"salesno"_qs, u"salesname"_qs, u"outdate"_qs, u"srnote"_qs},
         {translated(QT_TRANSLATE_NOOP("absence::outside_windows", "外出單號")),
          translated(QT_TRANSLATE_NOOP("absence::outside_windows", "員工代號")),
          translated(QT_TRANSLATE_NOOP("absence::outside_windows", "員工姓名")),
          translated(QT_TRANSLATE_NOOP("absence::outside_windows", "外出日期")),
          translated(QT_TRANSLATE_NOOP("absence::outside_windows", "外出說明"))}},
        lines);
}

} // namespace deruriro::absence
