// The row set's own change notifications, checked by a listener that keeps a copy of the shown rows
// and of the current position from the notifications alone: after every change, whoever makes it,
// the copy must equal the row set. Also insertRow, the state of any row and the current-row guard.
#include "db_fixture.h"

#include <functional>
#include <optional>

namespace deruriro::db::testing {
namespace {

using Log = std::vector<std::string>;

// Mirrors a row set from its notifications, checking on every call that a pair's first call comes
// while the row set still stands as before and its second once it stands as after.
class Shadow final : public RowSetListener {
public:
    // Registers before it copies. Nothing notifies in between, so the copy starts equal to the row
    // set. Registering throws while a notification is running, so a Shadow has to be built outside
    // of one.
    explicit Shadow(RowSet& rows) : rs(rows)
    {
        rows.addListener(this);
        copyAll();
    }

    // The copy equals the row set: every shown value and the current position.
    void verify(const char* when) const
    {
        SCOPED_TRACE(when);
        // The sizes are compared first because the loops below index the copy by the row set's own
        // count, and a shorter copy would be read past its end. ASSERT returns from verify()
        // alone; the caller goes on.
        ASSERT_EQ(int(shown.size()), rs.rowCount());
        for (int r = 0; r < rs.rowCount(); ++r)
            for (size_t f = 0; f < rs.fields().size(); ++f)
                ASSERT_EQ(shown[size_t(r)][f], rs.valueAt(r, int(f))) << "row " << r << " field " << f;
        ASSERT_EQ(current, rs.position());
    }

    // A reference, so it must not be used once the row set is gone; `destroyed` records that
    // moment.
    RowSet& rs;
    std::vector<std::vector<Value>> shown;
    // Position among the shown rows; -1 when none of them is current, either past the end or on a
    // row its delete has hidden.
    int current = -1;
    // One entry per pair, written by the pair's second call.
    Log log;
    // True between the two calls of a pair. One flag is enough because pairs may not nest.
    bool open = false;
    bool destroyed = false;

private:
    // Takes the position along with the rows, because a reset is not followed by a move of its
    // own: reverting every row logs "reset" and nothing else.
    void copyAll()
    {
        shown.clear();
        for (int r = 0; r < rs.rowCount(); ++r)
            shown.push_back(row(r));
        current = rs.position();
    }
    std::vector<Value> row(int position) const
    {
        std::vector<Value> out;
        for (size_t f = 0; f < rs.fields().size(); ++f)
            out.push_back(rs.valueAt(position, int(f)));
        return out;
    }
    // Shared by the first calls of all pairs. The copy still holds the old rows here, so the
    // comparison fails if the row set changed before announcing it.
    void begin(const RowSet& from)
    {
        EXPECT_EQ(&from, &rs);
        EXPECT_TRUE(rs.notifying());
        EXPECT_FALSE(open) << "a pair began inside another";
        open = true;
        verify("before");
    }
    // Clears the flag before the caller brings its copy up to date, and logs the event even when
    // its first call was missing, so the log shows what really arrived.
    void end(std::string event)
    {
        EXPECT_TRUE(open) << event << " without its first call";
        open = false;
        log.push_back(std::move(event));
    }
    // Builds the text the steps compare: range("values", {3, 3, 2, 2}) gives "values 3 3 2 2",
    // that is rows 3 to 3 and fields 2 to 2.
    static std::string range(const char* kind, std::initializer_list<int> numbers)
    {
        std::string out = kind;
        for (int n : numbers)
            out += ' ' + std::to_string(n);
        return out;
    }

