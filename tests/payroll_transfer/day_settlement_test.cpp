/*
 * Settles single days of payroll from records held in memory and checks the resulting row. A test
 * fills the fixture's data and options and asks for an employee and a date; the helpers load the
 * month afresh, build a settlement and hand back the row, so changes made between two calls take
 * effect. The tests go from the choice of the shift through rest days, leave, outside work,
 * flexible days and the overtime source to refusals and a failed read.
 */
#include "core/date_format.h"
#include "memory_settlement_data.h"
#include "payroll_transfer/day_settlement.h"
#include "settlement_shifts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace deruriro::payroll_transfer {
namespace {

using namespace testing;

// Every number of a row, so none can hide a NaN or an infinity.
std::vector<double> numbersOf(const PayrollDay& d)
{
    // The casts are needed because a braced list does not accept an int variable as a double. A
    // number added to PayrollDay has to be added here too, or a NaN in it goes unnoticed.
    std::vector<double> n = {d.workday, d.dayoff, d.ot1h,  d.ot2h,  d.ot3h,  d.ot4h,  double(d.latert),
                             double(d.earlyt), d.sday, d.eday, d.dday, d.hday, d.fday, d.spday,
                             d.maday, d.pday, d.dother1, d.dother2};
    n.insert(n.end(), d.ud.begin(), d.ud.end());
    n.insert(n.end(), d.pnote.begin(), d.pnote.end());
    return n;
}

// A small company: the day shift A and a copy B, the flexible shift F, the shift Z of no hours;
// 9 March 2024 is a calendar rest day of A, F and Z.
class DaySettlementTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so what one test puts into data and options
    // never reaches another.
    MemorySettlementData data;
    SettlementOptions options;

    DaySettlementTest()
    {
        // Only the worktime is cleared; the times and the rest hours stay those of the day shift,
        // so the zero divisor is the one thing that sets Z apart.
        shifts::ShiftRecord zero = dayShift("Z");
        zero.worktime = 0;
        data.shiftRows = {dayShift("A"), dayShift("B"), flexibleShift("F"), zero};
        data.rest = {restDate(day(9), "A"), restDate(day(9), "F"), restDate(day(9), "Z")};
        options.fraction = {2, 2, false};
    }

    SettledDay settle(const QString& employee, const QDate& date)
    {
        // Loading on every call is what lets a test change data between two calls. The range
        // covers the whole month, so records of other days are present and the settlement has to
        // pick the right one.
        LoadedRecords loaded = loadSettlementRecords(data, day(1), day(31));
        EXPECT_TRUE(loaded.failure.isEmpty());
        // The records are moved out, so loaded.failure is checked before this and loaded is not
        // used after it.
        const DaySettlement settlement(std::move(loaded.records), options);
        SettledDay settled = settlement.settle(employee, date);
        // The row of a refused day is checked as well, so a division by zero hours cannot leave an
        // infinity behind the refusal.
        for (double n : numbersOf(settled.row))
            EXPECT_TRUE(std::isfinite(n));
        return settled;
    }
    // For days that must settle. A refusal fails the test with its text but does not stop it, so
    // the checks on the returned row still run and may fail as well.
    PayrollDay row(const QString& employee, const QDate& date)
    {
        SettledDay settled = settle(employee, date);
        EXPECT_FALSE(settled.refused()) << settled.refusal.text.toStdString();
        return settled.row;
    }

    // Everything but the two keys keeps its default. Comparing a whole row with this also catches
    // a field that was filled by mistake, which checks on single fields would miss.
    static PayrollDay keysOnly(const QString& employee, const QDate& date)
    {
        PayrollDay d;
        d.salesno = employee;
        d.tradedate = date;
        return d;
    }
};

TEST_F(DaySettlementTest, ADayWithoutAShiftKeepsOnlyItsKeys)
{
    // No shift X exists in the fixture. The line still carries overtime, a counter and half a day
    // of leave, so the test shows that none of them gets through without a shift.
    data.lines = {dayLine("E1", day(4), "X", "0800", "1700")};
    data.lines[0].addno = 2;
    data.lines[0].pnote[0] = 4;
    data.leave = {leaveLine("E1", day(4), "X", "病假", 0.5), leaveLine("E2", day(4), "", "病假", 0.5)};
    EXPECT_EQ(row("E1", day(4)), keysOnly("E1", day(4))); // a shift code that is no shift
    EXPECT_EQ(row("E2", day(4)), keysOnly("E2", day(4))); // neither a line nor a schedule row: no absence
}

