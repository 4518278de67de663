/*
 * Checks the leave type's stored form, the hours of a leave day, the input masks and the options
 * read from the settings, all in memory without a database. Settings are built by settingsWith,
 * turned into option structs by leaveHoursOptionsFrom or fractionOptionsFrom, and the results
 * compared with hand-worked values. A case therefore covers both the reading of a setting and the
 * rule that uses it.
 */
#include "absence/leave_types.h"
#include "absence/options_from_settings.h"
#include "core/settings.h"
#include "leave_shifts.h"

#include <gtest/gtest.h>

#include <optional>

namespace deruriro::absence {
namespace {

// The settings of a company whose strings were brought to form (set 3 never saved reads '0'), with
// the given positions written.
core::Settings settingsWith(std::initializer_list<std::tuple<const char*, int, int, const char*>> marks)
{
    core::Settings s;
    s.bringMarksToForm();
    // Each write is checked, because a refused one would leave the default in place and the case
    // would test another setting than it names.
    for (const auto& [set, position, width, value] : marks)
        EXPECT_EQ(s.setMark(QString::fromLatin1(set), position, width, QString::fromUtf8(value)),
                  core::MarkWrite::Written);
    return s;
}

// A Chinese character counts as two bytes here, so five of them fill the ten. After a leading "a",
// four characters reach byte nine and a fifth would need bytes ten and eleven, so it is left out
// whole.
TEST(LeaveType, AStoredNameIsItsFirstTenBytesAndReadersCompareItTrimmed)
{
    EXPECT_EQ(storedLeaveType(u"歐陽天天向上假"), u"歐陽天天向"_qs);
    EXPECT_EQ(storedLeaveType(u"a歐陽天天向上"), u"a歐陽天天"_qs); // the fifth character would be split
    EXPECT_EQ(storedLeaveType(u"特休"), u"特休"_qs);
    EXPECT_TRUE(sameLeaveType(u"特休      ", u"特休"));
    EXPECT_TRUE(sameLeaveType(u" 家庭", u"家庭 "));
    EXPECT_FALSE(sameLeaveType(u"公傷假", u"公假"));
}

// Mark 3:43 chooses the hours of a day: '1' takes 1:330, with blank or 0 meaning 8; '2' takes the
// shift's hours; '0' takes 8 whatever the shift. The product is rounded to the decimals of 1:274,
// so 0.5 x 7.5 = 3.75 becomes 3.8, and with blank decimals 0.38 x 8 = 3.04 becomes 3.
TEST(LeaveHours, HoursOfALeaveDayByTheBasisSetting)
{
    const shifts::ShiftRecord day = testing::sameDayShift();
    // A shift of 0 hours really gives 0, while having no shift at all counts as an 8-hour day.
    shifts::ShiftRecord noHours = day;
    noHours.worktime = 0;
    shifts::ShiftRecord sixHours = day;
    sixHours.worktime = 6;
    const struct {
        const char* what;
        core::Settings settings;
        double days;
        const shifts::ShiftRecord* shift;
        double hours;
    } cases[] = {
        {"'1', 1:330 blank", settingsWith({{"3", 43, 1, "1"}, {"1", 274, 1, "1"}}), 0.5, &day, 4},
        {"'1', 1:330 0", settingsWith({{"3", 43, 1, "1"}, {"1", 330, 5, "0"}, {"1", 274, 1, "1"}}), 0.5, &day, 4},
        {"'1', 7.5 hours", settingsWith({{"3", 43, 1, "1"}, {"1", 330, 5, "7.5"}, {"1", 274, 1, "1"}}), 0.5, &day, 3.8},
        {"'1', 7.5 hours, 2 decimals",
         settingsWith({{"3", 43, 1, "1"}, {"1", 330, 5, "7.5"}, {"1", 274, 1, "2"}}), 0.38, &day, 2.85},
        {"'1', 7.5 hours, 0.06 days", // 0.45 as written, just below it in binary
         settingsWith({{"3", 43, 1, "1"}, {"1", 330, 5, "7.5"}, {"1", 274, 1, "1"}}), 0.06, &day, 0.5},
        {"'2', worktime 0", settingsWith({{"3", 43, 1, "2"}, {"1", 274, 1, "2"}}), 0.5, &noHours, 0},
        {"'2', worktime 6", settingsWith({{"3", 43, 1, "2"}, {"1", 274, 1, "2"}}), 0.5, &sixHours, 3},
        {"'2', no shift", settingsWith({{"3", 43, 1, "2"}, {"1", 274, 1, "2"}}), 0.5, nullptr, 4},
        {"'0'", settingsWith({{"1", 274, 1, "2"}}), 0.25, &sixHours, 2},
        {"'0', hour decimals 0", settingsWith({{"1", 274, 1, "0"}}), 1, &day, 8},
        {"'0', hour decimals blank", settingsWith({}), 0.38, &day, 3},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leaveHours(c.days, leaveHoursOptionsFrom(c.settings), c.shift), c.hours) << c.what;
}

// The width stays fixed, ten characters for days and five for hours with the point included, so
// each further decimal costs a digit before the point.
TEST(LeaveHours, MasksFollowTheDecimals)
{
    const char* days[] = {"9999999999", "99999999.9", "9999999.99", "999999.999", "99999.9999", "9999.99999"};
    for (int d = 0; d <= 5; ++d)
        EXPECT_EQ(daysMask(d), days[d]) << d;
    const char* hours[] = {"99999", "999.9", "99.99"};
    for (int h = 0; h <= 2; ++h)
        EXPECT_EQ(hoursMask(h), hours[h]) << h;
}

// Digits above the limit are cut to 5 decimals for days and 2 for hours, so '9' and '7' read as 5
// and 2, and a mark that is no digit reads as 0. For 2:11, both '1' and '2' take the rest out.
TEST(LeaveOptions, DecimalsAndTheFlexibleDayBaseFromTheSettings)
{
    const struct {
        core::Settings settings;
        int dayDecimals;
        int hourDecimals;
        bool restTakenOut;
    } cases[] = {
        {settingsWith({}), 0, 0, false}, // 1:273 and 1:274 blank, 2:11 '0'
        {settingsWith({{"1", 273, 1, "3"}, {"1", 274, 1, "1"}, {"2", 11, 1, "1"}}), 3, 1, true},
        {settingsWith({{"1", 273, 1, "9"}, {"1", 274, 1, "7"}, {"2", 11, 1, "2"}}), 5, 2, true},
        {settingsWith({{"1", 273, 1, "x"}, {"1", 274, 1, "-"}, {"2", 11, 1, "0"}}), 0, 0, false},
    };
    for (const auto& c : cases) {
        const FractionOptions o = fractionOptionsFrom(c.settings);
        EXPECT_EQ(o.dayDecimals, c.dayDecimals);
        EXPECT_EQ(o.hourDecimals, c.hourDecimals);
        EXPECT_EQ(o.flexibleRestTakenOut, c.restTakenOut);
    }
}

} // namespace
} // namespace deruriro::absence
