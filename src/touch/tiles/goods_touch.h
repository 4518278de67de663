// The touch of the goods tile `thobj` on its sales host: the goods resolved and priced at this
// customer's terms, a line added (or raised), its components and promotions, then the order's
// figures, invoice tax, the line shown and the customer's display. It writes only the host's order
// views (line keys from the header's `imaxno`, stored back at once) and the second screen; the host
// saves the order.
#pragma once
#include "touch/tiles/tile_hosts.h"

namespace deruriro::touch::tiles {

enum class TouchEnd {
    Nothing,     // a blank tile
    StopSale,    // in a stop-sale period: no line and no figures
    Failed,      // a read failed: its message shown, the order as it stood
    NoGoods,     // the figures refreshed, no line
    NoWeight,    // the scale read nothing for a new line: the figures refreshed, no line
    Refused,     // a limited sale off its days: the line and its components gone
    Cancelled,   // the host's choice screen was left without a choice: nothing added
    Added,
    Raised,
};

struct TouchOutcome {
    TouchEnd end = TouchEnd::Nothing;
    double pkno = 0; // the touch's line
};

TouchOutcome touchGoodsTile(SalesHost& host, const QString& pgoodno);

} // namespace deruriro::touch::tiles
