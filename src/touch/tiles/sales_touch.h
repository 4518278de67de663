// The touch of the sales tiles `thobjp` (price levels and discounts, weighing, commission rates,
// ticket people) and `thobjpr` (process goods through the host's choice screen, the order's own
// tax rate), on the host's tables or, in server mode, on its database server. Line keys come from
// the header's `imaxno` (and group keys from `bmaxno` at `thobjpr`), raised and stored back at once;
// the tile writes the host's order views and boxes only, and the host saves.
#pragma once
#include "touch/tiles/goods_touch.h"
#include "touch/tiles/tile_hosts.h"

namespace deruriro::touch::tiles {

// `thobjp`. A failed server read shows the connection message once and ends with Failed, leaving
// what the touch wrote before it (a ticket mark the lookup gave up on among them).
TouchOutcome touchSalesTile(SalesHost& host, const QString& pgoodno);

// `thobjpr`. A process goods cancelled on its choice screen ends with Cancelled and the order as it
// was; its choice table is gone on every way out.
TouchOutcome touchProcessTile(SalesHost& host, const QString& pgoodno);

// The line-kind word of an attached line at `thobjp`: "附", or "Attach" in English mode.
QString attachWord(bool english);
// The invoice kind that adds the tax at `thobjp` and `thobjpr`: "三聯", or "Plus_tax" in English mode.
QString taxedInvoiceKind(bool english);

} // namespace deruriro::touch::tiles
