/*
 * Tests how a fixed working day is settled once its inputs are known, without loading any records.
 * The table takes the attended share from attendedFraction, adds late and early minutes, leave and
 * outside work by hand, and lets settleFixedWorkingDay fill an empty row. Further tests cover the
 * field that receives absence, the overtime tiers and the choice between the hours of the line and
 * the approved ones.
 */
#include "payroll_transfer/attended_fraction.h"
#include "payroll_transfer/fixed_day_settlement.h"
#include "settlement_shifts.h"

#include <gtest/gtest.h>

namespace deruriro::payroll_transfer {
namespace {

using namespace testing;

// Day decimals 3, hour decimals 2, 1:242, 1:258, 1:259, 1:318 and 2:40 all '0'.
SettlementOptions worked()
{
    SettlementOptions o;
    o.fraction = {3, 2, false};
    return o;
}

// Keeps minutes beyond the cap as lateness or early leaving instead of absence. The first switch
// chooses between the minutes themselves and a count of 1, the second whether they also shorten
// the day.
SettlementOptions lateBeyondCapKept(bool asMinutes, bool reduceDays)
{
    SettlementOptions o = worked();
    o.beyondCapIsAbsence = false;
    o.lateEarlyAsMinutes = asMinutes;
    o.lateEarlyReduceDays = reduceDays;
    return o;
}

// With neither check on, coming in at 1000 still counts a whole day, and no lateness or absence is
// written.
shifts::ShiftRecord unchecked()
{
    shifts::ShiftRecord s = dayShift();
    s.chklate = 0;
    s.chkpre = 0;
    return s;
}

// A cap of 0 means that any late minute is already beyond it and turns into absence, not that
// lateness is unlimited.
shifts::ShiftRecord uncapped()
{
    shifts::ShiftRecord s = dayShift();
    s.ablate = 0;
    s.about = 0;
    return s;
}

shifts::ShiftRecord withoutOvertime()
{
    shifts::ShiftRecord s = dayShift();
    s.chkadd = 1;
    return s;
}

LeaveDays leaveOf(LeaveKind kind, double days)
{
    LeaveDays leave;
    leave.add(kind, days);
    return leave;
}

// The defaults describe a day without any shortfall, so a row of the table names only what differs
// from that.
struct Expected {
    double workday;
    int latert = 0;
    int earlyt = 0;
    double dother1 = 0; // the absence with 1:259 '0'
};

TEST(FixedWorkingDay, TheShortfallBecomesLatenessEarlyLeavingOrAbsence)
{
    // A day is 480 minutes, so 60 are 0.125 and 20 are 0.042. With caps of 0 the allowance
    // forgives 8 minutes, 0.017, but not 20. Leave and outside work can push the workday below
    // zero: 1 - 1 - 0.5 is -0.5. Kept late and early minutes of 60 and 30 make 0.1875, rounded to
    // 0.188 before it is subtracted, hence 0.812 and not 0.813.
    const struct {
        const char* what;
        const char* in;
        const char* out;
        int late;
        int early;
        Expected expected;
        SettlementOptions options = worked();
        shifts::ShiftRecord shift = dayShift();
        LeaveDays leave = {};
        double outside = 0;
    } cases[] = {
        {"an hour late beyond the cap is absence", "0900", "1700", 60, 0, {0.875, 0, 0, 0.125}},
        {"an hour late kept as minutes reduces the day", "0900", "1700", 60, 0, {0.875, 60, 0, 0},
         lateBeyondCapKept(true, true)},
        {"an hour late kept, not reducing the day", "0900", "1700", 60, 0, {1, 1, 0, 0},
         lateBeyondCapKept(false, false)},
        {"late and early beyond the caps", "0900", "1600", 60, 60, {0.75, 0, 0, 0.25}},
        {"within the grace: forgiven by the allowance", "0805", "1700", 0, 0, {1}},
        {"late below the cap", "0820", "1700", 20, 0, {0.958, 1}},
        {"early below the cap", "0800", "1645", 0, 15, {0.969, 0, 1}},
        {"neither late nor early tested", "1000", "1700", 0, 0, {1}, worked(), unchecked()},
        {"leave and outside work beyond the day", "", "", 0, 0, {-0.5}, worked(), dayShift(),
         leaveOf(LeaveKind::Sick, 1), 0.5},
        {"0.992 counts a whole day", "0800", "1700", 0, 0, {1}, worked(), dayShift(), leaveOf(LeaveKind::Sick, 0.008)},
        {"caps of 0: absence, then forgiven by the allowance", "0808", "1700", 8, 0, {1}, worked(), uncapped()},
        {"caps of 0: absence beyond the allowance", "0820", "1700", 20, 0, {0.958, 0, 0, 0.042}, worked(),
         uncapped()},
        {"early leaving kept at the cap, the rest counted nowhere", "0900", "1500", 60, 30, {0.812, 60, 30, 0},
         lateBeyondCapKept(true, true)},
        {"no attendance at all", "", "", 0, 0, {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The minutes in the table are separate inputs and not derived from these times, so a new
        // row must keep the two in step by hand.
        const auto f = attendedFraction(c.in, c.out, c.shift, false, c.options.fraction);
        ASSERT_TRUE(f);
        FixedDayInputs in;
        in.attended = f->days;
        in.leave = c.leave;
        in.outside = c.outside;
        in.late = c.late;
        in.early = c.early;
        // A new row for each case, so nothing written by the case before can satisfy a check.
        PayrollDay day;
        settleFixedWorkingDay(in, c.shift, c.options, day);
        EXPECT_DOUBLE_EQ(day.workday, c.expected.workday);
        EXPECT_EQ(day.latert, c.expected.latert);
        EXPECT_EQ(day.earlyt, c.expected.earlyt);
        EXPECT_DOUBLE_EQ(day.dother1, c.expected.dother1);
        EXPECT_EQ(day.dother2, 0);
        EXPECT_EQ(day.dayoff, 0);
    }
}

TEST(FixedWorkingDay, ADayWithoutAttendanceIsOneDayOfAbsenceInItsField)
{
    SettlementOptions o = worked();
    o.absenceField = OtherField::Other2;
    FixedDayInputs in;
    in.counters[0] = 5; // counted only on a day with attendance
    in.overtime = 3;
    PayrollDay day;
    // Set before the call to show that settling leaves the shift code alone; the comparison of
    // whole rows below also proves that the 3 hours of overtime are dropped.
    day.worktype = "A";
    settleFixedWorkingDay(in, dayShift(), o, day);
    PayrollDay expected;
    expected.worktype = "A";
    expected.dother2 = 1;
    EXPECT_EQ(day, expected);
}

TEST(FixedWorkingDay, LeaveCountersAndOvertimeTiersOfAnAttendedDay)
{
    SettlementOptions o = worked();
    // Rounding applies to each tier by itself: 2.5 hours split into 2 and 0.5, and the 0.5 becomes
    // 1, so the tiers add up to 3.
    o.fraction.hourDecimals = 0;
    o.firstTierMost = 2;
    o.secondTierWidth = 2;
    o.compLeaveField = OtherField::Other2;
    FixedDayInputs in;
    // Attendance of 0.5 and two leaves of 0.25 fill the day exactly, so no absence gets in the way
    // of the comp leave in dother2.
    in.attended = 0.5;
    in.leave.add(LeaveKind::CompLeave, 0.25);
    in.leave.add(LeaveKind::Custom3, 0.25);
    in.overtime = 2.5;
    in.counters[19] = 7.5;
    PayrollDay day;
    settleFixedWorkingDay(in, dayShift(), o, day);
    EXPECT_EQ(day.workday, 0.5);
    EXPECT_EQ(day.dother2, 0.25);
    EXPECT_EQ(day.ud[2], 0.25);
    EXPECT_EQ(day.pnote[19], 7.5);
    EXPECT_EQ(day.ot1h, 2);
    EXPECT_EQ(day.ot2h, 1); // 0.5 at no hour decimals, halves away from zero
    EXPECT_EQ(day.ot3h, 0);
    EXPECT_EQ(day.ot4h, 0);

    // Comp leave and absence in one field: the absence wins.
    o.absenceField = OtherField::Other2;
    // Now 0.375 and the 0.5 of leave leave 0.125 open, the same 60 minutes that are set as late.
    // The inputs are otherwise reused, so the comp leave of 0.25 still competes for the field.
    in.attended = 0.375;
    in.late = 60;
    PayrollDay both;
    settleFixedWorkingDay(in, dayShift(), o, both);
    EXPECT_EQ(both.dother2, 0.125); // 60 minutes, beyond the cap
    EXPECT_EQ(both.workday, 0.375);

    // A shift that never earns overtime.
    PayrollDay none;
    settleFixedWorkingDay(in, withoutOvertime(), o, none);
    EXPECT_EQ(none.ot1h + none.ot2h + none.ot3h, 0);
}

TEST(OvertimeSource, WhichHoursReachPayroll)
{
    const struct {
        OvertimeSource source;
        // Empty means that there is no approved line, which matters for Smaller: it yields 0 then
        // and does not fall back on the 3 hours of the attendance line.
        std::optional<double> approved;
        double hours;
    } cases[] = {
        {OvertimeSource::AttendanceLine, std::nullopt, 3},
        {OvertimeSource::AttendanceLine, 2, 3},
        {OvertimeSource::ApprovedLine, std::nullopt, 0},
        {OvertimeSource::ApprovedLine, 2, 2},
        {OvertimeSource::ApprovedLine, 5, 5},
        {OvertimeSource::Smaller, std::nullopt, 0}, // none approved: nothing, though the line has 3
        {OvertimeSource::Smaller, 2, 2},
        {OvertimeSource::Smaller, 5, 3},
    };
    // The -1 in the message stands for no approved line, since 0 could be a real number of hours.
    for (const auto& c : cases)
        EXPECT_EQ(overtimeHours(c.source, 3, c.approved), c.hours) << int(c.source) << ' ' << c.approved.value_or(-1);
}

} // namespace
} // namespace deruriro::payroll_transfer
