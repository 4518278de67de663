// Open views: parameters read at every query, navigation, row states, write-back by row id, and
// the unforced and forced writes against a second connection.
#include "db_fixture.h"

namespace deruriro::db::testing {
namespace {

// Every test starts with three headers: A00001 ("one") with lines S1 and S2, A00002 ("two") with
// line S3, and B00001 ("three") with none. The row counts and first-row values expected below rest
// on these, so a change to SetUp reaches nearly every test.
class RowSetTest : public DbEngineTest {
protected:
    void SetUp() override
    {
        storeDocument("A00001", "one", {"S1", "S2"});
        storeDocument("A00002", "two", {"S3"});
        storeDocument("B00001", "three", {});
    }

    // Collects one field from every row by position through valueAt, without a skip or goTo, so a
    // test can go on to check the current row afterwards.
    static QStringList shown(const RowSet& rs, const char* field)
    {
        QStringList out;
        const int f = rs.fieldIndex(QString::fromUtf8(field));
        for (int i = 0; i < rs.rowCount(); ++i)
            out << rs.valueAt(i, f).toText();
        return out;
    }

    // Writes one row set in a transaction of its own.
    Status save(RowSet& rs, WriteMode mode)
    {
        auto tx = db->begin();
        EXPECT_TRUE(tx.ok());
        // A refused write returns before commit, and the transaction then ends with tx and rolls
        // back. Tests can therefore save the same row set again after a failure.
        if (Status s = rs.write(*tx, mode); !s)
            return s;
        return tx->commit();
    }

