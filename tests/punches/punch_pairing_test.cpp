/*
 * Feeds small punch lists to pairPunches and checks the day records that come back: in-time,
 * out-time, noon return, card, set-apart times and order. Pairing holds the shifts, schedule rows,
 * rest dates, employees and options, and its run() builds a new calendar from them, so a test can
 * change a field between two runs and see the effect of that change alone. For stored punches,
 * selectStoredPunches first cuts the list to the range, and the uncut lines are passed beside it
 * for nights that end after the range.
 */
#include "engine_fixture.h"
#include "punches/punch_pairing.h"

#include <gtest/gtest.h>

namespace deruriro::punches {
namespace {

using testing::day;
using testing::scheduled;

shifts::ScheduleOptions multiShift()
{
    // The date format given here is only a start value; run() overwrites it with the one in
    // Pairing.
    return {true, false, true, core::DateFormat::YearMonthDay};
}

// The card is derived from the employee, so "E1" punches with "C-E1"; the check on incardno relies
// on this.
Punch punch(const QString& employee, const QDate& date, const QString& time, const QString& position = {})
{
    return {employee, "C-" + employee, date, time, position};
}

struct Pairing {
    // Tests reach the shifts by position, 0 for the day shift A and 1 for the night shift N, so a
    // further shift has to be appended behind them.
    std::vector<shifts::ShiftRecord> shifts = {testing::dayShift("A"), testing::nightShift("N")};
    std::vector<shifts::ScheduleRow> rows;
    std::vector<shifts::RestDate> rest;
    personnel::EmployeeDirectory employees;
    PairingOptions options;
    // Decides the order of the days within an employee, as they are sorted by the date's text in
    // this format.
    core::DateFormat dateFormat = core::DateFormat::YearMonthDay;

    // The defaults suit clock-file and software-clock runs: no stored lines and null dates for the
    // range. The stored-punch tests that pair a night pass the uncut lines and both dates as well.
    std::vector<DayRecord> run(PunchSource source, std::vector<Punch> punches,
                               const std::vector<StoredPunch>* stored = nullptr, QDate from = {}, QDate to = {}) const
    {
        shifts::ScheduleOptions schedule = multiShift();
        schedule.dateFormat = dateFormat;
        const shifts::ShiftCalendar calendar(shifts, rows, rest, schedule);
        PairingInput input;
        input.source = source;
        input.punches = std::move(punches);
        input.storedLines = stored;
        input.dateFrom = from;
        input.dateTo = to;
        return pairPunches(input, options, calendar, employees);
    }
};

TEST(PunchPairing, SameDayShiftTakesFirstAndLastAndTheNoonReturnPunch)
{
    Pairing p;
    p.rows = {scheduled("E1", day(4), "A")};
    p.options.keepNoonReturn = true;
    // 18:05 comes first in the list, yet 07:58 must become the in-time: the times are compared,
    // not their places in the list.
    const std::vector<Punch> punches = {punch("E1", day(4), "1805"), punch("E1", day(4), "0758"),
                                        punch("E1", day(4), "1301"), punch("E1", day(4), "1202")};
    std::vector<DayRecord> out = p.run(PunchSource::ClockFile, punches);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].sttime, "0758");
    EXPECT_EQ(out[0].endtime, "1805");
    EXPECT_EQ(out[0].incardno, "C-E1");
    EXPECT_EQ(out[0].rintime, "1202"); // earliest inside the noon rest while letime2 is blank

    p.shifts[0].letime2 = "1330";
    EXPECT_EQ(p.run(PunchSource::ClockFile, punches)[0].rintime, "1301"); // latest up to letime2
    p.options.keepNoonReturn = false;
    EXPECT_EQ(p.run(PunchSource::ClockFile, punches)[0].rintime, "");

    // The day's card is that of its first punch in file order, not the earliest time's.
    std::vector<Punch> cards = punches;
    // cards[0] is the 18:05 punch, which supplies the out-time; the record still takes its card,
    // although the in-time comes from another punch.
    cards[0].incardno = "K-FIRST";
    EXPECT_EQ(p.run(PunchSource::ClockFile, cards)[0].incardno, "K-FIRST");
}

