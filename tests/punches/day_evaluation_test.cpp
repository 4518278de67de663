#include "engine_fixture.h"
#include "punches/day_evaluation.h"

#include <gtest/gtest.h>

namespace deruriro::punches {
namespace {

using testing::day;
using testing::scheduled;

struct Evaluation {
    std::vector<shifts::ShiftRecord> shifts = {testing::dayShift("A")};
    std::vector<shifts::ScheduleRow> rows = {scheduled("E1", day(4), "A")};
    std::vector<shifts::RestDate> rest;
    shifts::ScheduleOptions schedule{true, false, true, core::DateFormat::YearMonthDay};
    EvaluationOptions options{2, false, false};
    DayRules rules = DayRules::Import;
    personnel::EmployeeDirectory employees{{testing::employee("E1", "C1", "D10")}};

    std::optional<AttendanceLine> run(const QString& in, const QString& out, const QString& rintime = {},
                                      const QString& rem = {}) const
    {
        return run(std::vector<DayRecord>{{"E1", day(4), "C1", in, out, rintime, rem}});
    }
    std::optional<AttendanceLine> run(const std::vector<DayRecord>& records) const
    {
        const shifts::ShiftCalendar calendar(shifts, rows, rest, schedule);
        return evaluateDay(records, rules, options, calendar, employees);
    }
};

TEST(DayEvaluation, LateAndEarlyMinutesWithGraceAndNoonRest)
{
    const struct {
        const char* in;
        const char* out;
        int late;
        int early;
    } cases[] = {
        {"0805", "1700", 0, 0},   // exactly the grace
        {"0806", "1700", 6, 0},   // one more: the full minutes
        {"1330", "1700", 270, 0}, // after the noon rest: 330 less 60
        {"1230", "1700", 240, 0}, // inside the noon rest: up to its start
        {"1300", "1700", 240, 0}, // the rest's end still lies inside it
        {"1301", "1700", 241, 0}, // one minute after it: 301 less 60
        {"0750", "1658", 0, 0},   // early, inside the grace
        {"0800", "1100", 0, 300}, // before the noon rest: 360 less 60
        {"0800", "1230", 0, 240}, // inside the noon rest: from its end
        {"0800", "1200", 0, 240}, // the rest's start still lies inside it
        {"0800", "1830", 0, 0},
    };
    Evaluation e;
    for (const auto& c : cases) {
        const std::optional<AttendanceLine> line = e.run(c.in, c.out);
        ASSERT_TRUE(line) << c.in << "-" << c.out;
        EXPECT_EQ(line->lateno, c.late) << c.in << "-" << c.out;
        EXPECT_EQ(line->leftno, c.early) << c.in << "-" << c.out;
        EXPECT_EQ(line->nochk, kPunchNormal);
    }
}

TEST(DayEvaluation, NoonRestReductionNeverGoesBelowZero)
{
    Evaluation e;
    e.shifts[0].eattime = 8; // a noon rest longer than the lateness it is taken from
    const std::optional<AttendanceLine> line = e.run("1330", "1100");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->lateno, 0);
    EXPECT_EQ(line->leftno, 0);
}

TEST(DayEvaluation, LateTestsTheRestsStartForBlankAndEarlyItsEnd)
{
    Evaluation e;
    e.shifts[0].lbtime = "";
    EXPECT_EQ(e.run("1330", "1700")->lateno, 330); // no noon rest to take off
    e.shifts[0].lbtime = "1200";
    e.shifts[0].letime = "";
    EXPECT_EQ(e.run("0800", "1100")->leftno, 360);
}

TEST(DayEvaluation, CheckSwitchesClearLateOrEarlyMinutes)
{
    Evaluation e;
    e.shifts[0].chklate = 0;
    const std::optional<AttendanceLine> line = e.run("0830", "1600");
    EXPECT_EQ(line->lateno, 0);
    EXPECT_EQ(line->leftno, 60);
    e.shifts[0].chklate = 1;
    e.shifts[0].chkpre = 0;
    EXPECT_EQ(e.run("0830", "1600")->lateno, 30);
    EXPECT_EQ(e.run("0830", "1600")->leftno, 0);
}

TEST(DayEvaluation, OvertimeIsClippedToTheWindow)
{
    const struct {
        const char* out;
        int decimals;
        const char* overtimeIn;
        const char* overtimeOut;
        double hours;
    } cases[] = {
        {"1900", 1, "1730", "1900", 1.5}, {"1900", 2, "1730", "1900", 1.5}, {"1900", 0, "1730", "1900", 2},
        {"2100", 2, "1730", "2000", 2.5}, {"1720", 2, "", "", 0},
        {"1730", 2, "", "", 0},             // at the window's start: not after it
        {"1839", 1, "1730", "1839", 1.2},   // 1.15 hours: the written half goes away from zero
        {"2359", 2, "1730", "", 0}, // at the cut-off itself: no end inside the day
    };
    for (const auto& c : cases) {
        Evaluation e;
        e.shifts[0].addtime = "1730";
        e.shifts[0].outtime = "2000";
        e.shifts[0].lasttime = "2359";
        e.options.hourDecimals = c.decimals;
        const std::optional<AttendanceLine> line = e.run("0800", c.out);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->addtime, c.overtimeIn) << c.out;
        EXPECT_EQ(line->outtime, c.overtimeOut) << c.out;
        EXPECT_DOUBLE_EQ(line->addno, c.hours) << c.out << " " << c.decimals;
    }
}

