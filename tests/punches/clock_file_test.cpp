#include "platform/text/big5_width.h"
#include "platform/text/code_page.h"
#include "punches/clock_file.h"

#include <gtest/gtest.h>

namespace deruriro::punches {
namespace {

// A fixed-layout line: card in 1-10, date in 12-21, in-time 23-26, out-time 30-33.
QString fixedLine(const QString& card, const QString& date, const QString& in, const QString& out)
{
    return text::padToWidth(card, 10) + " " + text::padToWidth(date, 10) + " " + text::padToWidth(in, 4) + "   "
           + text::padToWidth(out, 4);
}

TEST(ClockFileText, SplitsLinesIntoHundredByteRawLines)
{
    const QByteArray bytes = text::encode(u"A001 王\r\n\r\n"_qs) + QByteArray(130, 'x') + "\nlast\n";
    const ClockFileText file = splitClockFile(bytes);
    ASSERT_FALSE(file.badLine);
    ASSERT_EQ(file.lines.size(), 4u); // the final line break starts no fifth line
    EXPECT_EQ(file.lines[0].text, text::padToWidth(u"A001 王", kRawLineWidth));
    EXPECT_EQ(text::big5Width(file.lines[0].text), kRawLineWidth);
    EXPECT_EQ(file.lines[1].text.trimmed(), "");
    EXPECT_EQ(file.lines[2].text, QString(100, 'x')); // read up to the 100th character
    EXPECT_EQ(file.lines[3].lineNumber, 4);

    // A last line without a line break is a line; a double-byte character that the 100th byte
    // would split is left out whole.
    const ClockFileText unended = splitClockFile(QByteArray(99, 'x') + "\xa4\xa4\nC1 0800");
    ASSERT_FALSE(unended.badLine);
    ASSERT_EQ(unended.lines.size(), 2u);
    EXPECT_EQ(unended.lines[0].text, QString(99, 'x') + " ");
    EXPECT_EQ(unended.lines[1].text, text::padToWidth(u"C1 0800", kRawLineWidth));
    EXPECT_TRUE(splitClockFile({}).lines.empty());
}

TEST(ClockFileText, ReportsTheLineOfTheFirstByteBig5CannotRead)
{
    const QByteArray bytes = QByteArray("0001 ok\n0002 ok\n0003 \xff bad\n0004\n");
    const ClockFileText file = splitClockFile(bytes);
    ASSERT_TRUE(file.badLine);
    EXPECT_EQ(*file.badLine, 3);
    EXPECT_TRUE(file.lines.empty());
}

TEST(FixedLayout, CutsCardDateAndTimesAndReadsThreeOrFourDigitTaiwanYears)
{
    ClockLayout layout; // Taiwan-year display dates
    const struct {
        QString date;
        QDate expected;
    } dates[] = {
        {"094.01.01", QDate(2005, 1, 1)},
        {"0094.01.01", QDate(2005, 1, 1)},
        {"113.02.29", QDate(2024, 2, 29)},
        {"113.02.30", QDate()}, // no such day: an empty date
        {"2024/01/01", QDate()}, // another format
        {"", QDate()},
        {" 094.01.01", QDate(2005, 1, 1)}, // right-aligned in the ten columns
        {"094.01.01\t", QDate()},          // only blanks pad a date
        {"\r094.01.01", QDate()},
    };
    for (const auto& c : dates) {
        const std::optional<FixedDayLine> line = parseFixedLine(text::padToWidth(fixedLine("C001", c.date, "0758", "1802"), 100), layout);
        ASSERT_TRUE(line) << c.date.toStdString();
        EXPECT_EQ(line->date, c.expected) << c.date.toStdString();
        EXPECT_EQ(line->card, "C001");
        EXPECT_EQ(line->sttime, "0758");
        EXPECT_EQ(line->endtime, "1802");
    }
    // Columns 11, 22 and 27-29 are not read; a short line has no date and no times.
    const std::optional<FixedDayLine> crowded = parseFixedLine(u"C001      X0113.03.04X0758XXX1802XXX"_qs, layout);
    ASSERT_TRUE(crowded);
    EXPECT_EQ(crowded->card, "C001");
    EXPECT_EQ(crowded->date, QDate(2024, 3, 4));
    EXPECT_EQ(crowded->sttime, "0758");
    EXPECT_EQ(crowded->endtime, "1802");
    const std::optional<FixedDayLine> shortLine = parseFixedLine(u"C001"_qs, layout);
    ASSERT_TRUE(shortLine);
    EXPECT_FALSE(shortLine->date.isValid());
    EXPECT_EQ(shortLine->sttime, "");
    // Times are taken unchanged, however they look.
    EXPECT_EQ(parseFixedLine(fixedLine("C001", "113.01.02", "9999", "ab"), layout)->sttime, "9999");
    // Blank card columns, an empty line of the file included, give nothing.
    EXPECT_FALSE(parseFixedLine(fixedLine("", "113.01.02", "0800", "1700"), layout));
    EXPECT_FALSE(parseFixedLine(QString(100, ' '), layout));
}

TEST(FixedLayout, ReadsDatesInTheDisplayFormatInForce)
{
    ClockLayout layout;
    layout.dateFormat = core::DateFormat::YearMonthDay;
    EXPECT_EQ(parseFixedLine(fixedLine("C001", "2024/03/04", "0800", "1700"), layout)->date, QDate(2024, 3, 4));
    layout.dateFormat = core::DateFormat::DayMonthYear;
    EXPECT_EQ(parseFixedLine(fixedLine("C001", "04/03/2024", "0800", "1700"), layout)->date, QDate(2024, 3, 4));
}

// Custom layout of the tests: card 1-8, year from 10 (2 or 4 wide), then month, day, hour, minute
// each two wide, clock position from 24, two wide.
ClockLayout customLayout(bool twoDigits, bool taiwan)
{
    ClockLayout l;
    l.custom = true;
    l.cardStart = 1;
    l.cardWidth = 8;
    l.yearStart = 10;
    const int after = twoDigits ? 12 : 14;
    l.monthStart = after;
    l.dayStart = after + 2;
    l.hourStart = after + 4;
    l.minuteStart = after + 6;
    l.twoDigitYear = twoDigits;
    l.taiwanYear = taiwan;
    l.positionStart = 24;
    l.positionWidth = 2;
    return l;
}

QString customLine(const QString& card, const QString& year, const QString& rest, const QString& position = "01")
{
    QString line = text::padToWidth(card, 9) + year + rest;
    return text::padToWidth(line, 23) + position;
}

TEST(CustomLayout, YearRuleForTwoAndFourDigitsTaiwanAndWestern)
{
    const struct {
        bool twoDigits;
        bool taiwan;
        QString year;
        int expectedYear;
    } cases[] = {
        {true, false, "50", 2050}, {true, false, "51", 1951}, {true, true, "99", 2010},
        {false, true, "0101", 2012}, {false, false, "2024", 2024},
    };
    for (const auto& c : cases) {
        const std::optional<ClockPunch> punch =
            parseCustomLine(customLine("CARD1", c.year, "0304" "0805"), customLayout(c.twoDigits, c.taiwan));
        ASSERT_TRUE(punch) << c.year.toStdString();
        EXPECT_EQ(punch->date, QDate(c.expectedYear, 3, 4)) << c.year.toStdString();
        EXPECT_EQ(punch->time, "0805");
        EXPECT_EQ(punch->card, "CARD1");
        EXPECT_EQ(punch->position, "01");
    }
}

TEST(CustomLayout, DatePartsAreNumbersInTheirColumnsOrThePunchHasNoDate)
{
    // Month, day and Taiwan year may stand right-aligned behind blanks; a blank after the digits
    // or any other character is no number. The Western year is its own characters, digits only.
    const struct {
        bool twoDigits;
        bool taiwan;
        QString year;
        QString monthDay;
        QDate expected;
    } cases[] = {
        {false, false, "\r30\r", "0304", QDate()},
        {false, false, "  24", "0304", QDate()},
        {true, false, "5 ", "0304", QDate()},
        {true, false, " 5", "0304", QDate()},
        {true, true, "-9", "0304", QDate(1902, 3, 4)}, // the numeric value keeps its sign
        {false, true, "  -9", "0304", QDate(1902, 3, 4)},
        {false, true, " 113", "0304", QDate(2024, 3, 4)},
        {true, true, " 9", "0304", QDate(1920, 3, 4)},
        {false, true, "113 ", "0304", QDate()},
        {false, true, "    ", "0304", QDate()}, // not year 0
        {false, true, "\t113", "0304", QDate()},
        {false, true, "11.5", "0304", QDate()},
        {false, false, "2024", " 3 4", QDate(2024, 3, 4)},
        {false, false, "2024", "3 4 ", QDate()},
        {false, false, "2024", "03\r4", QDate()},
        {false, false, "2024", "-304", QDate()}, // only the Taiwan year has a sign
    };
    for (const auto& c : cases) {
        const std::optional<ClockPunch> punch =
            parseCustomLine(customLine("C1", c.year, c.monthDay + "0805"), customLayout(c.twoDigits, c.taiwan));
        ASSERT_TRUE(punch) << c.year.toStdString() << c.monthDay.toStdString();
        EXPECT_EQ(punch->date, c.expected) << c.year.toStdString() << "|" << c.monthDay.toStdString();
        EXPECT_EQ(punch->time, "0805");
    }
}

TEST(CustomLayout, SkipsBlankCardsAndBadTimesKeepsBadDates)
{
    const ClockLayout layout = customLayout(false, false);
    EXPECT_EQ(parseCustomLine(customLine("C1", "2024", "0304" "2400"), layout)->time, "2400"); // hour 24 passes
    EXPECT_FALSE(parseCustomLine(customLine("C1", "2024", "0304" "0860"), layout)); // minute 60 fails
    EXPECT_FALSE(parseCustomLine(customLine("C1", "2024", "0304" "2500"), layout));
    EXPECT_FALSE(parseCustomLine(customLine("", "2024", "0304" "0800"), layout));
    // Blank hour and minute pass the time test: a punch with a blank time.
    const std::optional<ClockPunch> blankTime = parseCustomLine(customLine("C1", "2024", "0304" "    "), layout);
    ASSERT_TRUE(blankTime);
    EXPECT_EQ(blankTime->time, "");
    // A date that is no date still gives a punch, with an empty date.
    const std::optional<ClockPunch> badDate = parseCustomLine(customLine("C1", "2024", "0231" "0800"), layout);
    ASSERT_TRUE(badDate);
    EXPECT_FALSE(badDate->date.isValid());
    EXPECT_FALSE(parseCustomLine(customLine("C1", "20x4", "0301" "0800"), layout)->date.isValid());
}

TEST(CustomLayout, CardAndPositionAreCutAndAZeroPositionSettingGivesBlank)
{
    ClockLayout layout = customLayout(false, false);
    layout.cardWidth = 12; // wider than a card: cut to 10
    layout.hourStart = layout.minuteStart = 0;
    EXPECT_EQ(parseCustomLine(u"ABCDEFGHIJKL"_qs, layout)->card, "ABCDEFGHIJ");
    // Columns count Big5 bytes: a double-byte card moves nothing after it.
    layout = customLayout(false, false);
    const std::optional<ClockPunch> big5 = parseCustomLine(customLine("王小明", "2024", "0304" "0800", "甲"), layout);
    ASSERT_TRUE(big5);
    EXPECT_EQ(big5->card, "王小明");
    EXPECT_EQ(big5->date, QDate(2024, 3, 4));
    EXPECT_EQ(big5->time, "0800");
    EXPECT_EQ(big5->position, "甲");
    layout.positionWidth = 0;
    EXPECT_EQ(parseCustomLine(customLine("C1", "2024", "0304" "0800"), layout)->position, "");
    layout = customLayout(false, false);
    layout.positionStart = 0;
    EXPECT_EQ(parseCustomLine(customLine("C1", "2024", "0304" "0800"), layout)->position, "");
}

TEST(CustomLayout, ALineReadsAsItsRawFormWhetherPaddedOrNotAndTheReaderReadsAlike)
{
    // A line that ends inside a column, or holds a double-byte character, reads as its padded form:
    // the day "4" then stands before a blank and is no number.
    const ClockLayout layout = customLayout(false, false);
    ClockPunchReader reader(layout);
    const QString lines[] = {customLine("C1", "2024", "0304" "0805"), u"C1       20240304"_qs, u"C1       2024034"_qs,
                             customLine("王", "2024", "0304" "0805", "甲"), customLine("C1", "2024", "0304" "08"),
                             u"C1       2024030408051"_qs, u"C1       202403040805"_qs + QString(90, u'x')};
    for (int pass = 0; pass < 2; ++pass) // the second pass meets the reader's texts again
        for (const QString& line : lines) {
            const std::optional<ClockPunch> raw = parseCustomLine(rawLine(line), layout);
            for (const std::optional<ClockPunch>& asRead : {parseCustomLine(line, layout), reader.read(line)}) {
                ASSERT_EQ(bool(asRead), bool(raw)) << line.toStdString();
                if (!raw)
                    continue;
                EXPECT_EQ(asRead->card, raw->card) << line.toStdString();
                EXPECT_EQ(asRead->date, raw->date) << line.toStdString();
                EXPECT_EQ(asRead->time, raw->time) << line.toStdString();
                EXPECT_EQ(asRead->position, raw->position) << line.toStdString();
            }
        }
    EXPECT_FALSE(parseCustomLine(u"C1       2024034"_qs, layout)->date.isValid());
}

} // namespace
} // namespace deruriro::punches
