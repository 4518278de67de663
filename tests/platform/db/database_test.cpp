// The connection and its containers: generated tables, the Big5 collation, transactions, locks,
// and the inserter of bulk writers.
#include "db_fixture.h"
#include "platform/text/big5_collation.h"
#include "support/english_texts.h"

#include <algorithm>

namespace deruriro::db::testing {
namespace {

// Drives a Database over the containers VK and RZ, on each engine, mostly by storing rows through
// an inserter or plain SQL and reading them back with prepared statements. Each test begins on
// tables the fixture has just created, so the literal row ids and counts hold. An inserter is
// handed the transaction it writes in, while plain statements join whatever transaction is open on
// the connection. Where another user matters, a second connection is opened on the same folder,
// and it sees only what was committed.
class DatabaseTest : public DbEngineTest {};

TEST_P(DatabaseTest, TablesHaveAHiddenRowIdAndNoColumnTakesNull)
{
    auto tx = db->begin();
    auto ins = db->prepareInsert("VK", "HDR", {"tradeno"});
    ASSERT_TRUE(ins.ok());
    ASSERT_TRUE(ins->insert(*tx, std::vector{C("A00001")}).ok());
    ASSERT_TRUE(tx->commit().ok());

    // The insert named tradeno alone, so these columns show the defaults: empty text for the date
    // and the note, zero for the amount.
    auto row = db->prepare("SELECT _rid, datadate, note, amt FROM VK.HDR");
    ASSERT_TRUE(row->next().value());
    EXPECT_EQ(row->integer(0), 1);
    EXPECT_EQ(row->text(1), "");
    EXPECT_EQ(row->text(2), "");
    EXPECT_EQ(row->number(3), 0.0);
    // Read as text, the zero is "0.0" on both engines, although the field has two decimals.
    EXPECT_EQ(row->text(3), "0.0");
    const auto stored = db->storedColumns("VK", "HDR").value();
    // The four fields of HDR plus the row id, which comes first; index 4 is therefore amt.
    ASSERT_EQ(stored.size(), 5u);
    EXPECT_EQ(stored[0].name.toLower(), "_rid");
    EXPECT_EQ(stored[4].type, FieldType::Numeric);

    // An explicit NULL bypasses the column's default, so the refusal comes when the statement
    // runs.
    auto null = db->prepare("INSERT INTO VK.HDR (tradeno, note) VALUES ('A2', NULL)");
    EXPECT_FALSE(null->run().ok());
    EXPECT_EQ(db->table("VK", "HDR")->fields.size(), 4u); // the row id is not a field
}

TEST_P(DatabaseTest, TextColumnsCompareInBig5OrderIgnoringTrailingBlanks)
{
    exec("INSERT INTO VK.HDR (tradeno) VALUES ('丁'), ('乙'), ('A10'), ('A1')");
    // In Unicode 丁 (U+4E01) comes before 乙 (U+4E59), in Big5 after it, so this result tells the
    // two orders apart.
    EXPECT_EQ(texts("SELECT tradeno FROM VK.HDR ORDER BY " + textOrder("tradeno")),
              (QStringList{"A1", "A10", "乙", "丁"}));
    // Comparisons follow the same order.
    EXPECT_EQ(texts("SELECT tradeno FROM VK.HDR WHERE tradeno >= '乙' ORDER BY " + textOrder("tradeno")),
              (QStringList{"乙", "丁"}));

    auto eq = db->prepare("SELECT count(*) FROM VK.HDR WHERE tradeno = ?");
    // Blanks at the end of a key do not count, but equality is no prefix match: "A1  " finds A1
    // and not A10, and "A" finds nothing.
    for (auto [key, n] : {std::pair{"A1  ", 1}, {"A1", 1}, {"A", 0}, {"", 0}}) {
        eq->bindText(1, key);
        ASSERT_TRUE(eq->next().value());
        EXPECT_EQ(eq->integer(0), n) << key;
        eq->reset();
    }
    auto prefix = db->prepare("SELECT count(*) FROM VK.HDR WHERE begins_with(tradeno, ?)");
    prefix->bindText(1, "A1");
    ASSERT_TRUE(prefix->next().value());
    // Both A1 and A10 begin with the bound text.
    EXPECT_EQ(prefix->integer(0), 2);
}

// The named "contains" of searches: a literal, case-sensitive match on either engine.
TEST_P(DatabaseTest, ContainsTextMatchesLiterally)
{
    exec("INSERT INTO VK.HDR (tradeno) VALUES ('ab%c'), ('a_b'), ('ABC'), ('陳大文')");
    auto contains = db->prepare("SELECT count(*) FROM VK.HDR WHERE contains_text(tradeno, ?)");
    // As LIKE patterns, "%" and "_" would match more than the one row that holds each of them. "b"
    // is in 'ab%c' and 'a_b' but not in 'ABC', and the empty text is contained in all four rows.
    for (auto [part, n] : {std::pair{"%", 1}, {"_", 1}, {"b", 2}, {"B", 1}, {"大", 1}, {"x", 0}, {"", 4}}) {
        contains->bindText(1, QString::fromUtf8(part));
        ASSERT_TRUE(contains->next().value());
        EXPECT_EQ(contains->integer(0), n) << part;
        contains->reset();
    }
}

// Every character the code page holds, and some it cannot, sort as the program sorts them.
TEST_P(DatabaseTest, EveryCharacterSortsInBig5ByteOrder)
{
    QStringList expected;
    // U+FEFF aside: read back as the start of a text it is taken for a byte-order mark.
    for (char32_t u = 0x20; u < 0x10000; ++u)
        if ((u < 0xD800 || u > 0xDFFF) && u != 0xFEFF)
            expected << QString(QChar(char16_t(u)));
    expected << u"é"_qs << u"😀"_qs << u"A\u00e9"_qs << "E01" << "E012"
             << "E01 " << u"陳大文"_qs << u"陳小明"_qs;
    auto ins = db->prepareInsert("RZ", "LN2", {"tradeno", "memo"});
    auto tx = db->begin();
    for (const QString& s : expected)
        ASSERT_TRUE(ins->insert(*tx, std::vector{C("X"), Value::memo(s)}).ok()) << s.toStdString();
    ASSERT_TRUE(tx->commit().ok());
    // Equal keys, such as 'E01' and 'E01 ', must keep their insertion order here, because the
    // query breaks ties by _rid, which follows that order. With an unstable sort the row-by-row
    // comparison could fail on ties.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const QString& a, const QString& b) { return text::compareBig5(a, b) < 0; });
    const QStringList sorted = texts("SELECT memo FROM RZ.LN2 ORDER BY " + textOrder("memo") + ", _rid");
    // The loop below indexes both lists by the same position, so a difference in length has to
    // stop the test here.
    ASSERT_EQ(sorted.size(), expected.size());
    for (qsizetype i = 0; i < sorted.size(); ++i)
        ASSERT_EQ(sorted[i], expected[i]) << "at " << i;
    // 'E01' and 'E01 ' are the same key; 'E012' follows them.
    EXPECT_EQ(texts("SELECT count(*) FROM RZ.LN2 WHERE memo = 'E01'"), QStringList{"2"});
    // Both 'E01' rows equal the lower bound and drop out, which leaves 'E012' alone.
    EXPECT_EQ(texts("SELECT count(*) FROM RZ.LN2 WHERE memo > 'E01' AND memo < 'E013'"), QStringList{"1"});
}

TEST_P(DatabaseTest, AStatementIsPreparedWholeOrRefused)
{
    exec("INSERT INTO VK.HDR (tradeno) VALUES ('A'), ('B')");
    const struct {
        const char* sql;
        bool prepared;
    } cases[] = {
        {"SELECT tradeno FROM VK.HDR WHERE tradeno = 'B'", true},
        {"SELECT tradeno FROM VK.HDR WHERE tradeno = 'B';", true},
        {"SELECT tradeno FROM VK.HDR WHERE tradeno = 'B' ; \n\t ", true},
        // What follows the first statement would be dropped: every row read, unfiltered.
        {"SELECT tradeno FROM VK.HDR; WHERE tradeno = 'B'", false},
        {"SELECT tradeno FROM VK.HDR; ORDER BY tradeno", false},
        {"SELECT tradeno FROM VK.HDR; DELETE FROM VK.HDR", false},
        {"SELECT tradeno FROM VK.HDR;;", false},
        {"", false},
        {" ; ", false},
    };
    for (const auto& c : cases) {
        auto stmt = db->prepare(c.sql);
        EXPECT_EQ(stmt.ok(), c.prepared) << c.sql;
        if (stmt.ok()) {
            // Getting only B shows that the WHERE clause was in force, not just that the text was
            // accepted.
            EXPECT_EQ(texts(c.sql), QStringList{"B"}) << c.sql;
        }
    }
    // Still two rows: the DELETE behind the semicolon was never run.
    EXPECT_EQ(count("VK.HDR"), 2);
}

TEST_P(DatabaseTest, RowIdsAreNeverGivenOutTwice)
{
    exec("INSERT INTO VK.HDR (tradeno) VALUES ('A'), ('B')");
    exec("DELETE FROM VK.HDR WHERE tradeno = 'B'");
    exec("INSERT INTO VK.HDR (tradeno) VALUES ('C')");
    // B had id 2, and C gets 3. A plain SQLite rowid is the highest one present plus one, which
    // would give 2 again here.
    EXPECT_EQ(column("VK.HDR", "_rid"), (QStringList{"1", "3"}));
}

TEST_P(DatabaseTest, CreatingATableAgainReplacesItAndItsTags)
{
    exec("INSERT INTO VK.LN1 (tradeno) VALUES ('A')");
    ASSERT_TRUE(db->createTable("VK", *db->table("VK", "LN1")).ok());
    EXPECT_EQ(count("VK.LN1"), 0);
    // Exactly one index is left, so the rebuild neither lost the tag nor kept a second copy of it.
    EXPECT_EQ(tagIndexes("VK", "LN1"), QStringList{"ln1_ln1n"});
}

TEST_P(DatabaseTest, UnusableDescriptionsAreRefusedWithoutTouchingTheContainer)
{
    // One defect each: the row id's own name, a quote in a field name, a width of zero, a numeric
    // of width 3 with 2 decimals, two names that differ only in case, a tag on a field that is not
    // there, and a table name holding a semicolon.
    const TableDef bad[] = {
        {"T1", {chr("_rid", 5)}, {}},
        {"T2", {chr("a\"b", 5)}, {}},
        {"T3", {chr("a", 0)}, {}},
        {"T4", {num("n", 3, 2)}, {}},
        {"T5", {chr("a", 5), chr("A", 5)}, {}},
        {"T6", {chr("a", 5)}, {{"t6n", {{"b"}}}}},
        {"T7;DROP", {chr("a", 5)}, {}},
    };
    for (const TableDef& t : bad) {
        Status s = db->createTable("VK", t);
        ASSERT_FALSE(s.ok()) << t.name.toStdString();
        EXPECT_EQ(s.error().kind, ErrorKind::Definition);
        EXPECT_FALSE(db->tableExists("VK", t.name).value());
    }
}

TEST_P(DatabaseTest, ATransactionOverTwoContainersIsAtomic)
{
    auto other = connect(folder, false);
    {
        auto tx = db->begin();
        exec("INSERT INTO VK.HDR (tradeno) VALUES ('A')");
        exec("INSERT INTO RZ.PERS (salesno) VALUES ('S1')");
        // Gone out of scope uncommitted: rolled back in both files.
    }
    EXPECT_EQ(count("VK.HDR") + count("RZ.PERS"), 0);

    // This begin also depends on the rollback above, since a transaction still open would make it
    // throw.
    auto tx = db->begin();
    exec("INSERT INTO VK.HDR (tradeno) VALUES ('A')");
    exec("INSERT INTO RZ.PERS (salesno) VALUES ('S1')");
    ASSERT_TRUE(tx->commit().ok());
    // Read through the other connection, the sum is 2 only if the row in each container was
    // committed.
    auto seen = other->prepare("SELECT (SELECT count(*) FROM VK.HDR) + (SELECT count(*) FROM RZ.PERS)");
    ASSERT_TRUE(seen->next().value());
    EXPECT_EQ(seen->integer(0), 2);

    if (postgres())
        return; // one database on the server: its transactions span every schema
    // A multi-file commit is atomic only in rollback-journal mode with a named main file.
    auto files = db->prepare("SELECT file FROM pragma_database_list WHERE name = 'main'");
    ASSERT_TRUE(files->next().value());
    EXPECT_FALSE(files->text(0).isEmpty());
    // Each attached file has its own journal mode, so all three are asked. With write-ahead
    // logging a commit would be atomic for each file but not across them.
    for (const char* c : {"main", "VK", "RZ"}) {
        auto mode = db->prepare(u"PRAGMA \"%1\".journal_mode"_qs.arg(c));
        ASSERT_TRUE(mode->next().value());
        EXPECT_EQ(mode->text(0), "delete") << c;
    }
}

TEST_P(DatabaseTest, TransactionsDoNotNestAndAnotherConnectionWaitsThenGivesUp)
{
    auto tx = db->begin();
    ASSERT_TRUE(tx.ok());
    // Nesting is a mistake in the calling code and throws, while a lock held by another connection
    // comes back as an error value.
    EXPECT_THROW((void)db->begin(), std::logic_error);

    auto other = connect(folder, false); // 300 ms busy timeout
    // The lock is taken by begin itself, so the second writer learns of the conflict before it has
    // written anything.
    auto blocked = other->begin();
    ASSERT_FALSE(blocked.ok());
    EXPECT_EQ(blocked.error().kind, ErrorKind::Busy);

    tx->rollback();
    EXPECT_FALSE(tx->active());
    EXPECT_TRUE(other->begin().ok());
}

TEST_P(DatabaseTest, TheInserterBringsValuesToTheirFieldsAndRefusesOverflow)
{
    // The messages are compared word for word below, so the English texts must be in place first.
    const deruriro::testing::EnglishTexts english;
    auto ins = db->prepareInsert("VK", "LN1");
    ASSERT_TRUE(ins.ok());
    auto tx = db->begin();
    // With no columns named, the inserter expects a value for every field in table order: tradeno,
    // line_no, salesno, name, hours.
    auto rid = ins->insert(*tx, std::vector{C("A00001"), N(1), C("S1"), C("陳大文先生"), N(7.25)});
    ASSERT_TRUE(rid.ok());
    // The hours field is 5 wide with 1 decimal, too narrow for 10000. The refusal costs only this
    // row: the transaction stays usable and commits the first one.
    auto refused = ins->insert(*tx, std::vector{C("A00001"), N(2), C("S2"), C(""), N(10000)});
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message, "Field hours: numeric overflow");
    ASSERT_TRUE(tx->commit().ok());

