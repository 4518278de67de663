// The roster's picks and operations over the loaded November (roster_fixture.h): the two-pick
// protocol, each operation by pick kind, when an operation ends, and what each redraws. Nothing
// here reaches the database.
#include "modules/roster_fixture.h"
#include "modules/roster_operations.h"

namespace deruriro::modules::testing {
namespace {

// Drives the operations through picks and reads the result twice over: from the cell texts with
// shown() and from the detail rows with rowsOf().
class RosterOperationsTest : public RosterFixture {
protected:
    RosterPick cell(const char* salesno, int day) { return {PickKind::Cell, day, QString::fromLatin1(salesno)}; }
    // A column pick names no employee, and a row pick has day 0.
    RosterPick column(int day) { return {PickKind::Column, day, {}}; }
    RosterPick row(const char* salesno) { return {PickKind::Row, 0, QString::fromLatin1(salesno)}; }
    PickOutcome picked(const RosterPick& p)
    {
        db::Result<PickOutcome> out = ops.pick(p);
        if (!out)
            throw std::runtime_error(out.error().message.toStdString());
        return *out;
    }
    QString shown(const char* salesno, int day) const
    {
        return roster->cell(roster->rowOf(QString::fromLatin1(salesno)), day);
    }
    // One line per detail row, as "day shift rREST department", in the order the roster holds
    // them, so the comparisons also check that order.
    QStringList rowsOf(const char* salesno) const
    {
        QStringList out;
        for (const shifts::ScheduleRow& r : roster->detail())
            if (r.salesno == QLatin1String(salesno))
                out << u"%1 %2 r%3 %4"_qs.arg(r.datadate.day()).arg(r.worktype).arg(r.restmark).arg(r.deptno);
        return out;
    }

