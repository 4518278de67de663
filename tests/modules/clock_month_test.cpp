// The clock's month figures over a small month of one employee (E1, shift A 08:00 to 17:00, noon
// rest 12:00 to 13:00, 8 working hours, caps 120 minutes, no hour decimals unless said): lines
// counted, overtime by the stored rest flag, late and early by their words, leave by exact type.
#include "modules/clock_month.h"

#include <gtest/gtest.h>

namespace deruriro::modules {
namespace {

// Builds a month of shifts, schedule rows, punch lines and leave lines in memory and checks the
// totals and the daily rows worked out from them. Small builders fill the records with defaults,
// and the Month struct holds them with the options. Both of its methods compute afresh from what
// it holds at that moment, so a test can change a record or an option between two calls.
QDate day(int d) { return QDate(2024, 3, d); }

shifts::ShiftRecord shiftA(const QString& code = u"A"_qs, int ablate = 120, int about = 120)
{
    shifts::ShiftRecord s;
    s.worktype = code;
    s.sttime = u"0800"_qs;
    s.endtime = u"1700"_qs;
    s.lbtime = u"1200"_qs;
    s.letime = u"1300"_qs;
    s.eattime = 1;
    s.worktime = 8;
    s.lasttime = u"2359"_qs;
    s.chklate = 1;
    s.chkpre = 1;
    s.ablate = ablate;
    s.about = about;
    return s;
}

shifts::ScheduleRow scheduled(int d, const QString& code, const QString& who = u"E1"_qs)
{
    shifts::ScheduleRow r;
    r.tradeno = u"S00001"_qs;
    r.salesno = who;
    r.datadate = day(d);
    r.worktype = code;
    return r;
}

punches::PeriodLine line(int d, const QString& in, const QString& out, double addno = 0, int holdchk = 0,
                         const QString& who = u"E1"_qs)
{
    punches::PeriodLine l;
    l.datadate = day(d);
    l.salesno = who;
    l.worktype = u"A"_qs;
    l.sttime = in;
    l.endtime = out;
    l.addno = addno;
    l.holdchk = holdchk;
    return l;
}

struct Month {
    ClockMonthRecords records;
    ClockMonthOptions options;
    Month()
    {
        // Shift B differs from A only in its caps: 30 minutes for lateness and 0 for early leave.
        records.shifts = {shiftA(), shiftA(u"B"_qs, 30, 0)};
        // Every day of March gets a schedule row, because a punch line on a day without one yields
        // no daily row.
        for (int d = 1; d <= 31; ++d)
            records.scheduleRows.push_back(scheduled(d, u"A"_qs));
    }
    ClockMonthFigures figures() const { return clockMonthFigures(records, u"E1"_qs, options); }
    std::vector<reports::DailyReportRow> days() const { return clockMonthDays(records, u"E1"_qs, options); }
};

TEST(ClockMonth, LateAndEarlyAreCountedByTheirWordsAsTheSharedRulesJudgeTheDay)
{
    // The figures count lines, not hours: leaving at 1500 is two hours early yet gives an early
    // count of 1. Arriving at 1000 is 120 minutes late, which reaches A's cap without passing it,
    // so it stays lateness; 40 minutes under B passes 30 and becomes absence.
    struct Case {
        const char* what;
        QString code, in, out;
        bool restDay;
        int late, early;
        QString word1;
    } cases[] = {
        {"20 minutes late rounds to no hour", u"A"_qs, u"0820"_qs, u"1700"_qs, false, 0, 0, u""_qs},
        {"40 minutes late rounds to an hour", u"A"_qs, u"0840"_qs, u"1700"_qs, false, 1, 0, u"上班遲到"_qs},
        {"late past the cap of 30 leaves an absence", u"B"_qs, u"0840"_qs, u"1700"_qs, false, 0, 0, u"曠職1"_qs},
        {"an early cap of 0 gives no early leave", u"B"_qs, u"0800"_qs, u"1500"_qs, false, 0, 0, u"曠職2"_qs},
        {"early leave", u"A"_qs, u"0800"_qs, u"1500"_qs, false, 0, 1, u""_qs},
        {"a rest day is judged too", u"A"_qs, u"1000"_qs, u"1700"_qs, true, 1, 0, u"上班遲到"_qs},
        {"no punch at all", u"A"_qs, u""_qs, u""_qs, false, 0, 0, u"當日缺勤"_qs},
    };
    for (const Case& c : cases) {
        Month m;
        m.records.scheduleRows = {scheduled(4, c.code)};
        m.records.dayLines = {line(4, c.in, c.out)};
        // The line builder always writes shift A, so the line is set to the case's shift to agree
        // with the schedule.
        m.records.dayLines[0].worktype = c.code;
        if (c.restDay)
            m.records.restDates = {{u"R1"_qs, 1, day(4), {}, c.code}};
        const ClockMonthFigures f = m.figures();
        EXPECT_EQ(f.late, c.late) << c.what;
        EXPECT_EQ(f.early, c.early) << c.what;
        ASSERT_EQ(m.days().size(), 1u) << c.what;
        EXPECT_EQ(m.days()[0].cardchk1, c.word1) << c.what;
        // The builder left the line's own flag at 0, so the 1 expected here comes from the rest
        // date.
        EXPECT_EQ(m.days()[0].holdchk, c.restDay ? 1 : 0) << c.what;
    }
}

TEST(ClockMonth, ADaysFirstRowGathersItsPunchesAndEveryLineCountsADay)
{
    Month m;
    // 5 March: the last line has no out-punch, so the day reads "下班未刷卡" and its early minutes
    // count no early leave; the second row keeps its own times.
    m.records.dayLines = {line(5, u"0800"_qs, u"1500"_qs, 1.5), line(5, u"0900"_qs, u""_qs, 2, 1),
                          line(6, u"0800"_qs, u"1700"_qs), line(6, u"0800"_qs, u"1700"_qs, 0, 0, u"E2"_qs)};
    const std::vector<reports::DailyReportRow> rows = m.days();
    // Four lines give three rows, since the line of E2 is left out.
    ASSERT_EQ(rows.size(), 3u);
    // The first row of the 5th keeps its own punches in the first pair and takes those of the
    // day's second line into the second pair.
    EXPECT_EQ(QStringList({rows[0].sttime, rows[0].endtime, rows[0].dsttime, rows[0].dendtime}),
              (QStringList{"0800", "1500", "0900", ""}));
    EXPECT_EQ(rows[0].cardchk2, "下班未刷卡");
    // Leaving at 1500 against a shift end of 1700 gives 120 minutes.
    EXPECT_EQ(rows[0].leftno, 120);
    EXPECT_EQ(QStringList({rows[1].sttime, rows[1].endtime, rows[1].dsttime}), (QStringList{"0900", "", ""}));
    const ClockMonthFigures f = m.figures();
    // Two lines on the 5th and one on the 6th make 3, although only two dates are involved.
    EXPECT_EQ(f.days, 3);
    // The flag stored on each line splits the overtime: 1.5 from the line with 0, and 2 from the
    // line with 1.
    EXPECT_EQ(f.overtime, 1.5);
    EXPECT_EQ(f.restOvertime, 2);
    EXPECT_EQ(f.early, 0);
}

TEST(ClockMonth, LeaveIsSummedByExactTypeWithoutLinesToo)
{
    Month m;
    const auto leave = [](const char* type, double days) {
        punches::LeaveLine l;
        l.salesno = u"E1"_qs;
        l.tradedate = day(7);
        l.srtype = QString::fromUtf8(type);
        l.srday = days;
        return l;
    };
    // The trailing blank after the first type is ignored, and the two maternity entries add up to
    // 1.5. The third and the last type match none of the counted ones exactly, so their 1 and 9
    // days appear nowhere.
    m.records.leaveLines = {leave("婚假 ", 3), leave("產假", 0.5), leave("產假", 1), leave("補休", 1),
                            leave("病假", 0.25), leave("特休假", 9)};
    const ClockMonthFigures f = m.figures();
    EXPECT_EQ(f.days, 0);
    EXPECT_EQ(f.late, 0);
    EXPECT_EQ(f.leave, (std::array<double, kClockLeaveTypes>{0.25, 0, 0, 0, 0, 0, 3, 1.5}));
}

TEST(ClockMonth, EachDaysShiftComesFromItsRowWithSeveralShiftsAndFromTheFirstRowWithOne)
{
    Month m;
    // The first row says B and the row of the 5th says A, so the shift reported shows which row
    // was used.
    m.records.scheduleRows = {scheduled(1, u"B"_qs), scheduled(5, u"A"_qs)};
    m.records.dayLines = {line(5, u"0840"_qs, u"1700"_qs)};
    EXPECT_EQ(m.days().at(0).worktype, "A");
    m.options.multiShift = false;
    EXPECT_EQ(m.days().at(0).worktype, "B");
    m.records.scheduleRows = {scheduled(1, u"A"_qs)};
    m.options.multiShift = true;
    EXPECT_TRUE(m.days().empty()); // no row of the 5th: the line has no day
}

} // namespace
} // namespace deruriro::modules
