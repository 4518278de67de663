/*
 * Checks the attended share of a day that attendedFraction works out from an in time, an out time
 * and a shift. One table covers fixed, crossing, evening and flexible shifts and compares both the
 * days and the late need. A second test sends some of the same rows through the leave rule, whose
 * answers must stay different. The last separates a blank time, which is a valid zero, from a
 * shift whose hours cannot serve as a divisor.
 */
#include "absence/shift_day_fraction.h"
#include "payroll_transfer/attended_fraction.h"
#include "settlement_shifts.h"

#include <gtest/gtest.h>

namespace deruriro::payroll_transfer {
namespace {

using namespace testing;

// The first number is the day decimals and the second the hour decimals, so 7.5 of 8 hours,
// 0.9375, is expected as 0.94.
constexpr absence::FractionOptions kTwoAndTwo{2, 2, false};

// Both hours can be set because a fixed shift divides by worktime alone, while on a flexible shift
// eattime counts towards the divisor too.
shifts::ShiftRecord withHours(shifts::ShiftRecord s, double worktime, double eattime)
{
    s.worktime = worktime;
    s.eattime = eattime;
    return s;
}

shifts::ShiftRecord owing(shifts::ShiftRecord s, double unhour)
{
    s.unhour = unhour;
    return s;
}

TEST(AttendedFraction, TheDaysOfTheInAndOutTimes)
{
    // Some rows worked out: 1800 to 2000 on the crossing shift wraps round the clock, 24 - 2 = 22
    // hours over 8, which gives 2.75. The flexible day has nine hours, so one hour owed is 0.11
    // and 0.89 is left. At no day decimals 0.5 becomes 1 and 2.75 becomes 3.
    const struct {
        const char* what;
        const char* in;
        const char* out;
        shifts::ShiftRecord shift;
        double days;
        // A row that stops early takes these defaults; one that needs a later member must spell
        // out those before it.
        double lateNeed = 0;
        bool referenceFromDay = false;
        absence::FractionOptions options = kTwoAndTwo;
    } cases[] = {
        {"the whole shift", "0800", "1700", dayShift(), 1},
        {"late by half an hour", "0830", "1700", dayShift(), 0.94},
        {"from the end of the rest", "1230", "1700", dayShift(), 0.5},
        {"up to the start of the rest", "0800", "1230", dayShift(), 0.5},
        {"bounded by the shift", "0750", "1800", dayShift(), 1},
        {"out at the end of a shift without rest", "0800", "1600", noRestShift(0), 1},
        {"in before the cut-off of a same-day shift without rest", "0400", "1600", noRestShift(0), 0},
        {"in before the cut-off of a crossing shift without rest", "0400", "1600", noRestShift(1), 1},
        {"in at the start of a crossing shift without rest", "0800", "1500", noRestShift(1), 0.88},
        {"in before the start of a crossing shift without rest", "0700", "1500", noRestShift(1), 0.88},
        {"the day's own times", "0800", "1800", dayShift(), 1.13, 0, true},
        {"flexible on time", "0900", "1800", flexibleShift(), 1},
        {"flexible after the latest start", "1000", "1900", flexibleShift(), 0.89, 0.11},
        {"flexible, a long day is capped", "0800", "2000", flexibleShift(), 1},
        {"flexible, more owed than the day", "1000", "1900", owing(flexibleShift(), 10), 0, 1},
        // Where the leave rule differs.
        {"in after the end and the cut-off", "1800", "2000", dayShift("A", 1), 2.75},
        {"in before the cut-off, out after the end", "0400", "1700", dayShift("A", 1), 1.5},
        {"in before the cut-off, out before the end", "0400", "1600", dayShift("A", 1), 0},
        {"past midnight, measured to the end", "1700", "0000", eveningShift(), 0.88},
        // Out before the start counts nothing, on either day model.
        {"out before the start of a same-day shift", "0600", "0700", dayShift(), 0},
        {"out before the start of a crossing shift", "0600", "0700", dayShift("A", 1), 0},
        // Day decimals 0: whole days.
        {"whole, late", "0830", "1700", dayShift(), 1, 0, false, {0, 2, false}},
        {"whole, half a day", "1230", "1700", dayShift(), 1, 0, false, {0, 2, false}},
        {"whole, a wrapped day", "1800", "2000", dayShift("A", 1), 3, 0, false, {0, 2, false}},
        {"whole, flexible late", "1000", "1900", flexibleShift(), 1, 0, false, {0, 2, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto f = attendedFraction(c.in, c.out, c.shift, c.referenceFromDay, c.options);
        // An empty result ends the whole test here, because the next lines read through it.
        ASSERT_TRUE(f);
        EXPECT_DOUBLE_EQ(f->days, c.days);
        EXPECT_DOUBLE_EQ(f->lateNeed, c.lateNeed);
    }
}

TEST(AttendedFraction, TheLeaveRuleKeepsItsOwnRows)
{
    // The rows the attended fraction changes, through the leave rule: capped, measured to the out
    // time, and with the cut-off table on the crossing shift.
    const auto& leave = absence::ShiftDayFraction::leave();
    const shifts::ShiftRecord crossing = dayShift("A", 1);
    const shifts::ShiftRecord evening = eveningShift();
    const shifts::ShiftRecord noRestSameDay = noRestShift(0);
    const shifts::ShiftRecord noRestCrossing = noRestShift(1);
    // For these four rows attendedFraction gives 2.75, 0.88, 0 and 1, so merging the two rules
    // would break one test or the other.
    EXPECT_EQ(leave.compute("1800", "2000", &crossing, kTwoAndTwo)->days, 0);
    EXPECT_EQ(leave.compute("1700", "0000", &evening, kTwoAndTwo)->days, 0.75);
    EXPECT_EQ(leave.compute("0400", "1600", &noRestSameDay, kTwoAndTwo)->days, 1);
    EXPECT_EQ(leave.compute("0400", "1600", &noRestCrossing, kTwoAndTwo)->days, 0);
}

TEST(AttendedFraction, ABlankTimeCountsNothingAndAShiftWithoutHoursCannotBeDivided)
{
    // Equality with a default AttendedFraction also requires a result to be present, so an empty
    // optional would fail here. Four spaces are as blank as no text.
    EXPECT_EQ(attendedFraction("", "1700", dayShift(), false, kTwoAndTwo), (AttendedFraction{}));
    EXPECT_EQ(attendedFraction("0800", "    ", dayShift(), false, kTwoAndTwo), (AttendedFraction{}));
    EXPECT_FALSE(attendedFraction("0800", "1700", withHours(dayShift(), 0, 1), false, kTwoAndTwo));
    EXPECT_FALSE(attendedFraction("0900", "1800", withHours(flexibleShift(), 0, 0), false, kTwoAndTwo));
    // A flexible day of rest hours alone still divides.
    EXPECT_TRUE(attendedFraction("0900", "1800", withHours(flexibleShift(), 0, 1), false, kTwoAndTwo));
}

} // namespace
} // namespace deruriro::payroll_transfer
