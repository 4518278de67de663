// The touch of a menu item button (`gmenubtn`): one unit of the item ordered into the host's open
// order, its size, options and set meal taken on the choice screens, priced against the customer's
// discount and the restaurant's promotions, and the host's totals refreshed. Nothing is saved: the
// host commits or reverts its order views. A failed server read ends the touch with its message and
// keeps what was written before it (the counters, then the main line); set-meal lines are only
// joined at the end, so they are dropped with the totals left as they were.
#pragma once
#include "core/clock.h"
#include "touch/buttons/button_hosts.h"

#include <functional>

namespace deruriro::touch::buttons {

struct MenuOrderSettings {
    bool standardCost = false;     // 1:328 "0": the goods' standard cost `scost`, else `cost`
    bool keepNotDiscountable = false; // 3:381 "1"
    bool customerDiscount = false; // 8:317 "1"
    bool headerTaxRate = false;    // 4:235 "!"
    bool timedSale = false, timedPromotion = false, amountPromotion = false; // 8:362, 8:363, 8:365
    bool quantityPromotion = false, combinationPromotion = false;             // 8:364, 8:366
};
MenuOrderSettings menuOrderSettings(const core::Settings& s);

// The moment and the holiday calendar the promotions are judged by: in server mode the server's
// holidays are read instead, and a failed read there is a failed server read.
struct MenuOrderContext {
    const core::Clock& clock;
    std::function<db::Result<bool>(const QDate&)> isHoliday;
};

enum class MenuTouch {
    Nothing,   // an empty name
    Stopped,   // "S 此商品已停售"
    Cancelled, // the choice screens left nothing chosen
    Refused,   // a time-limited sale or promotion refused the item
    Ordered,
    Failed,    // a server read failed, its message shown
};

// The price text `gprice` shows: nothing for 0, else the currency, "$" and the price.
QString menuButtonPriceText(const GoodsButton& button, const core::Settings& s, int priceDecimals);

MenuTouch touchMenuItem(RestaurantHost& host, const GoodsButton& button, const MenuOrderContext& context);

} // namespace deruriro::touch::buttons