    // A Chinese character takes two bytes in Big5, so the field of width 8 keeps four of the five.
    EXPECT_EQ(column("VK.LN1", "name"), QStringList{u"陳大文先"_qs}); // 8 bytes
    // 7.25 is exact in binary, so this is a true half, and it is rounded up to 7.3.
    EXPECT_EQ(column("VK.LN1", "hours"), QStringList{"7.3"});
    EXPECT_THROW((void)ins->insert(*tx, std::vector{C("A")}), std::logic_error); // no open transaction
}

TEST_P(DatabaseTest, OnceTheDatabaseEndsATransactionNoLaterInsertIsStoredOnItsOwn)
{
    const deruriro::testing::EnglishTexts english;
    // The row S2 makes the database itself end the transaction: by a rollback in the trigger on
    // SQLite, by ending the connection on the server.
    failWrites("VK.LN1", "INSERT", true, "NEW.salesno = 'S2'");
    auto ins = db->prepareInsert("VK", "LN1", {"tradeno", "salesno"});
    ASSERT_TRUE(ins.ok());
    auto tx = db->begin();
    // S2 ends the transaction, so S3 already comes too late. If it were still sent on SQLite, it
    // would run outside any transaction and be stored at once.
    for (const char* s : {"S1", "S2", "S3"})
        (void)ins->insert(*tx, std::vector{C("A00001"), C(s)});
    auto after = ins->insert(*tx, std::vector{C("A00001"), C("S4")});
    ASSERT_FALSE(after.ok());
    EXPECT_EQ(after.error().message, "The database ended the transaction; nothing was written");
    EXPECT_FALSE(tx->commit().ok());
    // Counted on a new connection, because on the server the old one is gone. Zero means that S1
    // was undone and that neither S3 nor S4 got in.
    EXPECT_EQ(count(*connect(folder, false), "VK.LN1"), 0);
}

TEST_P(DatabaseTest, AViewRecordedOnAWorkTableIsOpenedLikeAnyOtherAndGoesWithItsTable)
{
    const QString work = db->workContainer();
    const TableDef topics{"TOPICS", {chr("helpno", 10), chr("topic", 20)}, {{"topicsn", {{"helpno"}}}}};
    ASSERT_TRUE(db->createTable(work, topics).ok());
    ViewDef edit;
    edit.name = "TOPICS_V";
    edit.baseTable = "TOPICS";
    edit.columns = {{"helpno", "helpno", true, true, std::nullopt}, {"topic", "topic", false, true, std::nullopt}};
    edit.order = {{"helpno"}};
    edit.sendsChanges = true;
    ViewDef from = edit;
    from.name = "TOPICS_SV";
    // The parameter is filled from the session's pKeyvalue, which is why that is set before this
    // view is opened.
    from.filter = "helpno >= ?pKeyvalue";
    from.sendsChanges = false;
    ASSERT_TRUE(db->recordView(work, edit).ok());
    ASSERT_TRUE(db->recordView(work, from).ok());

    DataSession session(*db);
    RowSet& rows = openView(session, "TOPICS_V", Buffering::Row);
    for (const char* no : {"B2", "A1", "C3"}) {
        rows.appendRow();
        ASSERT_TRUE(rows.setValue("helpno", C(no)).ok());
        ASSERT_TRUE(rows.setValue("topic", C("t")).ok());
        auto tx = db->begin();
        ASSERT_TRUE(rows.write(*tx, WriteMode::Unforced).ok());
        ASSERT_TRUE(tx->commit().ok());
    }
    session.pKeyvalue = "B";
    RowSet& later = openView(session, "TOPICS_SV", Buffering::Row);
    QStringList seen;
    for (int r = 0; r < later.rowCount(); ++r)
        seen << later.valueAt(r, later.fieldIndex("helpno")).toText();
    // "A1" sorts before the key "B" and is filtered out; the others come in helpno order.
    EXPECT_EQ(seen, (QStringList{"B2", "C3"}));

    // A view on a field its table lacks, or on a table the container lacks, is refused.
    ViewDef wrong = edit;
    wrong.name = "WRONG_V";
    wrong.columns.push_back({"details", "details", false, true, std::nullopt});
    EXPECT_EQ(db->recordView(work, wrong).error().kind, ErrorKind::Definition);
    // Taking the bad column out again leaves the missing base table as the only reason for the
    // second refusal.
    wrong.columns.pop_back();
    wrong.baseTable = "NOSUCH";
    EXPECT_EQ(db->recordView(work, wrong).error().kind, ErrorKind::Definition);

    session.close("TOPICS_V");
    session.close("TOPICS_SV");
    ASSERT_TRUE(db->dropTable(work, "TOPICS").ok());
    // The view was recorded on the work table and disappears with it, unlike LN1_V below, which
    // belongs to its container's definition.
    EXPECT_EQ(db->view("TOPICS_V"), nullptr);

    // A container's own views outlive a rebuild of its tables, which drops each one first.
    ASSERT_TRUE(db->dropTable("VK", "LN1").ok());
    EXPECT_NE(db->view("LN1_V"), nullptr);
}

// Parameterised tests run only when their suite is instantiated; without this line none of the
// bodies above would be executed.
DERURIRO_ON_EVERY_ENGINE(DatabaseTest);

DERURIRO_POSTGRESQL_RUNS_NOTE()

} // namespace
} // namespace deruriro::db::testing
