// The single-level approval of outside-work lines over stored lines: which lines the load takes and
// how they are ticked, what the confirm stamps for each approver and date typed, the lines it
// leaves alone, and a failed write that keeps every line as it was.
#include "approvals_fixture.h"

#include "approvals/outside_line_approval.h"

namespace deruriro::approvals::testing {
namespace {

// Runs the load and the confirm of outside-work lines against a real table and compares list and
// table afterwards. The load fills a buffered list with the lines that have neither approver nor
// date, the test changes ticks in that list, and the confirm writes approver and date to the
// stored lines behind the ticked rows. The tests read the list through rows() and the table
// through stored(), so a change in one that should not reach the other shows up. The list stays
// open in the session across loads and confirms within a test.
class OutsideLineApprovalTest : public ApprovalTest {
protected:
    OutsideLineApprovalTest()
    {
        // Stored out of order; O1 was approved through the chain, which the lines do not care about.
        put(u"VK"_qs, u"OUTSIDE"_qs, {u"outsno"_qs, u"chkmk"_qs}, {{C(u"O1"_qs), db::Value::integer(1)}});
        storeLines();
    }

    // Empties the table first, so a test can call it again and start each case from the same five
    // lines.
    void storeLines()
    {
        exec(u"DELETE FROM "_qs + db->qualifiedTable(u"VK"_qs, u"OUTSITEM"_qs));
        line(u"O2"_qs, 1, u"Z9"_qs, QString(), 0); // employee not on file
        line(u"O1"_qs, 2, u"E01"_qs, QString(), 0);
        line(u"O1"_qs, 1, u"E01"_qs, QString(), 0);
        line(u"O1"_qs, 3, u"E01"_qs, u"A"_qs, 0); // stamped: approver only
        line(u"O3"_qs, 1, u"E01"_qs, QString(), 4); // stamped: date only
    }

    // Every line gets 2.5 hours and a chkmk of 0; stored() shows both, so a confirm that touched
    // either would be seen.
    void line(const QString& number, int lineNo, const QString& salesno, const QString& sender, int chkdate)
    {
        put(u"VK"_qs, u"OUTSITEM"_qs,
            {u"outsno"_qs, u"line_no"_qs, u"salesno"_qs, u"sender"_qs, u"chkdate"_qs, u"oshour"_qs, u"chkmk"_qs},
            {{C(number), db::Value::numeric(lineNo), C(salesno), C(sender), db::Value::date(day(chkdate)),
              db::Value::numeric(2.5), db::Value::integer(0)}});
    }

    // Opened asking for no rows, so the list is empty until a load fills it. Later calls find the
    // same open row set, with its rows and ticks.
    db::RowSet& list()
    {
        if (db::RowSet* open = session.find(u"OUTSITEM_SS"))
            return *open;
        auto opened = session.open(u"OUTSITEM_SS"_qs, db::Buffering::Table, db::RowsAsked::none());
        require(opened ? db::Status() : db::Status(opened.error()));
        return **opened;
    }

    // "number/line tick" per row of the list.
    QStringList rows()
    {
        // The tick lives in the oshour column of the list, 1 for ticked and 0 for not, while the
        // stored line keeps its 2.5 hours in the column of that name.
        db::RowSet& l = list();
        QStringList out;
        for (int p = 0; p < l.rowCount(); ++p)
            out << u"%1/%2 %3"_qs.arg(l.valueAt(p, l.fieldIndex(u"outsno")).toText().trimmed())
                       .arg(l.valueAt(p, l.fieldIndex(u"line_no")).toNumber())
                       .arg(l.valueAt(p, l.fieldIndex(u"oshour")).toNumber());
        return out;
    }

    // "number/line sender day hours chkmk" of every stored line, by number and line.
    QStringList stored()
    {
        // A blank approver or date leaves nothing between its spaces, so the unstamped O1/2 reads
        // as O1/2, three spaces, then 2.5 0.
        auto stmt = db->prepare(u"SELECT outsno, line_no, sender, chkdate, oshour, chkmk FROM %1 ORDER BY outsno, line_no"_qs
                                    .arg(db->qualifiedTable(u"VK"_qs, u"OUTSITEM"_qs)));
        require(stmt ? db::Status() : db::Status(stmt.error()));
        QStringList out;
        for (;;) {
            auto row = stmt->next();
            require(row ? db::Status() : db::Status(row.error()));
            if (!*row)
                return out;
            out << u"%1/%2 %3 %4 %5 %6"_qs.arg(stmt->text(0).trimmed())
                       .arg(stmt->number(1))
                       .arg(stmt->text(2).trimmed())
                       .arg(stmt->text(3).right(2))
                       .arg(stmt->number(4))
                       .arg(stmt->integer(5));
        }
    }

