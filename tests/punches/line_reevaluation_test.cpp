/*
 * Checks what happens to an attendance line when a time cell is left in the editor. Each test sets
 * up an Editor, which holds the shifts, schedule rows, options and the line, and calls leave,
 * which runs reevaluateLine on that line. The line is changed in place and kept between calls, so
 * a later step sees what earlier ones wrote. Expected values cover lateness and early leaving in
 * minutes, overtime in rounded hours, refused times, and the cases where computed columns must
 * stay untouched.
 */
#include "engine_fixture.h"
#include "punches/line_reevaluation.h"

#include <gtest/gtest.h>

namespace deruriro::punches {
namespace {

using testing::day;
using testing::scheduled;

// The editor's example shift: 08:00 to 17:00, noon rest 12:00 to 13:00 of one hour, grace 5 late and
// 10 early, overtime 17:30 to 22:00, cut-off 23:59.
shifts::ShiftRecord editorShift()
{
    shifts::ShiftRecord s = testing::dayShift("A");
    s.preoutno = 10;
    s.addtime = "1730";
    s.outtime = "2200";
    s.lasttime = "2359";
    s.chklate = 0; // the editor ignores the check switches
    s.chkpre = 0;
    return s;
}

// The members are plain data that a test changes before calling leave. The line starts as a
// complete 0800 to 1700 day with empty department, card and shift, so filling those can be seen.
struct Editor {
    std::vector<shifts::ShiftRecord> shifts = {editorShift()};
    std::vector<shifts::ScheduleRow> rows = {scheduled("E1", day(4), "A")};
    shifts::ScheduleOptions schedule{true, false, true, core::DateFormat::YearMonthDay};
    personnel::EmployeeDirectory employees{{testing::employee("E1", "C1", "D10")}};
    LineEditOptions options{true, 1, true};
    bool noAutoCalc = false;
    AttendanceLine line;

