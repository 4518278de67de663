/*
 * Judges whether a promotion is in force and what it does to a price, from its arguments alone.
 * firstCurrent picks a row by date and time of day only; the weekday flags are left to
 * timedVerdict and quantityApplies, so a picked row may still not apply. promotionalPrice gives
 * the offered price, and promote weighs that against the current and lowest prices.
 */
#include "touch/tiles/goods_promotions.h"

#include "platform/text/decimal.h"

#include <cmath>

namespace deruriro::touch::tiles {
namespace {

// The zero padding makes text order equal time order: "09:05" sorts before "10:00", while "9:05"
// would not.
QString hourMinute(int hour, int minute)
{
    return u"%1:%2"_qs.arg(hour, 2, 10, QChar(u'0')).arg(minute, 2, 10, QChar(u'0'));
}

// The first current row wins, so the order of `rows` decides between overlapping promotions.
template <class Row>
std::optional<Row> firstOf(const std::vector<Row>& rows, const QDateTime& now)
{
    for (const Row& r : rows)
        if (promotionCurrent(r.begdate, r.enddate, r.beghour, r.begmin, r.endhour, r.endmin, now))
            return r;
    return std::nullopt;
}

} // namespace

bool promotionCurrent(const QDate& begdate, const QDate& enddate, int beghour, int begmin, int endhour, int endmin,
                      const QDateTime& now)
{
    const QDate today = now.date();
    // A row without a valid end date is never current; one without a start date has no lower
    // bound.
    if (!enddate.isValid() || today > enddate || (begdate.isValid() && today < begdate))
        return false;
    const QString time = now.time().toString(u"HH:mm"_qs);
    const QString start = hourMinute(beghour, begmin), end = hourMinute(endhour, endmin);
    // Both ends count, so an end of 18:30 lasts through 18:30:59. A start later than the end, such
    // as 22:00 to 02:00, is never current.
    return start <= end && start <= time && time <= end;
}

std::optional<posdata::TimedPromotionRow> firstCurrent(const std::vector<posdata::TimedPromotionRow>& rows,
                                                       const QDateTime& now)
{
    return firstOf(rows, now);
}

std::optional<posdata::QuantityPromotionRow> firstCurrent(const std::vector<posdata::QuantityPromotionRow>& rows,
                                                          const QDateTime& now)
{
    return firstOf(rows, now);
}

TimedVerdict timedVerdict(const posdata::TimedPromotionRow& row, const QDate& today)
{
    bool restricted = row.days[9] != 0;
    for (int d = 0; d < 7; ++d)
        restricted = restricted || row.days[size_t(d)] != 0;
    // Qt numbers Monday 1, so it reads days[0]. Any nonzero flag restricts the row, but only
    // exactly 1 admits the day.
    if (!restricted || row.days[size_t(today.dayOfWeek() - 1)] == 1)
        return TimedVerdict::Apply;
    return row.days[9] == 1 ? TimedVerdict::Refuse : TimedVerdict::Nothing;
}

bool quantityApplies(const posdata::QuantityPromotionRow& row, const QDate& today)
{
    bool restricted = false;
    for (int d = 0; d < 7; ++d)
        restricted = restricted || row.days[size_t(d)] != 0;
    return !restricted || row.days[size_t(today.dayOfWeek() - 1)] == 1;
}

std::optional<double> promotionalPrice(const posdata::TimedPromotionRow& row, double current, int priceDecimals)
{
    // A fixed price takes precedence. Otherwise promdis is the percentage still paid: 80 on a
    // price of 50 gives 40.
    if (row.promprice != 0)
        return row.promprice;
    if (row.promdis != 0)
        return text::roundHalfAway(current * row.promdis * 0.01, priceDecimals);
    return std::nullopt;
}

PromotedPrice promote(double current, double promotional, bool preset, double limitprice)
{
    if (!preset)
        return {promotional, true};
    // With current 100 and promotional 80, a limit of 70 gives 80 and true, while a limit of 90
    // gives 90 and false.
    if (current > promotional)
        return promotional < limitprice ? PromotedPrice{limitprice, false} : PromotedPrice{promotional, true};
    return {current < limitprice ? limitprice : current, false};
}

double atLeastLowest(double current, bool preset, double limitprice)
{
    return preset && current < limitprice ? limitprice : current;
}

double offerMaximum(double earningQuantity, double counted, double addOnPerEarning)
{
    if (counted == 0)
        return 0;
    // Only whole multiples earn: 7 bought at 3 counted gives 2 times the add-on.
    return std::floor(earningQuantity / counted) * addOnPerEarning;
}

} // namespace deruriro::touch::tiles
