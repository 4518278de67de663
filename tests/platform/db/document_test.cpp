// The one-transaction save, delete and undo of a header with its line views.
#include "db_fixture.h"

namespace deruriro::db::testing {
namespace {

// Drives a Document through save, remove and undo over a header and its line views, against each
// engine the suite is set up for. A test changes the buffers of hdr, lines1 and lines2, calls the
// Document, and then checks both sides: what the tables hold, by count() or column(), and what the
// buffers show. The failure code has eleven places, the header's first and then one for each line
// view in the order given, with 0 for a view whose write failed. failWrites makes a table refuse
// one kind of write until allowWrites lifts it. The line views follow the header only when queried
// again, so tests that move the header themselves call requery().
class DocumentTest : public DbEngineTest {
protected:
    // Stored before the views below open.
    int seed()
    {
        storeDocument("A00001", "stored", {"S1", "S2"});
        // The number means nothing; a value is returned so that the call can initialise a member.
        return 0;
    }

    // A new document A00002 with two LN1 lines and one LN2 line, buffered, not saved.
    void enterNewDocument()
    {
        // The header row and its key come before the line views are queried, since those select by
        // the header's current key. A00002 has no stored lines, so they start out empty.
        hdr.appendRow();
        // An ASSERT that fails in here leaves only this helper, not the test that called it.
        ASSERT_TRUE(hdr.setValue("tradeno", C("A00002")).ok());
        ASSERT_TRUE(hdr.setValue("note", C("new")).ok());
        ASSERT_TRUE(lines1.requery().ok());
        ASSERT_TRUE(lines2.requery().ok());
        for (const char* s : {"S7", "S8"}) {
            lines1.appendRow();
            ASSERT_TRUE(lines1.setValue("tradeno", C("A00002")).ok());
            // The row is appended before it is counted, so the lines are numbered from 1: S7 gets
            // 1 and S8 gets 2.
            ASSERT_TRUE(lines1.setValue("line_no", N(lines1.rowCount())).ok());
            ASSERT_TRUE(lines1.setValue("salesno", C(s)).ok());
        }
        lines2.appendRow();
        ASSERT_TRUE(lines2.setValue("tradeno", C("A00002")).ok());
        ASSERT_TRUE(lines2.setValue("memo", Value::memo("a long text")).ok());
    }

    // True while any of the three buffers holds input that is not stored. It must be false after a
    // save of either outcome, since a failed one reverts the buffers.
    bool anyChanges() const { return hdr.hasChanges() || lines1.hasChanges() || lines2.hasChanges(); }

