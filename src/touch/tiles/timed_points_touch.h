// The touches of the timed-goods tile `thobjmt` (on the host's tables, or on its database server in
// server mode) and the points tile `thobjmp` (the host's tables only): a stopped goods is refused;
// otherwise one new line per touch at the list price, carrying the goods' unit time or its signed
// points; then the order's count, total time or points, amount and the tax of a triplicate invoice
// at the header's rate, the line shown and the customer's display. No customer, price level or
// invoice amount is read or written; the messages are Chinese in both languages.
#pragma once
#include "touch/posdata/pos_rows.h"
#include "touch/tiles/goods_touch.h"
#include "touch/tiles/tile_hosts.h"

namespace deruriro::touch::tiles {

// `thobjmt`. In server mode a failed read shows the connection message once and ends with Failed,
// leaving what the touch wrote before it.
TouchOutcome touchTimedTile(SalesHost& host, const QString& pgoodno);

// `thobjmp`.
TouchOutcome touchPointsTile(SalesHost& host, const QString& pgoodno);

// The points a line carries per unit, by the goods' `pointtype`: 1 none, 2 `pointqty`, 3 minus
// `pointqty`, any other `pointqty` as stored.
double linePoints(const posdata::GoodsRow& goods);

// The total time in minutes as the host's hours box shows it: "(" + the hours with 2 decimals + ")".
QString hoursText(double minutes);

} // namespace deruriro::touch::tiles
