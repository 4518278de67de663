/*
 * Pins down how dates turn into text and back. A one-character setting selects a format, which
 * then fixes the order of the parts, the separator and the year count for writing, for reading and
 * for the month key. Reading has three outcomes: a date, a null date for blank text, and no value
 * for text that is refused. The tests share no state and can run in any order.
 */
#include "core/date_format.h"

#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

TEST(DateFormat, ChosenBySetting)
{
    EXPECT_EQ(dateFormatFromSetting(u'1'), DateFormat::MonthDayYear);
    EXPECT_EQ(dateFormatFromSetting(u'2'), DateFormat::YearMonthDay);
    EXPECT_EQ(dateFormatFromSetting(u'3'), DateFormat::DayMonthYear);
    // The default-built QChar is the null character, so an unset setting also ends at the Taiwan
    // year.
    for (QChar other : {QChar(u'0'), QChar(u' '), QChar(u'4'), QChar(u'!'), QChar()})
        EXPECT_EQ(dateFormatFromSetting(other), DateFormat::TaiwanYear);
}

TEST(DateFormat, FormatsAndReadsBack)
{
    struct Case {
        DateFormat format;
        QDate date;
        QString text;
    };
    // Taiwan years count from 1911 and are written with four digits: 2024 - 1911 = 113 gives 0113,
    // and 1912 gives 0001.
    const Case cases[] = {
        {DateFormat::MonthDayYear, QDate(2024, 1, 5), u"01/05/2024"_qs},
        {DateFormat::YearMonthDay, QDate(2024, 1, 5), u"2024/01/05"_qs},
        {DateFormat::DayMonthYear, QDate(2024, 1, 5), u"05/01/2024"_qs},
        {DateFormat::TaiwanYear, QDate(2024, 1, 5), u"0113.01.05"_qs},
        {DateFormat::TaiwanYear, QDate(1912, 12, 31), u"0001.12.31"_qs},
        {DateFormat::TaiwanYear, QDate(2005, 1, 1), u"0094.01.01"_qs},
        {DateFormat::DayMonthYear, QDate(2024, 2, 29), u"29/02/2024"_qs},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatDate(c.date, c.format), c.text);
        EXPECT_EQ(parseDate(c.text, c.format), c.date) << c.text.toStdString();
    }
    EXPECT_EQ(formatDate(QDate(), DateFormat::TaiwanYear), QString(10, u' '));
    EXPECT_EQ(formatDate(QDate(), DateFormat::MonthDayYear), QString(10, u' '));
}

TEST(DateFormat, Reading)
{
    struct Case {
        DateFormat format;
        QString text;
        std::optional<QDate> want;
    };
    // An empty optional and an optional holding a null date compare unequal, so the loop below
    // tells refused text from blank text.
    const std::optional<QDate> bad;
    const std::optional<QDate> blank = QDate();
    // Reading is looser than writing: a Taiwan year may have three digits, and month and day may
    // have one. Thirteen as a year, year 0000, a three-digit month or another format's separator
    // is refused, as is 30 February.
    const Case cases[] = {
        {DateFormat::TaiwanYear, u"113.01.05"_qs, QDate(2024, 1, 5)},
        {DateFormat::TaiwanYear, u"094.01.01"_qs, QDate(2005, 1, 1)},
        {DateFormat::TaiwanYear, u" 0113.1.5 "_qs, QDate(2024, 1, 5)},
        {DateFormat::TaiwanYear, u"13.01.05"_qs, bad},
        {DateFormat::TaiwanYear, u"0000.01.05"_qs, bad},
        {DateFormat::TaiwanYear, u"0113/01/05"_qs, bad},
        {DateFormat::TaiwanYear, u"0113.02.30"_qs, bad},
        {DateFormat::TaiwanYear, u"    .  .  "_qs, blank},
        {DateFormat::TaiwanYear, u""_qs, blank},
        // Only the blank pads a date: a tab, a line end or a full-width space is part of the text.
        {DateFormat::TaiwanYear, u"\t0113.01.05"_qs, bad},
        {DateFormat::TaiwanYear, u"0113.01.05\r"_qs, bad},
        {DateFormat::TaiwanYear, u"\u30000113.01.05"_qs, bad},
        {DateFormat::TaiwanYear, u"    .  .\t"_qs, bad},
        {DateFormat::MonthDayYear, u"13/05/2024"_qs, bad},
        {DateFormat::MonthDayYear, u"01/05/24"_qs, bad},
        {DateFormat::MonthDayYear, u"  /  /    "_qs, blank},
        {DateFormat::YearMonthDay, u"2024/1/5"_qs, QDate(2024, 1, 5)},
        {DateFormat::YearMonthDay, u"2024/001/05"_qs, bad},
        {DateFormat::DayMonthYear, u"31/04/2024"_qs, bad},
        {DateFormat::DayMonthYear, u"05.01.2024"_qs, bad},
        {DateFormat::DayMonthYear, u"0a/01/2024"_qs, bad},
        {DateFormat::DayMonthYear, u"０５/01/2024"_qs, bad}, // full-width digits are not digits here
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseDate(c.text, c.format), c.want) << c.text.toStdString();
}

TEST(DateFormat, MonthKey)
{
    // The year comes first in each format, even where the written date starts with month or day,
    // so keys of one year count sort by time.
    EXPECT_EQ(monthKey(QDate(2024, 1, 5), DateFormat::TaiwanYear), u"011301"_qs);
    EXPECT_EQ(monthKey(QDate(2024, 12, 31), DateFormat::YearMonthDay), u"202412"_qs);
    EXPECT_EQ(monthKey(QDate(2024, 12, 31), DateFormat::MonthDayYear), u"202412"_qs);
    EXPECT_EQ(monthKey(QDate(), DateFormat::TaiwanYear), QString());
}

} // namespace
} // namespace deruriro::core
