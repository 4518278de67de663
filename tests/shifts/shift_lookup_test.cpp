#include "shifts/shift_lookup.h"

#include <gtest/gtest.h>

namespace deruriro::shifts {
namespace {

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

ShiftRecord shift(const QString& code, const QString& start, const QString& end, const QString& cutoff = {})
{
    ShiftRecord s;
    s.worktype = code;
    s.sttime = start;
    s.endtime = end;
    s.addtime = "1730";
    s.outtime = "2000";
    s.lasttime = cutoff;
    return s;
}

ScheduleRow row(const QString& doc, double line, const QString& employee, const QDate& date, const QString& code,
                int restmark = 0)
{
    ScheduleRow r;
    r.tradeno = doc;
    r.line_no = line;
    r.salesno = employee;
    r.datadate = date;
    r.worktype = code;
    r.restmark = restmark;
    return r;
}

ScheduleOptions multi(bool rowTimes = false, bool calendarRest = true)
{
    return {true, rowTimes, calendarRest, core::DateFormat::YearMonthDay};
}

ScheduleOptions single(bool rowTimes = false, bool calendarRest = true)
{
    return {false, rowTimes, calendarRest, core::DateFormat::YearMonthDay};
}

const std::vector<ShiftRecord> kShifts = {shift("A", "0800", "1700"), shift("B", "0900", "1800"),
                                          shift("N", "2200", "0600", "0800")};

TEST(ScheduleLookup, MultiShiftTakesTheEarliestStoredRowOfTheDay)
{
    const ShiftCalendar calendar(kShifts,
                                 {row("S2", 1, "E1", d(2024, 3, 4), "A"), row("S1", 1, "E1", d(2024, 3, 4), "B"),
                                  row("S1", 2, "E1", d(2024, 3, 5), "B  ")},
                                 {}, multi());
    ASSERT_TRUE(calendar.dayShift(u"E1", d(2024, 3, 4)));
    EXPECT_EQ(calendar.dayShift(u"E1", d(2024, 3, 4))->shift->worktype, "A");
    EXPECT_EQ(calendar.dayShift(u"E1  ", d(2024, 3, 5))->shift->worktype, "B"); // codes without trailing blanks
    EXPECT_FALSE(calendar.dayShift(u"E1", d(2024, 3, 6)));
    // The software clock shows the last stored row of the day.
    EXPECT_EQ(calendar.scheduledRow(u"E1", d(2024, 3, 4), RowChoice::LatestRow)->worktype, "B");
}

TEST(ScheduleLookup, SingleShiftTakesTheFirstRowOfTheEmployeeDateIndexForEveryDate)
{
    // Month/day/year text: "01/05/2024" sorts before "12/01/2023" although it is the later date.
    ScheduleOptions options = single();
    options.dateFormat = core::DateFormat::MonthDayYear;
    const ShiftCalendar calendar(kShifts,
                                 {row("S1", 1, "E1", d(2023, 12, 1), "A"), row("S2", 1, "E1", d(2024, 1, 5), "B")},
                                 {}, options);
    EXPECT_EQ(calendar.dayShift(u"E1", d(2030, 7, 7))->shift->worktype, "B");
    // The batch editor takes the first row by schedule number and line number instead.
    EXPECT_EQ(calendar.dayShift(u"E1", d(2030, 7, 7), RowChoice::DocumentLine)->shift->worktype, "A");
    // The software clock shows the row with the latest date.
    EXPECT_EQ(calendar.scheduledRow(u"E1", d(2030, 7, 7), RowChoice::LatestRow)->worktype, "B");
    EXPECT_FALSE(calendar.dayShift(u"E2", d(2024, 1, 5)));
}

TEST(ScheduleLookup, AYearOfOneEmployeesRowsFindsTheFirstByTheIndex)
{
    // Many distinct dates: the date texts the index compares are kept while more are added (this
    // crashed once the texts' table grew under a reference to one of them).
    std::vector<ScheduleRow> rows;
    for (int day = 400; day >= 1; --day)
        rows.push_back(row("S1", day, "E1", d(2024, 1, 1).addDays(day), day == 1 ? "B" : "A"));
    const ShiftCalendar calendar(kShifts, rows, {}, single());
    EXPECT_EQ(calendar.dayShift(u"E1", d(2030, 7, 7))->shift->worktype, "B");
    EXPECT_EQ(calendar.firstRowOfDay(u"E1", d(2024, 1, 3))->line_no, 2);
}

TEST(ScheduleLookup, TimesComeFromTheRowOnlyInMultiShiftModeWithTheRowSetting)
{
    ScheduleRow own = row("S1", 1, "E1", d(2024, 3, 4), "A");
    own.sttime2 = "0700";
    own.endtime2 = "1600";
    own.outtime2 = "1900"; // overtime-in left blank: blank is taken as it stands
    const struct {
        ScheduleOptions options;
        bool allowRowTimes;
        DayTimes expected;
    } cases[] = {
        {multi(true), true, {"0700", "1600", "", "1900"}},
        {multi(false), true, {"0800", "1700", "1730", "2000"}},
        {single(true), true, {"0800", "1700", "1730", "2000"}},
        {multi(true), false, {"0800", "1700", "1730", "2000"}}, // the quick adjust screen
    };
    for (const auto& c : cases) {
        const ShiftCalendar calendar(kShifts, {own}, {}, c.options);
        const DayTimes t = calendar.dayShift(u"E1", d(2024, 3, 4), RowChoice::EmployeeDateIndex, c.allowRowTimes)->times;
        EXPECT_EQ(t.start, c.expected.start);
        EXPECT_EQ(t.end, c.expected.end);
        EXPECT_EQ(t.overtimeIn, c.expected.overtimeIn);
        EXPECT_EQ(t.overtimeOut, c.expected.overtimeOut);
    }
}

TEST(ScheduleLookup, ABlankOrDeletedShiftCodeMeansNoShift)
{
    const ShiftCalendar calendar(kShifts,
                                 {row("S1", 1, "E1", d(2024, 3, 4), ""), row("S1", 2, "E1", d(2024, 3, 5), "GONE")},
                                 {}, multi());
    EXPECT_FALSE(calendar.dayShift(u"E1", d(2024, 3, 4)));
    EXPECT_FALSE(calendar.dayShift(u"E1", d(2024, 3, 5)));
    EXPECT_NE(calendar.scheduledRow(u"E1", d(2024, 3, 5)), nullptr); // the row is there; its shift is not
}

TEST(RestDayLookup, CalendarOrScheduleRowsBySetting)
{
    const std::vector<ScheduleRow> rows = {row("S1", 1, "E1", d(2024, 3, 9), "B"),
                                           row("S2", 1, "E1", d(2024, 3, 9), "A", 1),
                                           row("S1", 2, "E1", d(2024, 3, 10), "B", 1)};
    // A rest date of A kept in a calendar of another month still counts.
    const std::vector<RestDate> rest = {{"R202402", 1, d(2024, 3, 9), "", "A         "}};

    const ShiftCalendar byCalendar(kShifts, rows, rest, multi(false, true));
    EXPECT_TRUE(byCalendar.isRestDay(u"E1", d(2024, 3, 9), u"A"));
    EXPECT_FALSE(byCalendar.isRestDay(u"E1", d(2024, 3, 9), u"B"));
    EXPECT_FALSE(byCalendar.isRestDay(u"E1", d(2024, 3, 10), u"B")); // the row's flag is not read

    const ShiftCalendar byRows(kShifts, rows, rest, multi(false, false));
    // The day's shift is B (stored first); the flag of the A row does not make B's day a rest day.
    EXPECT_EQ(byRows.dayShift(u"E1", d(2024, 3, 9))->shift->worktype, "B");
    EXPECT_FALSE(byRows.isRestDay(u"E1", d(2024, 3, 9), u"B"));
    EXPECT_TRUE(byRows.isRestDay(u"E1", d(2024, 3, 9), u"A"));
    EXPECT_TRUE(byRows.isRestDay(u"E1", d(2024, 3, 10), u"B"));
    EXPECT_TRUE(byRows.isCalendarRestDay(d(2024, 3, 9), u"A")); // some readers ask the calendar anyway

    // Single shift by rows: only dates that carry a row of the employee can be rest days.
    const ShiftCalendar singleRows(kShifts, rows, rest, single(false, false));
    EXPECT_TRUE(singleRows.isRestDay(u"E1", d(2024, 3, 10), u"B"));
    EXPECT_FALSE(singleRows.isRestDay(u"E1", d(2024, 3, 11), u"B"));
}

TEST(PreviousDayLookup, GivesTheCutOffOfYesterdaysShiftAndTodaysCalendarRest)
{
    const std::vector<ScheduleRow> rows = {row("S1", 1, "E1", d(2024, 3, 4), "N"),
                                           row("S1", 2, "E1", d(2024, 3, 5), "N"),
                                           row("S1", 3, "E2", d(2024, 3, 5), "N")};
    const std::vector<RestDate> rest = {{"R1", 1, d(2024, 3, 5), "", "N"}};

    const ShiftCalendar calendar(kShifts, rows, rest, multi());
    const PreviousDay after = calendar.previousDay(u"E1", d(2024, 3, 5));
    EXPECT_EQ(after.cutoff, "0800");
    EXPECT_TRUE(after.todayCalendarRest);
    const PreviousDay none = calendar.previousDay(u"E2", d(2024, 3, 5)); // no row the day before
    EXPECT_EQ(none.cutoff, "");
    EXPECT_FALSE(none.todayCalendarRest);

    const ShiftCalendar singleShift(kShifts, rows, rest, single());
    EXPECT_EQ(singleShift.previousDay(u"E1", d(2024, 3, 5)).cutoff, "");
    EXPECT_FALSE(singleShift.previousDay(u"E1", d(2024, 3, 5)).todayCalendarRest);
}

} // namespace
} // namespace deruriro::shifts