TEST(DayEvaluation, OvertimeWindowPastMidnightAndNoWindowAtAll)
{
    Evaluation e;
    e.shifts[0].addtime = "2200";
    e.shifts[0].outtime = "0200";
    e.shifts[0].lasttime = "0600";
    e.shifts[0].dayout = 1;
    e.shifts[0].ovradchk = 1;
    std::optional<AttendanceLine> line = e.run("0800", "0100");
    EXPECT_EQ(line->addtime, "2200");
    EXPECT_EQ(line->outtime, "0100");
    EXPECT_DOUBLE_EQ(line->addno, 3);
    EXPECT_EQ(line->leftno, 0); // a next-date out-punch of a shift ending before midnight: not early
    line = e.run("0800", "0400");
    EXPECT_EQ(line->outtime, "0200");
    EXPECT_DOUBLE_EQ(line->addno, 4);
    line = e.run("0800", "2300"); // still on the date, inside the window
    EXPECT_EQ(line->outtime, "2300");
    EXPECT_DOUBLE_EQ(line->addno, 1);
    EXPECT_EQ(e.run("0800", "1600")->leftno, 60); // after the cut-off, before the end: early

    // A shift without an overtime window earns none, however late the out-punch.
    Evaluation plain;
    line = plain.run("0800", "2100");
    EXPECT_EQ(line->addtime, "");
    EXPECT_EQ(line->outtime, "");
    EXPECT_DOUBLE_EQ(line->addno, 0);
}

TEST(DayEvaluation, AWindowPastMidnightOfASameDayShiftGivesNoNegativeOvertime)
{
    // The window's end before its start on one day: an out-time after midnight lies before the
    // overtime-in, which is no overtime.
    Evaluation e;
    e.shifts[0].addtime = "2200";
    e.shifts[0].outtime = "0200";
    e.shifts[0].lasttime = "0300";
    e.shifts[0].ovradchk = 1;
    const std::optional<AttendanceLine> line = e.run("0800", "0100");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->addtime, "");
    EXPECT_EQ(line->outtime, "");
    EXPECT_DOUBLE_EQ(line->addno, 0);
    EXPECT_DOUBLE_EQ(e.run("0800", "2330")->addno, 1.5); // on the date itself it is overtime
}