    // The session is built with the fixture, before SetUp runs, so the base class must already
    // have set db in its constructor.
    DataSession session{*db};
};

TEST_P(RowSetTest, APickViewReadsPKeyvalueAtEveryQuery)
{
    RowSet& pick = open(session, "HDR_SV", Buffering::Row);
    EXPECT_EQ(shown(pick, "tradeno"), (QStringList{"A00001", "A00002", "B00001"})); // '' selects every row

    // The key is a lower bound, not a match: 'A00002' keeps itself and B00001, while 'C' sorts
    // after all three and leaves nothing.
    for (auto [key, expected] : {std::pair{"   ", QStringList{"A00001", "A00002", "B00001"}}, // blanks of any length too
                                 {"A00002", QStringList{"A00002", "B00001"}},
                                 {"A1", QStringList{"B00001"}},  // 'A1' sorts after 'A00002'
                                 {"C", QStringList{}}}) {
        // The parameter changes on the session while the view stays open, so the requery has to
        // read it afresh.
        session.pKeyvalue = key;
        ASSERT_TRUE(pick.requery().ok());
        EXPECT_EQ(shown(pick, "tradeno"), expected) << key;
    }
}

TEST_P(RowSetTest, ALineViewFollowsTheHeadersCurrentRowAndIsEmptyWithoutAStoredHeader)
{
    // The header view is opened first because the line view takes its key from that view's current
    // row.
    RowSet& hdr = open(session, "HDR_V", Buffering::Row);
    RowSet& lines = open(session, "LN1_V", Buffering::Table);
    EXPECT_EQ(shown(lines, "salesno"), (QStringList{"S1", "S2"}));

    // Moving the header to A00002 is followed by an explicit requery of the lines, which then
    // reads S3.
    hdr.skip();
    ASSERT_TRUE(lines.requery().ok());
    EXPECT_EQ(shown(lines, "salesno"), QStringList{"S3"});

    hdr.appendRow(); // a new header has no lines yet
    // The new header is given a stored key on purpose. A00001 has two lines in the table, so an
    // empty result shows that the unsaved row counts, not its key.
    ASSERT_TRUE(hdr.setValue("tradeno", C("A00001")).ok());
    ASSERT_TRUE(lines.requery().ok());
    EXPECT_EQ(lines.rowCount(), 0);

    hdr.revert();
    hdr.skip(); // past the last row: no current row
    ASSERT_TRUE(hdr.eof());
    ASSERT_TRUE(lines.requery().ok());
    EXPECT_EQ(lines.rowCount(), 0);

    // With the header view closed the line view has nothing to take its key from, and its query
    // fails instead of returning no rows.
    session.close(u"HDR_V");
    EXPECT_EQ(lines.requery().error().kind, ErrorKind::Definition);
}

TEST_P(RowSetTest, NavigationSkipsDeletedRowsAndSeeksAtOrAfterInTheViewsOrder)
{
    RowSet& hdr = open(session, "HDR_V", Buffering::Table);
    EXPECT_EQ(hdr.rowCount(), 3);
    EXPECT_EQ(hdr.position(), 0);
    hdr.skip(-1);
    EXPECT_TRUE(hdr.bof());
    EXPECT_FALSE(hdr.hasCurrentRow());
    EXPECT_EQ(hdr.value("note"), C("")); // no current row: the empty value

    ASSERT_TRUE(hdr.seek({C("A00002")}));
    EXPECT_EQ(hdr.value("note"), C("two"));
    // No row has the key 'A1', so the seek lands on the next one in order, B00001, and still
    // succeeds. It fails only when nothing lies at or after the key, as with 'C'.
    ASSERT_TRUE(hdr.seek({C("A1")}));
    EXPECT_EQ(hdr.value("tradeno"), C("B00001"));
    EXPECT_FALSE(hdr.seek({C("C")}));
    EXPECT_TRUE(hdr.eof());

    hdr.top();
    hdr.skip();
    ASSERT_TRUE(hdr.deleteRow().ok());
    EXPECT_TRUE(hdr.hasCurrentRow()); // stays on the deleted row until a move
    // A deleted row has no position, and the rows after it move up: A00001 is 0 and B00001 becomes
    // 1, which is what bottom() finds below.
    EXPECT_EQ(hdr.position(), -1);
    EXPECT_EQ(hdr.rowCount(), 2);
    hdr.skip();
    EXPECT_EQ(hdr.value("tradeno"), C("B00001"));
    hdr.skip(-1);
    EXPECT_EQ(hdr.value("tradeno"), C("A00001"));
    hdr.bottom();
    EXPECT_EQ(hdr.position(), 1);
    // An unknown field name is a programming error and throws, unlike a value that does not fit,
    // which comes back as a Status.
    EXPECT_THROW((void)hdr.value("nosuch"), std::logic_error);
}

TEST_P(RowSetTest, RowStatesKeepTheOriginalsAndRevertRestoresThem)
{
    RowSet& hdr = open(session, "HDR_V", Buffering::Table);
    const int note = hdr.fieldIndex(u"note");
    ASSERT_TRUE(hdr.setValue(note, C("edited")).ok());
    EXPECT_EQ(hdr.state(), RowState::Changed);
    EXPECT_EQ(hdr.original(note), C("one"));

    Status refused = hdr.setValue("amt", N(1e6)); // N(8,2) holds 99999.99
    EXPECT_EQ(refused.error().kind, ErrorKind::BadValue);
    // The refused value leaves the buffer as it was, so amt still reads 0.
    EXPECT_EQ(hdr.value("amt"), N(0));

    hdr.skip();
    ASSERT_TRUE(hdr.deleteRow().ok());
    hdr.appendRow();
    EXPECT_EQ(hdr.state(), RowState::Appended);
    // Row id 0 marks a row the database has not stored yet; a real id arrives with the committed
    // write.
    EXPECT_EQ(hdr.rowId(), 0);
    // Three stored rows, less the deleted one, plus the appended one.
    EXPECT_EQ(hdr.rowCount(), 3);
    EXPECT_TRUE(hdr.hasChanges());
    EXPECT_FALSE(hdr.requery().ok()); // unsaved changes are never dropped by a query

    // One call has to undo three kinds of change: the edit of "one", the deletion of "two" and the
    // appended row.
    hdr.revertAll();
    EXPECT_FALSE(hdr.hasChanges());
    EXPECT_EQ(shown(hdr, "note"), (QStringList{"one", "two", "three"}));
    EXPECT_EQ(hdr.position(), 2); // the appended current row went: the last row
}

TEST_P(RowSetTest, WritesGoByRowIdSoOneOfTwoIdenticalLinesIsDeletedAlone)
{
    // After this the two lines agree in tradeno, line_no and salesno, so a delete that searched by
    // those fields would take both.
    exec("UPDATE VK.LN1 SET salesno = 'S1', line_no = 1 WHERE tradeno = 'A00001'"); // two identical rows
    RowSet& hdr = open(session, "HDR_V", Buffering::Row);
    RowSet& lines = open(session, "LN1_V", Buffering::Table);
    ASSERT_EQ(lines.rowCount(), 2);
    lines.bottom();
    // The id is read before the delete, because the saved deletion removes the row from the
    // buffer.
    const qint64 gone = lines.rowId();
    ASSERT_TRUE(lines.deleteRow().ok());
    ASSERT_TRUE(save(lines, WriteMode::Unforced).ok());

    EXPECT_EQ(lines.rowCount(), 1);
    EXPECT_EQ(count("VK.LN1 WHERE tradeno = 'A00001'"), 1);
    // The count above would also be right if the twin had been deleted; only the id shows that the
    // chosen row went.
    EXPECT_EQ(count(u"VK.LN1 WHERE _rid = %1"_qs.arg(gone)), 0);
    (void)hdr;
}

TEST_P(RowSetTest, AnUnforcedWriteFailsOnAnotherConnectionsChangeAndAForcedOneWins)
{
    auto other = connect(folder, false);
    RowSet& hdr = open(session, "HDR_V", Buffering::Row);
    ASSERT_TRUE(hdr.setValue("note", C("mine")).ok());
    // The order matters: the buffer read 'one' and was edited before this change, so its original
    // no longer matches the stored 'theirs'.
    exec(*other, "UPDATE VK.HDR SET note = 'theirs' WHERE tradeno = 'A00001'");

    Status s = save(hdr, WriteMode::Unforced);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error().kind, ErrorKind::Conflict);
    EXPECT_EQ(hdr.state(), RowState::Changed); // the buffer still holds the edit after the rollback
    EXPECT_EQ(column("VK.HDR", "note").first(), "theirs");

