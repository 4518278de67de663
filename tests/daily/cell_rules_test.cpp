// The batch editor's rules on one line, as plain values: which columns the setting opens, what a
// time cell takes, the employee cell's fills and rest flag, the overtime hours taken on entry, the
// line number of a new line and the pictures made from the decimals.
#include "core/settings.h"
#include "daily/cell_rules.h"
#include "daily/editor_options.h"
#include "punches/engine_fixture.h"

#include <gtest/gtest.h>

namespace deruriro::daily {
namespace {

using punches::testing::day;

TEST(LineColumns, TheSettingOpensExactlyTheSixComputedColumns)
{
    const QString system = lineColumnMask(false), user = lineColumnMask(true);
    ASSERT_EQ(system.size(), 33);
    QList<int> differ;
    for (int c = 0; c < 33; ++c)
        if (system[c] != user[c])
            differ << c + 1;
    EXPECT_EQ(differ, (QList<int>{kRestColumn, kOvertimeInColumn, kOvertimeOutColumn, kOvertimeHoursColumn, 14, 15}));
    EXPECT_EQ(user.count(u'0'), 1); // the employee name, which is computed
    EXPECT_EQ(user[kNameColumn - 1], u'0');
    EXPECT_EQ(lineColumns()[27].shownCaption(), "註記11");
    EXPECT_EQ(lineColumns()[26].shownCaption(), "註記 10");
}

TEST(TimeCell, RefusesATimeOfFewerThanFourDigits)
{
    punches::AttendanceLine line;
    line.salesno = "E1";
    line.datadate = day(4);
    line.sttime = "0800";
    const punches::CellCheck partial = timeCellLeft(line, punches::EditedCell::InTime, "8", true, false, {}, {}, {});
    EXPECT_FALSE(partial.accepted);
    EXPECT_EQ(partial.message.text, "時間格式不合請確認(2400)");
    EXPECT_EQ(line.sttime, "0800");
    EXPECT_FALSE(noonReturnLeft("930", true).accepted);
    EXPECT_TRUE(noonReturnLeft("930", false).accepted); // outside adding and editing nothing is checked
    EXPECT_TRUE(noonReturnLeft("1230", true).accepted);
}

struct EmployeeCell {
    std::vector<shifts::ShiftRecord> shifts = {punches::testing::dayShift("A"), punches::testing::dayShift("B")};
    std::vector<shifts::ScheduleRow> rows = {punches::testing::scheduled("E1", day(4), "A"),
                                             punches::testing::scheduled("E2", day(4), "B", 1)};
    std::vector<shifts::RestDate> rest;
    shifts::ScheduleOptions schedule{true, false, false, core::DateFormat::YearMonthDay};
    personnel::EmployeeDirectory employees{{punches::testing::employee("E1", "C1", "D10"),
                                            punches::testing::employee("E2", "C2", "D20")}};
    punches::AttendanceLine line;

