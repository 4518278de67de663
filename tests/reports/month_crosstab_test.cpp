// The half-month cross-tab over the daily report's small company: the period of a month key's half,
// the exception codes, the frame of both shift modes, leave that adds a day, the department
// fallback and the month table's four rows per employee.
#include "report_company.h"
#include "reports/month_crosstab.h"

namespace deruriro::reports {
namespace {

using testing::day;
using testing::ReportCompany;

// Checks the half-month cross-tab from its parts to its result. The first two tests call
// crossTabPeriod and exceptionCode alone, over tables of cases; the others fill a CrossTab company
// with employees, schedule rows, lines and leave, and have crossTabDays turn it into day entries.
// crossTabMonth then lays those entries out as rows per employee. Schedule options and the request
// must be set before days() is called, since it reads both at that moment.
TEST(MonthCrossTab, ThePeriodOfAMonthKeysHalf)
{
    using core::DateFormat;
    // The key is year then month whatever the format; in the Taiwan form 0113 is 113 + 1911 =
    // 2024, a leap year, so its February ends on the 29th, while 202302 ends on the 28th.
    const struct {
        const char* key;
        DateFormat format;
        MonthHalf half;
        QDate from, to;
    } cases[] = {
        {"011302", DateFormat::TaiwanYear, MonthHalf::Second, QDate(2024, 2, 16), QDate(2024, 2, 29)},
        {"011302", DateFormat::TaiwanYear, MonthHalf::First, QDate(2024, 2, 1), QDate(2024, 2, 15)},
        {"202312", DateFormat::YearMonthDay, MonthHalf::Second, QDate(2023, 12, 16), QDate(2023, 12, 31)},
        {"202302", DateFormat::MonthDayYear, MonthHalf::Second, QDate(2023, 2, 16), QDate(2023, 2, 28)},
    };
    for (const auto& c : cases) {
        const auto period = crossTabPeriod(QString::fromLatin1(c.key), c.half, c.format);
        ASSERT_TRUE(period) << c.key;
        EXPECT_EQ(period->first, c.from) << c.key;
        EXPECT_EQ(period->second, c.to) << c.key;
    }
    EXPECT_FALSE(crossTabPeriod(u"011313", MonthHalf::First, DateFormat::TaiwanYear));
    EXPECT_FALSE(crossTabPeriod(u"", MonthHalf::First, DateFormat::TaiwanYear));
}

TEST(MonthCrossTab, TheExceptionCodeOfADay)
{
    // Late wins over early: 10 and 10 give B, early alone gives D. One missing punch gives F, two
    // give A unless a leave note explains the day. On a rest day a single punch gives J, not F,
    // and none gives no code.
    const struct {
        int rest;
        const char* note;
        const char* in;
        const char* out;
        int late, early;
        const char* code;
    } cases[] = {
        {0, "", "", "", 0, 0, "A"},         {0, "", "0800", "", 0, 0, "F"},
        {0, "", "", "1700", 0, 0, "F"},     {0, "", "0810", "1700", 10, 0, "B"},
        {0, "", "0810", "1650", 10, 10, "B"}, {0, "", "0800", "1650", 0, 10, "D"},
        {0, "", "0800", "1700", 0, 0, ""},  {0, "事假1.00天", "", "", 0, 0, ""},
        {1, "", "", "1700", 0, 0, "J"},     {1, "", "", "", 0, 0, ""},
    };
    for (const auto& c : cases) {
        CrossTabDay d;
        d.holdchk = c.rest;
        d.restnote = QString::fromUtf8(c.note);
        d.sttime = QString::fromLatin1(c.in);
        d.endtime = QString::fromLatin1(c.out);
        d.lateno = c.late;
        d.leftno = c.early;
        EXPECT_EQ(exceptionCode(d), QString::fromLatin1(c.code)) << c.in << '/' << c.out << '/' << c.rest;
    }
}

struct CrossTab : ReportCompany {
    CrossTabRequest ask{u"011303"_qs, MonthHalf::First, day(1), day(15), u""_qs, u"ZZZZZZZZZZ"_qs, u""_qs, u"ZZZZZZZZZZ"_qs};
    std::vector<CrossTabDay> days() const { return crossTabDays(records, ask, {options.schedule, 2}); }
    // The pointer leads into the caller's vector, which must stay alive and unchanged while it is
    // used; null means no such day.
    static const CrossTabDay* on(const std::vector<CrossTabDay>& days, const char* salesno, const QDate& d)
    {
        for (const CrossTabDay& day : days)
            if (day.salesno == QLatin1String(salesno) && day.datadate == d)
                return &day;
        return nullptr;
    }
};

TEST(MonthCrossTab, SeveralShiftsADayFrameTheScheduleRows)
{
    CrossTab t;
    t.options.schedule.timesFromSchedule = true;
    t.options.schedule.restFromCalendar = false;
    t.ask.deptFrom = t.ask.deptTo = u"D1"_qs;
    t.employee("E01");
    t.employee("E02", u"D2"_qs, false); // punches no clock: his lines are left out
    // A reference from schedule() holds only until the next call, which may move the rows, so each
    // row is filled in before another is added.
    shifts::ScheduleRow& own = t.schedule("E01", day(4));
    own.sttime2 = u"0800"_qs;
    own.endtime2 = u"1700"_qs;
    shifts::ScheduleRow& rest = t.schedule("E01", day(5));
    rest.endtime2 = u"1700"_qs;
    rest.restmark = 1;
    t.schedule("E01", day(6));
    // This row is of D2 although the range asked for is D1, and the result still holds the day.
    t.schedule("E02", day(6), u"A"_qs, u"D2"_qs);
    t.line("E01", day(6), "0815", "1700").lateno = 15;
    t.line("E01", day(8), "0800", "1700"); // no schedule row: a day of its own
    t.line("E02", day(6), "0800", "1700", u"A"_qs, u"D1"_qs);
    t.leave("E01", day(9), "0800", "1700", 1); // neither frame row nor line
    const std::vector<CrossTabDay> days = t.days();
    // E01 on the 4th, 5th, 6th, 8th and 9th, and E02 on the 6th.
    ASSERT_EQ(days.size(), 6u);
    EXPECT_EQ(CrossTab::on(days, "E01", day(4))->sttime, "0800"); // the row's own times
    EXPECT_EQ(CrossTab::on(days, "E01", day(4))->chkmk, "");
    EXPECT_EQ(CrossTab::on(days, "E01", day(5))->chkmk, "J");
    EXPECT_EQ(CrossTab::on(days, "E01", day(6))->chkmk, "B");
    EXPECT_EQ(CrossTab::on(days, "E02", day(6))->chkmk, "A"); // scheduled, his line not read
    EXPECT_EQ(CrossTab::on(days, "E02", day(6))->deptname, "管理部");
    const CrossTabDay* leave = CrossTab::on(days, "E01", day(9));
    ASSERT_TRUE(leave);
    EXPECT_EQ(leave->worktype, "A");
    EXPECT_EQ(leave->restnote, u"事假1.00天"_qs);
    EXPECT_EQ(leave->chkmk, "");
    EXPECT_EQ(leave->deptno, "D1"); // the employee's department

    const std::vector<CrossTabRow> month = crossTabMonth(days);
    // Two employees with four rows each: shift, start, end and code. The dates count from 0, so
    // dates[4] is the 5th.
    ASSERT_EQ(month.size(), 8u);
    EXPECT_EQ(month[0].wkmemo, "1班別");
    EXPECT_EQ(month[3].wkmemo, "4異常代號");
    EXPECT_EQ(month[3].salesno, "E01");
    EXPECT_EQ(month[3].dates[4], "J");
    EXPECT_EQ(month[1].dates[5], "0815");
    EXPECT_EQ(month[2].dates[7], "1700");
    EXPECT_EQ(month[0].dates[0], ""); // no day row
    EXPECT_EQ(month[4].salesno, "E02");
}

TEST(MonthCrossTab, OneShiftListsEveryDayOfTheEmployeesScheduledInTheDepartments)
{
    CrossTab t;
    t.options.schedule.multiShift = false;
    t.ask.deptFrom = t.ask.deptTo = u"D2"_qs;
    t.employee("E01");
    t.employee("E02", u"D2"_qs, false); // punches no clock: no frame
    t.employee("E03");
    // A schedule row from January, before the period, settles who is listed and with which shift
    // and department: E01 appears under D2 though his own record says D1.
    t.schedule("E01", day(20, 1), u"N"_qs, u"D2"_qs);
    t.schedule("E02", day(20, 1), u"A"_qs, u"D2"_qs);
    t.schedule("E03", day(20, 1), u"A"_qs, u"D1"_qs); // not of the range
    // Shift N rests on the 2nd and 3rd: without a punch the 2nd has no code, while the 0600 on the
    // 3rd gives J.
    t.records.restDates.push_back({u"R1"_qs, 1, day(2), u""_qs, u"N"_qs});
    t.records.restDates.push_back({u"R1"_qs, 2, day(3), u""_qs, u"N"_qs});
    t.line("E01", day(3), "", "0600", u"N"_qs, u"D2"_qs);
    const std::vector<CrossTabDay> days = t.days();
    // Only E01 is left, with one entry for each day from the 1st to the 15th.
    ASSERT_EQ(days.size(), 15u);
    EXPECT_EQ(CrossTab::on(days, "E01", day(1))->chkmk, "A");
    EXPECT_EQ(CrossTab::on(days, "E01", day(1))->worktype, "N");
    EXPECT_EQ(CrossTab::on(days, "E01", day(1))->deptname, "管理部");
    EXPECT_EQ(CrossTab::on(days, "E01", day(2))->chkmk, "");
    EXPECT_EQ(CrossTab::on(days, "E01", day(3))->chkmk, "J");
    const std::vector<CrossTabRow> month = crossTabMonth(days);
    ASSERT_EQ(month.size(), 4u);
    // Index 15 is the 16th: the second half of the month stays blank in a first-half table.
    for (const CrossTabRow& row : month)
        for (size_t d = 15; d < 31; ++d)
            EXPECT_EQ(row.dates[d], "") << d;
}

} // namespace
} // namespace deruriro::reports