    // The same edit is sent again without setting it anew. The forced write does not refuse over
    // the changed original and replaces 'theirs'.
    ASSERT_TRUE(save(hdr, WriteMode::Forced).ok());
    EXPECT_EQ(hdr.state(), RowState::Clean);
    EXPECT_EQ(column("VK.HDR", "note").first(), "mine");
}

TEST_P(RowSetTest, AnUnforcedWriteFailsWhenAnotherConnectionChangedTheKeyOrTheLongText)
{
    exec("INSERT INTO RZ.LN2 (tradeno, line_no, memo) VALUES ('A00001', 1, 'long')");
    auto other = connect(folder, false);
    RowSet& hdr = open(session, "HDR_V", Buffering::Row);
    RowSet& memo = open(session, "LN2_V", Buffering::Table);
    // Each case pairs an edit in an open view with a change made by the second connection. The
    // first changes the key while the edit is to note, so the key counts even when it was not
    // edited; the second changes the very memo being edited.
    struct Case {
        RowSet* view;
        const char* field;
        Value mine;
        const char* theirs;
    } const cases[] = {
        {&hdr, "note", C("mine"), "UPDATE VK.HDR SET tradeno = 'A00009' WHERE tradeno = 'A00001'"},
        {&memo, "memo", Value::memo("mine"), "UPDATE RZ.LN2 SET memo = 'theirs'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theirs);
        ASSERT_TRUE(c.view->setValue(c.field, c.mine).ok());
        exec(*other, c.theirs);
        Status s = save(*c.view, WriteMode::Unforced);
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.error().kind, ErrorKind::Conflict);
    }
}

TEST_P(RowSetTest, AnUnforcedWriteKeepsAnotherConnectionsChangeToAFieldItDidNotTouch)
{
    auto other = connect(folder, false);
    RowSet& hdr = open(session, "HDR_V", Buffering::Row);
    ASSERT_TRUE(hdr.setValue("note", C("mine")).ok());
    // The other connection changes amt, a field this buffer still holds as 0 but has not edited.
    exec(*other, "UPDATE VK.HDR SET amt = 5 WHERE tradeno = 'A00001'");

    ASSERT_TRUE(save(hdr, WriteMode::Unforced).ok());
    EXPECT_EQ(texts("SELECT note FROM VK.HDR WHERE tradeno = 'A00001'"), QStringList{"mine"});
    // Had the write sent the whole row, amt would be back at its old value. Both changes survive
    // because only the edited field is stored.
    EXPECT_EQ(texts("SELECT amt FROM VK.HDR WHERE tradeno = 'A00001'"), QStringList{"5.0"});
}

TEST_P(RowSetTest, AWriteToARowAnotherConnectionDeletedFailsForcedOrNot)
{
    auto other = connect(folder, false);
    RowSet& hdr = open(session, "HDR_V", Buffering::Row);
    ASSERT_TRUE(hdr.setValue("note", C("mine")).ok());
    exec(*other, "DELETE FROM VK.HDR WHERE tradeno = 'A00001'");
    // The second pass relies on the first failure leaving the edit in the buffer. Forced overrides
    // a changed row but does not insert a missing one, so two headers remain.
    for (WriteMode mode : {WriteMode::Unforced, WriteMode::Forced}) {
        Status s = save(hdr, mode);
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.error().kind, ErrorKind::RowGone);
    }
    EXPECT_EQ(count("VK.HDR"), 2);
}

