/*
 * Judges a promotion by date, time and weekday, and works out the prices it gives. The functions
 * keep no state: a caller tests the window and the day rule first, then applies a price rule to a
 * line it holds.
 */
#include "touch/buttons/menu_promotions.h"

#include "platform/text/decimal.h"

#include <algorithm>
#include <cmath>

namespace deruriro::touch::buttons {

namespace {

// Zero-padded so that text order equals time order; without it "9:05" would sort after "10:00".
QString clockText(int hour, int minute)
{
    return u"%1:%2"_qs.arg(hour, 2, 10, QChar(u'0')).arg(minute, 2, 10, QChar(u'0'));
}

} // namespace

bool windowHolds(const PromotionWindow& window, const QDateTime& now)
{
    const QDate today = now.date();
    if (!window.enddate.isValid() || today > window.enddate)
        return false;
    if (window.begdate.isValid() && today < window.begdate)
        return false;
    // Seconds are cut off, so an end time of 21:30 still holds at 21:30:59.
    const QString at = now.time().toString(u"HH:mm"_qs);
    return clockText(window.beghour, window.begmin) <= at && at <= clockText(window.endhour, window.endmin);
}

bool dayRuleHolds(std::span<const int> days, const QDate& today, bool holiday)
{
    if (std::all_of(days.begin(), days.end(), [](int d) { return d == 0; }))
        return true;
    const auto weekday = std::size_t(today.dayOfWeek()); // 1 Monday .. 7 Sunday
    bool holds = weekday <= days.size() && days[weekday - 1] == 1;
    // The order matters: with day8 and day9 both 1, the later test wins and the holiday is kept
    // out. An eight-flag row has no day9 and skips this test.
    if (holiday && days.size() >= 9 && days[8] == 1)
        holds = true;
    if (holiday && days.size() >= 8 && days[7] == 1)
        holds = false;
    return holds;
}

bool applyPriceRule(PricedLine& line, double promprice, double promdis, const LineExtras& extras, int priceDecimals)
{
    if (promprice != 0)
        line.saleprice2 = promprice;
    else if (promdis != 0)
        line.saleprice2 = text::roundHalfAway(line.saleprice2 * promdis * 0.01, priceDecimals);
    else
        return false;
    line.saleprice = line.saleprice2 + extras.options + extras.setMeal;
    line.okind = u"促"_qs;
    return true;
}

double addOnPrice(double promprice, double promdis, double listprice, int priceDecimals)
{
    // Without a fixed price, a list price of 200 at 75 gives 150.
    if (promprice > 0)
        return promprice;
    return text::roundHalfAway(listprice * promdis * 0.01, priceDecimals);
}

double maxAddOnQuantity(double tradeqty, double tradeqty2, double counted)
{
    if (counted == 0)
        return 0;
    return std::trunc(tradeqty / counted) * tradeqty2;
}

} // namespace deruriro::touch::buttons
