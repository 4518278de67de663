// A save over VK and RZ is all or nothing after a crash at any point of it, on either engine: on
// SQLite even when the system's temporary folder is emptied before the next start (as a boot does,
// or as it is for another workstation), and the files a crashed run leaves are cleared once nothing
// needs them; on the server whatever the killed workstation had sent of its save.
#include "support/crash_vfs.h"
#include "db_fixture.h"
#include "platform/db/server_setting.h"
#include "platform/db/sqlite_work_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <random>

namespace deruriro::db::testing {
namespace {

constexpr int kLines1 = 3;
constexpr int kLines2 = 2;

void setLineTexts(RowSet& lines, const char* field, const Value& v)
{
    for (int r = 0; r < lines.rowCount(); ++r) {
        ASSERT_TRUE(lines.goTo(r));
        ASSERT_TRUE(lines.setValue(field, v).ok());
    }
}

// Run in a child process by the test below: saves new, edited and deleted documents, each with
// lines in both containers, until the crash layer kills it.
TEST(CrashedSaveWorker, SavesDocumentsUntilKilled)
{
    const QString data = qEnvironmentVariable("DERURIRO_CRASH_DATA");
    if (data.isEmpty())
        GTEST_SKIP() << "started by CrashedSave";
    const long crashAt = qEnvironmentVariable("DERURIRO_CRASH_AT").toLong();
    auto server = readServerSetting(data);
    ASSERT_TRUE(server.ok());
    std::unique_ptr<Database> db;
    if (*server) {
        auto engine = openPostgresEngine({**server, 10000});
        ASSERT_TRUE(engine.ok()) << engine.error().message.toStdString();
        db = std::make_unique<Database>(crashingEngine(std::move(engine).value()));
        for (const ContainerDef& def : {vkDef(), rzDef()})
            ASSERT_TRUE(db->attach(def, db->storageLocation(data, def.name)).ok());
    } else {
        installCrashVfs();
        db = connect(data, false, 10000);
    }
    DataSession session(*db);
    RowSet& hdr = openView(session, "HDR_V", Buffering::Row);
    RowSet& lines1 = openView(session, "LN1_V", Buffering::Table);
    RowSet& lines2 = openView(session, "LN2_V", Buffering::Table);
    Document doc = Document::withLines(hdr, {&lines1, &lines2});

    std::mt19937 random(static_cast<unsigned>(crashAt));
    armCrashAt(crashAt);
    for (int save = 0; save < 12; ++save) {
        const Value version = Value::character(QString::number(crashAt * 100 + save));
        const int choice = hdr.rowCount() < 2 ? 0 : int(random() % 3);
        if (choice == 0) {
            hdr.bottom();
            const int next = hdr.rowCount() ? hdr.value("tradeno").toText().mid(1).toInt() + 1 : 1;
            hdr.appendRow();
            ASSERT_TRUE(hdr.setValue("tradeno", Value::character(u"D%1"_qs.arg(next, 5, 10, QChar('0')))).ok());
            ASSERT_TRUE(hdr.setValue("note", version).ok());
            ASSERT_TRUE(lines1.requery().ok());
            ASSERT_TRUE(lines2.requery().ok());
            for (int i = 1; i <= kLines1; ++i) {
                lines1.appendRow();
                ASSERT_TRUE(lines1.setValue("tradeno", hdr.value("tradeno")).ok());
                ASSERT_TRUE(lines1.setValue("line_no", N(i)).ok());
                ASSERT_TRUE(lines1.setValue("name", version).ok());
            }
            for (int i = 1; i <= kLines2; ++i) {
                lines2.appendRow();
                ASSERT_TRUE(lines2.setValue("tradeno", hdr.value("tradeno")).ok());
                ASSERT_TRUE(lines2.setValue("line_no", N(i)).ok());
                ASSERT_TRUE(lines2.setValue("memo", Value::memo(version.toText())).ok());
            }
        } else {
            ASSERT_TRUE(hdr.goTo(int(random() % unsigned(hdr.rowCount()))));
            ASSERT_TRUE(lines1.requery().ok());
            ASSERT_TRUE(lines2.requery().ok());
        }
        SaveOutcome out;
        if (choice == 2) {
            out = doc.remove();
        } else {
            if (choice == 1) {
                ASSERT_TRUE(hdr.setValue("note", version).ok());
                setLineTexts(lines1, "name", version);
                setLineTexts(lines2, "memo", Value::memo(version.toText()));
            }
            out = doc.save();
        }
        ASSERT_TRUE(out.committed()) << out.failureCode.toStdString();
    }
}

class CrashedSave : public ::testing::TestWithParam<TestEngine> {
protected:
    TestData root{GetParam()};
    const QString data = root.folder();
    deruriro::testing::TempFolder tempRoot;
    const QString temp = tempRoot.file("temp");

    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(temp));
        connect(data, true);
    }

    // Starts the worker with the system's temporary folder in `temp`; true when it was killed.
    bool runWorkerCrashingAt(long n)
    {
        QProcess worker;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TMPDIR", temp);
        env.insert("DERURIRO_CRASH_DATA", data);
        env.insert("DERURIRO_CRASH_AT", QString::number(n));
        worker.setProcessEnvironment(env);
        worker.setProcessChannelMode(QProcess::MergedChannels);
        worker.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=CrashedSaveWorker.*"});
        EXPECT_TRUE(worker.waitForFinished(60000));
        const bool killed = worker.exitStatus() == QProcess::CrashExit;
        EXPECT_TRUE(killed || worker.exitCode() == 0) << worker.readAll().toStdString();
        return killed;
    }

    // What a reboot does to the temporary folder.
    void emptyTemp() { ASSERT_TRUE(QDir(temp).removeRecursively() && QDir().mkpath(temp)); }