    void aboutToReset(const RowSet& r) override { begin(r); }
    void reset(const RowSet&) override
    {
        end("reset");
        copyAll();
    }
    void rowsAboutToBeInserted(const RowSet& r, int first, int last) override
    {
        begin(r);
        // `first` may equal the number of rows, which is an append: with three rows shown, "insert
        // 3 3".
        EXPECT_TRUE(first >= 0 && first <= last && first <= int(shown.size()));
    }
    void rowsInserted(const RowSet&, int first, int last) override
    {
        end(range("insert", {first, last}));
        // Goes upwards because the row set already holds the new rows: with p in place before p +
        // 1, every new row lands at its final index.
        for (int p = first; p <= last; ++p)
            shown.insert(shown.begin() + p, row(p));
        // The same row stays current, so its position shifts with it. With row 3 current, "insert
        // 1 1" makes it 4, which is why the step that inserts at 1 expects "move 4 1" and not
        // "move 3 1". A position of -1 is below `first` and stays.
        if (current >= first)
            current += last - first + 1;
        verify("inserted");
    }
    void rowsAboutToBeHidden(const RowSet& r, int first, int last) override
    {
        begin(r);
        EXPECT_TRUE(first >= 0 && first <= last && last < int(shown.size()));
    }
    void rowsHidden(const RowSet&, int first, int last) override
    {
        end(range("hide", {first, last}));
        shown.erase(shown.begin() + first, shown.begin() + last + 1);
        // A hidden current row leaves position -1 without a move being announced. One that stood
        // below the range goes up by the number hidden: from 4, "hide 1 2" makes it 2.
        if (current >= first && current <= last)
            current = -1;
        else if (current > last)
            current -= last - first + 1;
        verify("hidden");
    }
    void valuesAboutToChange(const RowSet& r, int firstRow, int lastRow, int firstField, int lastField) override
    {
        begin(r);
        EXPECT_TRUE(firstRow >= 0 && firstRow <= lastRow && lastRow < int(shown.size()));
        EXPECT_TRUE(firstField >= 0 && firstField <= lastField && lastField < int(rs.fields().size()));
    }
    void valuesChanged(const RowSet&, int firstRow, int lastRow, int firstField, int lastField) override
    {
        end(range("values", {firstRow, lastRow, firstField, lastField}));
        // Only the announced fields are copied: a change outside them shows in verify().
        for (int p = firstRow; p <= lastRow; ++p)
            for (int f = firstField; f <= lastField; ++f)
                shown[size_t(p)][size_t(f)] = rs.valueAt(p, f);
        verify("values changed");
    }
    void currentRowAboutToMove(const RowSet& r, int from, int to) override
    {
        begin(r);
        // Compared with the copy's own position, so a shift or move that went unannounced earlier
        // is caught here.
        EXPECT_EQ(from, current);
        // -1 is a proper target: skipping off the last row ends there.
        EXPECT_TRUE(to >= -1 && to < int(shown.size()));
    }
    void currentRowMoved(const RowSet&, int from, int to) override
    {
        end(range("move", {from, to}));
        current = to;
        verify("moved");
    }
    // Has no second call, so it leaves `open` alone, and it reads no rows since the row set is
    // going away.
    void rowSetDestroyed(const RowSet& r) override
    {
        EXPECT_EQ(&r, &rs);
        destroyed = true;
    }
};

class NotificationTest : public DbEngineTest {
protected:
    void SetUp() override
    {
        storeDocument("A00001", "one", {"S1", "S2", "S3"});
        // The views were opened by the member initialisers, before SetUp() stored the document, so
        // they have to be queried to hold it.
        ASSERT_TRUE(hdr.requery().ok());
        ASSERT_TRUE(lines.requery().ok());
    }

    // Goes through the shown rows only; a row hidden by its delete is missing from the list.
    QStringList salesnos() const
    {
        QStringList out;
        for (int i = 0; i < lines.rowCount(); ++i)
            out << lines.valueAt(i, lines.fieldIndex(u"salesno")).toText();
        return out;
    }

