// The touch of a second-layout menu item (`tgmenubtn`): the item ordered into the host's open order
// with the quantity asked or 1, its flavours (local mode), its weight (local mode), the member price
// (server mode) and its dated promotion, with one attached line per fixed set-meal component; then
// the line keys, the totals, the customer display and the second screen, and the grid's next row.
// Every read comes before the order is touched, so a failed read leaves the order and its counters
// as they were. The components are held in memory: nothing is left behind on any way out.
#pragma once
#include "core/clock.h"
#include "touch/buttons/second_layout_host.h"

namespace deruriro::touch::buttons {

// The price text `gprice` shows: nothing for 0, else "NT" (nothing when 0:95 is "!"), "$" and the
// price with the price digits.
QString secondItemPriceText(const SecondGoodsButton& button, const core::Settings& s, int priceDecimals);

enum class SecondItemTouch {
    Nothing,       // an empty name
    Cancelled,     // the quantity dialog was cancelled
    Ordered,
    WeighingFailed, // "S 讀取重量為0,請重試!": no line added, the counters raised
    Failed,        // a server read failed, its message shown
};

SecondItemTouch touchSecondLayoutItem(SecondLayoutHost& host, const SecondGoodsButton& button, const core::Clock& clock);

} // namespace deruriro::touch::buttons