TEST(PunchPairing, CrossMidnightNoonReturnPunch)
{
    Pairing p;
    p.rows = {scheduled("E1", day(4), "N")};
    p.options.keepNoonReturn = true;
    p.shifts[1].lbtime = "2330";
    p.shifts[1].letime = "0030";
    p.shifts[1].ovrreschk = 1; // the window runs on past midnight to letime
    // Two punches fall between 23:30 and 00:30. As bare text "0020" is less than "2335", but it
    // belongs to the 5th, so it is the later one and wins.
    const std::vector<Punch> punches = {punch("E1", day(4), "2200"), punch("E1", day(4), "2335"),
                                        punch("E1", day(5), "0020"), punch("E1", day(5), "0600")};
    EXPECT_EQ(p.run(PunchSource::ClockFile, punches)[0].rintime, "0020"); // the last candidate
    p.shifts[1].ovrreschk = 0;
    p.shifts[1].letime = "2359";
    EXPECT_EQ(p.run(PunchSource::ClockFile, punches)[0].rintime, "2335"); // the date's own punches only
}

TEST(PunchPairing, ASinglePunchOrOneDistinctTimeByEverySource)
{
    Pairing p;
    p.rows = {scheduled("E1", day(4), "A")};
    p.options.placeholder = "2359";
    // The day shift ends at 17:00. A clock file or the software clock gives no record for one
    // distinct time unless importIncomplete is set, and then takes it as the in-time whatever the
    // hour. Stored punches give a record either way and compare the time with the shift's end:
    // 08:02 is an in-time, 17:00 and 17:05 are out-times. With importIncomplete the missing side
    // gets the placeholder, so 17:05 becomes 23:59 in and 17:05 out.
    const struct {
        PunchSource source;
        bool incomplete;
        std::vector<QString> times;
        // When false, no record is expected and the in and out columns are not looked at.
        bool record;
        QString in, out;
    } cases[] = {
        {PunchSource::ClockFile, false, {"0802"}, false, "", ""},
        {PunchSource::ClockFile, true, {"0802"}, true, "0802", "2359"},
        {PunchSource::ClockFile, false, {"0802", "0802"}, false, "", ""}, // the same time counts once
        {PunchSource::ClockFile, true, {"1705"}, true, "1705", "2359"},   // the file's single time is an in-time
        {PunchSource::StoredPunches, false, {"1705"}, true, "", "1705"},  // after the end: an out-punch
        {PunchSource::StoredPunches, false, {"1700"}, true, "", "1700"},  // at the end as well
        {PunchSource::StoredPunches, false, {"0802"}, true, "0802", ""},
        {PunchSource::StoredPunches, true, {"0802"}, true, "0802", "2359"},
        {PunchSource::StoredPunches, true, {"1705"}, true, "2359", "1705"},
        {PunchSource::SoftwareClock, false, {"1705"}, false, "", ""},
        {PunchSource::SoftwareClock, true, {"1705"}, true, "1705", "2359"},
    };
    for (const auto& c : cases) {
        // One Pairing serves the whole table, so this has to be set again for each case.
        p.options.importIncomplete = c.incomplete;
        std::vector<Punch> punches;
        for (const QString& t : c.times)
            punches.push_back(punch("E1", day(4), t));
        const std::vector<DayRecord> out = p.run(c.source, punches);
        ASSERT_EQ(out.size(), c.record ? 1u : 0u) << int(c.source) << c.times.front().toStdString();
        if (c.record) {
            EXPECT_EQ(out[0].sttime, c.in) << int(c.source) << c.times.front().toStdString();
            EXPECT_EQ(out[0].endtime, c.out) << int(c.source) << c.times.front().toStdString();
        }
    }
}

TEST(PunchPairing, CrossMidnightWindowIsBoundedByTheCutOff)
{
    Pairing p;
    p.rows = {scheduled("E1", day(4), "N"), scheduled("E1", day(5), "N")};
    // Cut-off 08:00: the 08:00 of the 5th closes the night of the 4th; the 08:00 of the 4th does not
    // belong to it.
    const std::vector<Punch> punches = {punch("E1", day(4), "0800"), punch("E1", day(4), "2157"),
                                        punch("E1", day(5), "0602"), punch("E1", day(5), "0800"),
                                        punch("E1", day(5), "0801"), punch("E1", day(5), "2203"),
                                        punch("E1", day(6), "0559")};
    // The 4th's window holds 21:57 and then 06:02 and 08:00 of the 5th, so 08:00 is the out-time:
    // the cut-off minute itself is included. The 5th's window starts after 08:00 and holds 08:01,
    // 22:03 and 05:59 of the 6th.
    const std::vector<DayRecord> out = p.run(PunchSource::ClockFile, punches);
    ASSERT_EQ(out.size(), 2u); // the 4th and the 5th; the 6th has no schedule row
    EXPECT_EQ(out[0].datadate, day(4));
    EXPECT_EQ(out[0].sttime, "2157");
    EXPECT_EQ(out[0].endtime, "0800");
    EXPECT_EQ(out[1].datadate, day(5));
    // The first punch in the window counts, however long before the night it lies, so 08:01 wins
    // over 22:03.
    EXPECT_EQ(out[1].sttime, "0801");
    EXPECT_EQ(out[1].endtime, "0559");
}