TEST_F(DaySettlementTest, TheFirstLineByDateAndLineNumberGivesTheDay)
{
    // The line with the higher number stands first in the list, so taking lines in list order
    // would fail. It also comes in an hour late with 3 hours of overtime and a counter of 9, which
    // makes a wrong choice or a sum of both lines visible below.
    data.lines = {dayLine("E1", day(4), "A", "0900", "1700", 60), dayLine("E1", day(4), "A", "0800", "1700")};
    data.lines[0].line_no = 2;
    data.lines[0].addno = 3;
    data.lines[0].pnote[0] = 9;
    data.lines[1].line_no = 1;
    data.lines[1].pnote[0] = 3;
    const PayrollDay d = row("E1  ", day(4)); // the number as the run pads it
    EXPECT_EQ(d.worktype, "A");
    EXPECT_EQ(d.workday, 1);
    EXPECT_EQ(d.dother1, 0);
    EXPECT_EQ(d.ot1h, 0);
    EXPECT_EQ(d.pnote[0], 3);
}

TEST_F(DaySettlementTest, WithoutALineTheScheduleGivesTheShiftAndTheCalendarTheRestDay)
{
    shifts::ScheduleRow restMarked = scheduled("E1", day(4), "A");
    restMarked.restmark = 1; // the transfer reads the calendar whatever 2:43 says
    // The later row of E2 comes first and names another shift, so the single-shift case below has
    // to go by date and not by the order of the list.
    data.schedule = {restMarked, scheduled("E1", day(9), "A"), scheduled("E2", day(12), "B"),
                     scheduled("E2", day(2), "A")};

    const PayrollDay working = row("E1", day(4));
    EXPECT_EQ(working.worktype, "A");
    EXPECT_EQ(working.dayoff, 0);
    EXPECT_EQ(working.dother1, 1); // a working day without attendance is absence
    const PayrollDay rest = row("E1", day(9));
    EXPECT_EQ(rest.dayoff, 1);
    EXPECT_EQ(rest.dother1, 0);
    EXPECT_EQ(row("E1", day(5)), keysOnly("E1", day(5))); // no row that day

    // One shift for every day: the employee's first row by the employee-and-date index.
    options.schedule.multiShift = false;
    // There is no row for the 20th; the shift comes from the row of the 2nd, the earliest, and not
    // from B on the 12th.
    EXPECT_EQ(row("E2", day(20)).worktype, "A");
    // B has no rest day on the 9th, so a 1 here also proves that A was used.
    EXPECT_EQ(row("E2", day(9)).dayoff, 1); // A's rest day
}

TEST_F(DaySettlementTest, AnUnmarkedLineOnACalendarRestDayIsCheckedAgainOnlyWhenItsColumnsAreComputed)
{
    // Blank times make the two outcomes easy to tell apart: a rest day without attendance is no
    // absence, a working day without attendance is a whole day of it.
    data.lines = {dayLine("E1", day(9), "A", "", "")};
    options.recheckRestDay = true; // 2:10 '0'
    EXPECT_EQ(row("E1", day(9)).dayoff, 1);
    options.recheckRestDay = false; // 2:10 '1': the line's own flag holds
    const PayrollDay working = row("E1", day(9));
    EXPECT_EQ(working.dayoff, 0);
    EXPECT_EQ(working.dother1, 1);
}

