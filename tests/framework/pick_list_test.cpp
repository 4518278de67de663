// The choosing side of a pick list, the quick find in Big5 order, the grid's columns over the one
// table model, and where a range selector's ends start.
#include "framework/grid_fixture.h"
#include "framework/pick_list.h"
#include "framework/range_start.h"
#include "framework/show_grid_model.h"

#include <gtest/gtest.h>

namespace deruriro::framework::testing {
namespace {

// Checks the parts of a pick list over real views: five people stored out of order are listed,
// searched by typed text and turned into the key a window answers with. The start key goes into
// the session before a view opens, since the view reads it when it fetches its rows. The grid
// tests stack a column model on a row set model and check that reads and writes reach the same
// rows.
class PickListTest : public ::testing::Test, public GridFixture {
protected:
    PickListTest()
    {
        // Big5 orders by strokes: 乙 (one stroke) before 丁 (two), against their code points.
        storeSales({{"丁01", "丁一"}, {"A01", "王小明"}, {"乙01", "乙二"}, {"B01", "李四"}, {"B02", "王大同"}});
    }
    db::RowSet& open(const char* view, const QString& from = {})
    {
        // Must precede the open, as the view fetches its rows from this key on; the empty default
        // lists everyone.
        session.pKeyvalue = from;
        return db::testing::openView(session, view, db::Buffering::Row);
    }
    db::DataSession session{*db};
};

TEST_F(PickListTest, TheListStartsAtTheTypedKeyInBig5Order)
{
    EXPECT_EQ(columnOf(open("SALES_SV"), "salesno"), (QStringList{"A01", "B01", "B02", "乙01", "丁01"}));
    // The view is closed so that the next open fetches again with the new start key.
    session.close(u"SALES_SV");
    // Trailing blanks in the typed key do not matter: B02 itself is still the first row, and A01
    // and B01 fall below it.
    EXPECT_EQ(columnOf(open("SALES_SV", "B02  "), "salesno"), (QStringList{"B02", "乙01", "丁01"}));
}

TEST_F(PickListTest, QuickFindInTheSortedColumnTakesTheFirstKeyNotBelowTheText)
{
    db::RowSet& up = open("SALES_SV");
    const SortedColumn sorted = sortedColumn(up, db->view("SALES_SV"));
    ASSERT_EQ(sorted.field, 0);
    ASSERT_FALSE(sorted.descending);
    // The rows are A01, B01, B02, 乙01, 丁01 at 0 to 4. B03 is not stored, so the first key not
    // below it is 乙01 at row 3, and C and Z land there too. 丁02 lies above every key and gives -1,
    // as does empty text. The search starts from row 4, yet A finds row 0: in the sorted column
    // the current row plays no part.
    const struct {
        const char* typed;
        int row;
    } cases[] = {{"A", 0}, {"A01", 0}, {"B", 1}, {"B02", 2}, {"B03", 3}, {"C", 3}, {"Z", 3},
                 {"乙", 3}, {"丁", 4}, {"丁02", -1}, {"", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(quickFind(up, 0, QString::fromUtf8(c.typed), 4, sorted, core::DateFormat::YearMonthDay), c.row) << c.typed;

    // In descending order the test turns round: 乙01 is above the shorter 乙, so the search passes
    // it and stops at B02 in row 2. A text below every key, such as 0, finds nothing.
    db::RowSet& down = open("SALES_DSV");
    const SortedColumn descending = sortedColumn(down, db->view("SALES_DSV"));
    ASSERT_TRUE(descending.descending);
    ASSERT_EQ(columnOf(down, "salesno"), (QStringList{"丁01", "乙01", "B02", "B01", "A01"}));
    EXPECT_EQ(quickFind(down, 0, u"乙"_qs, 0, descending, core::DateFormat::YearMonthDay), 2); // the first not above
    EXPECT_EQ(quickFind(down, 0, u"乙01"_qs, 0, descending, core::DateFormat::YearMonthDay), 1);
    EXPECT_EQ(quickFind(down, 0, u"B01"_qs, 0, descending, core::DateFormat::YearMonthDay), 3);
    EXPECT_EQ(quickFind(down, 0, u"0"_qs, 0, descending, core::DateFormat::YearMonthDay), -1);
}

TEST_F(PickListTest, QuickFindInAnotherColumnTakesTheNextTextThatBeginsWithIt)
{
    db::RowSet& list = open("SALES_SV"); // names: 王小明 李四 王大同 乙二 丁一
    const SortedColumn sorted = sortedColumn(list, db->view("SALES_SV"));
    // Names are not in sorted order here, so the search goes row by row from the given one and
    // matches beginnings only.
    const int name = list.fieldIndex("salesname");
    // The starting row itself can answer: from row 0 the result is row 0, not the next match at
    // row 2.
    EXPECT_EQ(quickFind(list, name, u"王"_qs, 0, sorted, core::DateFormat::YearMonthDay), 0);
    EXPECT_EQ(quickFind(list, name, u"王"_qs, 1, sorted, core::DateFormat::YearMonthDay), 2);
    EXPECT_EQ(quickFind(list, name, u"王"_qs, 3, sorted, core::DateFormat::YearMonthDay), 0); // round to the top
    EXPECT_EQ(quickFind(list, name, u"王大"_qs, 0, sorted, core::DateFormat::YearMonthDay), 2);
    EXPECT_EQ(quickFind(list, name, u"張"_qs, 0, sorted, core::DateFormat::YearMonthDay), -1);
    EXPECT_EQ(quickFind(list, list.fieldIndex("deptno"), u"d1"_qs, 2, sorted, core::DateFormat::YearMonthDay), 2);
}

TEST_F(PickListTest, TheKeyOfARowAndTheAnswerOfAWindow)
{
    db::RowSet& list = open("SALES_SV");
    EXPECT_EQ(pickKey(list, 0, 3, core::DateFormat::YearMonthDay), "乙01");
    // Rows outside the list, before the first or one past the last, give a blank key instead of an
    // error.
    EXPECT_EQ(pickKey(list, 0, -1, core::DateFormat::YearMonthDay), ""); // no row: a blank key
    EXPECT_EQ(pickKey(list, 0, 5, core::DateFormat::YearMonthDay), "");

    // The second argument tells whether a row was really chosen. Without a choice, NOSHOW in
    // capitals, with or without trailing blanks, means no answer; with a choice the same text is
    // an ordinary key.
    EXPECT_EQ(pickAnswer("NOSHOW", false), std::nullopt);
    EXPECT_EQ(pickAnswer("NOSHOW   ", false), std::nullopt);
    EXPECT_EQ(pickAnswer("noshow", false), std::optional<QString>("noshow"));
    EXPECT_EQ(pickAnswer("NOSHOW", true), std::optional<QString>("NOSHOW")); // a key that reads so, chosen
    EXPECT_EQ(pickAnswer("", true), std::optional<QString>(""));
    EXPECT_EQ(pickAnswer("A01", false), std::optional<QString>("A01")); // closed without a choice: as typed
}

TEST_F(PickListTest, ListsWithoutATextOrderHaveNoSortedColumn)
{
    db::RowSet& ln = db::testing::openView(session, "HDR_V", db::Buffering::Row);
    EXPECT_EQ(sortedColumn(ln, db->view("HDR_V")).field, 0);
    // Without a view definition the order is unknown, so no column counts as sorted and -1 comes
    // back.
    EXPECT_EQ(sortedColumn(ln, nullptr).field, -1);
    // A copy is changed, so the definition held by the database keeps its order for others. The
    // rows are not read again: the answer comes from the order named in the definition and the
    // type of that field.
    db::ViewDef byAmount = *db->view("HDR_V");
    byAmount.order = {{"amt"}};
    EXPECT_EQ(sortedColumn(ln, &byAmount).field, -1); // a number is not found by text
}

TEST_F(PickListTest, TheGridShowsTheColumnsTheScreenNamesUnderItsCaptions)
{
    db::RowSet& list = open("SALES_SV");
    RowSetModel source(list, core::DateFormat::YearMonthDay);
    GridModel grid(source);
    // Until columns are named, the grid shows all three fields of the view.
    EXPECT_EQ(grid.columnCount(), 3);
    // Column names match without regard to case, and the grid follows this order rather than the
    // view's.
    grid.setColumns({"salesname", "SALESNO"});
    grid.setCaptions({"姓名"});
    ASSERT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.index(1, 0).data().toString(), "李四");
    EXPECT_EQ(grid.index(1, 1).data().toString(), "B01");
    EXPECT_EQ(grid.headerData(0, Qt::Horizontal).toString(), "姓名");
    // Only one caption was given, so the second column falls back to a default heading.
    EXPECT_EQ(grid.headerData(1, Qt::Horizontal).toString(), "Header1");
    EXPECT_THROW(grid.setColumns({"nosuch"}), std::invalid_argument);

    // Nothing is writable until the grid says so; a row the row set loses leaves the grid at once.
    EXPECT_FALSE(grid.flags(grid.index(0, 0)).testFlag(Qt::ItemIsEditable));
    list.goTo(0);
    session.pKeyvalue = u"B"_qs;
    // Reading again from B drops A01, which takes the list from 5 rows to 4; the grid follows with
    // no call of its own.
    ASSERT_TRUE(list.requery().ok());
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.index(0, 1).data().toString(), "B01");
}

TEST_F(PickListTest, CheckBoxColumnsAndWritableCells)
{
    storeLines("A1", {"S1", "S2"});
    db::testing::openView(session, "HDR_V", db::Buffering::Row);
    db::RowSet& lines = db::testing::openView(session, "LN7_V", db::Buffering::Table);
    RowSetModel source(lines, core::DateFormat::YearMonthDay);
    GridModel grid(source);
    grid.setColumns({"salesno", "okmk"});
    // Row 1, column 1 is the tick of S2; the index is kept and used again while the grid turns
    // writable and back.
    const QModelIndex tick = grid.index(1, 1);
    EXPECT_EQ(tick.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(tick.data(Qt::DisplayRole).isValid()); // a check box shows no text
    EXPECT_FALSE(grid.setData(tick, Qt::Unchecked, Qt::CheckStateRole)); // read-only yet

    bool editing = true;
    // The rule holds a reference to the flag, so changing the flag later changes the cells at once
    // without setting the rule again. The flag must therefore live as long as the grid uses it.
    grid.setWritable([&](int) { return editing; });
    EXPECT_TRUE(grid.flags(tick).testFlag(Qt::ItemIsUserCheckable));
    // A tick is switched, not typed into, so it is checkable but has no editor; the text cell
    // beside it is the opposite.
    EXPECT_FALSE(grid.flags(tick).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(grid.flags(grid.index(0, 0)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(grid.setData(tick, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(columnOf(lines, "okmk"), (QStringList{"1", "0"}));
    // Writing through the grid leaves the row set on the written row, here position 1.
    EXPECT_EQ(lines.position(), 1);
    EXPECT_TRUE(grid.setValue(grid.index(0, 0), C("S9")).ok());
    EXPECT_EQ(columnOf(lines, "salesno"), (QStringList{"S9", "S2"}));

    editing = false;
    EXPECT_FALSE(grid.flags(tick).testFlag(Qt::ItemIsUserCheckable));

    // A number field the screen names a tick shows as one, ticked when not 0, and takes 1 or 0.
    grid.setColumns({"salesno", "hours"});
    grid.setTickFields({"HOURS"});
    // The columns were set anew, so the index is fetched again rather than reusing the earlier
    // one.
    const QModelIndex hours = grid.index(0, 1);
    EXPECT_EQ(hours.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(hours.data(Qt::DisplayRole).isValid());
    editing = true;
    EXPECT_TRUE(grid.flags(hours).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_TRUE(grid.setData(hours, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(hours.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // Unticking the first line stored 0 in place of its 1 hour, while the second keeps its 2.
    EXPECT_EQ(columnOf(lines, "hours"), (QStringList{"0", "2"}));
}

class RangeStartTest : public ::testing::Test, public GridFixture {};

TEST_F(RangeStartTest, TheSmallestAndLargestValueOfAField)
{
    // The sixth character is the last digit of the month, so only the March record gets 丁. That
    // record has the smallest date but the largest note, so a search that picked by the wrong
    // field would show.
    for (const char* d : {"20240515", "20240303", "20240628", "20240401"})
        exec(u"INSERT INTO VK.HDR (tradeno, datadate, note) VALUES ('T%1', '%1', '%2')"_qs
                 .arg(d, QString::fromUtf8(d[5] == '3' ? "丁" : "乙")));
    // An error is turned into text, so a failed read shows its reason in the comparison instead of
    // passing for an empty start.
    const auto text = [&](const char* table, const char* field, RangeStart start) {
        const db::Result<QString> t = rangeStartText(*db, table, field, start, core::DateFormat::YearMonthDay);
        return t ? *t : u"error: "_qs + t.error().detail;
    };
    // The stored 20240303 comes back in the date format asked for.
    EXPECT_EQ(text("hdr", "datadate", RangeStart::Smallest), "2024/03/03");
    EXPECT_EQ(text("HDR", "DATADATE", RangeStart::Largest), "2024/06/28");
    EXPECT_EQ(text("hdr", "note", RangeStart::Smallest), "乙"); // Big5 order
    EXPECT_EQ(text("hdr", "note", RangeStart::Largest), "丁");
    EXPECT_EQ(text("hdr", "datadate", RangeStart::Given), "");
    EXPECT_EQ(text("ln1", "line_no", RangeStart::Smallest), ""); // an empty table: left empty
    // An unknown table or field is an error for the smallest and largest value, since both must
    // read it; the given start below accepts the same table name because it is not looked up.
    EXPECT_FALSE(rangeStartValue(*db, "outp", "datadate", RangeStart::Smallest).ok());
    EXPECT_FALSE(rangeStartValue(*db, "hdr", "nosuch", RangeStart::Largest).ok());
    EXPECT_TRUE(rangeStartValue(*db, "outp", "datadate", RangeStart::Given).ok()); // 0 reads nothing
}

} // namespace
} // namespace deruriro::framework::testing