TEST(PunchPairing, ACrossMidnightShiftWithoutCutOffKeepsToItsDate)
{
    Pairing p;
    // Without a cut-off there is no window into the next date. The day pairs like a same-day
    // shift, so even 07:00, which a cut-off of 08:00 would exclude, becomes the in-time.
    p.shifts[1].lasttime = "";
    p.rows = {scheduled("E1", day(4), "N")};
    const std::vector<Punch> punches = {punch("E1", day(4), "0700"), punch("E1", day(4), "2200"),
                                        punch("E1", day(5), "0600")};
    const std::vector<DayRecord> out = p.run(PunchSource::ClockFile, punches);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].sttime, "0700");
    EXPECT_EQ(out[0].endtime, "2200"); // nothing of the 5th
}

TEST(PunchPairing, ANextDatePunchAlsoCountsForTheNextDaysOwnSameDayShift)
{
    Pairing p;
    p.rows = {scheduled("E1", day(4), "N"), scheduled("E1", day(5), "A")};
    // 06:10 lies before the night shift's cut-off of 08:00 and so closes the 4th. Closing a night
    // does not use a punch up: the 5th looks at its own punches again and finds 06:10 and 17:00.
    const std::vector<Punch> punches = {punch("E1", day(4), "2200"), punch("E1", day(5), "0610"),
                                        punch("E1", day(5), "1700")};
    const std::vector<DayRecord> out = p.run(PunchSource::ClockFile, punches);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].endtime, "0610");
    EXPECT_EQ(out[1].sttime, "0610"); // the same punch opens the day shift of the 5th
    EXPECT_EQ(out[1].endtime, "1700");
}

TEST(PunchPairing, OnACalendarRestDayThePreviousNightKeepsItsMorningPunches)
{
    Pairing p;
    // With the cut-off at 05:00, the 08:30 punch of the 4th falls into the 4th's own window. This
    // overlap with the night before is what the test needs; at 08:00 or earlier the punch could
    // not be disputed between L, which runs to 09:00, and N from 08:30 on.
    p.shifts[1].lasttime = "0500"; // today's cut-off
    shifts::ShiftRecord late = testing::nightShift("L");
    late.lasttime = "0900"; // yesterday's shift ends its day later
    p.shifts.push_back(late);
    p.rows = {scheduled("E1", day(3), "L"), scheduled("E1", day(4), "N")};
    // The rest date is the day being paired, the 4th, not the day before it.
    p.rest = {{"R1", 1, day(4), "", "N"}};
    const std::vector<Punch> punches = {punch("E1", day(4), "0830"), punch("E1", day(4), "2200"),
                                        punch("E1", day(5), "0400")};
    const std::vector<DayRecord> out = p.run(PunchSource::ClockFile, punches);
    // The 4th's window is 08:30, 22:00 and 04:00 of the 5th; 08:30 lies before yesterday's cut-off
    // 09:00 and goes to yesterday's night.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].sttime, "2200");
    EXPECT_EQ(out[0].endtime, "0400");

    // The same punches and shifts without the rest date now give 08:30 as the in-time, so the rest
    // date alone decides whether yesterday's later cut-off is applied.
    p.rest.clear(); // not a rest day: the punch stays
    EXPECT_EQ(p.run(PunchSource::ClockFile, punches)[0].sttime, "0830");
}

TEST(PunchPairing, StoredPunchesReadTheNightAfreshBeyondTheRange)
{
    Pairing p;
    p.rows = {scheduled("E1", day(4), "N")};
    p.options.designatedClock = true;
    p.options.designatedPosition = "09";
    const std::vector<StoredPunch> stored = {testing::stored("E1", "C1", day(4), "2205"),
                                             testing::stored("E1", "C1", day(5), "0610", "09")};
    // The range ends on the 4th and the morning punch is a designated-clock one: both still count.
    const std::vector<Punch> list = selectStoredPunches(stored, u"E1", u"E1", day(4), day(4));
    ASSERT_EQ(list.size(), 1u);
    const std::vector<DayRecord> out = p.run(PunchSource::StoredPunches, list, &stored, day(4), day(4));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].sttime, "2205");
    EXPECT_EQ(out[0].endtime, "0610");
    // The software clock's import takes its window from the punch list only.
    EXPECT_EQ(p.run(PunchSource::SoftwareClock, list).size(), 0u);
}