TEST_P(RowSetTest, TheBufferTakesAWriteOnlyWhenItsTransactionCommits)
{
    RowSet& hdr = open(session, "HDR_V", Buffering::Row);
    hdr.appendRow();
    ASSERT_TRUE(hdr.setValue("tradeno", C("C00001")).ok());
    {
        auto tx = db->begin();
        ASSERT_TRUE(hdr.write(*tx, WriteMode::Forced).ok());
        // Between write and commit the row must not change, or the buffer could differ from what
        // the commit makes permanent.
        EXPECT_THROW((void)hdr.setValue("note", C("x")), std::logic_error); // written, not yet committed
    } // rolled back
    EXPECT_EQ(hdr.state(), RowState::Appended);
    EXPECT_EQ(count("VK.HDR"), 3);

    // The rollback left the row Appended, so this save inserts it again and the count goes from 3
    // to 4.
    ASSERT_TRUE(save(hdr, WriteMode::Forced).ok());
    EXPECT_EQ(hdr.state(), RowState::Clean);
    EXPECT_GT(hdr.rowId(), 0);
    EXPECT_EQ(count("VK.HDR"), 4);
}

// New lines are inserted several to a statement: each must still end up under the row id the
// buffer gives it, in entry order, around the other writes of the same save, and a refused line
// must leave the whole write undone.
TEST_P(RowSetTest, ManyNewLinesAreStoredInEntryOrderEachUnderItsOwnRowId)
{
    struct Case {
        int before; // inserted ahead of the stored line, so that its change falls among them
        int after;  // appended behind it
        const char* refused; // a line the database refuses, or none
    };
    // The last case refuses N75, which is the 35th line appended after the 40 inserted ones, so
    // many good lines come before it and after it.
    for (const Case& c : {Case{0, 1, nullptr}, Case{31, 0, nullptr}, Case{32, 33, nullptr}, Case{40, 70, nullptr},
                          Case{40, 70, "N75"}}) {
        SCOPED_TRACE(c.before * 1000 + c.after);
        if (c.refused)
            failWrites("VK.LN1", "INSERT", false, u"NEW.salesno = '%1'"_qs.arg(QLatin1String(c.refused)));
        DataSession s(*db);
        RowSet& hdr = open(s, "HDR_V", Buffering::Row);
        hdr.skip(); // A00002, one stored line
        RowSet& lines = open(s, "LN1_V", Buffering::Table);
        ASSERT_EQ(lines.rowCount(), 1);
        const qint64 storedBefore = count("VK.LN1");
        int n = 0;
        // Fills the row that insertRow or appendRow has just made current. The line_no statement
        // must come first, since it advances n: the first line gets line_no 11 and salesno N1.
        const auto fill = [&] {
            ASSERT_TRUE(lines.setValue("tradeno", C("A00002")).ok());
            ASSERT_TRUE(lines.setValue("line_no", N(++n + 10)).ok());
            ASSERT_TRUE(lines.setValue("salesno", Value::character(u"N%1"_qs.arg(n))).ok());
        };
        for (int i = 0; i < c.before; ++i) {
            lines.insertRow(i);
            fill();
        }
        // Each insertion pushed the stored line down by one, so after c.before insertions it
        // stands at that position.
        ASSERT_TRUE(lines.goTo(c.before));
        ASSERT_TRUE(lines.setValue("name", C("changed")).ok());
        for (int i = 0; i < c.after; ++i) {
            lines.appendRow();
            fill();
        }

        const Status saved = save(lines, WriteMode::Forced);
        if (c.refused) {
            EXPECT_FALSE(saved.ok());
            EXPECT_EQ(count("VK.LN1"), storedBefore);
            // Row 0 is a new line if any were inserted ahead, otherwise the stored line with its
            // changed name; either way it still counts as unsaved.
            EXPECT_EQ(lines.stateAt(0), c.before ? RowState::Appended : RowState::Changed);
            allowWrites("VK.LN1", "INSERT");
            continue;
        }
        ASSERT_TRUE(saved.ok()) << saved.error().detail.toStdString();
        EXPECT_EQ(count("VK.LN1"), storedBefore + c.before + c.after);
        qint64 previous = 0;
        for (int p = 0; p < lines.rowCount(); ++p) {
            ASSERT_TRUE(lines.goTo(p));
            EXPECT_EQ(lines.state(), RowState::Clean);
            // Looks up the database row by the id the buffer holds. Ids handed out in the wrong
            // order within one insert would show another line's salesno here.
            const QStringList stored = texts(u"SELECT salesno FROM VK.LN1 WHERE _rid = %1"_qs.arg(lines.rowId()));
            EXPECT_EQ(stored, QStringList{lines.value("salesno").toText()});
            if (p == c.before)
                continue; // the stored line keeps the id it had
            EXPECT_GT(lines.rowId(), previous) << "line " << p;
            previous = lines.rowId();
        }
        EXPECT_EQ(texts(u"SELECT name FROM VK.LN1 WHERE salesno = 'S3'"_qs), QStringList{"changed"});
        // The cases share one database, so the new lines and the changed name are cleared away;
        // the next case expects A00002 to have its single line again.
        exec(u"DELETE FROM VK.LN1 WHERE salesno LIKE 'N%'"_qs);
        exec(u"UPDATE VK.LN1 SET name = '' WHERE salesno = 'S3'"_qs);
    }
}

