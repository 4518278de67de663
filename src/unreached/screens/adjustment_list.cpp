/*
 * Lets the user pick one personnel adjustment from rows the caller has gathered, and turns the
 * pick into a fixed-width number.
 */
#include "unreached/screens/adjustment_list.h"

#include "personnel/screens/choice_list.h"

#include <QCoreApplication>

namespace deruriro::unreached {

QString looksalmv(framework::ScreenHost& host, db::RowSet& rows, const QString& cSalesno, QWidget* parent)
{
    // Its context must equal the one in the QT_TRANSLATE_NOOP marks, or the translation is not
    // found and the source text shows.
    const auto text = [](const char* t) { return QCoreApplication::translate("deruriro::unreached::adjustment_list", t); };
    auto* list = new personnel::ChoiceList(
        host,
        {u"looksalmv"_qs,
         text(QT_TRANSLATE_NOOP("deruriro::unreached::adjustment_list", "員工人事調整資料瀏覽")),
         {u"tradeno"_qs, u"salesno"_qs, u"salesname"_qs, u"tradedate"_qs},
         {text(QT_TRANSLATE_NOOP("deruriro::unreached::adjustment_list", "序    號")),
          text(QT_TRANSLATE_NOOP("deruriro::unreached::adjustment_list", "員工代號")),
          text(QT_TRANSLATE_NOOP("deruriro::unreached::adjustment_list", "員工名稱")),
          text(QT_TRANSLATE_NOOP("deruriro::unreached::adjustment_list", "異動日期"))}},
        rows);
    // A number "A12" comes back with seven blanks after it and one of 12 characters loses its last
    // two, while `cSalesno` goes back as it came, neither padded nor cut.
    const std::optional<QString> chosen = personnel::openChoiceList(list, parent);
    // The number as the field holds it, blank-padded to its width.
    return chosen ? chosen->leftJustified(10, u' ', true) : cSalesno;
}

} // namespace deruriro::unreached
