#include "absence/shift_day_fraction.h"
#include "leave_shifts.h"

#include <gtest/gtest.h>

#include <set>

namespace deruriro::absence {
namespace {

using namespace testing;

constexpr FractionOptions kTwoAndTwo{2, 2, false};
constexpr FractionOptions kRestTakenOut{2, 2, true};

struct Case {
    const char* start;
    const char* end;
    double days;
    const char* row;
    shifts::ShiftRecord shift;
    FractionOptions options = kTwoAndTwo;
};

// Runs the cases and gives back the rows they reached.
std::set<QString> check(const std::vector<Case>& cases)
{
    std::set<QString> reached;
    for (const Case& c : cases) {
        SCOPED_TRACE(u"%1 %2-%3"_qs.arg(c.shift.worktype, c.start, c.end).toStdString());
        const auto f = ShiftDayFraction::leave().compute(c.start, c.end, &c.shift, c.options);
        EXPECT_TRUE(f.has_value());
        if (!f)
            continue;
        EXPECT_DOUBLE_EQ(f->days, c.days);
        EXPECT_EQ(f->row, c.row);
        reached.insert(f->row);
    }
    return reached;
}

const std::vector<Case>& workedExamples()
{
    static const std::vector<Case> cases = {
        // Cut-off 06:00 of the next day.
        {"0800", "1700", 1, "A3a", dayShift()},
        {"0900", "1100", 0.25, "A4e", dayShift()},
        {"1300", "1700", 0.5, "A5c", dayShift()},
        {"1230", "1700", 0.5, "A5c", dayShift()}, // counted from the end of the rest
        {"0800", "1230", 0.5, "A3d", dayShift()}, // counted up to the start of the rest
        {"0900", "1300", 0.38, "A4d", dayShift()}, // 3 of 8 hours, 0.375 half away from zero
        {"1200", "1300", 0, "A5d", dayShift()},
        {"0700", "1000", 0.25, "A3e", dayShift()}, // counted from the start of work
        {"0300", "0400", 0, "A2", dayShift()},     // before the cut-off
        {"1800", "2000", 0, "A1", dayShift()},     // after the end of work
        {"1000", "1000", 0, "C3e", dayShift()},    // a start equal to the end
        // The same on one day.
        {"0800", "1700", 1, "B2a", sameDayShift()},
        {"0900", "1300", 0.38, "B3d", sameDayShift()},
        // No noon rest, 4 hours.
        {"0800", "1200", 1, "E2b", morningShift(0)},
        {"0900", "1100", 0.5, "E3b", morningShift(0)},
        {"0700", "1000", 0.5, "E2b", morningShift(0)},
        {"0800", "1200", 1, "D3a", morningShift(1)},
        {"0900", "1100", 0.5, "D4c", morningShift(1)},
        {"0300", "0400", 0, "D2", morningShift(1)},
        // Night.
        {"2200", "0600", 1, "F3a", nightShift()},
        {"2300", "0200", 0.38, "F3b", nightShift()},
        // Flexible, day of worktime + eattime (2:11 '0').
        {"0900", "1800", 1, "flex1", flexibleShift()},
        {"1030", "1500", 0.5, "flex2", flexibleShift()},  // late, 4.5 of 9 hours
        {"1030", "2030", 0.78, "flex2", flexibleShift()}, // late, limited to 9 - 2 hours
        {"1000", "1900", 1, "flex1", flexibleShift()},    // a start at the latest start is on time
        // Flexible, day of worktime with the rest taken out (2:11 '1').
        {"0900", "1800", 1, "flex3", flexibleShift(), kRestTakenOut},
        {"1030", "1500", 0.44, "flex5", flexibleShift(), kRestTakenOut}, // late, spans the rest
        {"1230", "1700", 0.5, "flex6", flexibleShift(), kRestTakenOut},  // late inside the rest: from 13:00
        {"0930", "1230", 0.38, "flex4", flexibleShift(), kRestTakenOut}, // on time, does not span it
        // Day decimals 0.
        {"0900", "1300", 0, "A4d", dayShift(), {0, 2, false}},
        {"0800", "1230", 1, "A3d", dayShift(), {0, 2, false}},
    };
    return cases;
}

TEST(ShiftDayFraction, WorkedExamples)
{
    check(workedExamples());
}

// Shifts some rows need: a cut-off after the start of work, a cut-off before the end of a night
// shift with its rest after it, a rest without its end.
shifts::ShiftRecord lateCutoffShift() { return shift("DL", "0800", "1700", "1200", "1300", 1, 8, 1, "2000"); }
shifts::ShiftRecord lateCutoffMorning() { return shift("ML", "0800", "1200", "", "", 0, 4, 1, "2000"); }
shifts::ShiftRecord earlyCutoffNight() { return shift("NC", "2200", "0600", "0200", "0300", 1, 8, 1, "0100"); }
shifts::ShiftRecord openRestShift() { return shift("DO", "0800", "1700", "1200", "", 1, 8, 1, "0600"); }

// A case for every row the worked examples miss. Rows A3b, C2e, C3d, C4c, C6a, D3b, F2c and F4a
// cannot be reached: their end condition contradicts their start condition together with the
// table's own (s < e for A and D; s >= e for C and F).
const std::vector<Case>& derivedCases()
{
    static const std::vector<Case> cases = {
        {"0700", "1400", 0.63, "A3c", dayShift()},
        {"0900", "1800", 0.88, "A4a", dayShift()},
        {"0900", "1000", 0.88, "A4b", lateCutoffShift()}, // an end before the cut-off reaches the end of work
        {"0900", "1500", 0.63, "A4c", dayShift()},
        {"1230", "1800", 0.5, "A5a", dayShift()},
        {"1230", "1245", 0.5, "A5b", lateCutoffShift()},
        {"1400", "1700", 0.38, "A6a", dayShift()},
        {"1400", "1500", 0.38, "A6b", lateCutoffShift()},
        {"1400", "1600", 0.25, "A6c", dayShift()},
        {"1300", "2400", 0.5, "A5a", dayShift()}, // "2400" orders after every time
        {"0600", "0700", 0, "A", dayShift()},     // a start at the cut-off: no start group holds

        {"1730", "1800", 0, "B1", sameDayShift()},
        {"0700", "1500", 0.75, "B2b", sameDayShift()},
        {"0700", "1100", 0.38, "B2c", sameDayShift()},
        {"0700", "1230", 0.5, "B2d", sameDayShift()},
        {"0900", "1700", 0.88, "B3a", sameDayShift()},
        {"0900", "1500", 0.63, "B3b", sameDayShift()},
        {"0900", "1100", 0.25, "B3c", sameDayShift()},
        {"1230", "1700", 0.5, "B4a", sameDayShift()},
        {"1230", "1500", 0.25, "B4b", sameDayShift()},
        {"1200", "1300", 0, "B4c", sameDayShift()},
        {"1400", "1800", 0.38, "B5a", sameDayShift()},
        {"1400", "1600", 0.25, "B5b", sameDayShift()},
        {"1700", "1800", 0, "B", sameDayShift()},

        {"0200", "0100", 0, "C1", eveningShift()},
        {"1500", "0200", 1, "C2a", eveningShift()},
        {"1500", "0000", 0.88, "C2b", eveningShift()},
        {"1930", "0800", 1, "C2c", nightRestShift()}, // 11 hours less the rest, capped
        {"2100", "0230", 0.5, "C2d", earlyCutoffNight()},
        {"1700", "0200", 0.88, "C3a", eveningShift()},
        {"1700", "0000", 0.75, "C3b", eveningShift()},
        {"1100", "1000", 1, "C3c", openRestShift()},
        {"2030", "0200", 0.5, "C4a", eveningShift()},
        {"2030", "0000", 0.38, "C4b", eveningShift()},
        {"1230", "1215", 0, "C4d", dayShift()},
        {"2200", "0200", 0.38, "C5a", eveningShift()},
        {"2200", "0000", 0.25, "C5b", eveningShift()},
        {"1400", "1400", 0, "C5c", dayShift()},
        {"0030", "0030", 0, "C6b", eveningShift()},
        {"1300", "0000", 1, "C4b", dayShift()}, // midnight written "0000" passes into Table C
        {"0630", "0600", 0, "C2", dayShift()},  // no end row of the start group holds

        {"1230", "1300", 0, "D1", morningShift(1)},
        {"0700", "1000", 0.5, "D3c", morningShift(1)},
        {"0900", "1300", 0.75, "D4a", morningShift(1)},
        {"0900", "1000", 0.75, "D4b", lateCutoffMorning()},
        {"0200", "0500", 0, "D2", nightShift()}, // a night interval that does not pass midnight
        {"0600", "0700", 0, "D", morningShift(1)},

        {"1230", "1300", 0, "E1", morningShift(0)},
        {"0700", "1300", 1, "E2a", morningShift(0)},
        {"0900", "1300", 0.75, "E3a", morningShift(0)},

        {"1300", "1000", 0, "F1", lateCutoffMorning()},
        {"2100", "0700", 1, "F2a", nightShift()},
        {"2100", "0300", 0.63, "F2b", nightShift()},
        {"2300", "2300", 0, "F3c", nightShift()},
        {"0300", "0300", 0, "F4b", nightShift()},

        {"1030", "1200", 0.19, "flex7", flexibleShift(), kRestTakenOut}, // late, before the rest
        {"1400", "1700", 0.38, "flex7", flexibleShift(), kRestTakenOut}, // late, after it
    };
    return cases;
}

TEST(ShiftDayFraction, EveryReachableRow)
{
    std::set<QString> reached = check(workedExamples());
    reached.merge(check(derivedCases()));
    const std::set<QString> unreachable = {"A3b", "C2e", "C3d", "C4c", "C6a", "D3b", "F2c", "F4a"};
    for (const TableRow& row : fixedShiftTables())
        EXPECT_NE(reached.count(row.id) == 1, unreachable.count(row.id) == 1) << row.id.toStdString();
    for (int line = 1; line <= 7; ++line)
        EXPECT_EQ(reached.count(u"flex%1"_qs.arg(line)), 1u) << line;
}

TEST(ShiftDayFraction, EveryStartEqualToTheEndOfTheDayShiftGivesNothing)
{
    const shifts::ShiftRecord day = dayShift();
    for (int minute = 0; minute <= 24 * 60; minute += 15) {
        const QString at = u"%1%2"_qs.arg(minute / 60, 2, 10, QChar(u'0')).arg(minute % 60, 2, 10, QChar(u'0'));
        const auto f = ShiftDayFraction::leave().compute(at, at, &day, kTwoAndTwo);
        ASSERT_TRUE(f.has_value()) << at.toStdString();
        EXPECT_EQ(f->days, 0) << at.toStdString();
        EXPECT_EQ(f->row[0], u'C') << at.toStdString();
    }
}

TEST(ShiftDayFraction, HourCountsAreRoundedBeforeTheyAreDivided)
{
    // 1.5 hours: 2 at no hour decimals.
    check({
        {"0900", "1030", 0.25, "B3c", sameDayShift(), {2, 0, false}},
        {"0900", "1030", 0.19, "B3c", sameDayShift(), {2, 2, false}},
    });
}

TEST(ShiftDayFraction, TheFractionIsRoundedOnItsWrittenValue)
{
    // 2.4 of 6.4 hours is 0.375, though the binary quotient lies just below it.
    shifts::ShiftRecord shortDay = sameDayShift();
    shortDay.worktime = 6.4;
    check({{"0900", "1124", 0.38, "B3c", shortDay}});
}

TEST(ShiftDayFraction, ALeaveEndingBeforeTheShiftStartsTakesNothing)
{
    // Counted literally, h(ST, e) runs on to the next day and the cap stores a whole day. With the
    // noon rest before the start, the rows that take the rest off are reached as well.
    const shifts::ShiftRecord earlyRest = shift("R1", "0800", "1700", "0500", "0600", 1, 8, 1, "0600");
    const shifts::ShiftRecord earlyRestSameDay = shift("R0", "0800", "1700", "0500", "0600", 1, 8, 0, "0600");
    check({
        {"0630", "0700", 0, "A3c", earlyRest},
        {"0630", "0700", 0, "B2b", earlyRestSameDay},
        {"0600", "0700", 0, "B2c", sameDayShift()},
        {"0630", "0730", 0, "A3e", dayShift()},
        {"0630", "0730", 0, "D3c", morningShift(1)},
        {"0600", "0700", 0, "E2b", morningShift(0)},
    });
}

TEST(ShiftDayFraction, NeverMoreThanADayNorLessThanNothing)
{
    shifts::ShiftRecord shortDay = sameDayShift();
    shortDay.worktime = 7;
    shifts::ShiftRecord longRest = sameDayShift();
    longRest.eattime = 3;
    shifts::ShiftRecord heavyLateness = flexibleShift();
    heavyLateness.unhour = 10;
    shifts::ShiftRecord noLatestStart = flexibleShift();
    noLatestStart.untime.clear();
    check({
        {"0800", "1700", 1, "B2a", shortDay},            // 8 of 7 hours
        {"1030", "2030", 1, "flex1", noLatestStart},     // 10 of 9 hours: never late
        {"1100", "1330", 0, "B3b", longRest},            // 2.5 hours less a rest of 3
        {"1030", "1500", 0, "flex2", heavyLateness},     // the day's limit is 9 - 10 hours
    });
}

TEST(ShiftDayFraction, NoResultLeavesTheLineAsItIs)
{
    const shifts::ShiftCalendar shifts({sameDayShift()}, {}, {}, {});
    const ShiftDayFraction& rule = ShiftDayFraction::leave();
    EXPECT_TRUE(rule.compute("0900", "1000", u"D0", shifts, kTwoAndTwo).has_value());
    EXPECT_FALSE(rule.compute("", "1000", u"D0", shifts, kTwoAndTwo));
    EXPECT_FALSE(rule.compute("0900", "    ", u"D0", shifts, kTwoAndTwo));
    EXPECT_FALSE(rule.compute("0900", "1000", u"  ", shifts, kTwoAndTwo));
    EXPECT_FALSE(rule.compute("0900", "1000", u"XX", shifts, kTwoAndTwo));

    // A divisor of 0.
    shifts::ShiftRecord noHours = sameDayShift();
    noHours.worktime = 0;
    EXPECT_FALSE(rule.compute("0900", "1000", &noHours, kTwoAndTwo));
    shifts::ShiftRecord flexibleNoHours = flexibleShift();
    flexibleNoHours.worktime = 0;
    EXPECT_FALSE(rule.compute("0900", "1000", &flexibleNoHours, kRestTakenOut));
    const auto withRest = rule.compute("0900", "1000", &flexibleNoHours, kTwoAndTwo); // a day of 1 hour
    ASSERT_TRUE(withRest);
    EXPECT_EQ(withRest->days, 1);
    flexibleNoHours.eattime = 0;
    EXPECT_FALSE(rule.compute("0900", "1000", &flexibleNoHours, kTwoAndTwo));
}

TEST(ShiftDayFraction, AStoredTimeThatIsNoTimeCountsNoHours)
{
    check({
        {"0700", "1099", 0, "B2c", sameDayShift()}, // h(08:00, "1099") is 0
        {"0900", "2500", 0.88, "B3a", sameDayShift()}, // the end takes no part in h(s, EN) - R
    });
}

TEST(ShiftDayFraction, AVariantRunsTheSameTablesWithItsDifferences)
{
    FractionVariant variant;
    variant.name = "counted from a start before the cut-off";
    variant.flexibleBaseBySetting = false;
    variant.capFixedAtOne = false;
    variant.edits = {
        {RowEdit::Kind::InsertBefore, "A1", {"A0", "s > EN and s > LT", "any", "h(s, EN) - R"}},
        {RowEdit::Kind::InsertBefore, "A2", {"A2a", "s < LT and s < ST", "e >= EN", "h(s, EN) - R"}},
        {RowEdit::Kind::ReplaceHours, "C3b", {"", "", "", "h(s, EN) - R"}},
    };
    const ShiftDayFraction rule(variant);
    EXPECT_EQ(rule.name(), variant.name);

    const struct {
        const char* start;
        const char* end;
        shifts::ShiftRecord shift;
        FractionOptions options;
        double days;
        const char* row;
    } cases[] = {
        {"1800", "2000", dayShift(), kTwoAndTwo, 2.75, "A0"},          // 22 hours less the rest, not capped
        {"0300", "1800", dayShift(), kTwoAndTwo, 1.63, "A2a"},         // joins the start group of A2
        {"0300", "0400", dayShift(), kTwoAndTwo, 0, "A2"},
        {"1700", "0000", eveningShift(), kTwoAndTwo, 0.88, "C3b"},     // measured to the end of work
        {"0900", "1800", flexibleShift(), kRestTakenOut, 1, "flex1"}, // 2:11 not read
        {"0800", "1700", dayShift(), kTwoAndTwo, 1, "A3a"},            // every other row as it was
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(u"%1-%2"_qs.arg(c.start, c.end).toStdString());
        const auto f = rule.compute(c.start, c.end, &c.shift, c.options);
        ASSERT_TRUE(f);
        EXPECT_DOUBLE_EQ(f->days, c.days);
        EXPECT_EQ(f->row, c.row);
    }

    // The leave rule's tables are untouched.
    check({
        {"1800", "2000", 0, "A1", dayShift()},
        {"1700", "0000", 0.75, "C3b", eveningShift()},
        {"0900", "1800", 1, "flex3", flexibleShift(), kRestTakenOut},
    });
}

} // namespace
} // namespace deruriro::absence
