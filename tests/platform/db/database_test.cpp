// The connection and its containers: generated tables, the Big5 collation, transactions, locks,
// and the inserter of bulk writers.
#include "db_fixture.h"

namespace deruriro::db::testing {
namespace {

using DatabaseTest = DbTest;

TEST_F(DatabaseTest, TablesHaveAHiddenRowIdAndNoColumnTakesNull)
{
    auto tx = db->begin();
    auto ins = db->prepareInsert("VK", "HDR", {"tradeno"});
    ASSERT_TRUE(ins.ok());
    ASSERT_TRUE(ins->insert(*tx, std::vector{C("A00001")}).ok());
    ASSERT_TRUE(tx->commit().ok());

    auto row = db->prepare("SELECT _rid, datadate, note, amt, typeof(amt) FROM VK.HDR");
    ASSERT_TRUE(row->next().value());
    EXPECT_EQ(row->integer(0), 1);
    EXPECT_EQ(row->text(1), "");
    EXPECT_EQ(row->text(2), "");
    EXPECT_EQ(row->number(3), 0.0);
    EXPECT_EQ(row->text(4), "real");

    auto null = db->prepare("INSERT INTO VK.HDR (tradeno, note) VALUES ('A2', NULL)");
    EXPECT_FALSE(null->run().ok());
    EXPECT_EQ(db->table("VK", "HDR")->fields.size(), 4u); // the row id is not a field
}

TEST_F(DatabaseTest, TextColumnsCompareInBig5OrderIgnoringTrailingBlanks)
{
    exec("INSERT INTO VK.HDR (tradeno) VALUES ('丁'), ('乙'), ('A10'), ('A1')");
    EXPECT_EQ(texts("SELECT tradeno FROM VK.HDR ORDER BY tradeno"),
              (QStringList{"A1", "A10", "乙", "丁"}));

    auto eq = db->prepare("SELECT count(*) FROM VK.HDR WHERE tradeno = ?");
    for (auto [key, n] : {std::pair{"A1  ", 1}, {"A1", 1}, {"A", 0}, {"", 0}}) {
        eq->bindText(1, key);
        ASSERT_TRUE(eq->next().value());
        EXPECT_EQ(eq->integer(0), n) << key;
        eq->reset();
    }
    auto prefix = db->prepare("SELECT count(*) FROM VK.HDR WHERE begins_with(tradeno, ?)");
    prefix->bindText(1, "A1");
    ASSERT_TRUE(prefix->next().value());
    EXPECT_EQ(prefix->integer(0), 2);
}

TEST_F(DatabaseTest, AStatementIsPreparedWholeOrRefused)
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
            EXPECT_EQ(texts(c.sql), QStringList{"B"}) << c.sql;
        }
    }
    EXPECT_EQ(count("VK.HDR"), 2);
}

TEST_F(DatabaseTest, RowIdsAreNeverGivenOutTwice)
{
    exec("INSERT INTO VK.HDR (tradeno) VALUES ('A'), ('B')");
    exec("DELETE FROM VK.HDR WHERE tradeno = 'B'");
    exec("INSERT INTO VK.HDR (tradeno) VALUES ('C')");
    EXPECT_EQ(column("VK.HDR", "_rid"), (QStringList{"1", "3"}));
}

TEST_F(DatabaseTest, CreatingATableAgainReplacesItAndItsTags)
{
    exec("INSERT INTO VK.LN1 (tradeno) VALUES ('A')");
    ASSERT_TRUE(db->createTable("VK", *db->table("VK", "LN1")).ok());
    EXPECT_EQ(count("VK.LN1"), 0);
    EXPECT_EQ(texts("SELECT name FROM VK.sqlite_schema WHERE type = 'index' AND tbl_name = 'LN1'"),
              QStringList{"LN1_ln1n"});
}

