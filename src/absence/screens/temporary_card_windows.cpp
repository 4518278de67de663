/*
 * Describes two list windows: one as a configuration returned by value, the other as a newly
 * created list over a row set that the caller passes in. Both take their captions through one
 * translation helper, and the source texts are marked in place so that Qt's translation tools can
 * collect them.
 */
#include "absence/screens/temporary_card_windows.h"


#include <QCoreApplication>

namespace deruriro::absence {
namespace {

// The context has to equal the one in the QT_TRANSLATE_NOOP marks below, since a lookup under
// another context misses and gives back the source text.
QString translated(const char* source) { return QCoreApplication::translate("absence::temporary_card_windows", source); }

} // namespace

// -- seektpcard

personnel::SeekWindowConfig seektpcardConfig()
{
    return {u"seektpcard"_qs,
            translated(QT_TRANSLATE_NOOP("absence::temporary_card_windows", "臨時卡領用單號選擇視窗")),
            u"TPCARD_SV"_qs,
            {{u"tpcno"_qs, translated(QT_TRANSLATE_NOOP("absence::temporary_card_windows", "領用單號"))},
             {u"datadate"_qs, translated(QT_TRANSLATE_NOOP("absence::temporary_card_windows", "申請日期"))},
             {u"tpcrem"_qs, translated(QT_TRANSLATE_NOOP("absence::temporary_card_windows", "領用說明"))}},
            false,
            -1};
}

// -- looktpcard

personnel::ChoiceList* cardLineList(framework::ScreenHost& host, db::RowSet& lines)
{
    // These headers pair by position with the field names handed over below, so a column added to
    // one list needs its partner at the same place in the other.
    QStringList headers;
    for (const char* h : {QT_TRANSLATE_NOOP("absence::temporary_card_windows", "領用單號"),
                          QT_TRANSLATE_NOOP("absence::temporary_card_windows", "申請日期"),
                          QT_TRANSLATE_NOOP("absence::temporary_card_windows", "員工代號"),
                          QT_TRANSLATE_NOOP("absence::temporary_card_windows", "員工姓名"),
                          QT_TRANSLATE_NOOP("absence::temporary_card_windows", "領取日期"),
                          QT_TRANSLATE_NOOP("absence::temporary_card_windows", "說明")})
        headers << translated(h);
    return new personnel::ChoiceList(
        host,
        {u"looktpcard"_qs, translated(QT_TRANSLATE_NOOP("absence::temporary_card_windows", "臨時卡資料瀏覽視窗")),
         {u"tpcno"_qs, u"datadate"_qs, u"salesno"_qs, u"salesname"_qs, u"rcpdate"_qs, u"rcpnote"_qs},
         headers},
        lines);
}

} // namespace deruriro::absence