TEST(PunchPairing, StoredPunchesWithAnEmptyNightStillGiveADayRecord)
{
    Pairing p;
    p.rows = {scheduled("E1", day(4), "N")};
    // 07:00 lies before the cut-off of 08:00, so it belongs to the night before and the 4th's own
    // window is empty. The punch still makes the 4th a day to report, with both times blank.
    const std::vector<StoredPunch> stored = {testing::stored("E1", "C1", day(4), "0700")};
    const std::vector<Punch> list = selectStoredPunches(stored, u"E1", u"E1", day(4), day(4));
    const std::vector<DayRecord> out = p.run(PunchSource::StoredPunches, list, &stored, day(4), day(4));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].sttime, "");
    EXPECT_EQ(out[0].endtime, "");

    // A single next-date punch is always the out-time.
    const std::vector<StoredPunch> morning = {testing::stored("E1", "C1", day(4), "0700"),
                                              testing::stored("E1", "C1", day(5), "0600")};
    // The punch list is unchanged and only the stored lines differ, so the 06:00 must come from
    // them. Its date makes it the out-time; the comparison with the shift's end that sorts a
    // single time on a day shift plays no part.
    const std::vector<DayRecord> closed = p.run(PunchSource::StoredPunches, list, &morning, day(4), day(4));
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].sttime, "");
    EXPECT_EQ(closed[0].endtime, "0600");
}

TEST(PunchPairing, DesignatedClockTimesAreKeptApart)
{
    Pairing p;
    p.rows = {scheduled("E1", day(4), "A")};
    p.options.designatedClock = true;
    p.options.designatedPosition = "09";
    // The position 09 punches go to rem instead of the pairing. They arrive as 15:00, 10:30, 15:00
    // and come out as "1030-1500": sorted by time, with the repeated time kept once.
    const std::vector<Punch> punches = {punch("E1", day(4), "0800", "01"), punch("E1", day(4), "1500", "09"),
                                        punch("E1", day(4), "1030", "09"), punch("E1", day(4), "1500", "09"),
                                        punch("E1", day(4), "1700", "01")};
    const std::vector<DayRecord> out = p.run(PunchSource::ClockFile, punches);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].sttime, "0800");
    EXPECT_EQ(out[0].endtime, "1700");
    EXPECT_EQ(out[0].rem, "1030-1500");

    // A blank designated position while no position is read: every punch is set apart, no day.
    p.options.designatedPosition = "";
    std::vector<Punch> unplaced = punches;
    for (Punch& q : unplaced)
        q.brushad.clear();
    EXPECT_TRUE(p.run(PunchSource::ClockFile, unplaced).empty());
}

TEST(PunchPairing, ExtraEmptyCrossNightDaysForStoredPunches)
{
    Pairing p;
    p.shifts[1].ivradchk = 1;
    p.rows = {scheduled("E1", day(1), "N"), scheduled("E1", day(2), "N"), scheduled("E1", day(3), "N")};
    // An added day has no punch to take a card from, so the card comes from this directory: OWN1,
    // not the C1 of the stored punches.
    p.employees = personnel::EmployeeDirectory({testing::employee("E1", "OWN1")});
    p.options.addCrossNightDays = true;
    // The 06:00 does two jobs: it closes the night of the 1st, and as a punch dated the 2nd it
    // gives that day a record, although it lies before the 2nd's window.
    const std::vector<StoredPunch> stored = {testing::stored("E1", "C1", day(1), "2200"),
                                             testing::stored("E1", "C1", day(2), "0600")};
    const std::vector<Punch> list = selectStoredPunches(stored, u"E1", u"E1", day(1), day(3));
    std::vector<DayRecord> out = p.run(PunchSource::StoredPunches, list, &stored, day(1), day(3));
    // The 1st pairs 22:00 with 06:00; the 2nd has a punch of its own (06:00, before its window) and
    // gives a day without times; the 3rd is added empty with the employee's own card.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].endtime, "0600");
    EXPECT_EQ(out[2].datadate, day(3));
    EXPECT_EQ(out[2].incardno, "OWN1");
    EXPECT_EQ(out[2].sttime, "");

    // Only the added 3rd disappears; the 1st and 2nd have punches of their own date and stay.
    p.rest = {{"R1", 1, day(3), "", "N"}}; // a calendar rest date gets no extra day
    EXPECT_EQ(p.run(PunchSource::StoredPunches, list, &stored, day(1), day(3)).size(), 2u);

    // Punches on the 1st only: the 2nd and the 3rd are both added, without punches.
    p.rest.clear();
    // Both punches carry the 1st, so the 2nd no longer has a punch of its own as it had above. It
    // must now be added like the 3rd, and the count stays at three.
    const std::vector<StoredPunch> firstOnly = {testing::stored("E1", "C1", day(1), "2200"),
                                                testing::stored("E1", "C1", day(1), "2300")};
    const std::vector<Punch> firstList = selectStoredPunches(firstOnly, u"E1", u"E1", day(1), day(3));
    out = p.run(PunchSource::StoredPunches, firstList, &firstOnly, day(1), day(3));
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1].datadate, day(2));
    EXPECT_EQ(out[1].sttime, "");
    EXPECT_EQ(out[1].endtime, "");
    EXPECT_EQ(out[2].datadate, day(3));
}