TEST(DayEvaluation, RestDayOvertimeRunsFromInToOut)
{
    // Whether the out-time lies before the in-time is read from the times: a length that rounds
    // to 0 hours is still before (29 minutes with no decimals, 2 with one).
    const struct {
        const char* in;
        const char* out;
        int decimals;
        int dayout;
        const char* overtimeIn;
        const char* overtimeOut;
        double hours;
    } cases[] = {
        {"0900", "1530", 2, 0, "0900", "1530", 6.5},
        {"1530", "0900", 2, 0, "", "", 0},
        {"0800", "0759", 0, 0, "", "", 0},
        {"0800", "0731", 0, 0, "", "", 0},
        {"0800", "0730", 0, 0, "", "", 0},
        {"0800", "0758", 1, 0, "", "", 0},
        {"0800", "0759", 2, 0, "", "", 0},
        {"0800", "0801", 0, 0, "0800", "0801", 0}, // after the in-time, however short
        {"0800", "0800", 0, 0, "0800", "0800", 0},
        {"2200", "0600", 0, 1, "2200", "0600", 8}, // a night shift's out-time lies on the next date
    };
    for (const auto& c : cases) {
        Evaluation e;
        e.rest = {{"R1", 1, day(4), "", "A"}};
        e.shifts[0].addtime = "1730";
        e.shifts[0].outtime = "2000";
        e.shifts[0].dayout = c.dayout;
        e.options.hourDecimals = c.decimals;
        const std::optional<AttendanceLine> line = e.run(c.in, c.out);
        ASSERT_TRUE(line) << c.in << "-" << c.out;
        EXPECT_EQ(line->holdchk, 1);
        EXPECT_EQ(line->lateno, 0);
        EXPECT_EQ(line->leftno, 0);
        EXPECT_EQ(line->addtime, c.overtimeIn) << c.in << "-" << c.out << " " << c.decimals;
        EXPECT_EQ(line->outtime, c.overtimeOut) << c.in << "-" << c.out << " " << c.decimals;
        EXPECT_DOUBLE_EQ(line->addno, c.hours) << c.in << "-" << c.out << " " << c.decimals;
    }

    Evaluation e;
    e.rest = {{"R1", 1, day(4), "", "A"}};
    e.shifts[0].chkhold = 1;
    EXPECT_DOUBLE_EQ(e.run("0900", "1530")->addno, 0);
    e.shifts[0].chkhold = 0;
    e.shifts[0].chkadd = 1; // no overtime at all, rest day included
    EXPECT_EQ(e.run("0900", "1530")->addtime, "");
}

TEST(DayEvaluation, RestDayFromTheScheduleRowsFlag)
{
    Evaluation e;
    e.schedule.restFromCalendar = false;
    e.rows = {scheduled("E1", day(4), "A", 1)};
    EXPECT_EQ(e.run("0900", "1000")->holdchk, 1);
    e.rows = {scheduled("E1", day(4), "A", 0)};
    EXPECT_EQ(e.run("0900", "1000")->holdchk, 0);
}

TEST(DayEvaluation, NightShiftAcrossMidnight)
{
    const struct {
        const char* in;
        const char* out;
        int late;
        int early;
    } cases[] = {
        {"2210", "0600", 10, 0},
        {"0030", "0600", 150, 0}, // an in-punch after midnight counts from itself
        {"2200", "0500", 0, 60},
        {"2200", "0700", 0, 0},
        {"2200", "2330", 0, 390}, // left before midnight
    };
    for (const auto& c : cases) {
        Evaluation e;
        e.shifts = {testing::nightShift("A")};
        const std::optional<AttendanceLine> line = e.run(c.in, c.out);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->lateno, c.late) << c.in << "-" << c.out;
        EXPECT_EQ(line->leftno, c.early) << c.in << "-" << c.out;
    }
}

TEST(DayEvaluation, ANightShiftsRestAfterMidnightLiesAfterItsStart)
{
    // 22:00 to 06:00 with its rest 02:00 to 03:00: an arrival before midnight is not after the rest.
    const struct {
        const char* in;
        const char* out;
        int late;
        int early;
    } cases[] = {
        {"2205", "0600", 0, 0},   {"2206", "0600", 6, 0},   {"2210", "0600", 10, 0},
        {"2230", "0600", 30, 0},  {"2300", "0600", 60, 0},  {"2335", "0600", 95, 0},
        {"0230", "0600", 240, 0}, // inside the rest: up to its start
        {"0330", "0600", 270, 0}, // after it: 330 less 60
        {"2200", "0100", 0, 240}, // before the rest: 300 less 60
        {"2200", "0230", 0, 180}, // inside it: from its end
        {"2200", "0400", 0, 120},
        {"2200", "2330", 0, 330}, // left before midnight, before the rest
    };
    for (const auto& c : cases) {
        Evaluation e;
        e.shifts = {testing::nightShiftWithRest("A")};
        const std::optional<AttendanceLine> line = e.run(c.in, c.out);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->lateno, c.late) << c.in << "-" << c.out;
        EXPECT_EQ(line->leftno, c.early) << c.in << "-" << c.out;
    }
}

