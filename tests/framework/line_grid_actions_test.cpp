// The line grid's rules on a real line view: insert, delete with and without renumbering, copy,
// the blank row of an empty grid and of moving down, the column mask; and that the rebuilt lines
// are what the document's save stores.
#include "framework/grid_fixture.h"
#include "framework/line_grid_actions.h"

#include <gtest/gtest.h>

namespace deruriro::framework::testing {
namespace {

using S = ScreenState;

// Runs the row actions on a line view opened from a real database and reads whole columns back as
// text, so order, numbering and content are checked together. A test stores lines, opens the
// header and line views in one session, builds the actions over the line view and compares the
// rows; only saving the document writes them. The view pointers stay null until a test opens the
// views, and must be set again after the session closes them.
class LineGridActionsTest : public ::testing::Test, public GridFixture {
protected:
    // Document A1 with three lines S1, S2, S3 numbered 1 to 3, current on the line of `current`.
    void openThreeLines(int current)
    {
        // The three codes become rows at positions 0 to 2, while their line numbers run from 1 to
        // 3.
        storeLines("A1", {"S1", "S2", "S3"});
        hdr = &db::testing::openView(session, "HDR_V", db::Buffering::Row);
        lines = &db::testing::openView(session, "LN7_V", db::Buffering::Table);
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_EQ(lines->rowCount(), 3);
        lines->goTo(current - 1);
    }
    QStringList salesnos() const { return columnOf(*lines, "salesno"); }
    QStringList numbers() const { return columnOf(*lines, "line_no"); }

