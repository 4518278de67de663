// Table access: opening into a session, the lock retry loop, locks that write on unlock, work tables
// from field descriptors, scoped work tables, and their removal.
#include "core/scripted_messages.h"
#include "releasing_messages.h"
#include "core/table_access.h"
#include "core/temp_names.h"
#include "core/work_table.h"
#include "platform/db/errors.h"
#include "support/test_engines.h"

#include <QFile>

#include "support/english_texts.h"

#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

using db::FieldType;

// Both connect() steps, attaching the container and creating the table, take this one definition,
// so the columns the session expects and the stored columns cannot drift apart.
db::ContainerDef salesContainer()
{
    db::ContainerDef c;
    c.name = "VK";
    c.tables = {{"SALES", {{"salesno", FieldType::Character, 10, 0}, {"salesname", FieldType::Character, 12, 0}}, {}}};
    return c;
}

// Each call attaches VK at the same place in the data folder, so two connections from the same
// data work on the same SALES table. Only the first may pass create as true; a later one finds the
// table already there. Failures are thrown because GoogleTest's ASSERT macros cannot be used in a
// function that returns a value.
std::unique_ptr<db::Database> connect(const testing::TestData& data, bool create)
{
    auto db = data.connect(50);
    if (!db->attach(salesContainer(), db->storageLocation(data.folder(), "VK")).ok())
        throw std::runtime_error("attach");
    if (create && !db->createTable("VK", salesContainer().tables.front()).ok())
        throw std::runtime_error("create");
    return db;
}

// Gives the first column of each row, in the order the query yields them.
QStringList names(db::Database& db, const QString& sql)
{
    auto stmt = db.prepare(sql);
    EXPECT_TRUE(stmt.ok());
    QStringList out;
    while (stmt->next().value())
        out << stmt->text(0);
    return out;
}


class TableAccessTest : public ::testing::TestWithParam<testing::TestEngine> {
protected:
    testing::TestData data{GetParam()};
    testing::TempFolder folder; // the temporary folder of the run
    // Members are built in the order they are declared, and each uses earlier ones: db needs data,
    // session needs db, access needs session and messages. They are destroyed in reverse, so the
    // session goes before its connection. Keep this order when adding members.
    std::unique_ptr<db::Database> db = connect(data, true);
    db::DataSession session{*db};
    ScriptedMessages messages;
    TableAccess access{session, messages};
};

TEST_P(TableAccessTest, ALockHeldElsewhereIsRetriedWithTheMessageUntilItIsFree)
{
    struct Case {
        LockKind kind;
        bool english;
        const char* message;
    };
    const Case cases[] = {
        {LockKind::Table, false, "目前檔案被鎖定,請重試"},
        {LockKind::Record, false, "目前記錄被鎖定,請重試"},
        {LockKind::Table, true, "The current file is locked, please try again"},
        {LockKind::Record, true, "The current record is locked, please try again"},
    };
    // A second connection is needed because the lock must be held by someone other than the
    // session under test. It passes false, since the fixture has already created SALES.
    auto other = connect(data, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The transaction sits in an optional so that it can be ended while this scope is still
        // running. The 2 passed to the next line matches the two boxes expected below: the lock is
        // obtained only after the message has been shown twice.
        std::optional<db::Transaction> held;
        held.emplace(other->begin().value());
        ReleasingMessages released(2, held);
        const deruriro::testing::EnglishTexts language(c.english);
        // A separate TableAccess over the fixture's session sends its boxes to this pass's own
        // recorder, so counts do not add up from case to case.
        TableAccess mine(session, released);
        auto lock = c.kind == LockKind::Table ? mine.lockfdb() : mine.lockrdb();
        ASSERT_TRUE(lock.ok());
        EXPECT_TRUE(lock->held());
        // QStringList(2, text) is a list of two equal entries, so this checks the number of
        // retries as well as the wording.
        EXPECT_EQ(released.boxTexts(), QStringList(2, c.message));
        EXPECT_EQ(released.boxes().front().kind, MessageKind::Information);
        // The lock has to be given up here, because the next pass begins a transaction on the
        // other connection again.
        ASSERT_TRUE(lock->unlock().ok());
        EXPECT_FALSE(lock->held());
    }
}

