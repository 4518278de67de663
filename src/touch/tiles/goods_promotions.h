// The promotion rules of the goods tile: which promotion row is current at the clock's date and
// time, and the promotional price of a line against a preset price and the lowest price.
#pragma once
#include "touch/posdata/pos_rows.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace deruriro::touch::tiles {

// A row is current when the date lies in its period (a blank end never current, a blank start no
// first day) and the time, as HH:MM text, lies in its daily window, both ends inclusive (an end
// before the start never current).
bool promotionCurrent(const QDate& begdate, const QDate& enddate, int beghour, int begmin, int endhour, int endmin,
                      const QDateTime& now);

// The first current row, in entry order.
std::optional<posdata::TimedPromotionRow> firstCurrent(const std::vector<posdata::TimedPromotionRow>& rows,
                                                       const QDateTime& now);
std::optional<posdata::QuantityPromotionRow> firstCurrent(const std::vector<posdata::QuantityPromotionRow>& rows,
                                                          const QDateTime& now);

// What a time-limited row does today: apply its price, refuse the goods (a limited sale off its
// days), or nothing. `day8` and `day9` play no part.
enum class TimedVerdict { Apply, Refuse, Nothing };
TimedVerdict timedVerdict(const posdata::TimedPromotionRow& row, const QDate& today);
// A quantity row applies with no weekday set, or on a set weekday.
bool quantityApplies(const posdata::QuantityPromotionRow& row, const QDate& today);

// The line's price after a promotion, and whether it is marked "促".
struct PromotedPrice {
    double price = 0;
    bool promoted = false;
};
// `promprice` where set, else `promdis` percent of the current price; nothing when neither is set.
std::optional<double> promotionalPrice(const posdata::TimedPromotionRow& row, double current, int priceDecimals);
// Without a preset price the promotional price holds; with one the lower price wins and nothing goes
// below the lowest price.
PromotedPrice promote(double current, double promotional, bool preset, double limitprice);
// The lowest price where no promotion runs: a preset price below it is raised to it.
double atLeastLowest(double current, bool preset, double limitprice);

// The add-on offer's maximum, as the picker is told: the whole part of the earning quantity over
// the counted quantity, times the add-on per earning; 0 with nothing counted.
double offerMaximum(double earningQuantity, double counted, double addOnPerEarning);

} // namespace deruriro::touch::tiles
