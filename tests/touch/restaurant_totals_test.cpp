// The restaurant totals: per-line rounding before the sum, the discount lines, the tax by invoice
// kind and rate setting, and which lines the total quantity leaves out.
#include "touch/buttons/restaurant_totals.h"

#include <gtest/gtest.h>

namespace deruriro::touch::buttons {
namespace {

TotalsInput order()
{
    TotalsInput in;
    in.lines = {
        {1, 100.4, u""_qs, u"牛肉麵"_qs},
        {2, 0, u"附"_qs, u"-小菜"_qs},
        {1, -20, u"折 "_qs, u"折讓"_qs},
        {0.4, 50, u""_qs, u"湯"_qs},
        {1, 30, u"刪"_qs, u"紅茶"_qs},
        {1, 10, u""_qs, u"服務費"_qs},
        {1.5, 10, u""_qs, u"白飯"_qs},
    };
    in.amountDecimals = 0;
    in.headerRate = 10;
    in.taxBox = 7;
    return in;
}

TEST(RestaurantTotals, AmountDiscountAndQuantity)
{
    const RestaurantTotals t = restaurantTotals(order());
    EXPECT_EQ(t.amount, 100 + 0 - 20 + 20 + 30 + 10 + 15); // 100.4 and 0.4 × 50 rounded per line
    EXPECT_EQ(t.discountTotal, -20);
    EXPECT_EQ(t.quantity, 1 + 0 + 2); // 0.4 adds nothing, 1.5 counts 2
    EXPECT_EQ(t.lineCount, 7);
}

TEST(RestaurantTotals, TaxByInvoiceKindAndRateSetting)
{
    struct Case {
        const char* what;
        const char16_t* kind;
        bool headerRate;
        double tax;
    } cases[] = {
        {"two-part keeps the box", u"二聯", true, 7},
        {"no invoice keeps the box", u"", false, 7},
        {"three-part at the header's rate", u"三聯", true, 16},
        {"three-part at 5 % whatever the header", u"三聯", false, 8}, // 7.75 rounds up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TotalsInput in = order();
        in.invoiceKind = QString::fromUtf16(c.kind);
        in.headerTaxRate = c.headerRate;
        const RestaurantTotals t = restaurantTotals(in);
        EXPECT_EQ(t.tax, c.tax);
        EXPECT_EQ(t.amountWithTax, t.amount + c.tax);
    }
}

// The flavour buttons' rule: the English words, void lines counted, the quantity's digits.
TEST(RestaurantTotals, TheFlavourButtonsSwitches)
{
    TotalsInput in;
    in.lines = {{1.4, 10, u""_qs, u"Noodles"_qs},   {1, 30, u"刪"_qs, u"Tea"_qs},   {1, -5, u"Discount"_qs, u"Off"_qs},
                {1, 10, u""_qs, u"Service"_qs}, {1, 0, u"Attach"_qs, u"-Side"_qs}, {1, -3, u"折"_qs, u"Old word"_qs}};
    in.headerRate = 10; // whatever 4:235 says
    in.invoiceKind = u"Plus_tax"_qs;
    in.flavourWords = LineKindWords{u"Discount"_qs, u"Service"_qs, u"Attach"_qs, u"Plus_tax"_qs};
    in.quantityDecimals = 2;
    const RestaurantTotals t = restaurantTotals(in);
    EXPECT_EQ(t.amount, 14 + 30 - 5 + 10 + 0 - 3);
    EXPECT_EQ(t.discountTotal, -5);           // "折" is no discount word in English mode
    EXPECT_EQ(t.quantity, 1 + 1 + 1);         // each line whole; the void line and "折" count
    EXPECT_EQ(t.tax, 5);                      // 4.6 at the amount's 0 digits
}

} // namespace
} // namespace deruriro::touch::buttons