    // Every header has all its lines in both containers at its own version; no line lacks its header.
    void expectEveryDocumentWhole(Database& db, long crashAt)
    {
        if (!root.postgres()) {
            for (const char* c : {"VK", "RZ"})
                EXPECT_EQ(texts(db, u"PRAGMA %1.integrity_check"_qs.arg(c)), QStringList{"ok"})
                    << c << " after " << crashAt;
        }
        const QStringList torn = texts(db, uR"(
            SELECT h.tradeno FROM VK.HDR h
             WHERE (SELECT count(*) FROM VK.LN1 l WHERE l.tradeno = h.tradeno AND l.name = h.note) <> %1
                OR (SELECT count(*) FROM VK.LN1 l WHERE l.tradeno = h.tradeno) <> %1
                OR (SELECT count(*) FROM RZ.LN2 l WHERE l.tradeno = h.tradeno AND l.memo = h.note) <> %2
                OR (SELECT count(*) FROM RZ.LN2 l WHERE l.tradeno = h.tradeno) <> %2
            UNION ALL SELECT tradeno FROM VK.LN1 WHERE tradeno NOT IN (SELECT tradeno FROM VK.HDR)
            UNION ALL SELECT tradeno FROM RZ.LN2 WHERE tradeno NOT IN (SELECT tradeno FROM VK.HDR))"_qs
                                                  .arg(kLines1)
                                                  .arg(kLines2));
        EXPECT_TRUE(torn.isEmpty()) << "torn after a crash at change " << crashAt << ": "
                                    << torn.join(' ').toStdString();
    }

    bool namesAJournalThatExists(const QString& superJournal) const
    {
        QFile file(QDir(data).filePath(superJournal));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& name : file.readAll().split('\0'))
            if (!name.isEmpty() && QFile::exists(QString::fromUtf8(name)))
                return true;
        return false;
    }

    QStringList workFiles() const
    {
        return QDir(data).entryList({".deruriro-work-*"}, QDir::Files | QDir::Hidden);
    }
};

TEST_P(CrashedSave, EveryDocumentIsWholeOrAbsentAfterAKillAtAnyChangeOfTheCommit)
{
    int killed = 0;
    for (long n = 1; n <= 160; n += 1 + n / 40) {
        killed += runWorkerCrashingAt(n);
        emptyTemp();
        expectEveryDocumentWhole(*connect(data, false), n);
        // The recovering run cleared the dead run's files, and its own went when it closed; a
        // super-journal stays while a journal it names is there (one never written to the end).
        for (const QString& f : workFiles())
            EXPECT_TRUE(f.contains("-mj") && namesAJournalThatExists(f)) << f.toStdString() << " after " << n;
        if (HasFailure())
            return;
    }
    EXPECT_GT(killed, 60); // the kills landed inside saves, not after the last one
}

DERURIRO_ON_EVERY_ENGINE(CrashedSave);

// ---- the files of dead runs

class StaleWorkFiles : public ::testing::Test {
protected:
    deruriro::testing::TempFolder folder;

    QString write(const QString& name, const QByteArray& bytes = "x") { return folder.write(name, bytes); }
    bool exists(const QString& name) const { return QFile::exists(folder.file(name)); }
};

TEST_F(StaleWorkFiles, ADeadRunsFilesGoAndASuperJournalStaysWhileAJournalItNamesIsLeft)
{
    const QString waiting = write("RZ.db-journal");
    write(".deruriro-work-dead1.lock");
    write(".deruriro-work-dead1.db");
    write(".deruriro-work-dead1.db-journal");
    write(".deruriro-work-dead1.db-mj0A1B2C9D4", (folder.file("VK.db-journal") + '\0' + waiting + '\0').toUtf8());
    write(".deruriro-work-dead1.db-mj0F0F0F9E1", (folder.file("VK.db-journal") + '\0').toUtf8());
    // No lock file at all: a run creates its lock first, so this one died.
    write(".deruriro-work-dead2.db");

    auto own = SqliteWorkFile::create(folder.path());
    ASSERT_TRUE(own.ok());
    own->clearStaleRuns();
    EXPECT_TRUE(exists(".deruriro-work-dead1.db-mj0A1B2C9D4"));
    for (const char* gone : {".deruriro-work-dead1.lock", ".deruriro-work-dead1.db", ".deruriro-work-dead1.db-journal",
                             ".deruriro-work-dead1.db-mj0F0F0F9E1", ".deruriro-work-dead2.db"})
        EXPECT_FALSE(exists(gone)) << gone;

    // Once the last journal it names is played back, it goes too.
    ASSERT_TRUE(QFile::remove(waiting));
    own->clearStaleRuns();
    EXPECT_FALSE(exists(".deruriro-work-dead1.db-mj0A1B2C9D4"));
}

TEST_F(StaleWorkFiles, ARunThatHoldsItsLockIsLeftAloneAndItsOwnFilesGoWhenItEnds)
{
    const QString lock = write(".deruriro-work-alive.lock");
    write(".deruriro-work-alive.db");
    const int fd = ::open(QFile::encodeName(lock).constData(), O_RDWR);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    {
        auto own = SqliteWorkFile::create(folder.path());
        ASSERT_TRUE(own.ok());
        write(QFileInfo(own->path()).fileName());
        own->clearStaleRuns();
        EXPECT_TRUE(exists(".deruriro-work-alive.lock"));
        EXPECT_TRUE(exists(".deruriro-work-alive.db"));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
    }
    ::close(fd);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{".deruriro-work-alive.db", ".deruriro-work-alive.lock"}));
}

TEST(WorkFile, AConnectionNeedsAFolderForItsWorkFile)
{
    EXPECT_FALSE(Database::openSqlite({}).ok());
}

} // namespace
} // namespace deruriro::db::testing