    // Must stay above ops, which is built from *roster: members are initialised in the order they
    // are declared.
    std::unique_ptr<Roster> roster = loaded();
    RosterOperations ops{*roster};
};

TEST_P(RosterOperationsTest, AFirstPickHoldsAndTheSamePickAgainWaitsForAnother)
{
    for (RosterOperation op : {RosterOperation::Swap, RosterOperation::Copy}) {
        for (const RosterPick& p : {cell("A1", 3), column(3), row("A1")}) {
            ASSERT_TRUE(ops.press(op));
            const auto before = roster->detail().size();
            // The first call only holds the pick. The second is the same pick, which is no target,
            // so the operation stays active and the rows stay as they were.
            EXPECT_TRUE(picked(p).changed.empty());
            EXPECT_TRUE(picked(p).changed.empty());
            EXPECT_EQ(ops.active(), op);
            EXPECT_EQ(roster->detail().size(), before);
        }
    }
    // A column pick forgets a held first cell: the next cell is a first pick again.
    ops.press(RosterOperation::Swap);
    picked(cell("A1", 3));
    picked(column(4));
    // Day 0 means that no first cell is held.
    EXPECT_EQ(ops.firstCellDay(), 0);
    EXPECT_EQ(ops.firstColumn(), 4);
    ops.stop();
    EXPECT_EQ(ops.active(), RosterOperation::None);
    // Without an active operation a cell pick asks for the detail window; a column pick does not.
    EXPECT_TRUE(picked(cell("A1", 3)).openCellWindow);
    EXPECT_FALSE(picked(column(3)).openCellWindow);
}

TEST_P(RosterOperationsTest, SwapsMoveRowsWithTheirNewEmployeesDepartment)
{
    ops.press(RosterOperation::Swap);
    picked(cell("A1", 3));
    const PickOutcome moved = picked(cell("B2", 6));
    EXPECT_EQ(shown("A1", 3), u""_qs);
    EXPECT_EQ(shown("B2", 6), u"ABCD*"_qs);
    // Both ends of the swap are reported, since both cells need drawing again.
    EXPECT_EQ(moved.changed.size(), 2u);
    EXPECT_EQ(rowsOf("B2"), QStringList{u"6 ABCD r1 D20"_qs});
    EXPECT_EQ(ops.active(), RosterOperation::None);

    ops.press(RosterOperation::Swap);
    picked(cell("B2", 7));
    // The second pick is accepted, but there is nothing to exchange and so nothing to redraw.
    EXPECT_TRUE(picked(cell("B2", 8)).changed.empty()); // two empty cells

    ops.press(RosterOperation::Swap);
    picked(row("A1"));
    const PickOutcome swapped = picked(row("B2"));
    // A row swap exchanges the whole month. B2 gets both rows of the 2nd, and the ABCD row moved
    // to him above goes back to A1 on the 6th, under D10 again.
    EXPECT_EQ(rowsOf("B2"), (QStringList{u"2 N r1 D20"_qs, u"2 M r1 D20"_qs}));
    EXPECT_EQ(rowsOf("A1"), QStringList{u"6 ABCD r1 D10"_qs});
    // The row to bring into view is the one picked second.
    EXPECT_EQ(swapped.showRow, roster->rowOf(u"B2"));
}

TEST_P(RosterOperationsTest, CopiesReplaceTheTarget)
{
    // A day onto another: every row of the target day goes, also of those with nothing on the source.
    ops.press(RosterOperation::Copy);
    picked(column(2));
    const PickOutcome days = picked(column(3));
    EXPECT_EQ(days.showRow, 0);
    // ABCD on the 3rd is replaced by copies of both rows of the 2nd. The fixture stores A1's rows
    // under D20, but the roster holds them under his present D10.
    EXPECT_EQ(rowsOf("A1"), (QStringList{u"2 N r1 D10"_qs, u"2 M r1 D10"_qs, u"3 N r1 D10"_qs, u"3 M r1 D10"_qs}));
    EXPECT_EQ(shown("1", 3), u"N"_qs);
    for (const shifts::ScheduleRow& r : roster->detail()) {
        if (r.datadate == nov(3)) {
            EXPECT_EQ(r.rowId, 0); // copies are new rows
        }
    }

    // Continuous: one source, three targets; copying an empty cell clears the target.
    ops.continuous();
    ops.press(RosterOperation::Copy);
    picked(cell("1", 2));
    // The source stays held, so these picks are three targets. The copies take B2's department
    // D20, not the source's D10.
    for (int day : {10, 11, 12})
        picked(cell("B2", day));
    EXPECT_EQ(rowsOf("B2"), (QStringList{u"10 N r0 D20"_qs, u"11 N r0 D20"_qs, u"12 N r0 D20"_qs}));
    EXPECT_EQ(shown("1", 2), u"N"_qs);
    EXPECT_EQ(ops.active(), RosterOperation::Copy);
    // Ends the continuous run, so B2's empty 20th below is a new source and not a fourth target.
    ops.stop();
    ops.press(RosterOperation::Copy);
    picked(cell("B2", 20));
    picked(cell("B2", 11));
    EXPECT_EQ(rowsOf("B2"), (QStringList{u"10 N r0 D20"_qs, u"12 N r0 D20"_qs}));
}

TEST_P(RosterOperationsTest, ShiftRightMovesTheLaterDaysAndDropsTheLast)
{
    // B2 gets a shift on each of the last two days, to show which one falls off the end of the
    // month.
    for (auto [shift, day] : {std::pair{"N", 30}, std::pair{"M", 29}}) {
        shifts::ScheduleRow r;
        r.salesno = u"B2"_qs;
        r.deptno = u"D20"_qs;
        r.worktype = QString::fromLatin1(shift);
        r.datadate = nov(day);
        roster->detail().push_back(r);
    }
    ops.press(RosterOperation::ShiftRight);
    picked(column(30)); // the last day: nothing, and it waits
    EXPECT_EQ(ops.active(), RosterOperation::ShiftRight);
    // From the 3rd on the rows move one day later: ABCD goes to the 4th and M from the 29th to the
    // 30th, while N on the 30th is dropped. The 2nd lies before the picked day and stays.
    picked(column(3));
    EXPECT_EQ(ops.active(), RosterOperation::None);
    EXPECT_EQ(rowsOf("A1"), (QStringList{u"2 N r1 D10"_qs, u"2 M r1 D10"_qs, u"4 ABCD r1 D10"_qs}));
    EXPECT_EQ(rowsOf("B2"), QStringList{u"30 M r0 D20"_qs});
    EXPECT_EQ(shown("A1", 3), u""_qs);
    // A cell or row pick also changes nothing, but ends the operation, unlike the last column,
    // which leaves it waiting.
    for (const RosterPick& p : {cell("A1", 2), row("A1")}) {
        ops.press(RosterOperation::ShiftRight);
        EXPECT_TRUE(picked(p).changed.empty());
        EXPECT_EQ(ops.active(), RosterOperation::None);
    }
}

TEST_P(RosterOperationsTest, ClearRestToggleAndDeleteByPickKind)
{
    ops.press(RosterOperation::Clear);
    EXPECT_TRUE(picked(cell("B2", 9)).changed.empty()); // an empty cell: nothing, and it ends
    EXPECT_EQ(ops.active(), RosterOperation::None);

    // Gives A1 mixed flags, 0 1 1. The toggle flips each row by itself to 1 0 0 and does not set
    // them alike.
    roster->detail()[size_t(roster->firstDetailRow(u"A1", nov(2)))].restmark = 0;
    ops.press(RosterOperation::RestToggle);
    picked(row("A1"));
    EXPECT_EQ(rowsOf("A1"), (QStringList{u"2 N r1 D10"_qs, u"2 M r0 D10"_qs, u"3 ABCD r0 D10"_qs}));

    ops.press(RosterOperation::Clear);
    // Clearing a column empties that day for the employees in it, so the row of "1" goes too.
    picked(column(2));
    EXPECT_EQ(rowsOf("A1"), QStringList{u"3 ABCD r0 D10"_qs});
    EXPECT_TRUE(rowsOf("1").isEmpty());

    ops.press(RosterOperation::Delete);
    // Delete has no effect on a column pick: the three employees stay.
    picked(column(3));
    EXPECT_EQ(keys(*roster).size(), 3);
    ops.press(RosterOperation::Delete);
    // A cell pick is enough to delete the employee's whole line, with his rows on other days.
    const PickOutcome gone = picked(cell("A1", 3));
    EXPECT_TRUE(gone.rowsChanged);
    EXPECT_EQ(keys(*roster), (QStringList{u"1"_qs, u"B2"_qs}));
    EXPECT_TRUE(rowsOf("A1").isEmpty());
    EXPECT_EQ(roster->snapshot().size(), 4u); // the save still removes his stored rows
}

// A refused press returns false and leaves the operation that was active before it in force.
TEST_P(RosterOperationsTest, TheRestToggleIsRefusedWhileRestDaysComeFromTheCalendar)
{
    auto calendar = loaded(markers(false));
    RosterOperations o(*calendar);
    ASSERT_TRUE(o.press(RosterOperation::Clear));
    EXPECT_FALSE(o.press(RosterOperation::RestToggle));
    EXPECT_EQ(o.active(), RosterOperation::Clear);
}

DERURIRO_ON_EVERY_ENGINE(RosterOperationsTest);

} // namespace
} // namespace deruriro::modules::testing
