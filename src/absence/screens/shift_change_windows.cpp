/*
 * Describes the two ways to find a shift change document, a pick window over DITRAN_SV and a
 * one-number search over DITRAN; both are plain configurations run by shared window classes.
 */
#include "absence/screens/shift_change_windows.h"

#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::absence {
namespace {

QString translated(const char* source) { return QCoreApplication::translate("absence::shift_change_windows", source); }

constexpr int kNumberWidth = 10; // DITRAN.dino

} // namespace

personnel::SeekWindowConfig seekdiConfig()
{
    return {u"seekdi"_qs,
            translated(QT_TRANSLATE_NOOP("absence::shift_change_windows", "人員調班異動資料選擇視窗")),
            u"DITRAN_SV"_qs,
            {{u"dino"_qs, translated(QT_TRANSLATE_NOOP("absence::shift_change_windows", "異動單號"))},
             {u"tradedate"_qs, translated(QT_TRANSLATE_NOOP("absence::shift_change_windows", "日期"))},
             {u"checker"_qs, translated(QT_TRANSLATE_NOOP("absence::shift_change_windows", "核准人員"))}},
            false,
            -1};
}

personnel::SeekWindow* shiftChangeSeekWindow(framework::ScreenHost& host)
{
    return new personnel::SeekWindow(host, seekdiConfig());
}

const shifts::KeySearchConfig& shiftChangeSearchConfig()
{
    // Built on the first call and kept, so the reference stays valid for callers. The captions are
    // marked for translation but not translated here, unlike those above. The last entry turns the
    // outcome into text: a key A12 is padded to ten columns, and no key gives NOSHOW unpadded.
    static const shifts::KeySearchConfig c{
        u"difmt"_qs,
        QT_TRANSLATE_NOOP("deruriro::shifts::KeySearchDialog", "人員調班異動查詢"),
        QT_TRANSLATE_NOOP("deruriro::shifts::KeySearchDialog", "異動單號"),
        u"seekdi"_qs,
        u"DITRAN"_qs,
        u"dino"_qs,
        kNumberWidth,
        [](const std::optional<QString>& key) { return key ? text::padToWidth(*key, kNumberWidth) : u"NOSHOW"_qs; }};
    return c;
}

} // namespace deruriro::absence
