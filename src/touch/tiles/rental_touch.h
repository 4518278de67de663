// The touch of the rental tile `thobjr` on its rental host (`rent_v`, `rentitem_v`, the host's own
// tables only): one new rental line per touch, priced by the customer's level without a fall-back
// to the list price, then the order's count, rented quantity, amount and tax, the line shown and
// the customer's display. Its messages are Chinese in both languages.
#pragma once
#include "touch/tiles/goods_touch.h"
#include "touch/tiles/tile_hosts.h"

namespace deruriro::touch::tiles {

// `levelPrices` off: `listprice`; on: `listprice1` .. `listprice5` for levels 1 to 5 (a level price
// of 0 stays 0), `listprice` for any other level.
double rentalPrice(const posdata::GoodsRow& goods, int level, bool levelPrices);

TouchOutcome touchRentalTile(RentalHost& host, const QString& pgoodno);

} // namespace deruriro::touch::tiles
