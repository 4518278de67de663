#include "core/calendar.h"

#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

QDate d(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

TEST(Getcalynew, SeniorityInMonthsYearsAndLeftOver)
{
    struct Case { const char* begin; const char* end; int months; int years; int left; };
    const Case cases[] = {
        {"2019-03-15", "2021-06-20", 27, 2, 3},
        {"2020-01-01", "2020-12-31", 12, 1, 0},
        {"2020-01-01", "2020-11-30", 11, 0, 11}, // ends on a month's last day: no extra month
        {"2020-01-01", "2020-12-15", 11, 0, 11},
        {"2020-01-01", "2020-12-16", 12, 1, 0},
        {"2020-01-01", "2020-01-31", 1, 0, 1},
        {"2020-01-31", "2020-02-29", 1, 0, 1},
        {"2020-06-20", "2020-06-25", 1, 0, 1},   // the end month counts from its first day
        {"2020-06-20", "2020-06-10", 0, 0, 0},
        {"2020-11-02", "2020-12-01", 0, 0, 0},   // a first month entered on its 2nd never counts
        {"2019-12-10", "2021-01-05", 12, 1, 0},
        {"2020-12-05", "2020-12-20", 1, 0, 1},
        {"2021-02-01", "2021-02-14", 1, 0, 1},   // 14 of 28 days is half: rounds up
        {"2021-02-01", "2021-02-13", 0, 0, 0},
        {"2020-01-01", "2020-01-15", 0, 0, 0},   // 15 of 31 is below half
        {"2020-01-01", "2020-01-16", 1, 0, 1},
        {"2020-02-01", "2020-02-14", 0, 0, 0},   // 14 of 29 is below half
        {"2020-02-01", "2020-02-15", 1, 0, 1},
        {"2020-06-01", "2020-06-15", 1, 0, 1},   // 15 of 30 is half
        // Anniversaries of 29 February: the first month never counts, the last one does.
        {"2020-02-29", "2021-02-28", 12, 1, 0},
        {"2020-02-29", "2024-02-28", 48, 4, 0},
        {"2018-01-01", "2020-12-31", 36, 3, 0},
        {"2021-05-01", "2020-01-01", 0, 0, 0},   // begin after end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.begin) + " " + c.end);
        EXPECT_EQ(getcalynew(d(c.begin), d(c.end), u'0'), c.months);
        EXPECT_EQ(getcalynew(d(c.begin), d(c.end), u'1'), c.years);
        EXPECT_EQ(getcalynew(d(c.begin), d(c.end), u'2'), c.left);
        EXPECT_EQ(getcalynew(d(c.begin), d(c.end), u'3'), 0);
    }
}

TEST(Getcalynew, EmptyDatesGiveZero)
{
    EXPECT_EQ(getcalynew(QDate(), d("2021-06-20"), u'0'), 0);
    EXPECT_EQ(getcalynew(d("2021-06-20"), QDate(), u'0'), 0);
}

TEST(Getcaly, DaysIntoYearsAndMonths)
{
    struct Case { int days; int perYear; int perMonth; int years; int months; };
    const Case cases[] = {
        {800, 365, 30, 2, 2}, {364, 365, 30, 0, 12}, {365, 365, 30, 1, 0}, {29, 365, 30, 0, 0},
        {800, 0, 30, 0, 26},  // no year length: every day is left over for the months
        {800, 365, 0, 2, 0}, {-5, 365, 30, 0, 0}, {0, 365, 30, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getcaly(c.days, u'1', c.perYear, c.perMonth), c.years) << c.days;
        EXPECT_EQ(getcaly(c.days, u'2', c.perYear, c.perMonth), c.months) << c.days;
        EXPECT_EQ(getcaly(c.days, u'0', c.perYear, c.perMonth), 0);
    }
}

TEST(GetMmaxday, LengthOfTheMonthInTheDateMode)
{
    struct Case { DateFormat mode; QString year; QString month; int days; };
    const Case cases[] = {
        {DateFormat::TaiwanYear, "109", "02", 29},   // February 2020
        {DateFormat::YearMonthDay, "2019", "02", 28},
        {DateFormat::MonthDayYear, "2000", "02", 29},
        {DateFormat::DayMonthYear, "1900", "02", 28},
        {DateFormat::YearMonthDay, "2020", "12", 31}, // December moves to January of the next year
        {DateFormat::TaiwanYear, "0113", "04", 30},
        {DateFormat::YearMonthDay, "2020", "13", 0},
        {DateFormat::YearMonthDay, "2020", "", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetMmaxday(c.mode, c.year, c.month), c.days)
            << c.year.toStdString() << "/" << c.month.toStdString();
}

TEST(Capdate, EnglishDateText)
{
    struct Case { QDate date; QString text; };
    const Case cases[] = {
        {QDate(2020, 6, 5), "JUN. 5 ,2020"}, {QDate(2020, 5, 21), "MAY 21 ,2020"},
        {QDate(2021, 3, 1), "MAR. 1 ,2021"}, {QDate(1999, 12, 31), "DEC. 31 ,1999"},
        {QDate(), "    ,    "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(capdate(c.date), c.text);
}

} // namespace
} // namespace deruriro::core
