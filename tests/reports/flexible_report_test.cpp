// The flexible-hours report's evaluation: the latest-start absence arm by arm, the three arms of a
// full day, the cap at the working hours without a lower bound, the fixed shifts' shortfall, and
// the day built on the daily report's frame with the report's own punches, shift values and
// outside-work rules.
#include "reports/flexible_report.h"
#include "report_company.h"

namespace deruriro::reports {
namespace {

using testing::day;
using testing::ReportCompany;
using testing::rowOf;

// W 8, R 1, latest start 09:30 charging 1 hour, end 18:00, rest 12:00-13:00, cut-off 05:00.
shifts::ShiftRecord flexibleShift()
{
    shifts::ShiftRecord s = testing::dayShift();
    s.worktype = u"F"_qs;
    s.sttime = u"0830"_qs;
    s.endtime = u"1800"_qs;
    s.unchk = 1;
    s.untime = u"0930"_qs;
    s.unhour = 1;
    return s;
}

DailyReportRow flexibleDay(const char* from, const char* to, double worked, double leave = 0)
{
    const shifts::ShiftRecord s = flexibleShift();
    DailyReportRow r;
    r.fbeg = QString::fromLatin1(from);
    r.fend = QString::fromLatin1(to);
    r.untime = s.untime;
    r.end = s.endtime;
    r.lbtime = s.lbtime;
    r.letime = s.letime;
    r.lasttime = s.lasttime;
    r.eattime = s.eattime;
    r.worktime = s.worktime;
    r.unhour = s.unhour;
    r.tottime = worked;
    r.ssrday = leave;
    return r;
}

TEST(FlexibleAbsence, TheFirstArmThatHoldsGivesTheAbsence)
{
    const struct {
        const char* from;
        const char* to;
        double worked;
        double leave;
        int arm;
        double absence;
    } cases[] = {
        {"0900", "1700", 7, 0, 1, 1},      // W - Tot - L
        {"0900", "1700", 7, 0.5, 1, 0.5},
        {"0900", "1100", 2, 0, 2, 6},
        {"0900", "1230", 3, 0, 3, 5},      // from the rest's end to the end
        {"1000", "1800", 7, 0, 4, 1.5},    // UH + U to the start
        {"1000", "0200", 6, 0, 5, 1.5},    // out after midnight
        {"1400", "1800", 4, 0, 6, 4.5},    // less the rest
        {"1400", "0100", 7, 0, 7, 4.5},
        {"1230", "1800", 5, 0, 8, 3.5},    // U to the rest's start
        {"1230", "0100", 7, 0, 9, 3.5},
        {"1000", "1100", 1, 0, 10, 7.5},   // plus the out to the end, less the rest
        {"1000", "1600", 5, 0, 11, 3.5},
        {"1400", "1600", 2, 0, 12, 6.5},
        {"1230", "1600", 3, 0, 13, 5.5},
        {"1000", "1230", 2, 0, 14, 6.5},   // the rest's end to the end
        {"1215", "1245", 0, 0, 15, 8.5},   // above W: capped only when stored
        {"0900", "1900", 6, 0, 16, 2},
        {"0900", "0200", 5, 0, 17, 3},
        // Worked plus leave reach W: only a late start is charged.
        {"1000", "1900", 8, 0, 18, 1.5},
        {"1400", "1900", 8, 0, 19, 4.5},
        {"1230", "1900", 8, 0, 20, 3.5},
        {"0930", "1900", 8, 0, 0, 0},      // at the latest start: not late
        {"1000", "1800", 6, 2, 18, -0.5},  // leave above the charge: below 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + "-" + c.to);
        const FlexibleAbsence a = flexibleAbsence(flexibleDay(c.from, c.to, c.worked, c.leave), 2);
        EXPECT_EQ(a.arm, c.arm);
        EXPECT_DOUBLE_EQ(a.hours, c.absence);
    }
}

TEST(FlexibleAbsence, ABlankLatestStartChargesItsHoursAlone)
{
    DailyReportRow r = flexibleDay("1000", "1800", 7);
    r.untime.clear();
    const FlexibleAbsence a = flexibleAbsence(r, 2);
    EXPECT_EQ(a.arm, 4);
    EXPECT_DOUBLE_EQ(a.hours, 1);
}

class FlexibleReportTest : public ::testing::Test {
protected:
    FlexibleReportTest()
    {
        company.records.shifts.push_back(flexibleShift());
        company.employee(u"E1"_qs);
        options.daily = company.options;
        options.daily.incompleteOutTime = u"2359"_qs;
    }
    std::vector<DailyReportRow> run() const
    {
        return evaluateFlexibleReport(company.records, company.request, options);
    }
    // A scheduled and punched day of E1.
    void worked(const QDate& date, const QString& in, const QString& out, const QString& shift = u"F"_qs)
    {
        company.schedule(u"E1"_qs, date, shift);
        company.line(u"E1"_qs, date, in, out, shift);
    }

    ReportCompany company;
    FlexibleReportOptions options;
};

TEST_F(FlexibleReportTest, AFlexibleDayIsJudgedAgainstItsLatestStart)
{
    worked(day(4), u"1000"_qs, u"1800"_qs);
    worked(day(5), u"0930"_qs, u"1800"_qs);
    worked(day(6), u"1000"_qs, u"1900"_qs);
    worked(day(7), u"1215"_qs, u"1245"_qs);
    const std::vector<DailyReportRow> rows = run();
    const struct {
        QDate date;
        double worked;
        double absence;
        const char* word;
    } expected[] = {
        {day(4), 7, 1.5, "異常"},
        {day(5), 7.5, 0.5, "異常"},
        {day(6), 8, 1.5, "異常"}, // a full day, yet started late
        {day(7), 0, 8, "異常"},   // 8.5 capped at W
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.date.toString().toStdString());
        const DailyReportRow* r = rowOf(rows, u"E1"_qs, e.date);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->unchk, 1);
        EXPECT_DOUBLE_EQ(r->tottime, e.worked);
        EXPECT_DOUBLE_EQ(r->latertime, e.absence);
        EXPECT_EQ(r->meno, QString::fromUtf8(e.word));
        EXPECT_EQ(r->lateno, 5); // the shift's grace, not the line's minutes
        EXPECT_EQ(r->salesname, u"員工E1"_qs);
    }
}