TEST_F(DaySettlementTest, RestDayRows)
{
    shifts::ShiftRecord noRestOvertime = dayShift("H");
    // With chkhold at 1 the shift earns no rest-day overtime, so the 8 hours on its line must
    // vanish together with the workday.
    noRestOvertime.chkhold = 1;
    data.shiftRows.push_back(noRestOvertime);
    data.rest.push_back(restDate(day(9), "H"));

    // The workday counts only where overtime is paid. By its own times the long day is 9 hours
    // over 8, 1.125, expected as 1.13. The 2.125 hours come out as 2.13 although the hour decimals
    // are set to 0, which would have made them 2.
    const struct {
        const char* what;
        const char* shift;
        const char* in;
        const char* out;
        double overtime;
        bool referenceFromDay;
        double workday;
        double ot4h;
    } cases[] = {
        {"rest-day overtime", "A", "0800", "1700", 8, false, 1, 8},
        {"the hours as they come", "A", "0800", "1700", 2.125, false, 1, 2.13},
        {"a long day by its own times", "A", "0800", "1800", 8, true, 1.13, 8},
        {"no overtime", "A", "0800", "1700", 0, false, 0, 0},
        {"a shift without rest-day overtime", "H", "0800", "1700", 8, false, 0, 0},
        {"a flexible shift", "F", "0900", "1800", 8, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The two 30s, the leave and the outside work below are there to be ignored: the expected
        // row names none of them, and the whole row is compared.
        data.lines = {dayLine("E1", day(9), c.shift, c.in, c.out, 30, 30)};
        data.lines[0].addno = c.overtime;
        data.lines[0].pnote[4] = 1.5;
        data.leave = {leaveLine("E1", day(9), c.shift, "病假", 0.5)};
        data.outside = {{"O1", "E1", day(9), 0.5, true}};
        options.referenceFromDay = c.referenceFromDay;
        options.fraction.hourDecimals = 0; // rest-day hours are not rounded to them
        PayrollDay expected = keysOnly("E1", day(9));
        expected.worktype = c.shift;
        expected.dayoff = 1;
        expected.workday = c.workday;
        expected.ot4h = c.ot4h;
        expected.pnote[4] = 1.5;
        EXPECT_EQ(row("E1", day(9)), expected);
    }
}

TEST_F(DaySettlementTest, LeaveAndOutsideWorkOfAWorkingDay)
{
    // Neither late nor early tested, so the day counts 1 - L - O.
    shifts::ShiftRecord unchecked = dayShift("U");
    // With both checks off a shortfall is not charged as absence, so the workday depends on leave
    // and outside work alone.
    unchecked.chklate = 0;
    unchecked.chkpre = 0;
    data.shiftRows.push_back(unchecked);
    // The amounts are eighths of a day, and 0.125 needs three decimals to stay exact.
    options.fraction.dayDecimals = 3;
    // The fixed name wins: the 0.125 days are expected in eday, and ud[0] stays 0.
    options.customLeave[0] = {"事假", u'1'}; // a custom name equal to a fixed one
    // The trailing spaces must not prevent a match with the unpadded name on the leave line.
    options.customLeave[1] = {"育嬰  ", u'0'}; // switched off, still counted
    data.schedule = {scheduled("E1", day(4), "U")};
    data.leave = {
        leaveLine("E1", day(4), "U", "病假      ", 0.25),
        leaveLine("E1", day(4), "B", "病假", 0.5), // recorded under another shift
        leaveLine("E1", day(4), "U", "事假", 0.125),
        leaveLine("E1", day(4), "U", "育嬰", 0.125),
        leaveLine("E1", day(4), "U", "旅遊假", 0.5), // no row of the map
        leaveLine("E1", day(4), "U", "婚假", 0.125, false),
    };
    data.outside = {{"O1", "E1", day(4), 0.125, true}, {"O2", "E1", day(4), 0.125, false}};

    // The first row adds 0.25, 0.125, 0.125 and 0.125 of leave. With approved documents only, the
    // unapproved 0.125 of leave and 0.125 of outside work drop out, so 1 - 0.5 - 0.125 leaves
    // 0.375.
    const struct {
        bool approvedOnly;
        double maday;
        double workday;
    } cases[] = {
        {false, 0.125, 0.125}, // 1 - 0.625 leave - 0.25 outside
        {true, 0, 0.375},      // 1:245 and 5:8 '1': approved documents only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.approvedOnly);
        options.approvedLeaveOnly = c.approvedOnly;
        options.approvedOutsideOnly = c.approvedOnly;
        const PayrollDay d = row("E1", day(4));
        EXPECT_EQ(d.sday, 0.25);
        EXPECT_EQ(d.eday, 0.125);
        EXPECT_EQ(d.ud[0], 0);
        EXPECT_EQ(d.ud[1], 0.125);
        EXPECT_EQ(d.maday, c.maday);
        EXPECT_EQ(d.workday, c.workday);
        EXPECT_EQ(d.dother1, 0);
    }
}

TEST_F(DaySettlementTest, TheCountersReachEveryFixedWorkingDayWithAttendanceLeaveOrOutsideWork)
{
    // A single punch has no out time, so neither day has an attended share. The two lines differ
    // only in their date, and the leave on the 4th alone decides whether the counter is kept.
    data.lines = {dayLine("E1", day(4), "A", "0800", ""), dayLine("E1", day(5), "A", "0800", "")};
    data.lines[0].pnote[0] = 2;
    data.lines[1].pnote[0] = 2;
    data.leave = {leaveLine("E1", day(4), "A", "病假", 0.5)};
    EXPECT_EQ(row("E1", day(4)).pnote[0], 2); // one punch, yet leave: counted
    const PayrollDay absent = row("E1", day(5));
    EXPECT_EQ(absent.pnote[0], 0); // nothing attended: a day of absence and nothing else
    EXPECT_EQ(absent.dother1, 1);
}

TEST_F(DaySettlementTest, FlexibleWorkingDays)
{
    // Without rest hours the divisor shrinks to the worktime, and unhour sets what a late start
    // costs. In the last case the shared field must hold 0.25 and not the 0.5 of the comp leave.
    shifts::ShiftRecord owesTwo = flexibleShift("G");
    owesTwo.eattime = 0;
    owesTwo.unhour = 2;
    data.shiftRows.push_back(owesTwo);

    const struct {
        const char* what;
        PeriodLine line;
        std::vector<LeaveLine> leave;
        double workday;
        double dother1;
    } cases[] = {
        // 8/9 attended and 1/9 owed: absence exactly 0, which plain arithmetic leaves at about 1e-17.
        {"late, 9.5 hours", dayLine("E1", day(4), "F", "1000", "1930"), {}, 0.89, 0},
        {"no times and no leave", dayLine("E1", day(4), "F", "", ""), {}, 0, 0},
        {"absence and comp leave in one field", dayLine("E1", day(4), "G", "1000", "1400"),
         {leaveLine("E1", day(4), "G", "補休", 0.5)}, 0.25, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data.lines = {c.line};
        data.lines[0].addno = 2;
        data.lines[0].pnote[0] = 5;
        data.leave = c.leave;
        const PayrollDay d = row("E1", day(4));
        EXPECT_EQ(d.workday, c.workday);
        EXPECT_EQ(d.dother1, c.dother1);
        EXPECT_EQ(d.dother2, 0);
        EXPECT_EQ(d.ot1h + d.ot2h + d.ot3h + d.ot4h, 0); // no overtime on a flexible working day
        EXPECT_EQ(d.pnote[0], 0);                        // nor the counters
    }
}

TEST_F(DaySettlementTest, TheOvertimeSourceTakesTheFirstApprovedLineOnly)
{
    // The first tier is wide enough for every amount here, so all hours land in ot1h and the other
    // tiers stay 0.
    options.firstTierMost = 10;
    const std::vector<std::vector<double>> approved = {{}, {2}, {2, 4}};
    const struct {
        OvertimeSource source;
        std::array<double, 3> hours; // with no, one and two approved lines
    } cases[] = {
        {OvertimeSource::AttendanceLine, {3, 3, 3}},
        {OvertimeSource::ApprovedLine, {0, 2, 2}},
        {OvertimeSource::Smaller, {0, 2, 2}},
    };
    data.lines = {dayLine("E1", day(4), "A", "0800", "1700")};
    data.lines[0].addno = 3;
    for (const auto& c : cases) {
        for (size_t n = 0; n < approved.size(); ++n) {
            SCOPED_TRACE(::testing::Message() << int(c.source) << " with " << n << " approved lines");
            data.overtime.clear();
            for (double hours : approved[n])
                data.overtime.push_back({"V1", "E1", day(4), hours});
            // With no approved line of E1 this is the only one in the list, and its 1 hour must
            // not be taken for E1.
            data.overtime.push_back({"V2", "E2", day(4), 1}); // another employee's
            options.overtimeSource = c.source;
            const PayrollDay d = row("E1", day(4));
            EXPECT_EQ(d.ot1h, c.hours[n]);
            EXPECT_EQ(d.ot2h + d.ot3h + d.ot4h, 0);
        }
    }
}

TEST_F(DaySettlementTest, AShiftWithoutHoursIsRefusedWhereTheDayMustBeDivided)
{
    data.lines = {dayLine("E1", day(4), "Z", "0800", "1700"), dayLine("E1", day(9), "Z", "0800", "1700"),
                  dayLine("E1", day(11), "Z", "0800", "1700")};
    // The 11th is no calendar rest day, so the mark on the line makes it one. Its overtime then
    // calls for a workday, which has to be divided by the shift's hours; the 9th has no overtime
    // and needs no division.
    data.lines[2].addno = 2;
    data.lines[2].holdchk = 1;
    for (const QDate& refused : {day(4), day(11)}) {
        const SettledDay settled = settle("E1", refused);
        ASSERT_TRUE(settled.refused());
        EXPECT_EQ(settled.refusal.kind, core::MessageKind::Information);
        EXPECT_TRUE(settled.refusal.text.contains("班別 Z ")) << settled.refusal.text.toStdString();
        EXPECT_TRUE(settled.refusal.text.contains("E1"));
        EXPECT_TRUE(settled.refusal.text.contains(core::formatDate(refused, options.schedule.dateFormat)));
    }

    // A rest day without overtime and a day without attendance settle as usual.
    EXPECT_EQ(row("E1", day(9)).dayoff, 1);
    // E2 has no attendance lines. The 4th is a plain day of absence and the 5th is 1 - 0.5 of
    // leave, so the zero hours are never divided by.
    data.schedule = {scheduled("E2", day(4), "Z")};
    data.leave = {leaveLine("E2", day(5), "Z", "病假", 0.5)};
    data.schedule.push_back(scheduled("E2", day(5), "Z"));
    EXPECT_EQ(row("E2", day(4)).dother1, 1);
    EXPECT_EQ(row("E2", day(5)).workday, 0.5);
}

TEST_F(DaySettlementTest, AFailedReadIsHandedOn)
{
    // The loader is called directly because the settle helper expects a load without failure.
    data.failure = "磁碟錯誤";
    EXPECT_EQ(loadSettlementRecords(data, day(1), day(31)).failure, "磁碟錯誤");
}

} // namespace
} // namespace deruriro::payroll_transfer