TEST_P(RowSetTest, AViewThatHoldsAShorterTypeCutsOnReadAndSeesNoFalseConflict)
{
    ContainerDef vk = vkDef();
    ViewDef v;
    v.name = "LN1_DV";
    v.baseTable = "LN1";
    // The view declares name as Character 4, narrower than the stored text. A Chinese character
    // takes two, so 王小明 needs 6 and is cut to 王小.
    v.columns = {{"salesno", "salesno", false, true, std::nullopt},
                 {"name", "name", false, true, FieldDef{"name", FieldType::Character, 4, 0}}};
    v.sendsChanges = true;
    vk.views.push_back(v);
    auto withView = Database::openData(folder, 300);
    ASSERT_TRUE((*withView)->attach(vk, (*withView)->storageLocation(folder, "VK")).ok());
    exec("UPDATE VK.LN1 SET name = '王小明' WHERE salesno = 'S1'");

    DataSession s(**withView);
    RowSet& rs = **s.open("LN1_DV", Buffering::Row);
    EXPECT_EQ(rs.value("name"), C("王小"));
    ASSERT_TRUE(rs.setValue("salesno", C("S9")).ok());
    // The buffer's original is the cut 王小 while the table holds 王小明. The unforced write must allow
    // for the cut, or it would report a conflict nobody caused.
    ASSERT_TRUE(rs.setValue("name", C("李")).ok());
    // save() begins its transaction on db, so this view, opened through another Database, needs
    // one from its own.
    auto tx = (*withView)->begin();
    ASSERT_TRUE(rs.write(*tx, WriteMode::Unforced).ok());
    ASSERT_TRUE(tx->commit().ok());
    EXPECT_EQ(texts("SELECT name FROM VK.LN1 WHERE salesno = 'S9'"), QStringList{u"李"_qs});
}

