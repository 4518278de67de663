// The touch of the server-mode goods tile `thobjs`: every lookup on the host's database server,
// whatever its `psqlquery` says; only the order itself (`outp_v`, `opitem_v`) is the host's. One new
// line per touch (never raised), priced at the customer's terms, its quantity-break price and its
// components, each line keeping its amount in `gamount`; then the order's figures, the invoice tax
// at a fixed 5 %, the line shown and the customer's display. No scale, promotion, safety stock or
// second screen.
#pragma once
#include "touch/tiles/goods_touch.h"
#include "touch/tiles/tile_hosts.h"

namespace deruriro::touch::tiles {

// A failed server read shows the connection text once ("S 通道無法建立，請重新進入系統。" in the
// invoice-amount loop, else the tiles' usual one) and ends with Failed, leaving what the touch wrote
// before it.
TouchOutcome touchServerGoodsTile(SalesHost& host, const QString& pgoodno);

} // namespace deruriro::touch::tiles