    void untick(int position)
    {
        list().goTo(position);
        require(list().setValue("oshour", db::Value::numeric(0)));
    }
};

TEST_P(OutsideLineApprovalTest, TheLoadTakesEveryUnstampedLineTickedAndAsksBeforeReplacingAList)
{
    EXPECT_EQ(list().rowCount(), 0); // opened without reading the table
    ASSERT_EQ(loadOutsideLines(*db, messages, list()), OutsideLoadOutcome::Loaded);
    EXPECT_EQ(rows(), QStringList({u"O1/1 1"_qs, u"O1/2 1"_qs, u"O2/1 1"_qs}));
    EXPECT_TRUE(messages.boxes().isEmpty());

    // The cleared tick tells the two answers apart: after a declined load it is still 0, after an
    // accepted one the row is back at 1.
    untick(0);
    EXPECT_EQ(loadOutsideLines(*db, messages, list(), [] { return false; }), OutsideLoadOutcome::Declined);
    EXPECT_EQ(rows(), QStringList({u"O1/1 0"_qs, u"O1/2 1"_qs, u"O2/1 1"_qs}));
    EXPECT_EQ(loadOutsideLines(*db, messages, list(), [] { return true; }), OutsideLoadOutcome::Loaded);
    EXPECT_EQ(rows(), QStringList({u"O1/1 1"_qs, u"O1/2 1"_qs, u"O2/1 1"_qs}));

    // Stamps the three waiting lines. O1/3 and O3/1 already carry half a stamp, which is enough to
    // keep them out, so the next load finds nothing.
    ASSERT_EQ(confirmOutsideLines(*db, messages, u"A"_qs, day(9), list()), OutsideConfirmOutcome::Saved);
    messages.reset();
    EXPECT_EQ(loadOutsideLines(*db, messages, list(), [] { return true; }), OutsideLoadOutcome::NothingWaits);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"無未核准請假單"_qs});
    EXPECT_EQ(rows().size(), 3); // the list keeps its rows
}

// stampOfTicked is approver, space and two-digit day as stored() prints them, so a blank approver
// leaves a leading space and a blank date a trailing one.
struct StampCase {
    const char* name;
    const char* approver;
    int date; // 0: the date field cleared
    const char* stampOfTicked;
};

const StampCase kStampCases[] = {
    {"approver and date", "A", 9, "A 09"},
    {"a blank approver stamps the date alone", "", 9, " 09"},
    {"a blank date stamps the approver alone", "B", 0, "B "},
};

TEST_P(OutsideLineApprovalTest, TheConfirmStampsTheTickedLinesWhichThenLeaveThePool)
{
    for (const StampCase& c : kStampCases) {
        SCOPED_TRACE(c.name);
        // Undoes the stamps of the previous case. The list may still show that case's rows, so the
        // load below is given a yes to replacing them.
        storeLines();
        ASSERT_EQ(loadOutsideLines(*db, messages, list(), [] { return true; }), OutsideLoadOutcome::Loaded);
        untick(1); // O1/2
        messages.reset();

        ASSERT_EQ(confirmOutsideLines(*db, messages, QString::fromUtf8(c.approver), day(c.date), list()),
                  OutsideConfirmOutcome::Saved);
        EXPECT_EQ(messages.boxTexts(), QStringList{u"資料已更新完成"_qs});
        // The unticked O1/2 has left the list but not the table, where it stays unstamped; that
        // makes it the one line the load at the end of the case finds.
        EXPECT_EQ(rows(), QStringList({u"O1/1 1"_qs, u"O2/1 1"_qs})); // the signed rows stay on show
        const QString stamp = QString::fromUtf8(c.stampOfTicked);
        EXPECT_EQ(stored(), QStringList({u"O1/1 "_qs + stamp + u" 2.5 0"_qs, u"O1/2   2.5 0"_qs,
                                         u"O1/3 A  2.5 0"_qs, u"O2/1 "_qs + stamp + u" 2.5 0"_qs,
                                         u"O3/1  04 2.5 0"_qs}));
        ASSERT_EQ(loadOutsideLines(*db, messages, list(), [] { return true; }), OutsideLoadOutcome::Loaded);
        EXPECT_EQ(rows(), QStringList{u"O1/2 1"_qs});
    }
}

