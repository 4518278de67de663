// The promotion kinds' shared rules on fixed moments: the window's inclusive bounds and its text
// comparison of times, the day flags with holidays in and out, and the compounding price rule.
#include "touch/buttons/menu_promotions.h"

#include <gtest/gtest.h>

#include <array>

namespace deruriro::touch::buttons {
namespace {

QDateTime at(int y, int m, int d, int h, int min) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

TEST(MenuPromotions, WindowHoldsInclusiveAndComparesTimesAsText)
{
    // The hours bound each day of the date range separately: 10:59 on 10 March fails although the
    // date lies well inside March.
    const PromotionWindow lunch{QDate(2026, 3, 1), QDate(2026, 3, 31), 11, 0, 14, 30};
    // An end time below the begin time leaves no moment that passes both bounds: 23:00 is past
    // 02:00 and 01:00 is before 22:00, so a window cannot run over midnight.
    const PromotionWindow overnight{QDate(2026, 3, 1), QDate(2026, 3, 31), 22, 0, 2, 0};
    // A null date counts as earlier than any real one: as the end it has already passed on 10
    // March, as the begin it shuts nothing out, so noBegin holds even on 10 January.
    const PromotionWindow noEnd{QDate(2026, 3, 1), QDate(), 0, 0, 23, 59};
    const PromotionWindow noBegin{QDate(), QDate(2026, 3, 31), 0, 0, 23, 59};
    struct Case {
        const char* what;
        PromotionWindow window;
        QDateTime now;
        bool holds;
    } cases[] = {
        {"first day, begin minute", lunch, at(2026, 3, 1, 11, 0), true},
        {"last day, end minute", lunch, at(2026, 3, 31, 14, 30), true},
        {"a minute after the end", lunch, at(2026, 3, 31, 14, 31), false},
        {"a minute before the begin", lunch, at(2026, 3, 10, 10, 59), false},
        {"the day after the end date", lunch, at(2026, 4, 1, 12, 0), false},
        {"the day before the begin date", lunch, at(2026, 2, 28, 12, 0), false},
        {"22:00-02:00 at 23:00", overnight, at(2026, 3, 10, 23, 0), false},
        {"22:00-02:00 at 01:00", overnight, at(2026, 3, 10, 1, 0), false},
        {"a blank end date", noEnd, at(2026, 3, 10, 12, 0), false},
        {"a blank begin date", noBegin, at(2026, 1, 10, 12, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(windowHolds(c.window, c.now), c.holds);
    }
}

TEST(MenuPromotions, DayRuleWithHolidays)
{
    const QDate monday(2026, 3, 2), tuesday(2026, 3, 3);
    using Ten = std::array<int, 10>;
    using Eight = std::array<int, 8>;
    // Index 0 is day1, Monday, so day8 is index 7 and day10 index 9; elements not listed are zero.
    const Ten mondayOnly{1};
    const Ten mondayHolidaysIn{1, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    const Ten holidaysInAndOut{0, 0, 0, 0, 0, 0, 0, 1, 1, 0};
    // A single set flag ends the every-day default, even one that names no weekday: on a plain
    // Monday nothing then lets the day in.
    const Ten onlyDay8{0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    const Ten onlyDay10{0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const Eight mondayNotHolidays{1, 0, 0, 0, 0, 0, 0, 1};
    const Ten none{};
    struct Case {
        const char* what;
        // The span only refers to the arrays above, so they must outlive the table; it also takes
        // eight or ten flags through one call.
        std::span<const int> days;
        QDate today;
        bool holiday, holds;
    } cases[] = {
        {"no flags: every day", none, tuesday, true, true},
        {"today's weekday", mondayOnly, monday, false, true},
        {"another weekday", mondayOnly, tuesday, false, false},
        {"day9 lets a holiday in", mondayHolidaysIn, tuesday, true, true},
        {"day9 on a plain day off", mondayHolidaysIn, tuesday, false, false},
        {"day8 wins over day9", holidaysInAndOut, tuesday, true, false},
        {"only day8 never holds", onlyDay8, monday, false, false},
        {"only day8 on a holiday", onlyDay8, monday, true, false},
        {"only day10 never holds", onlyDay10, monday, false, false},
        {"day8 keeps a holiday Monday out", mondayNotHolidays, monday, true, false},
        {"day8 on a plain Monday", mondayNotHolidays, monday, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dayRuleHolds(c.days, c.today, c.holiday), c.holds);
    }
    // The answer comes from the flags alone, without a date: day10 opens no day itself, it makes
    // an off day refuse the item.
    EXPECT_TRUE(refusesOffDay(onlyDay10));
    EXPECT_FALSE(refusesOffDay(holidaysInAndOut));
    // day9 exists only in the ten-flag table: eight flags never let a holiday in.
    EXPECT_FALSE(dayRuleHolds(Eight{1, 0, 0, 0, 0, 0, 0, 0}, tuesday, true));
}

TEST(MenuPromotions, PriceRuleCompoundsAndAddsExtrasAfter)
{
    const LineExtras extras{10, 0};
    PricedLine line{100, 90, u""_qs}; // 90: a customer discount of 90 %
    // A fixed price of 0 means none is set, so the 80 is taken as the percentage still to pay.
    EXPECT_TRUE(applyPriceRule(line, 0, 80, extras, 0));
    EXPECT_EQ(line.saleprice2, 80);
    EXPECT_EQ(line.saleprice, 90); // the customer's discount is gone, the extra added undiscounted
    // The second rule starts from saleprice2, which holds no extras: 80 at 90 % is 72, and 10 more
    // makes 82. Starting from saleprice would give 81 and then 91, with the extra counted twice.
    EXPECT_TRUE(applyPriceRule(line, 0, 90, extras, 0));
    EXPECT_EQ(line.saleprice2, 72);
    EXPECT_EQ(line.saleprice, 82);
    EXPECT_EQ(line.okind, u"促"_qs);

    PricedLine fixed{100, 100, u""_qs};
    EXPECT_TRUE(applyPriceRule(fixed, 55, 80, {}, 0));
    EXPECT_EQ(fixed.saleprice2, 55); // a fixed price beats a percentage

    // With neither a fixed price nor a percentage the line stays as it was: the 95 is kept and
    // even the extra of 10 is not added.
    PricedLine untouched{100, 95, u""_qs};
    EXPECT_FALSE(applyPriceRule(untouched, 0, 0, extras, 0));
    EXPECT_EQ(untouched.saleprice, 95);
    EXPECT_TRUE(untouched.okind.isEmpty());

    PricedLine half{33.5, 33.5, u""_qs};
    applyPriceRule(half, 0, 50, {}, 0);
    EXPECT_EQ(half.saleprice2, 17); // 16.75 rounds to the price digits
}

TEST(MenuPromotions, AddOnPriceAndLimit)
{
    // The fixed 30 wins over 80 % of 50, which would be 40.
    EXPECT_EQ(addOnPrice(30, 50, 80, 0), 30);
    EXPECT_EQ(addOnPrice(0, 50, 85, 0), 43); // 42.5 halves away from zero
    EXPECT_EQ(maxAddOnQuantity(2, 1, 0), 0);
    EXPECT_EQ(maxAddOnQuantity(2, 3, 2), 3);
    EXPECT_EQ(maxAddOnQuantity(2, 3, 3), 0); // the quotient as it has always been taken
}

} // namespace
} // namespace deruriro::touch::buttons
