/*
 * Checks what happens when a start or end time cell of a leave grid is left, for two hooks that
 * agree on the days but treat the cell differently. While adding or editing, LeaveDocument
 * validates the typed time, counts it with the other stored time and returns a new total, but does
 * not store the time itself. BatchEntry writes the typed time into the line, warns without
 * refusing, and gives no total. Each test builds a Grid, whose lines the hook changes in place,
 * calls leave() and then reads both the outcome and the lines.
 */
#include "absence/time_cell_hooks.h"
#include "leave_shifts.h"

#include <gtest/gtest.h>

#include <vector>

namespace deruriro::absence {
namespace {

constexpr FractionOptions kOptions{2, 2, false};
constexpr int kBrowsing = 0;
constexpr int kAdding = 1;
// States 2 and 4 have no name here; a test passes them as bare numbers to show that the document
// hook stays idle in them too.
constexpr int kEditing = 3;

// Both hooks report this same text, so a test has to look at accepted to tell a refusal from a
// warning.
const QString kBadTime = u"時間格式不合請確認(2400)"_qs;

struct Grid {
    // Only one shift is known and the other lists are empty, so a line with a code such as XX
    // finds nothing to count with.
    shifts::ShiftCalendar shifts{{testing::sameDayShift()}, {}, {}, {}};
    // A line holds shift code, start, end, days and the deleted mark. The first two add up to
    // 1.38; a total that took in the third would be too high by 1.
    std::vector<LeaveLine> lines = {
        {"D0", "0800", "1700", 1, false},
        {"D0", "0900", "1300", 0.38, false},
        {"D0", "0800", "1700", 1, true}, // deleted in the grid
    };