TEST(PunchPairing, DaysComeByEmployeeThenTheDatesDisplayText)
{
    Pairing p;
    p.rows = {scheduled("E2", day(4), "A"), scheduled("E1", day(5), "A"), scheduled("E1", day(4), "A")};
    // E2 comes before E1 and the 5th before the 4th, so the expected order cannot result from
    // input order. The two punches without an employee give no record: eight punches make three
    // days.
    const std::vector<Punch> punches = {punch("E2", day(4), "0800"), punch("E2", day(4), "1700"),
                                        punch("E1", day(5), "0800"), punch("E1", day(5), "1700"),
                                        punch("E1", day(4), "0800"), punch("E1", day(4), "1700"),
                                        punch("", day(4), "0800"),  punch("", day(4), "1700")};
    const std::vector<DayRecord> out = p.run(PunchSource::ClockFile, punches);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].salesno, "E1");
    EXPECT_EQ(out[0].datadate, day(4));
    EXPECT_EQ(out[1].datadate, day(5));
    EXPECT_EQ(out[2].salesno, "E2");

    // Month/day/year text: "01/02/2025" sorts before "12/31/2024" although it is the later date.
    p.dateFormat = core::DateFormat::MonthDayYear;
    const QDate newYear(2025, 1, 2), yearEnd(2024, 12, 31);
    // The year's end comes first here and in the punches below, and it is also the earlier date.
    // Only sorting by the text can put the new year in front.
    p.rows = {scheduled("E1", yearEnd, "A"), scheduled("E1", newYear, "A")};
    const std::vector<DayRecord> texts =
        p.run(PunchSource::ClockFile, {punch("E1", yearEnd, "0800"), punch("E1", yearEnd, "1700"),
                                       punch("E1", newYear, "0800"), punch("E1", newYear, "1700")});
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].datadate, newYear);
    EXPECT_EQ(texts[1].datadate, yearEnd);
}

TEST(StoredPunchSelection, RangesAndTheLastDayCutOff)
{
    // E3 lies outside the employee range and the 6th outside the dates, which leaves four of the
    // six: E1 at 23:00 on the 4th, E1 at 18:00 and 18:01 on the 5th, then E2.
    const std::vector<StoredPunch> stored = {
        testing::stored("E2", "C2", day(4), "0800"), testing::stored("E1", "C1", day(5), "1801"),
        testing::stored("E1", "C1", day(5), "1800"), testing::stored("E1", "C1", day(4), "2300"),
        testing::stored("E3", "C3", day(4), "0800"), testing::stored("E1", "C1", day(6), "0800"),
    };
    const std::vector<Punch> all = selectStoredPunches(stored, u"E1", u"E2", day(4), day(5));
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].datadate, day(4));
    EXPECT_EQ(all[1].sttime, "1800"); // by employee, date and time
    EXPECT_EQ(all[3].salesno, "E2");
    // The cut-off is inclusive and applies to the last date only, so 18:00 on the 5th stays.
    const std::vector<Punch> cut = selectStoredPunches(stored, u"E1", u"E2", day(4), day(5), u"1800");
    EXPECT_EQ(cut.size(), 3u); // 18:01 on the last date goes; 23:00 of the day before stays
    // An employee range that runs backwards selects nothing; its ends are not swapped.
    EXPECT_TRUE(selectStoredPunches(stored, u"E2", u"E1", day(4), day(5)).empty());
}

} // namespace
} // namespace deruriro::punches
