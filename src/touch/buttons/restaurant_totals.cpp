/*
 * Sums the order lines under one of three rules: the flavour words win over the second layout's
 * words, and the fixed Chinese words apply when neither is set. The rules differ in how a word is
 * matched, which lines count towards the quantity and when that quantity is rounded. In each of
 * them the tax is worked out from the finished amount, so it has to follow the loop.
 */
#include "touch/buttons/restaurant_totals.h"

#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"

namespace deruriro::touch::buttons {

namespace {

RestaurantTotals byFlavourWords(const TotalsInput& input, const LineKindWords& w)
{
    RestaurantTotals t;
    for (const TotalsLine& line : input.lines) {
        // Rounding per line changes the sum: two lines of 1.5 at 33 are 49.5 each, so with 0
        // decimals they add up to 100, not 99.
        const double lineAmount = text::roundHalfAway(line.tradeqty * line.saleprice, input.amountDecimals);
        const QString kind = text::trimBlanks(line.okind);
        t.amount += lineAmount;
        // The discount total is a part of the amount, not a deduction from it; the line was
        // already added above.
        if (kind == w.discount)
            t.discountTotal += lineAmount;
        else if (text::trimBlanks(line.goodname2) != w.service && !line.goodname2.startsWith(u'-'))
            t.quantity += text::roundHalfAway(line.tradeqty, 0);
    }
    t.quantity = text::roundHalfAway(t.quantity, input.quantityDecimals);
    t.lineCount = int(input.lines.size());
    t.tax = text::trimBlanks(input.invoiceKind) == w.taxedInvoice
                ? text::roundHalfAway(t.amount * input.headerRate * 0.01, input.amountDecimals)
                : input.taxBox;
    t.amountWithTax = t.tax + t.amount;
    return t;
}

bool beginsWith(const QString& field, const QString& word)
{
    // Every text begins with an empty word, so without the first test an unset word would match
    // all lines. With "折" as the word, a kind of "折10" matches.
    return !word.isEmpty() && text::trimBlanks(field).startsWith(text::trimBlanks(word));
}

RestaurantTotals bySecondLayoutWords(const TotalsInput& input, const LineKindWords& w)
{
    RestaurantTotals t;
    for (const TotalsLine& line : input.lines) {
        const double lineAmount = text::roundHalfAway(line.tradeqty * line.saleprice, input.amountDecimals);
        t.amount += lineAmount;
        const bool discount = beginsWith(line.okind, w.discount);
        if (discount)
            t.discountTotal += lineAmount;
        // Quantities are added unrounded: two lines of 0.4 make 0.8 and show as 1 with 0 decimals,
        // where rounding each line first would give 0.
        if (!discount && !beginsWith(line.goodname2, w.service) && !beginsWith(line.okind, w.attach))
            t.quantity += line.tradeqty;
    }
    t.quantity = text::roundHalfAway(t.quantity, input.quantityDecimals);
    t.lineCount = int(input.lines.size());
    t.tax = beginsWith(input.invoiceKind, w.taxedInvoice)
                ? text::roundHalfAway(t.amount * input.headerRate * 0.01, input.amountDecimals)
                : input.taxBox;
    t.amountWithTax = t.tax + t.amount;
    return t;
}

} // namespace

RestaurantTotals restaurantTotals(const TotalsInput& input)
{
    if (input.flavourWords)
        return byFlavourWords(input, *input.flavourWords);
    if (input.secondLayoutWords)
        return bySecondLayoutWords(input, *input.secondLayoutWords);
    RestaurantTotals t;
    for (const TotalsLine& line : input.lines) {
        const double lineAmount = text::roundHalfAway(line.tradeqty * line.saleprice, input.amountDecimals);
        const QString kind = text::trimBlanks(line.okind);
        t.amount += lineAmount;
        if (kind == u"折")
            t.discountTotal += lineAmount;
        // A "刪" line is left out of the quantity here, though its amount has been added above.
        if (kind != u"折" && kind != u"刪" && text::trimBlanks(line.goodname2) != u"服務費"
            && !line.goodname2.startsWith(u'-'))
            t.quantity += text::roundHalfAway(line.tradeqty, 0);
    }
    t.quantity = text::roundHalfAway(t.quantity, 0);
    t.lineCount = int(input.lines.size());
    const double rate = input.headerTaxRate ? input.headerRate : 5;
    // An amount of 1000 at rate 5 gives a tax of 50 and 1050 with tax; for another invoice kind
    // the tax box's figure is added instead.
    t.tax = text::trimBlanks(input.invoiceKind) == u"三聯" ? text::roundHalfAway(t.amount * rate * 0.01, input.amountDecimals)
                                                : input.taxBox;
    t.amountWithTax = t.tax + t.amount;
    return t;
}

} // namespace deruriro::touch::buttons