TEST(DayEvaluation, ANightShiftsOvertimeWindowAndRecordsFollowItsTimeline)
{
    Evaluation e;
    e.shifts = {testing::nightShift("A")};
    e.shifts[0].addtime = "0630";
    e.shifts[0].outtime = "0800";
    e.shifts[0].ovradchk = 1;
    std::optional<AttendanceLine> line = e.run("2200", "0715");
    EXPECT_EQ(line->addtime, "0630");
    EXPECT_EQ(line->outtime, "0715");
    EXPECT_DOUBLE_EQ(line->addno, 0.75);
    EXPECT_EQ(e.run("2200", "2330")->addtime, ""); // left before midnight: no overtime

    // Two fixed-layout records of one night: the evening one comes first, whatever the clock says.
    line = e.run(std::vector<DayRecord>{{"E1", day(4), "C1", "0300", "0600", "", ""},
                                        {"E1", day(4), "C1", "2200", "0200", "", ""}});
    ASSERT_TRUE(line);
    EXPECT_EQ(line->sttime, "2200");
    EXPECT_EQ(line->endtime, "0600");
}

TEST(DayEvaluation, MissingPunchesByTheShiftsCarrySwitches)
{
    const struct {
        const char* name;
        int chkin, chkout, setchktime;
        bool rest;
        const char* in;
        const char* out;
        bool line;
        int status;
        const char* storedIn;
        const char* storedOut;
    } cases[] = {
        {"out only, not carried", 0, 1, 0, false, "", "1700", false, 0, "", ""},
        {"out only, carried", 1, 0, 0, false, "", "1700", true, kInPunchMissing, "", "1700"},
        {"out only, filled from the start", 1, 0, 1, false, "", "1700", true, kPunchNormal, "0800", "1700"},
        {"out only on a rest day: not filled", 1, 0, 1, true, "", "1700", true, kInPunchMissing, "", "1700"},
        {"in only, not carried", 1, 0, 0, false, "0800", "", false, 0, "", ""},
        {"in only, carried", 0, 1, 0, false, "0800", "", true, kOutPunchMissing, "0800", ""},
        {"in only, filled from the end", 0, 1, 1, false, "0830", "", true, kPunchNormal, "0830", "1700"},
        {"no punch, both carried", 1, 1, 0, false, "", "", true, kNoPunch, "", ""},
        {"no punch, shift times", 1, 1, 1, false, "", "", true, kNoPunch, "0800", "1700"},
        {"no punch on a rest day", 1, 1, 1, true, "", "", false, 0, "", ""},
        {"no punch, one side carried", 1, 0, 0, false, "", "", false, 0, "", ""},
    };
    for (const auto& c : cases) {
        Evaluation e;
        e.shifts[0].chkin = c.chkin;
        e.shifts[0].chkout = c.chkout;
        e.shifts[0].setchktime = c.setchktime;
        e.shifts[0].addtime = "1730";
        e.shifts[0].outtime = "2000";
        if (c.rest)
            e.rest = {{"R1", 1, day(4), "", "A"}};
        const std::optional<AttendanceLine> line = e.run(c.in, c.out, "1210");
        ASSERT_EQ(line.has_value(), c.line) << c.name;
        if (!line)
            continue;
        EXPECT_EQ(line->nochk, c.status) << c.name;
        EXPECT_EQ(line->sttime, c.storedIn) << c.name;
        EXPECT_EQ(line->endtime, c.storedOut) << c.name;
        if (c.status != kPunchNormal) {
            EXPECT_EQ(line->lateno, 0) << c.name;
            EXPECT_EQ(line->addtime, "") << c.name;
        }
    }
    // The filled in-time is evaluated in full: 08:30 against 17:00 is no early leave.
    Evaluation e;
    e.shifts[0].chkout = 1;
    e.shifts[0].setchktime = 1;
    EXPECT_EQ(e.run("0830", "")->lateno, 30);
}

TEST(DayEvaluation, FlexibleShiftKeepsItsPunchesWithoutFigures)
{
    Evaluation e;
    e.shifts[0].unchk = 1;
    e.shifts[0].untime = "0900";
    e.shifts[0].addtime = "1730";
    e.shifts[0].outtime = "2000";
    e.options.designatedClock = true;
    const std::optional<AttendanceLine> line = e.run("1000", "1900", {}, "1200");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->nochk, kPunchNormal);
    EXPECT_EQ(line->sttime, "1000");
    EXPECT_EQ(line->lateno, 0);
    EXPECT_EQ(line->leftno, 0);
    EXPECT_EQ(line->addtime, "");
    EXPECT_EQ(line->rem, ""); // the remark is for fully evaluated lines only
}