TEST_P(TableAccessTest, ALockNeverJoinsAnOpenTransaction)
{
    // This transaction is on the session's own connection, unlike the one in the retry test.
    // Waiting could never free it, so the lock comes back as an error at once and no box is shown.
    auto tx = db->begin();
    ASSERT_TRUE(tx.ok());
    auto lock = access.lockfdb();
    ASSERT_FALSE(lock.ok());
    EXPECT_EQ(lock.error().message, "交易進行中,無法另行鎖定檔案");
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_P(TableAccessTest, AnAppendedRowIsStoredAtUnlockAndADroppedLockKeepsNothing)
{
    auto opened = access.openfile("sales");
    ASSERT_TRUE(opened);
    db::RowSet& sales = *opened.rows;
    {
        auto lock = access.appenddb(sales);
        ASSERT_TRUE(lock.ok());
        // No write() follows: the value set on the appended row reaches the table through unlock()
        // alone.
        ASSERT_TRUE(sales.setValue("salesno", db::Value::character("A001")).ok());
        ASSERT_TRUE(lock->unlock().ok());
    }
    {
        auto lock = access.lockfdb(&sales);
        ASSERT_TRUE(lock.ok());
        ASSERT_TRUE(sales.setValue("salesname", db::Value::character("王小明")).ok());
        // Even a row written explicitly is undone when the lock goes out of scope, so it is
        // unlock() that makes changes last, not write().
        ASSERT_TRUE(sales.write(lock->transaction(), db::WriteMode::Unforced).ok());
    } // never unlocked: rolled back
    // Reading through another connection shows only what was committed, not values still held in
    // the row set. The expected "A001|" has the number from the first block and nothing after the
    // bar, because the name from the second was rolled back.
    auto other = connect(data, false);
    EXPECT_EQ(names(*other, "SELECT salesno || '|' || salesname FROM VK.SALES"), QStringList{"A001|"});
}

TEST_P(TableAccessTest, OpenonlyOnANameAlreadyOpenSaysSoAndOpensNothing)
{
    ASSERT_TRUE(access.openfile("SALES"));
    // The table was opened as "SALES" and is asked for as "sales", so the check ignores case,
    // while the message repeats the name as the caller wrote it.
    const OpenResult again = access.openonly("sales");
    EXPECT_EQ(again.status, OpenStatus::InUse);
    EXPECT_EQ(messages.boxTexts(), QStringList{"檔案使用中(sales)"});
    EXPECT_EQ(messages.boxes().front().kind, MessageKind::Stop);

    const deruriro::testing::EnglishTexts inTheTranslation;
    ScriptedMessages english;
    TableAccess inEnglish(session, english);
    // The blanks around the name are trimmed both for the comparison and in the message, which
    // shows "sales" without them.
    EXPECT_EQ(inEnglish.openonly(" sales ").status, OpenStatus::InUse);
    EXPECT_EQ(english.boxTexts(), QStringList{"File in use(sales)"});
}

TEST_P(TableAccessTest, OpenfileFindsTheTableOrSaysItIsMissing)
{
    // The folder part is dropped and the rest matched without regard to case, so data\sales opens
    // the table named SALES.
    const OpenResult found = access.openfile("data\\sales");
    ASSERT_TRUE(found);
    EXPECT_EQ(found.rows->name(), "SALES");
    const OpenResult missing = access.openfile("nosuch");
    EXPECT_EQ(missing.status, OpenStatus::Failed);
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->message, "找不到檔案(nosuch)");
}

TEST(FieldDescriptor, ReadsTheFormsTheCallersWrite)
{
    struct Case {
        const char* text;
        FieldType type;
        int width;
        int decimals;
    };
    // A descriptor is a name, a type letter in either case, an optional width with decimals, and
    // an optional "null" that may touch the bracket. "n N(14,4)" gives width 14 and 4 decimals,
    // and "cnt N(4)" gives 0 decimals. The 8 in "d D(8)" is accepted but not kept: the width comes
    // out as 0.
    const Case good[] = {
        {"name C(10)", FieldType::Character, 10, 0},  {"wdate c(10)", FieldType::Character, 10, 0},
        {"n N(14,4)", FieldType::Numeric, 14, 4},     {"srday N(10,5)", FieldType::Numeric, 10, 5},
        {"cnt N(4)", FieldType::Numeric, 4, 0},       {"d D(8)", FieldType::Date, 0, 0},
        {"x C(40)null", FieldType::Character, 40, 0}, {"posin C(40) NULL", FieldType::Character, 40, 0},
        {"f L", FieldType::Logical, 0, 0},            {"m M", FieldType::Memo, 0, 0},
        {"i I", FieldType::Integer, 0, 0},            {" t T ", FieldType::DateTime, 0, 0},
    };
    for (const Case& c : good) {
        SCOPED_TRACE(c.text);
        auto f = parseFieldDescriptor(c.text);
        ASSERT_TRUE(f.ok());
        EXPECT_EQ(f->type, c.type);
        EXPECT_EQ(f->width, c.width);
        EXPECT_EQ(f->decimals, c.decimals);
    }
    // Each text breaks one rule. A character field needs a width above 0 and takes no decimals,
    // and a name is one word that does not start with a digit. N(3,2) fails because two decimals
    // and the point use up all three places.
    for (const char* bad : {"name", "name C", "name C(0)", "name X(3)", "n N(3,2)", "1abc C(3)", "c C(10,2)",
                            "f L(3,1)", "a b C(3)", "name C(10) nul"}) {
        SCOPED_TRACE(bad);
        auto f = parseFieldDescriptor(bad);
        ASSERT_FALSE(f.ok());
        EXPECT_TRUE(f.error().message.startsWith("欄位定義錯誤("));
    }
}

