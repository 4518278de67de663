/*
 * Checks how the option structs are built from core::Settings, whose marks are addressed by a set,
 * a position and a width. settingsWith writes the marks a test needs, and the readers then turn
 * them into import, download and line edit options. One test fills the positions with telling
 * values, the other leaves them unwritten and checks the defaults.
 */
#include "core/settings.h"
#include "punches/options_from_settings.h"

#include <gtest/gtest.h>

namespace deruriro::punches {
namespace {

// Each entry is set, position, width and value. A failed write is reported with EXPECT, because
// ASSERT can only be used in functions returning void.
core::Settings settingsWith(std::initializer_list<std::tuple<const char*, int, int, const char*>> marks)
{
    core::Settings s;
    s.bringMarksToForm();
    for (const auto& [set, position, width, value] : marks)
        EXPECT_EQ(s.setMark(QString::fromLatin1(set), position, width, QString::fromUtf8(value)),
                  core::MarkWrite::Written);
    return s;
}

TEST(OptionsFromSettings, ReadsEachPositionTheEnginesUse)
{
    // The numeric layout marks get different values (10, 12, 16, 18, 20), so a reader that mixes
    // up two positions gives a wrong number instead of passing by chance.
    const core::Settings s = settingsWith({
        {"1", 31, 1, "2"},   {"1", 257, 1, "0"},  {"2", 42, 1, "1"},  {"2", 43, 1, "1"},
        {"1", 300, 1, "1"},  {"1", 301, 2, "1"},  {"1", 303, 2, "10"}, {"1", 305, 2, "12"},
        {"1", 307, 2, "16"}, {"1", 309, 2, "18"}, {"1", 311, 2, "20"}, {"1", 313, 2, "x2"},
        {"1", 316, 1, "2"},  {"1", 317, 1, "0"},  {"2", 1, 2, "25"},  {"2", 3, 1, "2"},
        {"1", 335, 1, "1"},  {"1", 336, 25, "/opt/clock"}, {"1", 361, 15, "getclock"},
        {"1", 376, 20, "clock.txt"}, {"1", 289, 3, "5"}, {"1", 288, 1, "1"},
        {"2", 4, 1, "1"},    {"2", 5, 5, "09"},   {"1", 315, 1, "1"}, {"2", 14, 1, "1"},
        {"2", 15, 4, "1700"}, {"2", 44, 1, "1"},  {"1", 274, 1, "2"}, {"1", 253, 1, "0"},
        {"1", 256, 1, "E"},  {"0", 97, 1, "!"},   {"2", 10, 1, "1"},
    });
    const ImportOptions o = importOptionsFrom(s);
    EXPECT_TRUE(o.schedule.multiShift);
    EXPECT_TRUE(o.schedule.timesFromSchedule);
    EXPECT_FALSE(o.schedule.restFromCalendar);
    EXPECT_EQ(o.schedule.dateFormat, core::DateFormat::YearMonthDay);
    EXPECT_TRUE(o.layout.custom);
    EXPECT_EQ(o.layout.cardWidth, 10);
    EXPECT_EQ(o.layout.yearStart, 12);
    EXPECT_EQ(o.layout.hourStart, 20);
    EXPECT_EQ(o.layout.minuteStart, 0); // not a number
    EXPECT_TRUE(o.layout.twoDigitYear);
    EXPECT_TRUE(o.layout.taiwanYear);
    EXPECT_EQ(o.layout.positionStart, 25);
    EXPECT_EQ(o.layout.positionWidth, 2);
    EXPECT_TRUE(o.useDownloadProgram);
    EXPECT_EQ(o.download.folder, "/opt/clock");
    EXPECT_EQ(o.download.command, "getclock");
    EXPECT_EQ(o.download.outputFile, "clock.txt");
    EXPECT_EQ(o.download.waitSeconds, 5);
    EXPECT_TRUE(o.download.eraseAfter);
    EXPECT_TRUE(o.pairing.designatedClock);
    // Trimmed because the mark is five wide and only two characters were written.
    EXPECT_EQ(o.pairing.designatedPosition.trimmed(), "09");
    EXPECT_TRUE(o.pairing.keepNoonReturn);
    EXPECT_TRUE(o.pairing.importIncomplete);
    EXPECT_EQ(o.pairing.placeholder, "1700");
    EXPECT_TRUE(o.pairing.addCrossNightDays);
    EXPECT_EQ(o.evaluation.hourDecimals, 2);
    EXPECT_TRUE(o.batch.scheduleSerial);
    EXPECT_EQ(o.batch.prefix, u'E');
    // Pairing and batch share this one mark: set 2, position 15 is written once and appears in
    // both.
    EXPECT_EQ(o.batch.placeholder, "1700");
    EXPECT_FALSE(lineEditOptionsFrom(s, false).systemComputes);
    EXPECT_FALSE(lineEditOptionsFrom(s, true).allowScheduleTimes);
}

TEST(OptionsFromSettings, UnwrittenPositionsGiveTheDocumentedDefaults)
{
    // No marks are written, so every value below comes from how an unwritten position reads.
    const core::Settings s = settingsWith({});
    const ImportOptions o = importOptionsFrom(s);
    EXPECT_FALSE(o.schedule.multiShift);       // set 1 reads blank: single shift
    EXPECT_TRUE(o.schedule.restFromCalendar);  // set 2 reads '0'
    EXPECT_EQ(o.schedule.dateFormat, core::DateFormat::TaiwanYear);
    EXPECT_FALSE(o.batch.scheduleSerial);      // only '0' is serial
    EXPECT_EQ(o.evaluation.hourDecimals, 0);
    EXPECT_EQ(o.download.waitSeconds, 0); // blanks: no number
    // Leading digits count and the rest is dropped, so 7x gives 7, while x2 in the test above
    // gives 0 because it starts with a letter.
    EXPECT_EQ(downloadOptionsFrom(settingsWith({{"1", 289, 3, "7x"}})).waitSeconds, 7);
}

} // namespace
} // namespace deruriro::punches