    // Members are initialised in the order they are declared. Moved below the views, this would
    // store A00001 after they had already been queried.
    int seeded = seed();
    DataSession session{*db};
    RowSet& hdr = open(session, "HDR_V", Buffering::Row);
    // Table buffering lets several changed lines wait for one save. A line view with row buffering
    // is refused by withLines.
    RowSet& lines1 = open(session, "LN1_V", Buffering::Table);
    RowSet& lines2 = open(session, "LN2_V", Buffering::Table);
    // Keeps to the row sets declared above, so it must stay after them. Their order in the list
    // decides their places in the failure code: LN1 second, LN2 third.
    Document doc = Document::withLines(hdr, {&lines1, &lines2});
};

TEST_P(DocumentTest, AHeaderWithTwoLineViewsSavesInOneTransaction)
{
    // The header and the first line view are in VK, the second line view in RZ.
    enterNewDocument();
    SaveOutcome out = doc.save();
    EXPECT_EQ(toText(out.word), "COMMIT");
    // Eleven ones mean that no view failed, including the places for which there is no line view.
    EXPECT_EQ(out.failureCode, "11111111111");
    EXPECT_TRUE(out.errors.empty());

    // The seeded header and the new one. RZ.LN2 was empty before, so its one row can only come
    // from this save.
    EXPECT_EQ(count("VK.HDR"), 2);
    EXPECT_EQ(count("VK.LN1 WHERE tradeno = 'A00002'"), 2);
    EXPECT_EQ(count("RZ.LN2"), 1);
    // The line views were queried again and show what was stored.
    EXPECT_FALSE(anyChanges());
    ASSERT_EQ(lines1.rowCount(), 2);
    EXPECT_EQ(lines1.state(), RowState::Clean);
    EXPECT_GT(lines1.rowId(), 0);
    EXPECT_EQ(hdr.value("tradeno"), C("A00002"));
}

TEST_P(DocumentTest, AFailedWriteLeavesNothingStoredRevertsEveryBufferAndNamesTheView)
{
    // A case lists the tables that refuse an insert and the code that must follow. The last one
    // has a 0 in two places, which shows that the save goes on to the second line view after the
    // first has failed.
    struct Case {
        const char* name;
        std::vector<const char*> failing;
        const char* code;
    } const cases[] = {
        {"header", {"VK.HDR"}, "01111111111"},
        {"first line view", {"VK.LN1"}, "10111111111"},
        {"second line view, in the other container", {"RZ.LN2"}, "11011111111"},
        {"both line views: every write is attempted", {"VK.LN1", "RZ.LN2"}, "10011111111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* t : c.failing)
            failWrites(t, "INSERT");
        enterNewDocument();

        SaveOutcome out = doc.save();
        EXPECT_EQ(toText(out.word), "REVERT");
        EXPECT_EQ(out.failureCode, c.code);
        // One error for each refused view, not for each row: LN1 has two new rows waiting and
        // still counts once.
        EXPECT_EQ(out.errors.size(), c.failing.size());

        // These are the seeded rows alone. Views whose writes went through are undone along with
        // the one that failed.
        EXPECT_EQ(count("VK.HDR"), 1);
        EXPECT_EQ(count("VK.LN1"), 2);
        EXPECT_EQ(count("RZ.LN2"), 0);
        EXPECT_FALSE(anyChanges());
        // The header view stands on its last row and the line views follow it.
        EXPECT_EQ(hdr.value("tradeno"), C("A00001"));
        EXPECT_EQ(lines1.rowCount(), 2);

        // Nothing of A00002 was stored, so once the refusal is lifted the next case can enter the
        // same document again.
        for (const char* t : c.failing)
            allowWrites(t, "INSERT");
    }
}

TEST_P(DocumentTest, TheTenthLineViewHasTheLastPositionOfTheFailureCode)
{
    // Eight more line views, each over a table of its own in a third container.
    ContainerDef more;
    more.name = "TEN";
    // LN3 to LN10 join the two views of the fixture, which makes ten, the most that withLines
    // accepts.
    for (int i = 3; i <= 10; ++i) {
        const QString table = u"LN%1"_qs.arg(i);
        TableDef def{table, {chr("tradeno", 10), num("line_no", 5, 1)}, {}};
        more.tables.push_back(def);
        more.views.push_back(lineView(qPrintable(table + "_V"), qPrintable(table), def));
    }
    // The container is attached first, as the tables are created in it, and the views are opened
    // over them last.
    ASSERT_TRUE(db->attach(more, db->storageLocation(folder, "TEN")).ok());
    std::vector<RowSet*> lines{&lines1, &lines2};
    for (const TableDef& t : more.tables) {
        ASSERT_TRUE(db->createTable("TEN", t).ok());
        // Added in table order, so LN10 is the tenth line view and has the eleventh place, after
        // the header's.
        lines.push_back(&open(session, qPrintable(t.name + "_V"), Buffering::Table));
    }
    Document ten = Document::withLines(hdr, lines);

    struct Case {
        std::vector<const char*> failing;
        const char* code;
    } const cases[] = {
        {{"TEN.LN10"}, "11111111110"},
        {{"VK.HDR", "TEN.LN10"}, "01111111110"}, // the first write failed, the last was still tried
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        for (const char* t : c.failing)
            failWrites(t, "INSERT");
        hdr.appendRow();
        ASSERT_TRUE(hdr.setValue("tradeno", C("A00002")).ok());
        // Each view gets a row, so there is something to write in every place of the code. They
        // are queried after the header's key is set, as in enterNewDocument.
        for (RowSet* l : lines) {
            ASSERT_TRUE(l->requery().ok());
            l->appendRow();
            ASSERT_TRUE(l->setValue("tradeno", C("A00002")).ok());
        }

        SaveOutcome out = ten.save();
        EXPECT_EQ(out.failureCode, c.code);
        EXPECT_EQ(out.errors.size(), c.failing.size());
        // One header and two LN1 lines from the seed, and none from the others. LN3 and LN9 did
        // not refuse their inserts, so their being empty shows that those were rolled back.
        EXPECT_EQ(count("VK.HDR") + count("VK.LN1") + count("RZ.LN2") + count("TEN.LN3") + count("TEN.LN9"), 3);
        EXPECT_FALSE(lines.back()->hasChanges());

        for (const char* t : c.failing)
            allowWrites(t, "INSERT");
    }
}

TEST_P(DocumentTest, UnderTableBufferingTheHeaderViewWritesAndRevertsEveryChangedRow)
{
    storeDocument("A00003", "third", {});
    // The fixture opens the header with row buffering. Table buffering is needed for two changed
    // rows to wait at once, and the query after it brings in A00003.
    hdr.setBuffering(Buffering::Table);
    ASSERT_TRUE(hdr.requery().ok());
    // Leaves the first row for the last without saving, so both changes are pending and the view
    // stands on the second.
    auto editBoth = [&](const char* first, const char* second) {
        hdr.top();
        ASSERT_TRUE(hdr.setValue("note", C(first)).ok());
        hdr.bottom();
        ASSERT_TRUE(hdr.setValue("note", C(second)).ok());
    };

    editBoth("x", "y");
    failWrites("VK.HDR", "UPDATE");
    EXPECT_EQ(doc.save().failureCode, "01111111111");
    EXPECT_FALSE(hdr.hasChanges());
    // Goes back to the row that was not current during the save: its change must have been
    // reverted as well.
    hdr.top();
    EXPECT_EQ(hdr.value("note"), C("stored"));

    allowWrites("VK.HDR", "UPDATE");
    editBoth("x", "y");
    EXPECT_TRUE(doc.save().committed());
    EXPECT_EQ(column("VK.HDR", "note"), (QStringList{"x", "y"}));
}

TEST_P(DocumentTest, AWriteAfterTheDatabaseEndedTheTransactionIsNotStoredOnItsOwn)
{
    // The last argument makes the refused insert end the transaction too, so the save goes on with
    // none open.
    failWrites("VK.LN1", "INSERT", true);
    enterNewDocument();

    SaveOutcome out = doc.save();
    EXPECT_EQ(toText(out.word), "REVERT");
    // The later view cannot be written once the transaction is gone.
    EXPECT_EQ(out.failureCode, "10011111111");
    // A second connection sees what was really stored, whatever state the first was left in.
    auto after = connect(folder, false);
    EXPECT_EQ(count(*after, "VK.HDR"), 1);
    EXPECT_EQ(count(*after, "VK.LN1"), 2);
    EXPECT_EQ(count(*after, "RZ.LN2"), 0);
    EXPECT_FALSE(anyChanges());
    // A transaction left open would get in the way of the next save on this connection.
    EXPECT_FALSE(db->inTransaction());
}

TEST_P(DocumentTest, AFailedEditOfAStoredDocumentShowsTheStoredValuesAgain)
{
    ASSERT_TRUE(hdr.setValue("note", C("edited")).ok());
    lines1.top();
    ASSERT_TRUE(lines1.setValue("salesno", C("S9")).ok());
    // The appended line is an insert, which is not refused itself. It must disappear because the
    // update of the first line fails in the same save.
    lines1.appendRow();
    ASSERT_TRUE(lines1.setValue("tradeno", C("A00001")).ok());
    failWrites("VK.LN1", "UPDATE");

    SaveOutcome out = doc.save();
    EXPECT_EQ(out.failureCode, "10111111111");
    EXPECT_EQ(hdr.value("note"), C("stored"));
    EXPECT_EQ(column("VK.HDR", "note"), QStringList{"stored"});
    EXPECT_EQ(column("VK.LN1", "salesno"), (QStringList{"S1", "S2"}));
    EXPECT_EQ(lines1.rowCount(), 2);
    EXPECT_EQ(lines1.value("salesno"), C("S1"));
}

// The two kinds of save differ when another connection changed the row in between. A document
// overwrites that change, while a single table reports a conflict and leaves it stored.
TEST_P(DocumentTest, ADocumentSaveForcesWhileASingleTableSaveFailsOnAConflict)
{
    auto other = connect(folder, false);
    ASSERT_TRUE(hdr.setValue("note", C("mine")).ok());
    exec(*other, "UPDATE VK.HDR SET note = 'theirs'");
    EXPECT_EQ(doc.save().failureCode, "11111111111");
    EXPECT_EQ(column("VK.HDR", "note"), QStringList{"mine"});

    DataSession single(*db);
    // The first star takes the value out of the result, the second follows the pointer it holds.
    RowSet& table = **single.openTable("VK", "HDR", Buffering::Row);
    Document screen = Document::singleTable(table);
    ASSERT_TRUE(table.setValue("note", C("again")).ok());
    // Comes after this screen read the row and changed its buffer, so the stored note is no longer
    // the one it read.
    exec(*other, "UPDATE VK.HDR SET note = 'theirs'");
    SaveOutcome out = screen.save();
    EXPECT_EQ(toText(out.word), "REVERT");
    EXPECT_EQ(out.failureCode, "01111111111");
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_EQ(out.errors.front().kind, ErrorKind::Conflict);
    EXPECT_EQ(column("VK.HDR", "note"), QStringList{"theirs"});
    EXPECT_FALSE(table.hasChanges()); // the input is discarded
}

TEST_P(DocumentTest, ASaveWithNothingChangedCommitsNothing)
{
    // Even while another workstation holds the write lock: there is nothing to wait for.
    auto other = connect(folder, false);
    auto held = other->begin();
    ASSERT_TRUE(held.ok());
    SaveOutcome out = doc.save();
    // With no change pending the save still counts as committed and gives a code without a 0, so a
    // caller need not treat it apart.
    EXPECT_TRUE(out.committed());
    EXPECT_EQ(out.failureCode, "11111111111");
}

TEST_P(DocumentTest, DeletingADocumentRemovesItsLinesAndShowsTheNextOrTheLastRecord)
{
    storeDocument("A00003", "third", {"S5"});
    storeDocument("A00004", "fourth", {});
    ASSERT_TRUE(hdr.requery().ok());
    ASSERT_TRUE(lines1.requery().ok());

    // In the middle: the record that followed.
    SaveOutcome out = doc.remove();
    EXPECT_TRUE(out.committed());
    EXPECT_FALSE(out.passedLastRow);
    // The header and both of its lines are gone: remove() needs no separate delete for the lines.
    EXPECT_EQ(count("VK.HDR WHERE tradeno = 'A00001'") + count("VK.LN1 WHERE tradeno = 'A00001'"), 0);
    EXPECT_EQ(hdr.value("tradeno"), C("A00003"));
    // A00003 was stored with the one line S5, so the line view has already been queried for the
    // new header.
    EXPECT_EQ(lines1.rowCount(), 1);

    // The last one: the record before it, with no record after it.
    hdr.bottom();
    // bottom() moves the header alone. Without this query the line view would still hold the line
    // of A00003 when A00004 is deleted.
    ASSERT_TRUE(lines1.requery().ok());
    out = doc.remove();
    ASSERT_TRUE(out.committed());
    EXPECT_TRUE(out.passedLastRow);
    EXPECT_EQ(hdr.value("tradeno"), C("A00003"));
    EXPECT_EQ(count("VK.HDR"), 1);

    // A refused delete removes nothing and shows the last record.
    failWrites("VK.LN1", "DELETE");
    out = doc.remove();
    EXPECT_EQ(toText(out.word), "REVERT");
    EXPECT_FALSE(out.passedLastRow);
    EXPECT_EQ(out.failureCode, "10111111111");
    EXPECT_EQ(count("VK.HDR") + count("VK.LN1"), 2);
    EXPECT_FALSE(anyChanges());
    EXPECT_EQ(hdr.value("tradeno"), C("A00003"));
    EXPECT_EQ(lines1.rowCount(), 1);
}

TEST_P(DocumentTest, DeletingWithNoRecordShownDeletesNothingAndCommits)
{
    // The header view holds one row, so a single step leads past its end, where no document is
    // shown.
    hdr.skip();
    ASSERT_TRUE(hdr.eof());
    ASSERT_TRUE(lines1.requery().ok());
    SaveOutcome out = doc.remove();
    EXPECT_TRUE(out.committed());
    EXPECT_TRUE(out.passedLastRow); // ends as after deleting the last record
    // The seeded header and its two lines are untouched. The header view then goes back to the
    // last record instead of staying past the end.
    EXPECT_EQ(count("VK.HDR") + count("VK.LN1"), 3);
    EXPECT_EQ(hdr.value("tradeno"), C("A00001"));
}

TEST_P(DocumentTest, DeletesAreForcedAndDeletingTheOnlyRecordLeavesNoRowShown)
{
    // Another workstation changes the key, which an unforced delete would take for a conflict.
    auto other = connect(folder, false);
    exec(*other, "UPDATE VK.HDR SET tradeno = 'A00009'");
    SaveOutcome out = doc.remove();
    EXPECT_TRUE(out.committed());
    EXPECT_TRUE(out.passedLastRow);
    // The header goes although its stored key is now A00009, and the lines stored under A00001 go
    // with it.
    EXPECT_EQ(count("VK.HDR") + count("VK.LN1"), 0);
    EXPECT_FALSE(hdr.hasCurrentRow());
    EXPECT_EQ(lines1.rowCount(), 0);

    storeDocument("B00001", "", {});
    storeDocument("B00002", "", {});
    DataSession single(*db);
    RowSet& table = open(single, "HDR_V", Buffering::Row);
    exec(*other, "UPDATE VK.HDR SET tradeno = 'B00009' WHERE tradeno = 'B00001'");
    // A single table forces its delete as well, although its save stops at a conflict.
    out = Document::singleTable(table).remove();
    EXPECT_TRUE(out.committed());
    // B00002 followed the deleted row, so the view moves on to it and the end is not reached.
    EXPECT_FALSE(out.passedLastRow);
    EXPECT_EQ(column("VK.HDR", "tradeno"), QStringList{"B00002"});
    EXPECT_EQ(table.value("tradeno"), C("B00002"));
}

TEST_P(DocumentTest, UndoAfterNewShowsTheLastRecordAndAfterEditTheStoredValues)
{
    storeDocument("A00009", "last", {});
    ASSERT_TRUE(hdr.requery().ok());
    ASSERT_TRUE(lines1.requery().ok());
    enterNewDocument();
    ASSERT_TRUE(doc.undo().ok());
    EXPECT_FALSE(anyChanges());
    // The new row was the current one and is dropped, so the view has to settle elsewhere, and it
    // takes the last record rather than the first.
    EXPECT_EQ(hdr.value("tradeno"), C("A00009"));

    hdr.top();
    ASSERT_TRUE(lines1.requery().ok());
    ASSERT_TRUE(hdr.setValue("note", C("edited")).ok());
    // The delete is only buffered, as nothing is saved before the undo. The line must come back,
    // and the header must stay on A00001 and not jump to the last record.
    ASSERT_TRUE(lines1.deleteRow().ok());
    ASSERT_TRUE(doc.undo().ok());
    EXPECT_EQ(hdr.value("note"), C("stored"));
    EXPECT_EQ(lines1.rowCount(), 2);
}

TEST_P(DocumentTest, AWholeViewSavesEveryChangedRowForcedAndIsQueriedAgain)
{
    storeDocument("A00002", "second", {});
    storeDocument("A00003", "third", {});
    DataSession grid(*db);
    RowSet& view = open(grid, "HDR_V", Buffering::Table);
    Document table = Document::wholeView(view);
    auto other = connect(folder, false);
    // Leaves one update, one delete and one insert pending. It works from the current row, which
    // must be A00001 when it is called.
    auto edit = [&] {
        ASSERT_TRUE(view.setValue("note", C("mine")).ok()); // A00001
        view.skip();
        ASSERT_TRUE(view.deleteRow().ok()); // A00002
        view.appendRow();
        ASSERT_TRUE(view.setValue("tradeno", C("A00004")).ok());
        exec(*other, "UPDATE VK.HDR SET note = 'theirs'"); // every row, after this screen read them
    };

    edit();
    // The insert alone is refused, yet the update and the delete must be undone with it, so all
    // three keys are still there.
    failWrites("VK.HDR", "INSERT");
    SaveOutcome out = table.save();
    EXPECT_EQ(toText(out.word), "REVERT");
    EXPECT_EQ(out.failureCode, "01111111111");
    EXPECT_EQ(column("VK.HDR", "tradeno"), (QStringList{"A00001", "A00002", "A00003"}));
    EXPECT_FALSE(view.hasChanges());
    // Reverted and queried again: the view shows what is stored, another user's change included.
    EXPECT_EQ(view.rowCount(), 3);
    EXPECT_EQ(view.value("note"), C("theirs"));

    allowWrites("VK.HDR", "INSERT");
    // After the failed save the view need not stand on the row that edit() starts from.
    view.top();
    edit();
    out = table.save();
    EXPECT_TRUE(out.committed());
    // Only the rows changed in this view are forced. A00001 takes "mine" over the other user's
    // note, while A00003, not edited here, keeps "theirs".
    EXPECT_EQ(texts("SELECT tradeno || ':' || note FROM VK.HDR ORDER BY _rid"),
              (QStringList{"A00001:mine", "A00003:theirs", "A00004:"})); // forced: the last save wins
    // Three rows, less the deleted one, plus the new one.
    EXPECT_EQ(view.rowCount(), 3);
    EXPECT_EQ(view.state(), RowState::Clean);

    // Undo discards every row's change and shows what is stored now.
    ASSERT_TRUE(view.setValue("note", C("undone")).ok());
    exec(*other, "INSERT INTO VK.HDR (tradeno) VALUES ('A00005')");
    ASSERT_TRUE(table.undo().ok());
    EXPECT_FALSE(view.hasChanges());
    // The three stored rows and the one just inserted by the other connection, which shows that
    // undo queries the view again and does more than empty its buffer.
    EXPECT_EQ(view.rowCount(), 4);

    // A whole view has no single document to delete, so asking for it is an error of the caller
    // and throws instead of giving an outcome. Building one over a row-buffered view, as below,
    // throws too.
    EXPECT_THROW((void)table.remove(), std::logic_error);
    RowSet& rowBuffered = open(grid, "HDR_SV", Buffering::Row);
    EXPECT_THROW(Document::wholeView(rowBuffered), std::invalid_argument);
}

TEST_P(DocumentTest, LineViewsMustBeTableBufferedAndAtMostTen)
{
    // The first view in the list is fit and the second is row-buffered, so checking the first
    // alone would not be enough.
    EXPECT_THROW(Document::withLines(hdr, {&lines1, &hdr}), std::invalid_argument);
    lines2.setBuffering(Buffering::Row);
    EXPECT_THROW(Document::withLines(hdr, {&lines2}), std::invalid_argument);
    // The same table-buffered view eleven times, so buffering is no reason to refuse it. Eleven
    // line views and a header would need twelve places in a code of eleven.
    EXPECT_THROW(Document::withLines(hdr, std::vector<RowSet*>(11, &lines1)), std::invalid_argument);
}

// Tests written with TEST_P run only once they are given parameters, which happens here. A new
// test of this fixture needs no line of its own.
DERURIRO_ON_EVERY_ENGINE(DocumentTest);

} // namespace
} // namespace deruriro::db::testing
