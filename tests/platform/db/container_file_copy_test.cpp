// Whole copies of SQLite containers through the engine's backup: a snapshot of one commit however
// another process writes, written back as one commit, and a failed copy that leaves the earlier
// file as it was.
#include "db_fixture.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>

namespace deruriro::db::testing {
namespace {

// Every commit of the writer adds this many rows, so a copy whose row count is no multiple of it
// would hold part of a commit.
constexpr int kRowsPerCommit = 7;

// A file that cannot be opened gives an empty array, so a missing file never equals the expected
// content.
QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A connection of its own on one container file, for looking into a copy.
std::unique_ptr<Database> openCopy(const QString& folder, const QString& file)
{
    auto db = Database::openSqlite({folder});
    // Throws because GoogleTest's ASSERT macros work only in functions returning void, and this
    // one returns the connection.
    if (!db)
        throw std::runtime_error(db.error().message.toStdString());
    // The file is attached under the VK definition, so queries on a copy use the same table names
    // as on the live container.
    if (Status s = (*db)->attach(vkDef(), file); !s)
        throw std::runtime_error(s.error().message.toStdString());
    return std::move(db).value();
}

qint64 countIn(Database& db, const QString& table)
{
    auto stmt = db.prepare("SELECT count(*) FROM " + table);
    EXPECT_TRUE(stmt.ok());
    EXPECT_TRUE(stmt->next().value());
    return stmt->integer(0);
}

// A failed ASSERT in here leaves only this function, and the calling test goes on with its next
// line.
void run(Database& db, const QString& sql)
{
    auto stmt = db.prepare(sql);
    ASSERT_TRUE(stmt.ok()) << stmt.error().detail.toStdString();
    ASSERT_TRUE(stmt->run().ok());
}

// Run in a child process by the test below: commits rows in groups until killed.
TEST(ContainerFileCopyWriter, InsertsUntilKilled)
{
    // The variable tells the child where to write. In an ordinary run of all tests it is unset and
    // the endless loop below is never entered.
    const QString data = qEnvironmentVariable("DERURIRO_COPY_DATA");
    if (data.isEmpty())
        GTEST_SKIP() << "started by ContainerFileCopy";
    auto db = connect(data, false, 10000);
    auto insert = db->prepareInsert("VK", "LN1", {"tradeno", "line_no"});
    ASSERT_TRUE(insert.ok());
    // The loop has no end of its own: only the parent's kill or a failed ASSERT stops it.
    for (int n = 0;; ++n) {
        auto tx = db->begin();
        ASSERT_TRUE(tx.ok());
        // Line numbers run on from one commit to the next: with 7 rows each, the commit for n = 2
        // writes 14 to 20.
        for (int i = 0; i < kRowsPerCommit; ++i)
            ASSERT_TRUE(insert->insert(*tx, std::vector{C("T"), N(n * kRowsPerCommit + i)}).ok());
        ASSERT_TRUE(tx->commit().ok());
        // The marker appears only after the first commit, so once the parent sees it there are
        // rows to copy.
        if (n == 0)
            QFile(data + "/writer.started").open(QIODevice::WriteOnly);
    }
}

class ContainerFileCopy : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the connection closes before the folder object
    // goes. Keep `root` first, as `folder` and `db` are built from it.
    deruriro::testing::TempFolder root;
    const QString folder = root.path();
    // The program's own wait for another connection's lock.
    std::unique_ptr<Database> db = connect(folder, true, 10000);
};

TEST_F(ContainerFileCopy, CopyAndWriteBackRoundTrip)
{
    run(*db, "INSERT INTO VK.HDR (tradeno, note) VALUES ('A1', '甲'), ('A2', '乙')");
    const QString file = root.file("VK.copy");
    ASSERT_TRUE(db->copyToFile("VK", file).ok());
    EXPECT_FALSE(QFile::exists(file + ".part"));
    {
        // The inner block closes the connection on the copy before the file is used as a source
        // further down.
        auto copy = openCopy(folder, file);
        EXPECT_EQ(texts(*copy, "PRAGMA VK.integrity_check"), QStringList{"ok"});
        EXPECT_EQ(texts(*copy, "SELECT note FROM VK.HDR ORDER BY _rid"), (QStringList{"甲", "乙"}));
    }

    // A later change is undone by writing the copy back, and another connection sees it at once.
    auto other = connect(folder, false);
    // The live table now holds A2 and A3. Writing the copy back must both restore A1 and remove
    // A3, so a mere merge of rows would fail the check.
    run(*db, "DELETE FROM VK.HDR WHERE tradeno = 'A1'");
    run(*db, "INSERT INTO VK.HDR (tradeno) VALUES ('A3')");
    ASSERT_TRUE(db->copyFromFile(file, "VK").ok());
    EXPECT_EQ(texts(*other, "SELECT tradeno FROM VK.HDR ORDER BY _rid"), (QStringList{"A1", "A2"}));
    EXPECT_EQ(texts(*db, "SELECT tradeno FROM VK.HDR ORDER BY _rid"), (QStringList{"A1", "A2"}));
}

TEST_F(ContainerFileCopy, ContainerNotAttachedIsCopiedFileToFile)
{
    run(*db, "INSERT INTO VK.HDR (tradeno) VALUES ('A1')");
    // Closes the only connection that has VK attached. The next one knows just the folder, so the
    // container has to be named by its path.
    db.reset();
    auto plain = Database::openSqlite({folder}).value();
    const QString file = root.file("VK.copy");
    ASSERT_TRUE(plain->copyStorageToFile(plain->storageLocation(folder, "VK"), file).ok());
    EXPECT_EQ(texts(*openCopy(folder, file), "SELECT tradeno FROM VK.HDR"), QStringList{"A1"});
}

TEST_F(ContainerFileCopy, FailedCopyLeavesEarlierFilesAsTheyWere)
{
    const QString file = root.write("VK.copy", "the earlier copy");
    // 4096 bytes of 'x' lack the header every SQLite file begins with, so the source exists but
    // cannot be read as a database.
    const QString garbage = root.write("NOT.db", QByteArray(4096, 'x'));
    EXPECT_FALSE(db->copyStorageToFile(garbage, file).ok());
    EXPECT_EQ(bytesOf(file), "the earlier copy");
    EXPECT_FALSE(QFile::exists(file + ".part"));
    // A source that does not exist must fail as well, instead of leaving an empty new database as
    // the copy.
    EXPECT_FALSE(db->copyStorageToFile(root.file("MISSING.db"), file).ok());
    EXPECT_EQ(bytesOf(file), "the earlier copy");

    // Writing back a file that is no container leaves the live one as it was.
    run(*db, "INSERT INTO VK.HDR (tradeno) VALUES ('A1')");
    EXPECT_FALSE(db->copyFromFile(garbage, "VK").ok());
    EXPECT_FALSE(db->copyFromFile(root.file("MISSING.db"), "VK").ok());
    EXPECT_EQ(texts(*db, "SELECT tradeno FROM VK.HDR"), QStringList{"A1"});
    EXPECT_EQ(texts(*db, "PRAGMA VK.integrity_check"), QStringList{"ok"});
}

TEST_F(ContainerFileCopy, CopyUnderAnotherWriterHoldsOneCommitsRows)
{
    QProcess writer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DERURIRO_COPY_DATA", folder);
    writer.setProcessEnvironment(env);
    writer.setProcessChannelMode(QProcess::MergedChannels);
    // The child is this same program, limited by the filter to the writer test.
    writer.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ContainerFileCopyWriter.*"});
    ASSERT_TRUE(writer.waitForStarted());
    // Waits up to 500 times 10 ms, about five seconds, for the writer's first commit, and stops
    // early once the marker is there.
    for (int i = 0; i < 500 && !QFile::exists(folder + "/writer.started"); ++i)
        QThread::msleep(10);
    ASSERT_TRUE(QFile::exists(folder + "/writer.started")) << writer.readAll().toStdString();

    qint64 last = 0;
    for (int round = 0; round < 5; ++round) {
        const QString file = root.file(u"VK%1.copy"_qs.arg(round));
        Status s = db->copyToFile("VK", file);
        ASSERT_TRUE(s.ok()) << s.error().detail.toStdString();
        auto copy = openCopy(folder, file);
        EXPECT_EQ(texts(*copy, "PRAGMA VK.integrity_check"), QStringList{"ok"});
        const qint64 rows = countIn(*copy, "VK.LN1");
        // A copy that caught, say, 10 rows would leave a remainder of 3 and show a commit cut in
        // two.
        EXPECT_EQ(rows % kRowsPerCommit, 0) << rows;
        // The writer only adds rows, so a later copy must never hold fewer than an earlier one.
        EXPECT_GE(rows, last);
        last = rows;
        QThread::msleep(20);
    }
    writer.kill();
    writer.waitForFinished();
    // Zero rows would pass the remainder check in every round, so this makes sure the copies
    // really held data.
    EXPECT_GT(last, 0);
}

} // namespace
} // namespace deruriro::db::testing