TEST_P(OutsideLineApprovalTest, AConfirmAgainRestampsAndSkipsWhatIsGoneOrBlank)
{
    ASSERT_EQ(loadOutsideLines(*db, messages, list()), OutsideLoadOutcome::Loaded);
    ASSERT_EQ(confirmOutsideLines(*db, messages, u"A"_qs, day(9), list()), OutsideConfirmOutcome::Saved);
    // The row of O2 is still in the list while its stored line is gone; the confirm has to pass
    // over it and still report success.
    exec(u"DELETE FROM %1 WHERE outsno = 'O2'"_qs.arg(db->qualifiedTable(u"VK"_qs, u"OUTSITEM"_qs)));
    list().appendRow(); // a blank row the grid added, ticked
    require(list().setValue("oshour", db::Value::numeric(1)));
    messages.reset();

    // The confirm goes by the rows of the list, not by whether a stored line is unstamped: O1/1
    // and O1/2 change from A 09 to B 10, and O1/3, which was never loaded, keeps A.
    EXPECT_EQ(confirmOutsideLines(*db, messages, u"B"_qs, day(10), list()), OutsideConfirmOutcome::Saved);
    EXPECT_EQ(stored(), QStringList({u"O1/1 B 10 2.5 0"_qs, u"O1/2 B 10 2.5 0"_qs, u"O1/3 A  2.5 0"_qs,
                                     u"O3/1  04 2.5 0"_qs}));

    for (int p = 0; p < list().rowCount(); ++p)
        untick(p);
    messages.reset();
    EXPECT_EQ(confirmOutsideLines(*db, messages, u"C"_qs, day(11), list()), OutsideConfirmOutcome::NothingTicked);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"無需核準資料"_qs});
    // Unticked rows are dropped from the list even when nothing is left to save.
    EXPECT_EQ(list().rowCount(), 0);
    EXPECT_EQ(stored()[0], u"O1/1 B 10 2.5 0"_qs);
}

TEST_P(OutsideLineApprovalTest, AFailedWriteKeepsEveryLineAsItWas)
{
    // Both triggers refuse an update of O2 only. In SQLite, RAISE(ABORT) undoes just the failing
    // statement, so stamps written earlier in a transaction stay until it is rolled back.
    // PostgreSQL needs a separate function, and its RETURN NEW lets the other lines through, as a
    // null from a BEFORE row trigger would skip their update silently.
    if (!data.postgres()) {
        exec(u"CREATE TRIGGER VK.refuse_stamp BEFORE UPDATE ON OUTSITEM WHEN trim(NEW.outsno) = 'O2' "
             "BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs);
    } else {
        exec(u"CREATE FUNCTION vk.refuse_stamp() RETURNS trigger LANGUAGE plpgsql AS "
             "$$BEGIN IF trim(NEW.outsno) = 'O2' THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END$$"_qs);
        exec(u"CREATE TRIGGER refuse_stamp BEFORE UPDATE ON vk.outsitem FOR EACH ROW EXECUTE FUNCTION vk.refuse_stamp()"_qs);
    }
    const QStringList before = stored();
    ASSERT_EQ(loadOutsideLines(*db, messages, list()), OutsideLoadOutcome::Loaded);
    messages.reset();

    EXPECT_EQ(confirmOutsideLines(*db, messages, u"A"_qs, day(9), list()), OutsideConfirmOutcome::Failed);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"存檔不成功,請重存!"_qs});
    // The O1 rows stand ahead of O2 in the list and are not refused themselves, so they show
    // whether the whole confirm is undone together.
    EXPECT_EQ(stored(), before);
}

DERURIRO_ON_EVERY_ENGINE(OutsideLineApprovalTest);
DERURIRO_POSTGRESQL_RUNS_NOTE()

} // namespace
} // namespace deruriro::approvals::testing