    Editor()
    {
        line.salesno = "E1";
        line.datadate = day(4);
        line.sttime = "0800";
        line.endtime = "1700";
    }
    CellCheck leave(EditedCell cell, const QString& value, bool editing = true)
    {
        // Built anew on each call, so changes a test makes to shifts, rows or schedule between two
        // calls take effect.
        const shifts::ShiftCalendar calendar(shifts, rows, {}, schedule);
        return reevaluateLine(line, cell, value, editing, noAutoCalc, options, calendar, employees);
    }
};

TEST(LineReevaluation, LateAndEarlyOfTheEditorsExamples)
{
    // Grace decides only whether minutes count, not how many: 0805 gives 0, but 0806 gives 6, not
    // 1. Rest time is taken out: 0800 to 1230 is 270 minutes less 30 of rest, so 240; 0800 to 1330
    // is 330 less 60, so 270. Early leaving mirrors this, with 1130 to 1700 being 330 less 60.
    const struct {
        EditedCell cell;
        const char* value;
        int late;
        int early;
    } cases[] = {
        {EditedCell::InTime, "0745", 0, 0},   {EditedCell::InTime, "0805", 0, 0},
        {EditedCell::InTime, "0806", 6, 0},   {EditedCell::InTime, "1230", 240, 0},
        {EditedCell::InTime, "1330", 270, 0}, {EditedCell::OutTime, "1650", 0, 0},
        {EditedCell::OutTime, "1649", 0, 11}, {EditedCell::OutTime, "1230", 0, 240},
        {EditedCell::OutTime, "1130", 0, 270}, {EditedCell::OutTime, "1800", 0, 0},
    };
    for (const auto& c : cases) {
        Editor e;
        // Asserted first, because a refused time leaves the line unchanged and the zero rows would
        // then pass without testing anything.
        ASSERT_TRUE(e.leave(c.cell, c.value).accepted);
        EXPECT_EQ(e.line.lateno, c.late) << c.value;
        EXPECT_EQ(e.line.leftno, c.early) << c.value;
    }
}

TEST(LineReevaluation, OvertimeOfTheEditorsExamples)
{
    // The window is 1730 to 2200. Leaving at 2300 is capped at 2200, giving 4.5 hours. The half
    // hour to 1800 stays 0.5 with one decimal and becomes 1 with none. At 2359, also the cut-off,
    // the overtime-in remains but there is no end and no hours.
    const struct {
        const char* out;
        int decimals;
        const char* in;
        const char* outTime;
        double hours;
    } cases[] = {
        {"1730", 1, "", "", 0},        {"1800", 1, "1730", "1800", 0.5}, {"1800", 0, "1730", "1800", 1},
        {"2300", 1, "1730", "2200", 4.5}, {"2359", 1, "1730", "", 0},
    };
    for (const auto& c : cases) {
        Editor e;
        e.options.hourDecimals = c.decimals;
        e.leave(EditedCell::OutTime, c.out);
        EXPECT_EQ(e.line.addtime, c.in) << c.out;
        EXPECT_EQ(e.line.outtime, c.outTime) << c.out;
        EXPECT_DOUBLE_EQ(e.line.addno, c.hours) << c.out;
    }
}

TEST(LineReevaluation, AWindowPastMidnightOfASameDayShiftGivesNoNegativeOvertime)
{
    // As the import: an out-time after midnight lies before the overtime-in on one day.
    Editor e;
    e.shifts[0].addtime = "2200";
    e.shifts[0].outtime = "0200";
    e.shifts[0].lasttime = "0300";
    e.shifts[0].ovradchk = 1;
    // Earlier overtime is put in first, so the blanks and zero below show that old values are
    // cleared, not just left unset.
    e.line.addtime = "2200";
    e.line.outtime = "0100";
    e.line.addno = 3;
    e.leave(EditedCell::OutTime, "0100");
    EXPECT_EQ(e.line.addtime, "");
    EXPECT_EQ(e.line.outtime, "");
    EXPECT_DOUBLE_EQ(e.line.addno, 0);
    // The same line again, now with an out-time after 2200 on the same day: 2200 to 2330 is 1.5
    // hours.
    e.leave(EditedCell::OutTime, "2330");
    EXPECT_EQ(e.line.addtime, "2200");
    EXPECT_DOUBLE_EQ(e.line.addno, 1.5);
}

TEST(LineReevaluation, NightAndLateCutOffShifts)
{
    shifts::ShiftRecord night = testing::nightShift("A");
    night.lasttime = "1000";
    // Early minutes are counted across midnight: 2330 to 0600 is 30 plus 360, so 390. No rest is
    // taken out for this shift.
    const struct {
        shifts::ShiftRecord shift;
        EditedCell cell;
        const char* value;
        int late;
        int early;
    } cases[] = {
        {night, EditedCell::InTime, "2210", 10, 0},
        {night, EditedCell::InTime, "0030", 0, 0}, // raised to the start, unlike the import
        {night, EditedCell::OutTime, "0500", 0, 60},
        {night, EditedCell::OutTime, "2330", 0, 390},
        {night, EditedCell::OutTime, "0700", 0, 0},
    };
    for (const auto& c : cases) {
        Editor e;
        // The night shift keeps the code A, so the schedule row for E1 still finds it.
        e.shifts = {c.shift};
        e.line.sttime = "2200";
        e.line.endtime = "0600";
        e.leave(c.cell, c.value);
        EXPECT_EQ(e.line.lateno, c.late) << c.value;
        EXPECT_EQ(e.line.leftno, c.early) << c.value;
    }
    // A day shift whose cut-off lies on the next day. An out-time of 0200 is before the 0500
    // cut-off and so belongs to the following morning, after the 1700 end. 1600 stays on the
    // shift's own day, 60 minutes early.
    shifts::ShiftRecord early = editorShift();
    early.dayout = 1;
    early.lasttime = "0500";
    Editor e;
    e.shifts = {early};
    e.leave(EditedCell::OutTime, "0200");
    EXPECT_EQ(e.line.leftno, 0);
    e.leave(EditedCell::OutTime, "1600");
    EXPECT_EQ(e.line.leftno, 60);
}

TEST(LineReevaluation, ANightShiftsRestAfterMidnightLiesAfterItsStart)
{
    // The rest is taken out only where the missed time covers it. Coming at 2335 is 95 full
    // minutes late, as the rest is still ahead. Leaving at 2330 misses 390 minutes less 60 of
    // rest, so 330; leaving at 0100 misses 300 less 60, so 240.
    const struct {
        EditedCell cell;
        const char* value;
        int late;
        int early;
    } cases[] = {
        {EditedCell::InTime, "2205", 0, 0},   {EditedCell::InTime, "2206", 6, 0},
        {EditedCell::InTime, "2210", 10, 0},  {EditedCell::InTime, "2230", 30, 0},
        {EditedCell::InTime, "2300", 60, 0},  {EditedCell::InTime, "2335", 95, 0},
        {EditedCell::OutTime, "0100", 0, 240}, {EditedCell::OutTime, "2330", 0, 330},
    };
    for (const auto& c : cases) {
        Editor e;
        e.shifts = {testing::nightShiftWithRest("A")};
        e.line.sttime = "2200";
        e.line.endtime = "0600";
        e.leave(c.cell, c.value);
        EXPECT_EQ(e.line.lateno, c.late) << c.value;
        EXPECT_EQ(e.line.leftno, c.early) << c.value;
    }
}

TEST(LineReevaluation, RefusesBadTimesAndFillsEmptyFields)
{
    Editor e;
    // One has the hour out of range, the other the minutes.
    for (const char* bad : {"2500", "1260"}) {
        const CellCheck check = e.leave(EditedCell::InTime, bad);
        EXPECT_FALSE(check.accepted);
        EXPECT_EQ(check.message.text, "時間格式不合請確認(2400)");
        EXPECT_EQ(e.line.sttime, "0800"); // the old value stays
    }
    // 2400 is allowed as a time although 2500 is not, and an empty cell is no error either.
    EXPECT_TRUE(e.leave(EditedCell::InTime, "2400").accepted);
    EXPECT_TRUE(e.leave(EditedCell::InTime, "").accepted);
    // Department and card come from the employee directory, the shift code from the schedule row.
    EXPECT_EQ(e.line.deptno, "D10");
    EXPECT_EQ(e.line.incardno, "C1");
    EXPECT_EQ(e.line.worktype, "A");

    // Outside adding and editing nothing happens.
    Editor browsing;
    // With editing off even a bad time is accepted, because it is neither checked nor stored.
    EXPECT_TRUE(browsing.leave(EditedCell::InTime, "2500", false).accepted);
    EXPECT_EQ(browsing.line.sttime, "0800");
}

TEST(LineReevaluation, SwitchesThatLeaveTheComputedColumnsAlone)
{
    Editor e;
    // The 7 is a marker throughout this test: a recomputation for 0900 would give 60, so a 7
    // afterwards means the column was not touched.
    e.line.lateno = 7;
    e.line.deptno = "OWN";
    e.noAutoCalc = true;
    e.leave(EditedCell::InTime, "0900");
    EXPECT_EQ(e.line.lateno, 7);
    EXPECT_EQ(e.line.sttime, "0900");
    EXPECT_EQ(e.line.deptno, "OWN"); // a department already there stays
    EXPECT_EQ(e.line.worktype, "A"); // an empty shift is filled anyway

    Editor userColumns;
    userColumns.options.systemComputes = false;
    userColumns.line.lateno = 7;
    userColumns.leave(EditedCell::InTime, "0900");
    EXPECT_EQ(userColumns.line.lateno, 7);

    // Blanking the out-time is not read as leaving early, and it does not reset the lateness
    // either.
    Editor blankOut;
    blankOut.line.lateno = 7;
    blankOut.leave(EditedCell::OutTime, "");
    EXPECT_EQ(blankOut.line.lateno, 7);

    Editor overtimeCell;
    overtimeCell.line.lateno = 7;
    // The stored out-time 1800 is what the overtime is worked out from, so the blank just entered
    // in the overtime-in is replaced by 1730.
    overtimeCell.line.endtime = "1800";
    overtimeCell.leave(EditedCell::OvertimeIn, "");
    EXPECT_EQ(overtimeCell.line.lateno, 7);  // the overtime cells recompute the overtime only
    EXPECT_EQ(overtimeCell.line.addtime, "1730");

    Editor flexible;
    // With unchk set the columns are reset instead of left alone: the old 7 becomes 0, and the
    // overtime is emptied although 1900 lies inside the window.
    flexible.shifts[0].unchk = 1;
    flexible.line.lateno = 7;
    flexible.line.addtime = "1730";
    flexible.leave(EditedCell::OutTime, "1900");
    EXPECT_EQ(flexible.line.lateno, 0);
    EXPECT_EQ(flexible.line.addtime, "");

    // In multi-shift mode a date without a row is not recomputed; in single-shift mode the
    // employee's first row decides whatever the date.
    Editor otherDay;
    otherDay.line.datadate = day(9);
    otherDay.line.lateno = 7;
    otherDay.leave(EditedCell::InTime, "0900");
    EXPECT_EQ(otherDay.line.lateno, 7);
    otherDay.schedule.multiShift = false;
    otherDay.leave(EditedCell::InTime, "0900");
    EXPECT_EQ(otherDay.line.lateno, 60);
}

} // namespace
} // namespace deruriro::punches