TEST_P(RowSetTest, AViewThatSendsNothingKeepsItsEditsAsLocalWork)
{
    RowSet& pick = open(session, "HDR_SV", Buffering::Table);
    ASSERT_TRUE(pick.setValue("note", C("ticked")).ok());
    ASSERT_TRUE(pick.deleteRow().ok());
    // The save succeeds and settles the buffer, which drops to two rows, while the table keeps all
    // three headers and the old note.
    ASSERT_TRUE(save(pick, WriteMode::Forced).ok());
    EXPECT_EQ(pick.rowCount(), 2);
    EXPECT_EQ(count("VK.HDR"), 3);
    EXPECT_EQ(column("VK.HDR", "note").first(), "one");
}

TEST_P(RowSetTest, AViewAskedForNoRowsReadsNoneAtAnyQueryYetWritesWhatIsAppended)
{
    auto opened = session.open("HDR_V", Buffering::Table, RowsAsked::none());
    ASSERT_TRUE(opened.ok());
    RowSet& hdr = **opened;
    EXPECT_EQ(hdr.rowCount(), 0);
    hdr.appendRow();
    ASSERT_TRUE(hdr.setValue("tradeno", C("C00001")).ok());
    ASSERT_TRUE(save(hdr, WriteMode::Forced).ok());
    EXPECT_EQ(column("VK.HDR", "tradeno"), (QStringList{"A00001", "A00002", "B00001", "C00001"}));
    // The request for no rows stays with the view: even the row it has just stored is not read
    // back.
    ASSERT_TRUE(hdr.requery().ok());
    EXPECT_EQ(hdr.rowCount(), 0);
}

TEST_P(RowSetTest, AViewAskedForChosenRowsReadsOnlyThoseItsFilterSelectsInItsOrder)
{
    const QStringList ids = column("VK.HDR", "_rid"); // A00001, A00002, B00001
    const auto id = [&](int i) { return ids.at(i).toLongLong(); };
    session.pKeyvalue = "A00002";
    // The ids are given out of order and include 999999, which no header has. The result follows
    // the view's order, and the unknown id is passed over without an error.
    auto opened = session.open("HDR_SV", Buffering::Row, RowsAsked::chosen({id(2), id(0), id(1), 999999}));
    ASSERT_TRUE(opened.ok());
    RowSet& pick = **opened;
    EXPECT_EQ(shown(pick, "tradeno"), (QStringList{"A00002", "B00001"})); // A00001 is below the filter's key

    exec("DELETE FROM VK.HDR WHERE tradeno = 'B00001'");
    ASSERT_TRUE(pick.requery().ok());
    EXPECT_EQ(shown(pick, "tradeno"), QStringList{"A00002"});

    auto lines = session.open("HDR_V", Buffering::Table, RowsAsked::chosen({})); // an empty choice reads none
    ASSERT_TRUE(lines.ok());
    EXPECT_EQ((*lines)->rowCount(), 0);
}

// TEST_P bodies run only once their suite is instantiated with parameters; this line does so for
// RowSetTest.
DERURIRO_ON_EVERY_ENGINE(RowSetTest);

} // namespace
} // namespace deruriro::db::testing