TEST_P(TableAccessTest, CreatedbfMakesAnOpenWorkTableAndReplacesOneOfTheSameName)
{
    TempNames temp(folder.path());
    const QString path = temp.tempfile(u'F');
    auto made = access.createdbf(path, {"salesno C(10)", "srday N(10,5)"});
    ASSERT_TRUE(made.ok());
    db::RowSet& work = **made;
    // The caller passes a full path, but the table is known by the bare name that tempfile() left
    // in lastAlias().
    EXPECT_EQ(work.name(), temp.lastAlias());
    ASSERT_EQ(work.fields().size(), 2u);
    EXPECT_EQ(work.fields()[0].field.name, "salesno");
    EXPECT_EQ(work.fields()[1].field.name, "srday");
    work.appendRow();
    ASSERT_TRUE(work.setValue("srday", db::Value::numeric(1.123456)).ok());
    {
        auto tx = db->begin();
        ASSERT_TRUE(work.write(*tx, db::WriteMode::Unforced).ok());
        ASSERT_TRUE(tx->commit().ok());
    }
    // srday has 5 decimals, so 1.123456 is rounded to 1.12346 by the time it is read back.
    EXPECT_EQ(work.value("srday").toNumber(), 1.12346);

    // The first table is still open with one row when the same path is used again. The new one has
    // no rows and only its own column, and from here the test reads through again and no longer
    // through work.
    auto again = access.createdbf(path, {"wdate D(8)"});
    ASSERT_TRUE(again.ok());
    EXPECT_EQ((*again)->rowCount(), 0);
    EXPECT_EQ((*again)->fields().size(), 1u);
    EXPECT_TRUE(db->tableExists(db->workContainer(), temp.lastAlias()).value());

    // One descriptor that cannot be parsed fails the whole call, even though the first is good.
    EXPECT_FALSE(access.createdbf(temp.tempfile(u'F'), {"salesno C(10)", "bad"}).ok());
}

TEST_P(TableAccessTest, ErasetempDropsTemporaryTablesOnly)
{
    TempNames temp(folder.path());
    const QString path = temp.tempfile(u'F');
    ASSERT_TRUE(access.createdbf(path, {"salesno C(10)"}).ok());
    // A file named after the table, placed in the folder the path points to, must go together with
    // the table itself.
    const QString memo = folder.write(temp.lastAlias() + ".fpt", "memo");
    ASSERT_TRUE(access.erasetemp(path).ok());
    EXPECT_FALSE(session.find(temp.lastAlias()));
    EXPECT_FALSE(db->tableExists(db->workContainer(), temp.lastAlias()).value());
    EXPECT_FALSE(QFile::exists(memo));

    ASSERT_TRUE(access.openfile("sales"));
    // "sales" does not have the form of a temporary name, so the call is refused before anything
    // changes: the table stays open and stays in its container.
    auto refused = access.erasetemp("sales");
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(session.find("sales"));
    EXPECT_TRUE(db->tableExists("VK", "SALES").value());
}

TEST_P(TableAccessTest, AScopedWorkTableOpensWhatItsFillWroteAndGoesWithItsOwner)
{
    QString name;
    {
        // The inner block makes the destructor run before the checks below, and the name is copied
        // out because the object is gone by then.
        ScopedWorkTable table(session);
        name = table.name();
        EXPECT_TRUE(isTempName(name));
        // The fill's status is not checked here but handed to open(), which opens the table only
        // if the fill succeeded.
        const db::Status filled = db->createTable(table.container(), {name, {{"salesno", FieldType::Character, 10, 0}}, {}});
        db::Result<db::RowSet*> rows = table.open(filled);
        ASSERT_TRUE(rows.ok());
        EXPECT_EQ(session.find(name), *rows);
    }
    EXPECT_FALSE(session.find(name));
    EXPECT_FALSE(db->tableExists(db->workContainer(), name).value());

    // A failed fill comes back as it was, and nothing is left to drop.
    ScopedWorkTable failed(session);
    const db::Error wrong = db::errors::definition(u"no fill"_qs);
    const db::Result<db::RowSet*> rows = failed.open(wrong);
    ASSERT_FALSE(rows.ok());
    EXPECT_EQ(rows.error().message, wrong.message);
    // drop() is called although no table was ever created under this name, so it has to cope with
    // having nothing to remove.
    failed.drop();
    EXPECT_FALSE(db->tableExists(db->workContainer(), failed.name()).value());
}

// TEST_P only defines the tests; this line supplies the engines they run on, and it must come
// after the fixture.
DERURIRO_ON_EVERY_ENGINE(TableAccessTest);

} // namespace
} // namespace deruriro::core
