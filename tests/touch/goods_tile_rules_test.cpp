// The goods tile's shared rules without a host: the break search, the level price, the promotion
// window and weekdays, and a promotional price against a preset and the lowest price.
#include "touch/tiles/goods_promotions.h"
#include "touch/tiles/sale_pricing.h"

#include <gtest/gtest.h>

namespace deruriro::touch::tiles {
namespace {

// Going up, the first tier whose `maxqty` is not below the quantity gives the price. When the
// quantity passes them all, the search comes back down from the top and takes the first tier it
// has passed.
TEST(GoodsTileRules, BreaksTakeTheFirstTierUpThenTheFirstPassedDown)
{
    posdata::QuantityBreaks b;
    b.listprice = 10;
    b.maxqty[0] = 10, b.mprice[0] = 9;
    b.maxqty[1] = 20, b.mprice[1] = 8;
    // 10 still belongs to the tier ending at 10, so it costs 9; 15 needs the tier up to 20 and
    // costs 8; 25 is beyond both and keeps the 8 of the highest tier, not the list price of 10.
    for (const auto& [q, price] : {std::pair{5.0, 9.0}, {10.0, 9.0}, {15.0, 8.0}, {25.0, 8.0}})
        EXPECT_EQ(breakPrice(b, q), price) << q;
    posdata::QuantityBreaks none;
    none.listprice = 10;
    EXPECT_EQ(breakPrice(none, 5), 10.0) << "no tier: the list price";
    // With the fall-back off the result holds no price at all, which a caller must check before
    // using it.
    EXPECT_FALSE(breakPrice(none, 5, false)) << "a tile without the fall-back";
}

// Grade n is stored at index n − 1, so with these values grade 1 costs 91 and grade 9 costs 99.
// Grade 0 is the list price.
TEST(GoodsTileRules, AGradeWithoutItsColumnPricesAsGradeZero)
{
    posdata::GoodsRow g;
    g.listprice = 100;
    for (int k = 0; k < 9; ++k)
        g.levelPrices[size_t(k)] = 91 + k;
    // The third value is what the list price of 100 is told apart from. Grade 6 of 5 has a stored
    // price of 96, yet it is refused because the count of grades, not the size of the array, sets
    // the limit.
    for (const auto& [grade, grades, price] :
         {std::tuple{0, 9, 100.0}, {1, 9, 91.0}, {9, 9, 99.0}, {10, 9, 100.0}, {-1, 9, 100.0}, {6, 5, 100.0}})
        EXPECT_EQ(levelPrice(g, grade, grades), price) << grade << "/" << grades;
}

// The hours apply to each day of the period: 14:01 on the 15th is outside although the period runs
// on to the 30th. The two blank dates are not alike, as a missing first day leaves the period open
// while a missing last day closes it.
TEST(GoodsTileRules, TheWindowHoldsBothEndsOfItsPeriodAndHours)
{
    const QDate first(2024, 6, 1), last(2024, 6, 30);
    const auto at = [](int day, int h, int m) { return QDateTime(QDate(2024, 6, day), QTime(h, m)); };
    const struct {
        QDate beg, end;
        int bh, bm, eh, em;
        QDateTime now;
        bool current;
    } cases[] = {
        {first, last, 11, 30, 14, 0, at(1, 11, 30), true},
        {first, last, 11, 30, 14, 0, at(30, 14, 0), true},
        {first, last, 11, 30, 14, 0, at(15, 14, 1), false},
        {first, last, 11, 30, 14, 0, at(15, 11, 29), false},
        {first, last, 14, 0, 11, 30, at(15, 12, 0), false},   // an end before the start
        {first, QDate(), 0, 0, 23, 59, at(15, 12, 0), false}, // a blank end
        {QDate(), last, 0, 0, 23, 59, at(15, 12, 0), true},   // a blank start: no first day
        {first, QDate(2024, 6, 14), 0, 0, 23, 59, at(15, 12, 0), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(promotionCurrent(c.beg, c.end, c.bh, c.bm, c.eh, c.em, c.now), c.current)
            << c.now.toString(u"MM-dd HH:mm"_qs).toStdString();
}

// `days[k]` stands for day k + 1 with Monday first, so `days[1]` is Tuesday. Only the first seven
// can restrict a promotion to weekdays.
TEST(GoodsTileRules, WeekdaysAndTheLimitedSaleMark)
{
    const QDate tuesday(2024, 6, 11), wednesday(2024, 6, 12);
    posdata::TimedPromotionRow r;
    EXPECT_EQ(timedVerdict(r, wednesday), TimedVerdict::Apply) << "unrestricted";
    r.days[7] = 1, r.days[8] = 1;
    EXPECT_EQ(timedVerdict(r, wednesday), TimedVerdict::Apply) << "day8 and day9 restrict nothing";
    r = {};
    // `days[9]` changes what happens on an unmarked day: with it the sale is refused, without it
    // the promotion merely gives nothing.
    r.days[1] = 1, r.days[9] = 1;
    EXPECT_EQ(timedVerdict(r, tuesday), TimedVerdict::Apply);
    EXPECT_EQ(timedVerdict(r, wednesday), TimedVerdict::Refuse);
    r.days[9] = 0;
    EXPECT_EQ(timedVerdict(r, wednesday), TimedVerdict::Nothing);

    // A quantity promotion has just two outcomes, and with no weekday marked it applies on any
    // day.
    posdata::QuantityPromotionRow q;
    EXPECT_TRUE(quantityApplies(q, wednesday));
    q.days[1] = 1;
    EXPECT_TRUE(quantityApplies(q, tuesday));
    EXPECT_FALSE(quantityApplies(q, wednesday));
}

// `promdis` is the percentage still to pay, so 80 on 100 gives 80. With neither a price nor a
// percentage there is no promotional price, rather than a price of 0.
TEST(GoodsTileRules, ThePromotionalPriceAgainstAPresetAndTheLowestPrice)
{
    posdata::TimedPromotionRow r;
    r.promdis = 80;
    EXPECT_EQ(promotionalPrice(r, 100, 2), 80.0);
    r.promprice = 75;
    EXPECT_EQ(promotionalPrice(r, 100, 2), 75.0) << "a price beats a percentage";
    EXPECT_FALSE(promotionalPrice(posdata::TimedPromotionRow{}, 100, 2));

    // A preset price stands unless the promotion is lower: 90 against 95 stays 90, against 85
    // becomes 85. The limit is applied last and lifts either one, so 70 with a limit of 80 ends at
    // 80, and a price so lifted does not count as promoted.
    const struct {
        double current, promotional;
        bool preset;
        double limit, price;
        bool promoted;
    } cases[] = {
        {100, 80, false, 0, 80, true}, {90, 95, true, 0, 90, false}, {90, 70, true, 80, 80, false},
        {90, 85, true, 0, 85, true},   {70, 95, true, 80, 80, false},
    };
    for (const auto& c : cases) {
        const PromotedPrice p = promote(c.current, c.promotional, c.preset, c.limit);
        EXPECT_EQ(p.price, c.price) << c.current << " vs " << c.promotional;
        EXPECT_EQ(p.promoted, c.promoted) << c.current << " vs " << c.promotional;
    }
    EXPECT_EQ(offerMaximum(3, 3, 1), 1.0);
    EXPECT_EQ(offerMaximum(3, 4, 2), 0.0) << "the counted quantity above the earning one";
    // A quantity of 0 in the second place gives no offer.
    EXPECT_EQ(offerMaximum(3, 0, 1), 0.0);
}

} // namespace
} // namespace deruriro::touch::tiles