TEST_F(DatabaseTest, UnusableDescriptionsAreRefusedWithoutTouchingTheContainer)
{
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

TEST_F(DatabaseTest, ATransactionOverTwoContainersIsAtomic)
{
    auto other = connect(folder, false);
    {
        auto tx = db->begin();
        exec("INSERT INTO VK.HDR (tradeno) VALUES ('A')");
        exec("INSERT INTO RZ.PERS (salesno) VALUES ('S1')");
        // Gone out of scope uncommitted: rolled back in both files.
    }
    EXPECT_EQ(count("VK.HDR") + count("RZ.PERS"), 0);

    auto tx = db->begin();
    exec("INSERT INTO VK.HDR (tradeno) VALUES ('A')");
    exec("INSERT INTO RZ.PERS (salesno) VALUES ('S1')");
    ASSERT_TRUE(tx->commit().ok());
    auto seen = other->prepare("SELECT (SELECT count(*) FROM VK.HDR) + (SELECT count(*) FROM RZ.PERS)");
    ASSERT_TRUE(seen->next().value());
    EXPECT_EQ(seen->integer(0), 2);

    // A multi-file commit is atomic only in rollback-journal mode with a named main file.
    auto files = db->prepare("SELECT file FROM pragma_database_list WHERE name = 'main'");
    ASSERT_TRUE(files->next().value());
    EXPECT_FALSE(files->text(0).isEmpty());
    for (const char* c : {"main", "VK", "RZ"}) {
        auto mode = db->prepare(QString("PRAGMA \"%1\".journal_mode").arg(c));
        ASSERT_TRUE(mode->next().value());
        EXPECT_EQ(mode->text(0), "delete") << c;
    }
}

TEST_F(DatabaseTest, TransactionsDoNotNestAndAnotherConnectionWaitsThenGivesUp)
{
    auto tx = db->begin();
    ASSERT_TRUE(tx.ok());
    EXPECT_THROW((void)db->begin(), std::logic_error);

    auto other = connect(folder, false); // 300 ms busy timeout
    auto blocked = other->begin();
    ASSERT_FALSE(blocked.ok());
    EXPECT_EQ(blocked.error().kind, ErrorKind::Busy);

    tx->rollback();
    EXPECT_FALSE(tx->active());
    EXPECT_TRUE(other->begin().ok());
}

TEST_F(DatabaseTest, TheInserterBringsValuesToTheirFieldsAndRefusesOverflow)
{
    auto ins = db->prepareInsert("VK", "LN1");
    ASSERT_TRUE(ins.ok());
    auto tx = db->begin();
    auto rid = ins->insert(*tx, std::vector{C("A00001"), N(1), C("S1"), C("陳大文先生"), N(7.25)});
    ASSERT_TRUE(rid.ok());
    auto refused = ins->insert(*tx, std::vector{C("A00001"), N(2), C("S2"), C(""), N(10000)});
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().english, "Field hours: numeric overflow");
    ASSERT_TRUE(tx->commit().ok());

    EXPECT_EQ(column("VK.LN1", "name"), QStringList{QString::fromUtf8("陳大文先")}); // 8 bytes
    EXPECT_EQ(column("VK.LN1", "hours"), QStringList{"7.3"});
    EXPECT_THROW((void)ins->insert(*tx, std::vector{C("A")}), std::logic_error); // no open transaction
}

TEST_F(DatabaseTest, OnceTheDatabaseEndsATransactionNoLaterInsertIsStoredOnItsOwn)
{
    exec("CREATE TRIGGER VK.full BEFORE INSERT ON LN1 WHEN NEW.salesno = 'S2' "
         "BEGIN SELECT RAISE(ROLLBACK, 'disk full'); END");
    auto ins = db->prepareInsert("VK", "LN1", {"tradeno", "salesno"});
    ASSERT_TRUE(ins.ok());
    auto tx = db->begin();
    for (const char* s : {"S1", "S2", "S3"})
        (void)ins->insert(*tx, std::vector{C("A00001"), C(s)});
    auto after = ins->insert(*tx, std::vector{C("A00001"), C("S4")});
    ASSERT_FALSE(after.ok());
    EXPECT_EQ(after.error().english, "The database ended the transaction; nothing was written");
    EXPECT_FALSE(tx->commit().ok());
    EXPECT_EQ(count("VK.LN1"), 0);
}

} // namespace
} // namespace deruriro::db::testing
