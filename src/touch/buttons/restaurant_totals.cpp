#include "touch/buttons/restaurant_totals.h"

#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"

namespace deruriro::touch::buttons {

RestaurantTotals restaurantTotals(const TotalsInput& input)
{
    RestaurantTotals t;
    for (const TotalsLine& line : input.lines) {
        const double lineAmount = text::roundHalfAway(line.tradeqty * line.saleprice, input.amountDecimals);
        const QString kind = text::trimBlanks(line.okind);
        t.amount += lineAmount;
        if (kind == input.words.discount)
            t.discountTotal += lineAmount;
        if (kind != input.words.discount && (input.voidLinesCounted || kind != u"刪")
            && text::trimBlanks(line.goodname2) != input.words.service && !line.goodname2.startsWith(u'-'))
            t.quantity += text::roundHalfAway(line.tradeqty, 0);
    }
    t.quantity = text::roundHalfAway(t.quantity, input.quantityDecimals);
    t.lineCount = int(input.lines.size());
    const double rate = input.headerTaxRate ? input.headerRate : 5;
    t.tax = text::trimBlanks(input.invoiceKind) == input.taxedKind ? text::roundHalfAway(t.amount * rate * 0.01, input.amountDecimals)
                                                : input.taxBox;
    t.amountWithTax = t.tax + t.amount;
    return t;
}

} // namespace deruriro::touch::buttons
