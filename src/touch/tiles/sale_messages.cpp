/*
 * Builds the shared message texts at the moment of the call, so each uses the translation
 * installed then.
 */
#include "touch/tiles/sale_messages.h"

#include "core/date_format.h"
#include "core/mark_catalogue.h"

#include <QCoreApplication>

namespace deruriro::touch::tiles {

QString stopSaleText(const posdata::StopSaleRow& period, const core::Settings& settings)
{
    const core::DateFormat format = core::dateFormatFromSetting(settings.character(core::Mark::DateFormat));
    // The dates stand outside the translated pieces, so a translation can change the words around
    // them but not their order.
    return QCoreApplication::translate("tiles", "S 此商品目前於") + core::formatDate(period.besdate, format) + u'~'
           + core::formatDate(period.eesdate, format) + QCoreApplication::translate("tiles", "停賣狀態,請選擇其它商品");
}

QString noGoodsText() { return QCoreApplication::translate("tiles", "S 無此貨品,請重新輸入"); }

} // namespace deruriro::touch::tiles