TEST_F(FlexibleReportTest, LeaveAboveTheShortfallLeavesANegativeAbsence)
{
    worked(day(4), u"1000"_qs, u"1800"_qs);
    company.leave(u"E1"_qs, day(4), u"1400"_qs, u"1600"_qs, 0.25).approved = false; // approval not looked at
    company.leave(u"E1"_qs, day(4), u"0800"_qs, u"1000"_qs, 0.25);                   // a second line adds nothing
    const DailyReportRow* r = rowOf(run(), u"E1"_qs, day(4));
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->ssrday, 2);
    EXPECT_EQ(r->ssttime, u"1400"_qs);
    EXPECT_EQ(r->srtype, u"事假"_qs);
    EXPECT_DOUBLE_EQ(r->latertime, -0.5);
    EXPECT_EQ(r->meno, u"正常"_qs);
}

TEST_F(FlexibleReportTest, FixedShiftsRestDaysAndPunchesTakeTheReportsRules)
{
    worked(day(4), u"0800"_qs, u"1500"_qs, u"A"_qs);       // a fixed shift's shortfall
    worked(day(5), u"1000"_qs, u"1500"_qs);                // a rest day
    company.records.restDates.push_back({u"R1"_qs, 1, day(5), u"國定假日"_qs, u"F"_qs});
    worked(day(6), u"0800"_qs, u"2359"_qs, u"A"_qs);       // the missing out-punch's time, no outside work
    worked(day(7), u"0800"_qs, u"1700"_qs, u"A"_qs);
    company.outside(u"E1"_qs, day(7), u"0400"_qs, u"0900"_qs, 0.1); // starts below the cut-off
    company.line(u"E1"_qs, day(8), u"0800"_qs, u"1700"_qs); // a line day without a schedule row
    const std::vector<DailyReportRow> rows = run();

    const DailyReportRow* fixed = rowOf(rows, u"E1"_qs, day(4));
    ASSERT_TRUE(fixed);
    EXPECT_DOUBLE_EQ(fixed->tottime, 6);
    EXPECT_DOUBLE_EQ(fixed->latertime, 2);
    EXPECT_EQ(fixed->meno, u"異常"_qs);

    const DailyReportRow* rest = rowOf(rows, u"E1"_qs, day(5));
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->holdchk, 1);
    EXPECT_DOUBLE_EQ(rest->tottime, 5); // in to out, the rest not taken off
    EXPECT_DOUBLE_EQ(rest->latertime, 0);
    EXPECT_EQ(rest->meno, u"正常"_qs);

    const DailyReportRow* incomplete = rowOf(rows, u"E1"_qs, day(6));
    ASSERT_TRUE(incomplete);
    EXPECT_TRUE(incomplete->endtime.isEmpty());
    EXPECT_DOUBLE_EQ(incomplete->tottime, 0);

    const DailyReportRow* outside = rowOf(rows, u"E1"_qs, day(7));
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->osttime, u"0400"_qs);
    EXPECT_EQ(outside->sttime, u"0800"_qs);

    EXPECT_FALSE(rowOf(rows, u"E1"_qs, day(8)));
}

TEST_F(FlexibleReportTest, ScheduleTimesCountAsWorkedUnderTheSchedulesOwnTimes)
{
    options.daily.schedule.timesFromSchedule = true;
    shifts::ScheduleRow& r = company.schedule(u"E1"_qs, day(4), u"A"_qs);
    r.sttime2 = u"0900"_qs;
    r.endtime2 = u"1800"_qs;
    const DailyReportRow* row = rowOf(run(), u"E1"_qs, day(4));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->sttime, u"0900"_qs);
    EXPECT_EQ(row->endtime, u"1800"_qs);
    EXPECT_EQ(row->wsttime, u"0900"_qs);
    EXPECT_EQ(row->end, u"1800"_qs);
    EXPECT_DOUBLE_EQ(row->tottime, 8);
    EXPECT_EQ(row->meno, u"正常"_qs);
}

TEST_F(FlexibleReportTest, PrintedTimesInsideTheNoonRestMoveToItsEdges)
{
    options.printedTimesAtRest = true;
    worked(day(4), u"1230"_qs, u"1215"_qs, u"A"_qs);
    worked(day(5), u"0800"_qs, u"1700"_qs, u"A"_qs);
    const std::vector<DailyReportRow> rows = run();
    const DailyReportRow* inRest = rowOf(rows, u"E1"_qs, day(4));
    ASSERT_TRUE(inRest);
    EXPECT_EQ(inRest->sttime1, u"1300"_qs);
    EXPECT_EQ(inRest->endtime1, u"1200"_qs);
    EXPECT_EQ(inRest->sttime, u"1230"_qs);
    const DailyReportRow* outside = rowOf(rows, u"E1"_qs, day(5));
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->sttime1, u"0800"_qs);
    EXPECT_EQ(outside->endtime1, u"1700"_qs);
}

} // namespace
} // namespace deruriro::reports
