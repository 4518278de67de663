/*
 * Two tiles that differ only in the touch rule they hand to SalesHostTile, which runs it on their
 * host.
 */
#include "touch/screens/sales_goods_tiles.h"

#include "touch/tiles/sales_touch.h"

namespace deruriro::touch::screens {

SalesGoodsTile::SalesGoodsTile(QWidget* parent) : SalesHostTile(&tiles::touchSalesTile, parent) {}

ProcessGoodsTile::ProcessGoodsTile(QWidget* parent) : SalesHostTile(&tiles::touchProcessTile, parent) {}

} // namespace deruriro::touch::screens