    // The database comes from the base fixture, which is built before this member and destroyed
    // after it.
    db::DataSession session{*db};
    db::RowSet* hdr = nullptr;
    db::RowSet* lines = nullptr;
};

TEST_F(LineGridActionsTest, InsertPutsABlankRowAfterTheCurrentOneAndNumbersEveryRow)
{
    settings.setMark(u"1", 26, 1, u"1"); // insert renumbers whatever 1:26 says
    openThreeLines(2);
    LineGridActions actions(*lines, settings);
    ASSERT_TRUE(actions.insertRow());
    EXPECT_EQ(salesnos(), (QStringList{"S1", "S2", "", "S3"}));
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(lines->position(), 2);
    EXPECT_EQ(lines->state(), db::RowState::Appended);

    // Nothing is written until the document is saved; then the lines stand as shown.
    EXPECT_EQ(count("GR.LN7"), 3);
    (void)lines->setValue("tradeno", C("A1"));
    // The blank row is still current, so the document key set just above went into that row before
    // the save.
    ASSERT_TRUE(db::Document::withLines(*hdr, {lines}).save().committed());
    // Joined to text in SQL a number reads 3.0 where the grid reads 3, and the blank code leaves
    // nothing before the colon. S3 must be stored as 4, which proves that the renumbering of
    // existing rows is saved along with the new row.
    EXPECT_EQ(db::testing::texts(*db, "SELECT salesno || ':' || line_no FROM GR.LN7 ORDER BY line_no"),
              (QStringList{"S1:1.0", "S2:2.0", ":3.0", "S3:4.0"}));
}

TEST_F(LineGridActionsTest, InsertWithNoCurrentRowDoesNothing)
{
    openThreeLines(3);
    lines->skip(); // past the last row
    LineGridActions actions(*lines, settings);
    EXPECT_FALSE(actions.insertRow());
    EXPECT_EQ(lines->rowCount(), 3);
    // No pending change also means that the refused insert renumbered nothing.
    EXPECT_FALSE(lines->hasChanges());
}

TEST_F(LineGridActionsTest, DeleteRenumbersOnlyWhenSettingTwentySixIsZero)
{
    const struct {
        const char* setting;
        int current;
        QStringList salesnos;
        QStringList numbers;
        int position; // of the row current afterwards
    } cases[] = {
        {"0", 3, {"S1", "S2"}, {"1", "2"}, 1},
        {"1", 3, {"S1", "S2"}, {"1", "2"}, 1},
        {"1", 2, {"S1", "S3"}, {"1", "3"}, 0},
        {"0", 2, {"S1", "S3"}, {"1", "2"}, 0},
        {" ", 1, {"S2", "S3"}, {"2", "3"}, 0}, // the first row went: the new first row is current
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("1:26 '") + c.setting + "', delete line " + std::to_string(c.current));
        // Each case stores document A1 afresh, so the rows of the case before must be gone first.
        exec("DELETE FROM GR.LN7");
        exec("DELETE FROM VK.HDR");
        // Closing both views makes the next open read the new rows instead of keeping the rows and
        // edits of the last case.
        session.close(u"LN7_V");
        session.close(u"HDR_V");
        settings.setMark(u"1", 26, 1, QString::fromLatin1(c.setting));
        openThreeLines(c.current);
        LineGridActions actions(*lines, settings);
        ASSERT_TRUE(actions.deleteRow());
        EXPECT_EQ(salesnos(), c.salesnos);
        EXPECT_EQ(numbers(), c.numbers);
        EXPECT_EQ(lines->position(), c.position);
    }
}

// A freshly opened view already stands on its first row, so the delete works without a move. The
// second delete is refused because position -1 means there is no row to take.
TEST_F(LineGridActionsTest, DeletingTheOnlyRowLeavesNoCurrentRow)
{
    storeLines("A1", {"S1"});
    hdr = &db::testing::openView(session, "HDR_V", db::Buffering::Row);
    lines = &db::testing::openView(session, "LN7_V", db::Buffering::Table);
    LineGridActions actions(*lines, settings);
    ASSERT_TRUE(actions.deleteRow());
    EXPECT_EQ(lines->rowCount(), 0);
    EXPECT_EQ(lines->position(), -1);
    EXPECT_FALSE(actions.deleteRow());
}

TEST_F(LineGridActionsTest, CopyAddsTheCurrentRowAtTheEndWithoutItsMemo)
{
    openThreeLines(2);
    LineGridActions actions(*lines, settings);
    actions.copyRow();
    EXPECT_EQ(salesnos(), (QStringList{"S1", "S2", "S3", "S2"}));
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(columnOf(*lines, "name"), (QStringList{"n1", "n2", "n3", "n2"}));
    EXPECT_EQ(columnOf(*lines, "hours"), (QStringList{"1", "2", "3", "2"}));
    EXPECT_EQ(columnOf(*lines, "okmk"), (QStringList{"1", "1", "1", "1"}));
    EXPECT_EQ(columnOf(*lines, "rem"), (QStringList{"memo 1", "memo 2", "memo 3", ""}));
    EXPECT_TRUE(lines->eof()); // the pointer past the last row
    // The new row is looked at by its position, because the row pointer has passed the end. That
    // same pointer is why the next copy finds no row to take values from.
    EXPECT_EQ(lines->stateAt(3), db::RowState::Appended);

    // With no current row the copy is blank, and still numbered.
    actions.copyRow();
    EXPECT_EQ(salesnos().last(), "");
    EXPECT_EQ(numbers().last(), "5");
}

TEST_F(LineGridActionsTest, CopyNumbersEveryRowInTheOrderShown)
{
    openThreeLines(1);
    exec("UPDATE GR.LN7 SET line_no = line_no * 10"); // gaps, as after deletes kept their numbers
    // The update went straight to the table, so the view must read again to hold 10, 20 and 30
    // before the copy turns them into 1, 2, 3 and adds 4.
    ASSERT_TRUE(lines->requery().ok());
    LineGridActions actions(*lines, settings);
    actions.copyRow();
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(LineGridActionsTest, AViewWithoutANumericLineNumberIsNeverRenumbered)
{
    storeDepts({"D1", "D2"});
    db::RowSet& depts = db::testing::openView(session, "DEPT_V", db::Buffering::Table);
    // The result is a field index counted from 0, with -1 for a view that has no such field;
    // inserting still works there and only skips the numbering.
    EXPECT_EQ(lineNumberField(depts), -1);
    LineGridActions actions(depts, settings);
    ASSERT_TRUE(actions.insertRow());
    EXPECT_EQ(columnOf(depts, "deptno"), (QStringList{"D1", "", "D2"}));

    openThreeLines(1);
    EXPECT_EQ(lineNumberField(*lines), 1);
}

TEST_F(LineGridActionsTest, AnEmptyGridGetsOneBlankRowOnEntryInTheEditingStatesOnly)
{
    // No lines are stored, so the view opens empty.
    hdr = &db::testing::openView(session, "HDR_V", db::Buffering::Row);
    lines = &db::testing::openView(session, "LN7_V", db::Buffering::Table);
    LineGridActions actions(*lines, settings);
    for (S s : {S::Browsing, S::Deleting, S::Undoing})
        EXPECT_FALSE(actions.enter(s));
    EXPECT_EQ(lines->rowCount(), 0);
    EXPECT_TRUE(actions.enter(S::Adding));
    EXPECT_EQ(lines->rowCount(), 1);
    // Entering again adds nothing, so blank rows do not pile up each time the grid gets the focus.
    EXPECT_FALSE(actions.enter(S::Editing)); // not empty any more
    EXPECT_EQ(lines->rowCount(), 1);
}

TEST_F(LineGridActionsTest, EnteringMovesToTheFirstRowAndMovingDownAddsARowOnlyWhileEditing)
{
    openThreeLines(3);
    LineGridActions actions(*lines, settings);
    // Browsing leaves the pointer on position 2; only the editing entry below sends it to the top.
    EXPECT_FALSE(actions.enter(S::Browsing));
    EXPECT_EQ(lines->position(), 2);
    actions.enter(S::Editing);
    EXPECT_EQ(lines->position(), 0);

    EXPECT_FALSE(actions.addOnMovingDown(S::Browsing));
    EXPECT_EQ(lines->rowCount(), 3);
    // The first row is current here, yet the new row comes last, at position 3. The call does not
    // check that the pointer is on the last row, so that decision lies with its caller.
    EXPECT_TRUE(actions.addOnMovingDown(S::Editing));
    EXPECT_EQ(lines->rowCount(), 4);
    EXPECT_EQ(lines->position(), 3);
}

TEST(LineGridMask, AZeroMakesItsColumnReadOnlyWhileEditing)
{
    // Character n of the mask rules column n, counted from 1: in 1111011 the fifth is 0, so column
    // 5 is locked, and column 8 lies beyond the seven characters and stays writable. Outside
    // adding and editing the mask does not matter and every column is locked.
    const struct {
        const char* mask;
        ScreenState state;
        const char* writable; // columns 1 to 8, '+' writable
    } cases[] = {
        {"1111011", ScreenState::Editing, "++++-+++"},
        {"1111011", ScreenState::Adding, "++++-+++"},
        {"1111011", ScreenState::Browsing, "--------"},
        {"1111011", ScreenState::Deleting, "--------"},
        {"1111011", ScreenState::Undoing, "--------"},
        {"01", ScreenState::Editing, "-+++++++"}, // beyond the mask: writable
        {"", ScreenState::Editing, "++++++++"},
        {"1x1 0", ScreenState::Editing, "++++-+++"}, // only '0' locks
    };
    for (const auto& c : cases) {
        QString shown;
        // Eight columns are asked one by one, so one string shows the whole row of answers and a
        // failure shows which column differs.
        for (int column = 1; column <= 8; ++column)
            shown += columnWritable(QString::fromLatin1(c.mask), column, c.state) ? u'+' : u'-';
        EXPECT_EQ(shown, QString::fromLatin1(c.writable)) << c.mask << " in state " << int(c.state);
    }
}

} // namespace
} // namespace deruriro::framework::testing