    EmployeeCell()
    {
        line.datadate = day(4);
        line.salesno = "E1";
    }
    void leave(bool editing = true)
    {
        const shifts::ShiftCalendar calendar(shifts, rows, rest, schedule);
        employeeCellLeft(line, editing, punches::LineEditOptions{}, calendar, employees);
    }
};

TEST(EmployeeCell, FillsWhatIsEmptyAndTakesTheRestFlagOfTheSchedulesShift)
{
    EmployeeCell e;
    e.line.holdchk = 1; // typed by hand
    e.leave();
    EXPECT_EQ(e.line.deptno, "D10");
    EXPECT_EQ(e.line.incardno, "C1");
    EXPECT_EQ(e.line.worktype, "A");
    EXPECT_EQ(e.line.holdchk, 0);

    // Another employee on the filled line: the fills stay, the flag is the new employee's.
    e.line.salesno = "E2";
    e.leave();
    EXPECT_EQ(e.line.deptno, "D10");
    EXPECT_EQ(e.line.worktype, "A");
    EXPECT_EQ(e.line.holdchk, 1); // E2's schedule row for shift B is a rest day

    // By the calendar (2:43 '0') the rest date of the schedule's shift decides.
    EmployeeCell calendar;
    calendar.schedule.restFromCalendar = true;
    calendar.rest = {{"R1", 1, day(4), {}, "A"}};
    calendar.line.worktype = "B"; // the line's own column does not choose the shift
    calendar.leave();
    EXPECT_EQ(calendar.line.holdchk, 1);
}

TEST(EmployeeCell, WithoutAShiftOrOutsideEditingTheFlagStays)
{
    EmployeeCell unknown;
    unknown.line.salesno = "E9";
    unknown.line.holdchk = 1;
    unknown.leave();
    EXPECT_EQ(unknown.line.deptno, ""); // not on file: nothing to fill with
    EXPECT_EQ(unknown.line.holdchk, 1);

    EmployeeCell otherDay;
    otherDay.line.datadate = day(5);
    otherDay.line.holdchk = 1;
    otherDay.leave();
    EXPECT_EQ(otherDay.line.deptno, "D10"); // the employee's own fills need no shift
    EXPECT_EQ(otherDay.line.worktype, "");
    EXPECT_EQ(otherDay.line.holdchk, 1);

    EmployeeCell browsing;
    browsing.leave(false);
    EXPECT_EQ(browsing.line.deptno, "");
}

TEST(OvertimeHoursCell, TakesTheHoursOfTheOvertimeTimesOnEntry)
{
    punches::AttendanceLine line;
    line.addtime = "2200";
    line.outtime = "0130";
    EXPECT_EQ(overtimeHoursOnEntry(line, true, false, 2), std::optional<double>(3.5));
    EXPECT_EQ(overtimeHoursOnEntry(line, true, true, 2), std::nullopt); // nosum 1
    EXPECT_EQ(overtimeHoursOnEntry(line, false, false, 2), std::nullopt);
    line.outtime = "2245";
    EXPECT_EQ(overtimeHoursOnEntry(line, true, false, 0), std::optional<double>(1)); // 0.75 rounds up
    line.outtime.clear();
    EXPECT_EQ(overtimeHoursOnEntry(line, true, false, 2), std::nullopt);
}

TEST(LineNumber, ANewLineTakesItsPositionWhenColumnOneIsEntered)
{
    EXPECT_EQ(lineNumberOnEntry(0, 4, true), std::optional<double>(5));
    EXPECT_EQ(lineNumberOnEntry(2, 4, true), std::nullopt);
    EXPECT_EQ(lineNumberOnEntry(0, 4, false), std::nullopt);
}

TEST(EditGuard, ALineOfAnotherBatchIsNamed)
{
    EXPECT_EQ(strayLineNumber("A00007", "A00008"), std::optional<QString>("A00007"));
    EXPECT_EQ(strayLineNumber("A00008", "A00008  "), std::nullopt);
    EXPECT_EQ(strayLineNumber("", "A00008"), std::nullopt); // a new line
}

TEST(EditorOptions, PicturesFollowTheDecimals)
{
    core::Settings settings;
    const struct {
        const char16_t* digit;
        const char* hours;
        const char* days;
    } cases[] = {{u"0", "99999", "9999999999"}, {u"1", "999.9", "99999999.9"}, {u"2", "99.99", "9999999.99"}, {u" ", "99999", "9999999999"}};
    for (const auto& c : cases) {
        settings.setMark(u"1", 274, 1, c.digit);
        settings.setMark(u"1", 273, 1, c.digit);
        const core::ProgramDecimals d = core::programDecimalsFrom(settings);
        EXPECT_EQ(d.minpic, c.hours);
        EXPECT_EQ(d.daypic, c.days);
    }
    settings.setMark(u"1", 264, 3, u"234");
    const core::ProgramDecimals d = core::programDecimalsFrom(settings);
    EXPECT_EQ(d.qtypic, "9999999999.99");
    EXPECT_EQ(d.pripic, "9999999999.999");
    EXPECT_EQ(d.amopic, "999999999.9999");
}

} // namespace
} // namespace deruriro::daily
