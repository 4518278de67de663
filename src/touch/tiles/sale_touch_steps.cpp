/*
 * Derives a customer's price grade and discount factor, and puts the touched goods' picture on the
 * host.
 */
#include "touch/tiles/sale_touch_steps.h"

#include "platform/text/big5_width.h"

#include <QFileInfo>

namespace deruriro::touch::tiles {

CustomerPricing customerPricing(const std::optional<posdata::CustomerRow>& customer, bool dealerPricesOff)
{
    CustomerPricing p;
    if (customer) {
        p.grade = customer->outside;
        // A rate of 85 becomes the factor 0.85, while 0 means no discount rather than a price of
        // nothing.
        p.factor = customer->discrate == 0 ? 1 : customer->discrate * 0.01;
    }
    // Only the grade is cleared; the customer's discount factor still holds.
    if (dealerPricesOff)
        p.grade = 0;
    return p;
}

void showGoodsPhoto(SalesHost& host, const posdata::GoodsRow& g)
{
    if (!host.photoShown())
        return;
    const bool exists = !text::trimBlanks(g.photopath).isEmpty() && QFileInfo::exists(g.photopath);
    host.showPhoto(exists ? g.photopath : u"emplogo.bmp"_qs);
}

} // namespace deruriro::touch::tiles