    // Stands before the two references because members are initialised in order of declaration and
    // both views are opened in this session.
    DataSession session{*db};
    RowSet& hdr = open(session, "HDR_V", Buffering::Row);
    RowSet& lines = open(session, "LN1_V", Buffering::Table);
};

// The steps form one chain: each starts from the rows and the current position the step before it
// left. Adding, removing or reordering a step changes the numbers expected of those after it.
TEST_P(NotificationTest, EveryChangeOfTheBufferIsAnnouncedWhoeverMakesIt)
{
    Shadow shadowLines(lines);
    Shadow shadowHdr(hdr);
    Document doc = Document::withLines(hdr, {&lines});
    const int tradeno = lines.fieldIndex(u"tradeno");
    const int salesno = lines.fieldIndex(u"salesno");
    const int name = lines.fieldIndex(u"name");
    const int last = int(lines.fields().size()) - 1;
    auto set = [&](int field, const char* value) { ASSERT_TRUE(lines.setValue(field, C(value)).ok()); };
    // Writes the line view without a Document, so the commit step shows what the row set announces
    // by itself, with no query following.
    auto save = [&] {
        auto tx = db->begin();
        ASSERT_TRUE(tx.ok());
        ASSERT_TRUE(lines.write(*tx, WriteMode::Forced).ok());
        ASSERT_TRUE(tx->commit().ok());
    };

    // A traced example, "revert an appended row": the rows stand as S1, S9, S2, S3, S4 with S1
    // current. goTo(1) gives "move 0 1"; reverting the unsaved S9 removes it, "hide 1 1"; four
    // rows remain and the last becomes current, "move -1 3".
    struct Step {
        const char* name;
        std::function<void()> run;
        Log lines; // the line view's notifications, in order
    } const steps[] = {
        {"append", [&] { lines.appendRow(); }, {"insert 3 3", "move 0 3"}},
        {"set a value", [&] { set(salesno, "S4"); }, {"values 3 3 2 2"}},
        {"set the same value again", [&] { set(salesno, "S4"); }, {}},
        {"insert at a position shifts the current row", [&] { lines.insertRow(1); }, {"insert 1 1", "move 4 1"}},
        {"fill the inserted row", [&] { set(salesno, "S9"); }, {"values 1 1 2 2"}},
        {"moves", [&] { lines.top(); lines.skip(2); lines.bottom(); lines.skip(); lines.skip(-1); lines.goTo(0); },
         {"move 1 0", "move 0 2", "move 2 4", "move 4 -1", "move -1 4", "move 4 0"}},
        {"a move to where it stands", [&] { lines.top(); lines.goTo(0); }, {}},
        {"delete a stored row", [&] { ASSERT_TRUE(lines.deleteRow().ok()); }, {"hide 0 0"}},
        {"a revert brings the deleted current row back", [&] { lines.revertCurrentRow(); }, {"insert 0 0", "move -1 0"}},
        {"revert an edited row", [&] { set(name, "x"); lines.revertCurrentRow(); }, {"values 0 0 3 3", "values 0 0 3 3"}},
        {"revert an appended row", [&] { lines.goTo(1); lines.revertCurrentRow(); },
         {"move 0 1", "hide 1 1", "move -1 3"}},
        {"delete every row", [&] { lines.deleteAllRows(); }, {"hide 0 3"}},
        {"revert every row", [&] { lines.revertAll(); }, {"reset"}},
        {"revert with nothing to revert", [&] { lines.revertAll(); lines.revertCurrentRow(); }, {}},
        {"re-query", [&] { ASSERT_TRUE(lines.requery().ok()); }, {"reset"}},
        {"edit, append and delete the current row", [&] {
             set(name, "y");
             // The append makes the new row 3 current, so the next two values go to it and not to
             // the edited row 0.
             lines.appendRow();
             set(tradeno, "A00001");
             set(salesno, "S5");
             // Row 1 is the stored S2. Its delete leaves S1, S3 and S5 shown and no position
             // current.
             lines.goTo(1);
             ASSERT_TRUE(lines.deleteRow().ok());
         },
         {"values 0 0 3 3", "insert 3 3", "move 0 3", "values 3 3 0 0", "values 3 3 2 2", "move 3 1", "hide 1 1"}},
        // The written rows change state as one range; the deleted current row goes, the next is current.
        {"commit", [&] {
             // Writes three kinds of change at once: S1 edited, S2 deleted, S5 new. S3 now stands
             // where S2 did, hence "move -1 1".
             save();
             EXPECT_EQ(column("VK.LN1", "salesno"), (QStringList{"S1", "S3", "S5"}));
         },
         {"values 0 2 0 " + std::to_string(last), "move -1 1"}},
        {"a failed document save reverts and queries again", [&] {
             failWrites("VK.LN1", "UPDATE");
             set(name, "z");
             // Drops the notification of the edit just made, leaving the two resets of the save
             // itself: the revert and the new query.
             shadowLines.log.clear();
             EXPECT_EQ(doc.save().failureCode, "10111111111");
             allowWrites("VK.LN1", "UPDATE");
         },
         {"reset", "reset"}},
        {"a document delete", [&] { EXPECT_TRUE(doc.remove().committed()); },
         {"hide 0 2", "move -1 -1", "reset"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        shadowLines.log.clear();
        step.run();
        shadowLines.verify("after the step");
        shadowHdr.verify("after the step");
        EXPECT_EQ(shadowLines.log, step.lines);
        EXPECT_FALSE(shadowLines.open || shadowHdr.open);
    }
    EXPECT_EQ(count("VK.HDR") + count("VK.LN1"), 0);
    // The header's log is not cleared between steps, so these three entries also show that no
    // earlier step, the failed save included, announced anything on the header view.
    EXPECT_EQ(shadowHdr.log, (Log{"hide 0 0", "move -1 -1", "reset"}));
}

TEST_P(NotificationTest, ListenersMayGoFirstOrLastAndStopListeningInsideACall)
{
    auto first = std::make_unique<Shadow>(lines);
    auto second = std::make_unique<Shadow>(lines);
    // This is unique_ptr's reset(), which destroys the listener, not the listener's own reset()
    // call.
    first.reset();
    lines.appendRow(); // the destroyed listener is no longer called
    second->verify("after append");

    // One listener drops another, and itself, inside a call: neither is called again.
    struct Dropper : RowSetListener {
        RowSet* rows = nullptr;
        RowSetListener* other = nullptr;
        int calls = 0;
        void rowsAboutToBeHidden(const RowSet&, int, int) override
        {
            ++calls;
            // Changes the list of listeners while the row set is working through it; `second` must
            // be skipped although this very call had yet to reach it.
            rows->removeListener(other);
            rows->removeListener(this);
        }
    } dropper;
    dropper.rows = &lines;
    dropper.other = second.get();
    // Taken off and added again behind the dropper, so the dropper is called first. In the other
    // order `second` would already have had the first call of the pair and its `open` would stand
    // at true.
    lines.removeListener(second.get());
    lines.addListener(&dropper);
    lines.addListener(&dropper); // once only
    lines.addListener(second.get());
    second->log.clear();
    ASSERT_TRUE(lines.deleteRow().ok());
    // One more change after both have gone: the log of `second` must still be empty.
    lines.revertAll();
    EXPECT_EQ(dropper.calls, 1);
    EXPECT_TRUE(second->log.empty());
    EXPECT_FALSE(second->open);

    // The row set goes first: the listener is told and outlives it safely.
    Shadow last(lines);
    // Destroys the row set that `lines` and last.rs refer to; neither may be used from here on.
    session.close(u"LN1_V");
    EXPECT_TRUE(last.destroyed);
    EXPECT_FALSE(second->destroyed); // it no longer listened
}

TEST_P(NotificationTest, NothingChangesOrMovesTheRowSetFromInsideItsNotification)
{
    // Tries one forbidden call from the second call of an insert. It catches the exception itself,
    // so nothing is thrown through the row set and the outer appendRow() finishes as usual.
    struct Meddler : RowSetListener {
        RowSet* rows = nullptr;
        std::function<void(RowSet&)> meddle;
        bool threw = false;
        void rowsInserted(const RowSet&, int, int) override
        {
            try {
                meddle(*rows);
            } catch (const std::logic_error&) {
                threw = true;
            }
        }
    };
    const std::pair<const char*, std::function<void(RowSet&)>> meddling[] = {
        {"move", [](RowSet& r) { r.top(); }},
        {"set a value", [](RowSet& r) { (void)r.setValue("name", C("x")); }},
        {"append", [](RowSet& r) { r.appendRow(); }},
        {"re-query", [](RowSet& r) { (void)r.requery(); }},
        {"add a listener", [](RowSet& r) { r.addListener(nullptr); }},
    };
    for (const auto& [what, meddle] : meddling) {
        SCOPED_TRACE(what);
        Meddler m;
        m.rows = &lines;
        m.meddle = meddle;
        lines.addListener(&m);
        lines.appendRow();
        EXPECT_TRUE(m.threw);
        lines.removeListener(&m);
        // A refused call must not leave the row set marked as notifying, or the revert below and
        // the next round would be refused as well.
        EXPECT_FALSE(lines.notifying());
        // Removes the appended row, so the next round starts from the three stored lines again.
        lines.revertCurrentRow();
    }
    EXPECT_EQ(salesnos(), (QStringList{"S1", "S2", "S3"}));
}

TEST_P(NotificationTest, AnInsertedRowShowsAtItsPlaceAndIsSavedAsANewRow)
{
    // Three lines, the second current: a blank line after it, then the lines numbered again.
    lines.goTo(1);
    lines.insertRow(lines.position() + 1);
    EXPECT_EQ(lines.position(), 2);
    EXPECT_EQ(salesnos(), (QStringList{"S1", "S2", "", "S3"}));
    ASSERT_TRUE(lines.setValue("tradeno", C("A00001")).ok());
    // Numbers the rows 1 to 4 by position. S1 and S2 get the numbers they have, and setting an
    // equal value leaves a row Clean; S3 goes from 3 to 4 and becomes Changed.
    for (int p = 0; p < lines.rowCount(); ++p) {
        ASSERT_TRUE(lines.goTo(p));
        ASSERT_TRUE(lines.setValue("line_no", N(p + 1)).ok());
    }
    EXPECT_EQ(lines.stateAt(0), RowState::Clean); // line_no 1 already
    EXPECT_EQ(lines.stateAt(1), RowState::Clean);
    EXPECT_EQ(lines.stateAt(2), RowState::Appended);
    EXPECT_EQ(lines.stateAt(3), RowState::Changed);

    EXPECT_TRUE(Document::withLines(hdr, {&lines}).save().committed());
    EXPECT_EQ(salesnos(), (QStringList{"S1", "S2", "", "S3"})); // queried again, by line number
    // The new row was entered last.
    EXPECT_EQ(column("VK.LN1", "salesno"), (QStringList{"S1", "S2", "S3", ""}));

    // Among hidden rows it still shows at its position; past the end is the one refused position.
    lines.goTo(1);
    // S2 is hidden but still in the buffer, so the 1 given to insertRow() below counts shown rows
    // only.
    ASSERT_TRUE(lines.deleteRow().ok());
    lines.insertRow(1);
    EXPECT_EQ(salesnos(), (QStringList{"S1", "", "", "S3"}));
    EXPECT_EQ(lines.stateAt(1), RowState::Appended);
    lines.insertRow(lines.rowCount());
    EXPECT_EQ(lines.position(), 4);
    // Five rows are shown now. insertRow() would still take 5, the place after the last, but not
    // 6; stateAt() needs an existing row, 0 to 4, so it refuses 5.
    EXPECT_THROW(lines.insertRow(6), std::out_of_range);
    EXPECT_THROW(lines.insertRow(-1), std::out_of_range);
    EXPECT_THROW((void)lines.stateAt(5), std::out_of_range);
}

TEST_P(NotificationTest, TheGuardPutsTheCurrentRowBackByIdentity)
{
    Shadow shadow(lines);
    auto current = [&] { return lines.value("salesno").toText(); };
    lines.goTo(1);
    {
        CurrentRowGuard guard(lines);
        lines.bottom();
        lines.skip(); // a lookup that found nothing stands past the end
    }
    EXPECT_EQ(current(), "S2");
    EXPECT_EQ(shadow.log.back(), "move -1 1");

    {
        CurrentRowGuard guard(lines);
        lines.top();
        lines.insertRow(0); // the remembered row now shows one further down
        lines.top();
    }
    EXPECT_EQ(lines.position(), 2);
    EXPECT_EQ(current(), "S2");

    // Deleted meanwhile: current again, as just after its delete.
    {
        CurrentRowGuard guard(lines);
        ASSERT_TRUE(lines.deleteRow().ok());
        lines.top();
    }
    // A deleted row can be current without being shown: its position is -1, yet its state and
    // values can still be read.
    EXPECT_EQ(lines.state(), RowState::Deleted);
    EXPECT_EQ(lines.position(), -1);
    EXPECT_EQ(current(), "S2");

    // Gone from the buffer: the pointer stays where it stands.
    lines.top(); // the appended row
    {
        // The revert removes the remembered row itself, so the guard has nothing to go back to and
        // must leave the pointer on S1.
        CurrentRowGuard guard(lines);
        lines.revertCurrentRow();
        lines.goTo(0);
    }
    EXPECT_EQ(current(), "S1");

    // No current row is a place too.
    lines.bottom();
    lines.skip();
    {
        // Remembers that no row was current; on leaving it must undo top() and stand past the end
        // again.
        CurrentRowGuard guard(lines);
        lines.top();
    }
    EXPECT_TRUE(lines.eof());
    shadow.verify("at the end");
}

DERURIRO_ON_EVERY_ENGINE(NotificationTest);

} // namespace
} // namespace deruriro::db::testing
