#include "core/clock_time.h"

#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

TEST(Chktime, AcceptsAndRefuses)
{
    struct Case { QString time; bool ok; };
    const Case cases[] = {
        {"0830", true}, {"2400", true}, {"2459", true}, {"", true}, {"        ", true},
        {"08", true},             // hour 8, blank minute part read as 0
        {"0830abcd", true},       // characters 5 to 8 play no part
        {"2500", false}, {"0860", false}, {"9999", false},
        {"    0800", false},      // first four blank, the rest not
        {"ab", true},             // no test for digits: reads as 0000
        {"0059", true}, {"2360", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chktime(c.time), c.ok) << '"' << c.time.toStdString() << '"';
}

TEST(TimeCell, TakesFourDigitsThatMakeAClockTimeOrNothing)
{
    for (const char* good : {"", "    ", "0800", "2400", "0000", "2359"})
        EXPECT_TRUE(isTimeCellText(QString::fromLatin1(good))) << good;
    // "8" passes the clock-time test and would sort after "1700".
    for (const char* bad : {"8", "080", "08000", "2500", "1260", "08a0", "8:00"})
        EXPECT_FALSE(isTimeCellText(QString::fromLatin1(bad))) << bad;
}

TEST(Turntime, LengthWithAnEarlierEndOnTheNextDay)
{
    struct Case { QString start; QString end; int unit; int decimals; double result; };
    const Case cases[] = {
        {"0800", "1730", 1, 2, 9.50},
        {"0800", "0850", 1, 2, 0.83},
        {"0800", "0850", 2, 2, 50},     // minutes ignore the decimals
        {"2200", "0600", 1, 2, 8.00},
        {"0800", "0800", 1, 2, 0},      // never a whole day
        {"1600", "2400", 1, 2, 8.00},
        {"0000", "2400", 2, 0, 1440},
        {"2400", "0100", 1, 2, 1.00},
        {"0800", "2560", 1, 2, 0},      // the end is refused
        {"0800xxxx", "0900yyyy", 2, 0, 60}, // only the first four characters count
        {"0800", "0830", 1, 0, 1},      // halves away from zero
        {"0800", "0930", 1, 0, 2},
        {"0800", "0803", 1, 1, 0.1},
        {"0800", "1700", 4, 2, 0},      // no such unit
        {"0800", "1700", 0, 2, 0},
        {"", "1700", 1, 2, 0},          // no time, no length
        {"0800", "        ", 2, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(turntime(c.start, c.end, c.unit, c.decimals), c.result)
            << c.start.toStdString() << "-" << c.end.toStdString() << " unit " << c.unit;
}

TEST(Turndout, CallerDecidesTheNextDay)
{
    struct Case { QString start; QString end; int unit; int decimals; int dayout; double result; };
    const Case cases[] = {
        {"2200", "0600", 2, 0, 0, -960},
        {"2200", "0600", 2, 0, 1, 480},
        {"0800", "1730", 1, 2, 1, 9.50},
        {"0900", "0800", 1, 2, 1, 23.00},
        {"0800", "0800", 1, 2, 1, 0},
        {"0800", "0800    ", 1, 2, 1, 0},
        {"2300", "2400", 2, 0, 1, 60},
        {"0830", "0800", 1, 0, 0, -1},  // minus half an hour, away from zero
        {"0830", "0800", 2, 0, 0, -30},
        {"0900", "0800", 1, 2, 5, 23.00}, // any flag other than 0 allows the next day
        {"0800", "2500", 2, 0, 1, 0},
        {"0800", "1700", 9, 2, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(turndout(c.start, c.end, c.unit, c.decimals, c.dayout), c.result)
            << c.start.toStdString() << "-" << c.end.toStdString() << " flag " << c.dayout;
}

TEST(ClockTime, DayUnitDividesByTheHoursPerDay)
{
    struct Case { QString setting; QString start; QString end; int decimals; double days; };
    const Case cases[] = {
        {"  8.0", "0800", "1200", 2, 0.5},
        {"8", "0800", "1700", 3, 1.125},
        {"    0", "0800", "1000", 1, 2},   // 0 counts as 1 hour a day
        {"     ", "0800", "1000", 1, 2},   // so does blank
        {"7.5", "0800", "1000", 2, 0.27},
    };
    for (const auto& c : cases) {
        const double hours = hoursPerDayFromSetting(c.setting);
        EXPECT_DOUBLE_EQ(turntime(c.start, c.end, kUnitDays, c.decimals, hours), c.days)
            << '"' << c.setting.toStdString() << '"';
        EXPECT_DOUBLE_EQ(turndout(c.start, c.end, kUnitDays, c.decimals, 1, hours), c.days);
    }
}

// Hours and days round the exact quotient minutes / 60 / hours per day, not its nearest double:
// 9 minutes of a 6-hour day is 0.025 and rounds to 0.03. Each case is checked forwards and, with
// the ends swapped and no next day, as the negative length, which rounds away from zero as well.
TEST(ClockTime, LengthsRoundTheExactQuotientHalvesAwayFromZero)
{
    struct Case { QString start; QString end; int unit; int decimals; double hoursPerDay; double result; };
    const Case cases[] = {
        {"0000", "0009", kUnitDays, 2, 6, 0.03},
        {"0800", "0809", kUnitDays, 2, 6, 0.03},
        {"0000", "0112", kUnitDays, 1, 24, 0.1},     // 72 / 1440 = 0.05
        {"0000", "0224", kUnitDays, 2, 6.4, 0.38},   // 144 / 384 = 0.375: the hours per day as written
        {"0000", "0403", kUnitDays, 0, 2.7, 2},      // 243 / 162 = 1.5
        {"0800", "1000", kUnitDays, 2, 7.5, 0.27},   // no half: the nearer value
        {"2300", "0100", kUnitDays, 3, 8, 0.25},     // over midnight
        {"0800", "0830", kUnitHours, 0, 1, 1},
        {"0000", "0001", kUnitHours, 2, 1, 0.02},
        {"0000", "1602", kUnitHours, 14, 1, 16.03333333333333}, // 16.0333…, not the binary 16.033333333333335
    };
    for (const auto& c : cases) {
        const std::string label = c.start.toStdString() + "-" + c.end.toStdString() + " unit "
                                  + std::to_string(c.unit) + " hours a day " + std::to_string(c.hoursPerDay);
        EXPECT_EQ(turntime(c.start, c.end, c.unit, c.decimals, c.hoursPerDay), c.result) << label;
        EXPECT_EQ(turndout(c.start, c.end, c.unit, c.decimals, 1, c.hoursPerDay), c.result) << label;
        if (c.end > c.start) {
            EXPECT_EQ(turndout(c.end, c.start, c.unit, c.decimals, 0, c.hoursPerDay), -c.result) << label;
        }
    }
}

TEST(ClockTime, HoursPerDayComeFromTheHoursPerDaySetting)
{
    Settings settings;
    settings.bringMarksToForm();
    EXPECT_DOUBLE_EQ(hoursPerDay(settings), 1); // blank: one hour a day, never a division by 0
    ASSERT_EQ(settings.setMark(u"1", 275, 6, u"8小時"), MarkWrite::Written); // a category name
    EXPECT_DOUBLE_EQ(hoursPerDay(settings), 1);
    ASSERT_EQ(settings.setMark(u"1", 330, 5, u"7.5"), MarkWrite::Written);
    EXPECT_DOUBLE_EQ(hoursPerDay(settings), 7.5);
    EXPECT_DOUBLE_EQ(turntime(u"0800"_qs, u"1130"_qs, kUnitDays, 2, hoursPerDay(settings)), 0.47);
}

TEST(Chgadtime, TimeSomeHoursLater)
{
    struct Case { QString time; double hours; QString result; };
    const Case cases[] = {
        {"0800", 4, "1200"}, {"0830", 1.5, "1000"}, {"2200", 4, "0200"}, {"0800", 26, "1000"},
        {"1300", 0.01, "1300"},  // 36 seconds dropped
        {"0800", 0, ""}, {"0800", -1, ""}, {"    ", 3, ""}, {"", 3, ""},
        {"0800", 1.15, "0909"},  // 69 minutes exactly, not one short
        {"2330", 0.5, "0000"},   // midnight is 0000
        {"0800", 48, "0800"},    // whole days are lost
        {"0845", 0.25, "0900"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chgadtime(c.time, c.hours), c.result) << c.time.toStdString() << " + " << c.hours;
}

} // namespace
} // namespace deruriro::core