TEST(DayEvaluation, LineFieldsAndMergedFixedLayoutRecords)
{
    Evaluation e;
    e.options.designatedClock = true;
    e.options.keepNoonReturn = true;
    // Two fixed-layout lines of one day: ordered by in-time, the first's in and the last's out.
    const std::optional<AttendanceLine> line =
        e.run({{"E1", day(4), "C1", "1300", "1805", "", "1500"}, {"E1", day(4), "C2", "0755", "1200", "1210", ""}});
    ASSERT_TRUE(line);
    EXPECT_EQ(line->sttime, "0755");
    EXPECT_EQ(line->endtime, "1805");
    EXPECT_EQ(line->rintime, "1210");
    EXPECT_EQ(line->rem, "1500");
    EXPECT_EQ(line->incardno, "C1"); // the day's card is that of its first record
    EXPECT_EQ(line->deptno, "D10");
    EXPECT_EQ(line->worktype, "A");
    EXPECT_EQ(line->datadate, day(4));
    EXPECT_EQ(line->salesno, "E1");

    // A record without in-time sorts first: the day has no in-time and ends with the last record's out.
    e.shifts[0].chkin = 1;
    const std::optional<AttendanceLine> open =
        e.run({{"E1", day(4), "C1", "0800", "1200", "", ""}, {"E1", day(4), "C1", "", "1800", "", ""}});
    ASSERT_TRUE(open);
    EXPECT_EQ(open->sttime, "");
    EXPECT_EQ(open->endtime, "1200");
    EXPECT_EQ(open->nochk, kInPunchMissing);

    e.options.designatedClock = false;
    EXPECT_EQ(e.run("0800", "1700", {}, "1500")->rem, "");
}

TEST(DayEvaluation, NoShiftOrNoDateGivesNoLine)
{
    Evaluation e;
    e.rows = {scheduled("E1", day(4), "GONE")};
    EXPECT_FALSE(e.run("0800", "1700"));
    e.rows.clear();
    EXPECT_FALSE(e.run("0800", "1700"));
    // Single-shift mode finds a shift for any date, but a day without a date is no day.
    Evaluation undated;
    undated.schedule.multiShift = false;
    EXPECT_FALSE(undated.run({{"E1", QDate(), "C1", "0800", "1700", {}, {}}}));
}

TEST(DayEvaluation, SoftwareClockImportRules)
{
    Evaluation e;
    e.rules = DayRules::SoftwareClockImport;
    e.shifts[0].chkin = 1;
    e.shifts[0].chkout = 1;
    e.shifts[0].setchktime = 1;
    // Never filled from the shift and never a punch state.
    std::optional<AttendanceLine> line = e.run("", "1700");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->sttime, "");
    EXPECT_EQ(line->nochk, kPunchNormal);
    line = e.run("", "");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->sttime, "");
    EXPECT_EQ(line->nochk, kPunchNormal);
    // Rest days from the calendar whatever 2:43 says.
    e.schedule.restFromCalendar = false;
    e.rows = {scheduled("E1", day(4), "A", 1)};
    EXPECT_EQ(e.run("0800", "1700")->holdchk, 0);
    e.rest = {{"R1", 1, day(4), "", "A"}};
    EXPECT_EQ(e.run("0800", "1700")->holdchk, 1);
    EXPECT_FALSE(e.run("", "")); // no line without punches on a rest day
}

