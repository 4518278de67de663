// The table model over a row set, under Qt's model tester: it follows every change the row set
// announces, whoever makes it, and reads and writes the cells through the row set.
#include "core/field_text.h"
#include "framework/row_set_model.h"
#include "platform/db/db_fixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace deruriro::framework {
namespace {

using namespace deruriro::db;
using namespace deruriro::db::testing;

// Keeps one document with three lines and one with a single line, each shown through a header row
// set and a lines row set. The lines query follows the header's current row, so a test that moves
// hdr has to requery lines before it looks at them.
class RowSetModelTest : public DbTest {
protected:
    void SetUp() override
    {
        storeDocument("A00001", "one", {"S1", "S2", "S3"});
        storeDocument("A00002", "two", {"S4"});
        // The header is queried first because the lines are fetched for the document it stands on:
        // A00001, with S1 to S3.
        ASSERT_TRUE(hdr.requery().ok());
        ASSERT_TRUE(lines.requery().ok());
    }

    // Every cell of the model shows the row set's value.
    static void expectSameAsRowSet(const RowSetModel& model, const RowSet& rows)
    {
        // The sizes are compared before the cells, so the loops below index inside both. An ASSERT
        // here leaves only this helper; the caller goes on to its signal counts.
        ASSERT_EQ(model.rowCount(), rows.rowCount());
        ASSERT_EQ(model.columnCount(), int(rows.fields().size()));
        for (int r = 0; r < rows.rowCount(); ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                ASSERT_EQ(model.data(model.index(r, c)).toString(),
                          core::displayText(rows.fields()[size_t(c)].field, rows.valueAt(r, c), core::DateFormat::TaiwanYear))
                    << r << ',' << c;
    }

    // The members are built before SetUp() runs, so both views are open before a document is
    // stored. It is the requery there that brings the rows in.
    DataSession session{*db};
    RowSet& hdr = open(session, "HDR_V", Buffering::Row);
    RowSet& lines = open(session, "LN1_V", Buffering::Table);
};

TEST_F(RowSetModelTest, FollowsEveryChangeOfTheRowSetUnderTheModelTester)
{
    RowSetModel model(lines, core::DateFormat::TaiwanYear);
    // In Fatal mode the tester aborts the run at the first signal or index that breaks Qt's model
    // rules. It is declared after the model, so it is destroyed before it.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Ties the lines to their header for the steps that save or delete a whole document; the other
    // steps work on the row set alone.
    Document doc = Document::withLines(hdr, {&lines});
    const int salesno = lines.fieldIndex(u"salesno");

    // Each step starts from the rows the one before it left, so the order matters. After the
    // re-query there is one row, S4; append and insert make three, which is why the typed cell is
    // in row 2. The delete and the reverts bring it back to S4 alone.
    struct Step {
        const char* name;
        std::function<void()> run;
        int inserted, removed, resets, changed; // signals the step sends
    } const steps[] = {
        {"re-query for the next header", [&] { hdr.skip(); ASSERT_TRUE(lines.requery().ok()); }, 0, 0, 1, 0},
        {"append", [&] { lines.appendRow(); }, 1, 0, 0, 0},
        {"insert at the top", [&] { lines.insertRow(0); }, 1, 0, 0, 0},
        {"a cell typed in", [&] { EXPECT_TRUE(model.setData(model.index(2, salesno), u"S5"_qs)); }, 0, 0, 0, 1},
        {"delete", [&] { lines.goTo(0); ASSERT_TRUE(lines.deleteRow().ok()); }, 0, 1, 0, 0},
        {"revert a deleted appended row: hidden already, it goes", [&] { lines.revertCurrentRow(); }, 0, 0, 0, 0},
        {"revert the appended row", [&] { lines.bottom(); lines.revertCurrentRow(); }, 0, 1, 0, 0},
        {"delete a stored row and revert it", [&] { lines.top(); ASSERT_TRUE(lines.deleteRow().ok()); lines.revertCurrentRow(); },
         1, 1, 0, 0},
        {"revert every row", [&] { lines.insertRow(1); lines.revertAll(); }, 1, 0, 1, 0},
        {"a failed save", [&] {
             // The trigger refuses every insert into LN1, so saving the appended line has to fail.
             // It is dropped at the end of the step.
             exec("CREATE TRIGGER VK.fail_ln1 BEFORE INSERT ON LN1 BEGIN SELECT RAISE(ABORT, 'refused'); END");
             hdr.top();
             ASSERT_TRUE(lines.requery().ok());
             lines.appendRow();
             ASSERT_TRUE(lines.setValue("tradeno", C("A00001")).ok());
             EXPECT_EQ(doc.save().failureCode, "10111111111");
             exec("DROP TRIGGER VK.fail_ln1");
         },
         1, 0, 3, 1},
        {"a save that deletes the current row", [&] {
             // The steps before may have left either header current, so this one returns to A00001
             // and its three stored lines.
             hdr.top();
             ASSERT_TRUE(lines.requery().ok());
             lines.top();
             ASSERT_TRUE(lines.setValue("name", C("x")).ok());
             lines.bottom();
             ASSERT_TRUE(lines.deleteRow().ok());
             // Writes the lines without their document, in a transaction the step commits itself.
             // The renamed first line is an update and the deleted last line a removal, so one
             // write covers both while the current row is the one that goes.
             auto tx = db->begin();
             ASSERT_TRUE(lines.write(*tx, WriteMode::Forced).ok());
             ASSERT_TRUE(tx->commit().ok());
         },
         0, 1, 1, 2},
        {"a document delete", [&] { EXPECT_TRUE(doc.remove().committed()); }, 0, 1, 1, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Clearing the spies makes the counts belong to this step alone.
        for (QSignalSpy* spy : {&inserted, &removed, &resets, &changed})
            spy->clear();
        step.run();
        // Right counts would not show a wrong row, so the contents are compared after each step
        // too.
        expectSameAsRowSet(model, lines);
        EXPECT_EQ(inserted.size(), step.inserted);
        EXPECT_EQ(removed.size(), step.removed);
        EXPECT_EQ(resets.size(), step.resets);
        EXPECT_EQ(changed.size(), step.changed);
    }
    // The document deleted last was A00001, which leaves A00002 with its one line, S4.
    EXPECT_EQ(model.rowCount(), 1); // the lines of the header now shown

    // The row set goes first: the model is left empty and still sound.
    session.close(u"LN1_V");
    EXPECT_EQ(model.rowSet(), nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
}

TEST_F(RowSetModelTest, CellsReadAndWriteThroughTheRowSet)
{
    RowSetModel model(lines, core::DateFormat::TaiwanYear);
    QSignalSpy moved(&model, &RowSetModel::currentRowChanged);
    const int lineNo = lines.fieldIndex(u"line_no");
    const int salesno = lines.fieldIndex(u"salesno");
    const int hours = lines.fieldIndex(u"hours");

    EXPECT_EQ(model.headerData(salesno, Qt::Horizontal).toString(), "salesno");
    EXPECT_EQ(model.data(model.index(1, salesno)).toString(), "S2");
    EXPECT_EQ(model.data(model.index(1, lineNo)).toString(), "2.0"); // the field's one decimal
    EXPECT_EQ(model.data(model.index(1, lineNo), Qt::EditRole), QVariant(2.0));

    // Typing into a cell makes its row current and sets the value as the field stores it.
    EXPECT_TRUE(model.setData(model.index(2, hours), 7.25));
    // The requery left row 0 current, so setting a cell of row 2 moves the row set, and the signal
    // carries the old and the new position.
    EXPECT_EQ(lines.position(), 2);
    EXPECT_EQ(moved.size(), 1);
    EXPECT_EQ(moved.first(), (QVariantList{0, 2}));
    // 7.25 is exact in binary, so this is a true tie: rounding half to even would give 7.2.
    EXPECT_EQ(lines.value(hours), N(7.3)); // N(5,1), rounded half away
    EXPECT_EQ(lines.state(), RowState::Changed);

    // The model does not convert between types: the number 5 is not turned into "5" for a text,
    // nor "5" into a number. The checks below show that a refusal leaves the stored values as they
    // were.
    struct Refused {
        const char* name;
        int column;
        QVariant value;
    } const refused[] = {
        {"a number for a text", salesno, 5},
        {"a text for a number", hours, u"5"_qs},
        {"a number past the field's width", hours, 123456.0},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(model.setData(model.index(2, r.column), r.value));
    }
    EXPECT_EQ(lines.value(hours), N(7.3));
    EXPECT_EQ(lines.value(salesno), C("S3"));
    EXPECT_FALSE(model.setData(model.index(3, salesno), u"S9"_qs)); // no such row

    // A screen's display text replaces the plain one for every cell.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Only the display role goes through this function. At two decimals 7.3 shows as "7.30", while
    // the edit role still gives the number itself.
    model.setDisplayText([](const Value& v, const FieldDef& f) {
        return f.type == FieldType::Numeric ? QString::number(v.toNumber(), 'f', 2) : v.toText();
    });
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(model.data(model.index(2, hours)).toString(), "7.30");
    EXPECT_EQ(model.data(model.index(2, hours), Qt::EditRole), QVariant(7.3));
}

} // namespace
} // namespace deruriro::framework