    TimeCellOutcome leave(TimeCellHook hook, TimeCell cell, const QString& typed, int state = kEditing,
                          std::size_t line = 0)
    {
        return timeCellLeft(hook, lines, line, cell, typed, state, shifts, kOptions);
    }
};

TEST(LeaveDocumentTimeCell, CountsTheTypedTimeWithTheOtherStoredOneAndRefreshesTheTotal)
{
    Grid g;
    TimeCellOutcome o = g.leave(TimeCellHook::LeaveDocument, TimeCell::Start, "1300");
    EXPECT_TRUE(o.accepted);
    EXPECT_TRUE(o.message.text.isEmpty());
    EXPECT_TRUE(o.daysWritten);
    EXPECT_DOUBLE_EQ(g.lines[0].srday, 0.5); // 13:00 to the stored 17:00
    EXPECT_EQ(g.lines[0].sttime, "0800");   // the cell stores what it accepted
    ASSERT_TRUE(o.total);
    // 0.5 from the first line plus 0.38 from the second.
    EXPECT_DOUBLE_EQ(*o.total, 0.88); // the deleted line does not count

    // The 1300 typed before was never stored, so the count starts from 08:00; had it been kept,
    // the end would lie before the start.
    o = g.leave(TimeCellHook::LeaveDocument, TimeCell::End, "1200", kAdding);
    EXPECT_DOUBLE_EQ(g.lines[0].srday, 0.5); // the stored 08:00 to 12:00
    ASSERT_TRUE(o.total);
    EXPECT_DOUBLE_EQ(*o.total, 0.88);
}

TEST(LeaveDocumentTimeCell, LeavingAnUnchangedCellOverwritesTypedDays)
{
    Grid g;
    // 0.3 plays the part of days typed by hand. Leaving the start cell with its stored 0900 counts
    // 09:00 to 13:00 afresh and puts 0.38 back, so the total is 1 + 0.38.
    g.lines[1].srday = 0.3;
    const TimeCellOutcome o = g.leave(TimeCellHook::LeaveDocument, TimeCell::Start, "0900", kEditing, 1);
    EXPECT_DOUBLE_EQ(g.lines[1].srday, 0.38);
    ASSERT_TRUE(o.total);
    EXPECT_DOUBLE_EQ(*o.total, 1.38);
}

TEST(LeaveDocumentTimeCell, RefusesAnInvalidTimeAndActsOnlyWhileAddingOrEditing)
{
    Grid g;
    TimeCellOutcome o = g.leave(TimeCellHook::LeaveDocument, TimeCell::Start, "2500");
    EXPECT_FALSE(o.accepted);
    EXPECT_EQ(o.message.text, kBadTime);
    EXPECT_FALSE(o.total);
    EXPECT_EQ(g.lines[0].sttime, "0800");
    EXPECT_DOUBLE_EQ(g.lines[0].srday, 1);

    // In these states even 2500 passes without a message, and a valid 1300 leaves the days at 1.
    for (const int state : {kBrowsing, 2, 4}) {
        o = g.leave(TimeCellHook::LeaveDocument, TimeCell::Start, "2500", state);
        EXPECT_TRUE(o.accepted) << state;
        EXPECT_TRUE(o.message.text.isEmpty()) << state;
        o = g.leave(TimeCellHook::LeaveDocument, TimeCell::Start, "1300", state);
        EXPECT_FALSE(o.daysWritten) << state;
        EXPECT_DOUBLE_EQ(g.lines[0].srday, 1) << state;
    }
}

TEST(BatchEntryTimeCell, WarnsAboutAnInvalidTimeKeepsItAndLeavesTheDays)
{
    Grid g;
    TimeCellOutcome o = g.leave(TimeCellHook::BatchEntry, TimeCell::End, "2500", kBrowsing);
    EXPECT_TRUE(o.accepted);
    EXPECT_EQ(o.message.text, kBadTime);
    EXPECT_EQ(g.lines[0].endtime, "2500");
    EXPECT_DOUBLE_EQ(g.lines[0].srday, 1);

    // In any state, on the row as stored, with no total.
    o = g.leave(TimeCellHook::BatchEntry, TimeCell::End, "1200", kBrowsing);
    EXPECT_TRUE(o.daysWritten);
    // The valid time replaces the 2500 kept by the call before, and 08:00 to 12:00 gives half a
    // day.
    EXPECT_EQ(g.lines[0].endtime, "1200");
    EXPECT_DOUBLE_EQ(g.lines[0].srday, 0.5);
    EXPECT_FALSE(o.total);
}

TEST(TimeCellHooks, ATimeOfFewerThanFourDigitsIsNoTime)
{
    // "8" passes the clock-time test, yet it sorts after "1700" and would reach another row.
    for (const char* typed : {"8", "930"}) {
        Grid g;
        TimeCellOutcome o = g.leave(TimeCellHook::LeaveDocument, TimeCell::End, typed);
        EXPECT_FALSE(o.accepted) << typed;
        EXPECT_EQ(o.message.text, kBadTime) << typed;
        EXPECT_EQ(g.lines[0].endtime, "1700") << typed;
        // The same grid can serve again because the refused time left its line unchanged.
        o = g.leave(TimeCellHook::BatchEntry, TimeCell::End, typed, kBrowsing);
        EXPECT_EQ(o.message.text, kBadTime) << typed;
        EXPECT_FALSE(o.daysWritten) << typed;
        EXPECT_DOUBLE_EQ(g.lines[0].srday, 1) << typed;
    }
}

TEST(TimeCellHooks, NoResultWritesNothingAndSaysNothing)
{
    for (const TimeCellHook hook : {TimeCellHook::LeaveDocument, TimeCellHook::BatchEntry}) {
        for (const char* code : {"", "XX"}) {
            Grid g;
            g.lines[0].worktype = code;
            // 1300 is a valid time, but without a shift for the line's code there is nothing to
            // count, and the hook does not report that as a bad time.
            const TimeCellOutcome o = g.leave(hook, TimeCell::Start, "1300");
            EXPECT_TRUE(o.accepted);
            EXPECT_TRUE(o.message.text.isEmpty());
            EXPECT_FALSE(o.daysWritten);
            EXPECT_FALSE(o.total);
            EXPECT_DOUBLE_EQ(g.lines[0].srday, 1);
        }
        Grid g;
        // Four blanks mean an empty cell, not a bad time, so unlike "8" they bring no message from
        // either hook.
        const TimeCellOutcome o = g.leave(hook, TimeCell::End, "    ");
        EXPECT_TRUE(o.accepted);
        EXPECT_TRUE(o.message.text.isEmpty());
        EXPECT_FALSE(o.daysWritten);
        EXPECT_DOUBLE_EQ(g.lines[0].srday, 1);
    }
}

TEST(TimeCellHooks, BothScreensGiveTheSameDaysForTheSameLine)
{
    const struct {
        const char* start;
        const char* end;
        TimeCell cell;
    } cases[] = {
        {"0900", "1100", TimeCell::End}, {"1230", "1700", TimeCell::Start},
        {"0600", "0700", TimeCell::End}, {"0700", "1500", TimeCell::Start},
    };
    for (const auto& c : cases) {
        const QString typed = c.cell == TimeCell::Start ? c.start : c.end;
        // The document line gets only the time that is not typed. In the first case it holds 0900
        // with the old 1700, and the typed 1100 must win over that 1700 for the two results to
        // agree.
        Grid document;
        (c.cell == TimeCell::Start ? document.lines[0].endtime : document.lines[0].sttime) =
            c.cell == TimeCell::Start ? c.end : c.start;
        document.leave(TimeCellHook::LeaveDocument, c.cell, typed);
        Grid batch;
        batch.lines[0].sttime = c.start;
        batch.lines[0].endtime = c.end;
        batch.leave(TimeCellHook::BatchEntry, c.cell, typed);
        // The two results are compared with each other, not with a fixed number, so the test does
        // not depend on the shift's hours.
        EXPECT_DOUBLE_EQ(document.lines[0].srday, batch.lines[0].srday) << c.start << "-" << c.end;
    }
}

} // namespace
} // namespace deruriro::absence
