/*
 * Checks what share of a shift an outside stay takes up: the time from start to end over the
 * shift's hours, rounded to the day decimals and capped at one day. A table of cases drives the
 * form that is handed a shift, with small builders supplying the unusual ones. The later tests
 * cover blank input and the form that looks the shift up in a calendar by employee and date. An
 * empty result is not the same as 0: it means that a time, the employee or the date is blank.
 */
#include "absence/outside_work_fraction.h"
#include "leave_shifts.h"

#include <gtest/gtest.h>

namespace deruriro::absence {
namespace {

using namespace testing;

// Day decimals 2; 2:19 and 2:13 '0' unless a case says otherwise.
constexpr OutsideFractionOptions kPlain{2, false, false};
// A start before the shift's own is moved up to it: 0700 to 1000 counts from 0800, so 2 of 8 hours
// give 0.25, where the plain options give 3/8, rounded to 0.38.
constexpr OutsideFractionOptions kClamped{2, true, false};
// The rest joins the divisor: 2 hours over 8 + 1 give 0.222, rounded to 0.22.
constexpr OutsideFractionOptions kWithRest{2, false, true};
constexpr OutsideFractionOptions kWholeDays{0, false, false};

// With no rest the divisor stays 8 whichever options are used, so 2 hours are 0.25 even under
// kWithRest.
shifts::ShiftRecord noRestShift() { return shift("P", "0800", "1600", "", "", 0, 8, 0, "0600"); }

// The flag switches the clamp off: 0700 to 1000 under kClamped stays 3 hours, 0.38 and not 0.25.
shifts::ShiftRecord flexibleDay()
{
    shifts::ShiftRecord s = sameDayShift();
    s.unchk = 1;
    return s;
}

// Both hours are cleared so that the divisor is 0 with or without the rest; the expected answer is
// 0 days.
shifts::ShiftRecord noHours()
{
    shifts::ShiftRecord s = sameDayShift();
    s.worktime = 0;
    s.eattime = 0;
    return s;
}

TEST(OutsideWorkFraction, OfTheDayShift)
{
    struct Case {
        const char* what;
        const char* start;
        const char* end;
        shifts::ShiftRecord shift;
        OutsideFractionOptions options;
        double days;
    };
    const Case cases[] = {
        {"two morning hours", "0900", "1100", sameDayShift(), kPlain, 0.25},
        {"divided by work and rest", "0900", "1100", sameDayShift(), kWithRest, 0.22},
        {"before the start counts", "0700", "1000", sameDayShift(), kPlain, 0.38},
        {"clamped to the start", "0700", "1000", sameDayShift(), kClamped, 0.25},
        {"inside the noon rest, nothing deducted", "1200", "1300", sameDayShift(), kPlain, 0.13},
        {"the whole shift, capped", "0800", "1700", sameDayShift(), kPlain, 1},
        {"the whole shift over work and rest", "0800", "1700", sameDayShift(), kWithRest, 1},
        {"into the next day", "2200", "0200", sameDayShift(), kPlain, 0.5},
        {"into the next day, the clamp moves nothing", "2200", "0200", sameDayShift(), kClamped, 0.5},
        {"start equal to end", "1000", "1000", sameDayShift(), kPlain, 0},
        {"90 minutes in whole days", "0900", "1030", sameDayShift(), kWholeDays, 0},
        {"4 hours in whole days", "0800", "1200", sameDayShift(), kWholeDays, 1},
        {"no noon rest: never clamped", "0700", "0900", noRestShift(), kClamped, 0.25},
        {"no noon rest: 2:13 has no effect", "0900", "1100", noRestShift(), kWithRest, 0.25},
        {"flexible: never clamped", "0700", "1000", flexibleDay(), kClamped, 0.38},
        {"wholly before the shift, clamped", "0600", "0700", sameDayShift(), kClamped, 0},
        {"wholly after the shift, clamped", "1800", "1900", sameDayShift(), kClamped, 0},
        {"a divisor of 0", "0900", "1100", noHours(), kPlain, 0},
        {"no shift", "0900", "1100", shifts::ShiftRecord{}, kPlain, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A blank worktype marks the case that passes a null shift, which must still give a value,
        // 0.
        const bool noShift = c.shift.worktype.isEmpty();
        const std::optional<double> days = outsideWorkFraction(c.start, c.end, noShift ? nullptr : &c.shift, c.options);
        ASSERT_TRUE(days.has_value());
        EXPECT_DOUBLE_EQ(*days, c.days);
    }
}

TEST(OutsideWorkFraction, ABlankTimeKeepsTheDays)
{
    const shifts::ShiftRecord day = sameDayShift();
    EXPECT_FALSE(outsideWorkFraction("0900", "    ", &day, kPlain));
    EXPECT_FALSE(outsideWorkFraction("", "1100", &day, kPlain));
    EXPECT_FALSE(outsideWorkFraction("", "", nullptr, kPlain));
}

TEST(OutsideWorkFraction, TheScheduledShiftOfTheEmployeeAndDate)
{
    shifts::ScheduleRow row;
    row.salesno = "E1";
    row.worktype = "D0";
    row.datadate = QDate(2024, 3, 4);
    shifts::ScheduleOptions multi;
    const shifts::ShiftCalendar calendar({sameDayShift(), noRestShift()}, {row}, {}, multi);
    // Comparing the optional itself also fails on an empty result. 0.22 shows that D0 was picked,
    // since the shift without a rest would give 0.25.
    EXPECT_EQ(outsideWorkFraction("0900", "1100", "E1", QDate(2024, 3, 4), calendar, kWithRest), 0.22);
    EXPECT_EQ(outsideWorkFraction("0900", "1100", "E1", QDate(2024, 3, 5), calendar, kPlain), 0.0)
        << "no schedule row that day";
    EXPECT_EQ(outsideWorkFraction("0900", "1100", "E2", QDate(2024, 3, 4), calendar, kPlain), 0.0);
    EXPECT_FALSE(outsideWorkFraction("0900", "1100", "  ", QDate(2024, 3, 4), calendar, kPlain)) << "no employee";
    EXPECT_FALSE(outsideWorkFraction("0900", "1100", "E1", QDate(), calendar, kPlain)) << "no date";

    shifts::ScheduleOptions single;
    single.multiShift = false;
    const shifts::ShiftCalendar first({sameDayShift()}, {row}, {}, single);
    // The row is dated 4 March and the question is about 1 May, yet D0 is still found.
    EXPECT_EQ(outsideWorkFraction("0900", "1100", "E1", QDate(2024, 5, 1), first, kWithRest), 0.22)
        << "single shift: the employee's first row whatever its date";
}

} // namespace
} // namespace deruriro::absence