// The worked hours of a stored day by the noon-rest cases, at two hour decimals.
TEST(DayEvaluation, WorkedHoursByTheNoonRestCases)
{
    const shifts::ShiftRecord day = testing::dayShift();
    const shifts::ShiftRecord night = testing::nightShiftWithRest(); // 22:00-06:00, rest 02:00-03:00
    const shifts::DayTimes dayTimes{"0800", "1700", {}, {}};
    const shifts::DayTimes nightTimes{"2200", "0600", {}, {}};
    const shifts::DayTimes morning{"0800", "1215", {}, {}}; // a scheduled end inside the rest
    const WorkedHoursRules uncapped{false, true, true};
    const struct {
        const char* what;
        const shifts::ShiftRecord& shift;
        const shifts::DayTimes& times;
        WorkedDay worked;
        WorkedHoursRules rules;
        double hours;
    } cases[] = {
        {"across the rest", day, dayTimes, {"0800", "1700"}, kDailyReportHours, 8},
        {"out capped at the end", day, dayTimes, {"0800", "1900"}, kDailyReportHours, 8},
        {"an early arrival counts", day, dayTimes, {"0700", "1700"}, kDailyReportHours, 9},
        {"no scheduled end, no cap", day, dayTimes, {"0800", "1900", false, false}, kDailyReportHours, 10},
        {"the cap switched off", day, dayTimes, {"0800", "1900"}, uncapped, 10},
        {"in within the rest", day, dayTimes, {"1230", "1900"}, kDailyReportHours, 4},
        {"out within the rest", day, dayTimes, {"0800", "1230"}, kDailyReportHours, 4},
        {"out within the rest past its end", day, morning, {"0800", "1230"}, kDailyReportHours, 4.25},
        {"both within the rest", day, dayTimes, {"1210", "1250"}, kDailyReportHours, 0},
        {"after the rest", day, dayTimes, {"1400", "1700"}, kDailyReportHours, 3},
        {"after the rest, to the leave", day, dayTimes, {"1400", "1700", false, true, "1500"}, kDailyReportHours, 1},
        {"before the rest, to the leave", day, dayTimes, {"0800", "1100", false, true, "1000"}, kDailyReportHours, 2},
        {"a rest day: in to out", day, dayTimes, {"0800", "1900", true}, kDailyReportHours, 11},
        {"no out-time", day, dayTimes, {"0800", ""}, kDailyReportHours, 0},
        {"night, across its rest", night, nightTimes, {"2200", "0600"}, kDailyReportHours, 7},
        {"night, out within its rest", night, nightTimes, {"2200", "0230"}, kDailyReportHours, 4},
        {"night, in within its rest", night, nightTimes, {"0230", "0600"}, kDailyReportHours, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(workedHours(c.shift, c.times, c.worked, c.rules, 2), c.hours) << c.what;
}

// Late, early and absence of a stored day: caps 30, grace 5, eight hours.
TEST(DayEvaluation, ShortfallWithCapsGraceAndResets)
{
    shifts::ShiftRecord shift = testing::dayShift();
    shift.worktime = 8;
    shift.ablate = 30;
    shift.about = 30;
    const shifts::DayTimes times{"0800", "1700", {}, {}};
    const struct {
        const char* what;
        WorkedDay worked;
        int late, early;
        double absence;
    } cases[] = {
        {"a full day keeps the grace back", {"0800", "1700"}, 0, 0, -0.08},
        {"late within the grace", {"0804", "1700"}, 0, 0, -0.02},
        {"late past the cap", {"0845", "1700"}, 30, 0, 0.25},
        {"past the cap on a day with more than its hours", {"0845", "1700", false, true, "1700", "1800", 1}, 0, 0, -0.33},
        {"early past the cap", {"0800", "1600"}, 0, 30, 0.42},
        {"early within the cap: 0.17 hours are 10.2 minutes", {"0800", "1650"}, 0, 10, -0.09},
        {"a rest day", {"0845", "1600", true}, 0, 0, 0},
        {"in within the noon rest", {"1230", "1700"}, 0, 0, 3.5},
        {"in within the leave", {"1100", "1700", false, true, "0800", "1100", 3}, 0, 0, -0.5},
        {"no out-time: nothing worked", {"0845", ""}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const Shortfall f = shortfall(shift, times, c.worked, workedHours(shift, times, c.worked, kDailyReportHours, 2),
                                      kDailyReportShortfall, 2);
        EXPECT_EQ(f.late, c.late) << c.what;
        EXPECT_EQ(f.early, c.early) << c.what;
        EXPECT_DOUBLE_EQ(f.absence, c.absence) << c.what;
    }

    // Minutes carry the rounding of the hours: 20 minutes late are 0.33 hours, 0 or 0.3.
    const WorkedDay late20{"0820", "1700"};
    EXPECT_EQ(shortfall(shift, times, late20, 7.67, kDailyReportShortfall, 2).late, 20);
    EXPECT_EQ(shortfall(shift, times, late20, 8, kDailyReportShortfall, 0).late, 0);
    EXPECT_EQ(shortfall(shift, times, late20, 7.7, kDailyReportShortfall, 1).late, 18);

    shift.chklate = 0;
    shift.chkpre = 0;
    EXPECT_EQ(shortfall(shift, times, {"0845", "1600"}, 6.25, kDailyReportShortfall, 2).absence, 0);
}

} // namespace
} // namespace deruriro::punches
