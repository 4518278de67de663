// The backup and restore of the database folder on either engine: the round trip with the settings
// file, every refusal leaving both folders untouched, a second backup replacing the first, a copy
// failing part-way leaving the earlier backup or the live data as they were, the restore waiting
// for the other workstations, and the server setting staying where it is.
#include "admin/folder_backup.h"
#include "core/scripted_messages.h"
#include "support/temp_folder.h"
#include "support/test_engines.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

namespace deruriro::admin {
namespace {

using deruriro::testing::TempFolder;

// Runs the backup and the restore on a small installation and compares the folders, the rows and
// the message boxes afterwards. Installation builds the program folder with two containers, a
// plain file and a settings file; its run() scripts the reply, hands over the parts and starts the
// copy. Files are compared by their bytes and containers by their codes, read through the
// connection that stays open across a restore. Tests change the data after a backup, so that old
// and new content can be told apart.
const QString kQuestion = u"請確定其他人員已離開系統，以免造成資料的流失"_qs;

// The same definition serves the live data, the stale files and a backup opened by itself, so any
// of them can be read with the same query.
db::ContainerDef containerDef(const char* name)
{
    db::ContainerDef c;
    c.name = name;
    c.tables = {db::TableDef{"ITEMS", {{"code", db::FieldType::Character, 10, 0}}, {}}};
    return c;
}

// Every file under a folder with its bytes, for "nothing touched".
std::map<QString, QByteArray> tree(const QString& folder)
{
    // Keyed by relative path, so two maps are equal when the names and the bytes agree. Hidden
    // files are included, so a forgotten work file would show as a difference.
    std::map<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        out[QDir(folder).relativeFilePath(path)] = f.readAll();
    }
    return out;
}

// A missing file reads as empty, the same as an empty one; where absence matters the tests ask
// exists() instead.
QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder with its data folder (VK and RZ attached, one row each), a file beside them,
// the settings file and an empty backup folder. On a server the data folder also holds the
// container files the move to the server left behind, with rows of their own.
struct Installation {
    // A container has to be attached before its table can be created, and the table has to exist
    // before a row goes in. The stale files come last, and only for a server.
    explicit Installation(testing::TestEngine engine) : data_(engine)
    {
        QDir().mkpath(bak);
        db = data_.connect();
        for (const char* name : {"VK", "RZ"}) {
            const db::ContainerDef def = containerDef(name);
            EXPECT_TRUE(db->attach(def, db->storageLocation(data, name)).ok());
            EXPECT_TRUE(db->createTable(name, def.tables[0]).ok());
        }
        insert("VK", "V1");
        insert("RZ", "R1");
        write(u"data/notes.txt"_qs, "notes 1");
        write(u"sysinit.ovl"_qs, "settings 1");
        if (data_.postgres())
            leaveStaleFiles();
    }

    // Members are initialised in the order written: the folder paths below are derived from data_,
    // so it has to stay first.
    testing::TestData data_;
    const QString data = data_.folder();
    const QString programFolder = QFileInfo(data).path();
    const QString bak = QDir(programFolder).filePath(u"bak"_qs);
    std::unique_ptr<db::Database> db;
    core::ScriptedMessages messages;
    // The workstations a run is told about; empty means nobody else is at work.
    QList<core::RunEntry> others;
    // Called before a file is copied; returning false makes the copy fail at that point. Left
    // unset, nothing interferes.
    std::function<bool(const QString&)> beforeFile;

    bool postgres() const { return data_.postgres(); }
    QString file(const QString& name) const { return QDir(programFolder).filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        // Creates the folders on the way, so names such as "data/inner/x.txt" work at once.
        QDir().mkpath(QFileInfo(file(name)).path());
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // What the files held when the data went to the server.
    void leaveStaleFiles()
    {
        // A separate connection on the files, closed when this function ends. Its STALE rows would
        // appear in codes() if a copy took these files in place of the server's tables.
        auto files = db::Database::openSqlite({data}).value();
        for (const char* name : {"VK", "RZ"}) {
            const db::ContainerDef def = containerDef(name);
            ASSERT_TRUE(files->attach(def, files->storageLocation(data, name)).ok());
            ASSERT_TRUE(files->createTable(name, def.tables[0]).ok());
            ASSERT_TRUE(files->prepare(u"INSERT INTO %1.ITEMS (code) VALUES ('STALE')"_qs.arg(name))->run().ok());
        }
    }

    void insert(const QString& container, const QString& code)
    {
        auto stmt = db->prepare(u"INSERT INTO %1.ITEMS (code) VALUES ('%2')"_qs.arg(container, code));
        ASSERT_TRUE(stmt.ok());
        ASSERT_TRUE(stmt->run().ok());
    }
    QStringList codes(const QString& container)
    {
        // Ordered by _rid, so codes come back as they were inserted: V1 before V3.
        auto stmt = db->prepare(u"SELECT code FROM %1.ITEMS ORDER BY _rid"_qs.arg(container));
        QStringList out;
        while (stmt->next().value())
            out << stmt->text(0);
        return out;
    }

    bool run(FolderCopyKind kind, const QString& first, const QString& second, int answer = core::kYes)
    {
        // The question is asked at the start of the run, so the reply must be waiting before
        // runFolderCopy is called.
        messages.script(answer);
        // The other workstations are passed as a function, so the list is read when the copy asks
        // for it.
        FolderCopyParts parts{messages, *db, programFolder, [this] { return others; }, beforeFile};
        return runFolderCopy(kind, parts, first, second);
    }
    // The first folder is where the copy reads and the second where it writes, so the restore
    // passes the same two the other way round.
    bool backup() { return run(FolderCopyKind::Backup, defaultDataFolder(programFolder), defaultBackupFolder(programFolder)); }
    bool restore() { return run(FolderCopyKind::Restore, defaultBackupFolder(programFolder), defaultDataFolder(programFolder)); }
    // With no box shown the index is -1, and value() then gives an empty string instead of
    // failing.
    QString lastBox() const { return messages.boxTexts().value(messages.boxTexts().size() - 1); }
};

class FolderBackup : public ::testing::TestWithParam<testing::TestEngine> {};

TEST_P(FolderBackup, DefaultRoundTripWithTheSettingsFile)
{
    Installation t(GetParam());
    ASSERT_TRUE(t.backup());
    EXPECT_EQ(t.messages.boxTexts(), (QStringList{kQuestion, u"資料庫備份完成，請重新進入系統"_qs}));
    // On either engine the backup consists of one file per container, the plain file and the
    // settings file; a server's server.json is not among them.
    const QStringList backedUp = QDir(t.bak).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    EXPECT_EQ(backedUp, (QStringList{u"RZ.db"_qs, u"VK.db"_qs, u"notes.txt"_qs, u"sysinit.ovl"_qs}));
    EXPECT_EQ(bytesOf(t.bak + u"/sysinit.ovl"_qs), "settings 1");
    // The work folder beside bak is gone once the backup is complete.
    EXPECT_FALSE(QFileInfo::exists(t.file(u".bak.staging"_qs)));

    // Work after the backup, then the restore puts everything back through the connection.
    t.insert("VK", "V2");
    t.write(u"data/notes.txt"_qs, "notes 2");
    t.write(u"data/later.txt"_qs, "later");
    t.write(u"sysinit.ovl"_qs, "settings 2");
    ASSERT_TRUE(t.restore()) << t.lastBox().toStdString();
    EXPECT_EQ(t.lastBox(), u"資料庫還原成功，請重新進入系統");
    EXPECT_EQ(t.codes("VK"), QStringList{u"V1"_qs});
    EXPECT_EQ(t.codes("RZ"), QStringList{u"R1"_qs});
    EXPECT_EQ(bytesOf(t.data + u"/notes.txt"_qs), "notes 1");
    // The restore replaces the folder's files and does not merge them: a file made after the
    // backup disappears.
    EXPECT_FALSE(QFileInfo::exists(t.data + u"/later.txt"_qs));
    // The settings file goes back to the program folder it came from, and no copy of it stays in
    // the data folder.
    EXPECT_EQ(bytesOf(t.file(u"sysinit.ovl"_qs)), "settings 1");
    EXPECT_FALSE(QFileInfo::exists(t.data + u"/sysinit.ovl"_qs));
    // The connection goes on writing the restored containers.
    t.insert("VK", "V3");
    EXPECT_EQ(t.codes("VK"), (QStringList{u"V1"_qs, u"V3"_qs}));
    // A server installation stays one: its setting and the files from before the move are kept.
    if (t.postgres()) {
        EXPECT_EQ(QDir(t.data).entryList(QDir::Files, QDir::Name), (QStringList{u"RZ.db"_qs, u"VK.db"_qs, u"notes.txt"_qs, u"server.json"_qs}));
    }
}

// A backup made while the data were files, restored after the move to the server: the rows go to
// the server, and the data folder keeps naming it.
TEST_P(FolderBackup, ARestoreOfABackupOfFilesKeepsTheServerSetting)
{
    if (GetParam() != testing::TestEngine::PostgreSql)
        GTEST_SKIP() << "a server installation's";
    Installation t(GetParam());
    // Plays a backup folder from the time of the files: two containers and a note, with no
    // server.json.
    TempFolder old;
    {
        // The block closes this connection before the restore reads the folder.
        auto files = db::Database::openSqlite({old.path()}).value();
        for (const char* name : {"VK", "RZ"}) {
            const db::ContainerDef def = containerDef(name);
            ASSERT_TRUE(files->attach(def, files->storageLocation(old.path(), name)).ok());
            ASSERT_TRUE(files->createTable(name, def.tables[0]).ok());
            // arg() replaces both places of %1, so VK gets the code FVK and RZ gets FRZ.
            ASSERT_TRUE(files->prepare(u"INSERT INTO %1.ITEMS (code) VALUES ('F%1')"_qs.arg(name))->run().ok());
        }
    }
    old.write(u"notes.txt"_qs, "notes of the files");
    ASSERT_TRUE(t.run(FolderCopyKind::Restore, old.path(), t.data)) << t.lastBox().toStdString();
    EXPECT_TRUE(QFileInfo::exists(t.data + u"/server.json"_qs));
    EXPECT_EQ(t.codes("VK"), QStringList{u"FVK"_qs});
    EXPECT_EQ(t.codes("RZ"), QStringList{u"FRZ"_qs});
    EXPECT_EQ(bytesOf(t.data + u"/notes.txt"_qs), "notes of the files");
    // Opened afresh, because the running connection would go on using the server whatever the
    // folder says.
    auto again = db::Database::openData(t.data).value();
    EXPECT_EQ(again->engineKind(), db::EngineKind::PostgreSql);
}

TEST_P(FolderBackup, BackupWithoutSettingsFileRestoresAndLeavesTheSettingsAlone)
{
    Installation t(GetParam());
    ASSERT_TRUE(QFile::remove(t.file(u"sysinit.ovl"_qs)));
    ASSERT_TRUE(t.backup());
    EXPECT_FALSE(QFileInfo::exists(t.bak + u"/sysinit.ovl"_qs));
    // Written after a backup that holds no settings file. The restore has nothing to put in its
    // place and must not delete it.
    t.write(u"sysinit.ovl"_qs, "settings 2");
    ASSERT_TRUE(t.restore());
    EXPECT_EQ(bytesOf(t.file(u"sysinit.ovl"_qs)), "settings 2");
}

TEST_P(FolderBackup, SecondBackupReplacesTheFirstAndLeavesSubfoldersAlone)
{
    Installation t(GetParam());
    // This file is in the first backup and gone from the data before the second, so it must vanish
    // from the backup too.
    t.write(u"data/old.txt"_qs, "old");
    t.write(u"bak/keep/inside.txt"_qs, "kept");
    ASSERT_TRUE(t.backup());
    ASSERT_TRUE(QFile::remove(t.data + u"/old.txt"_qs));
    t.insert("VK", "V2");
    ASSERT_TRUE(t.backup());
    EXPECT_FALSE(QFileInfo::exists(t.bak + u"/old.txt"_qs));
    EXPECT_EQ(bytesOf(t.bak + u"/keep/inside.txt"_qs), "kept");
    // The backup is opened as SQLite on both engines, since a server's rows are also saved as
    // container files. The count of 2 is V1 and V2, so the second backup holds the newer rows.
    auto copy = db::Database::openSqlite({t.bak}).value();
    ASSERT_TRUE(copy->attach(containerDef("VK"), t.bak + u"/VK.db"_qs).ok());
    auto stmt = copy->prepare(u"SELECT count(*) FROM VK.ITEMS"_qs);
    ASSERT_TRUE(stmt->next().value());
    EXPECT_EQ(stmt->integer(0), 2);
}

TEST_P(FolderBackup, RefusalsLeaveBothFoldersUntouched)
{
    struct Case {
        const char* what;
        FolderCopyKind kind;
        QString first, second; // relative to the program folder; "" stays empty
        int answer;
        QString box; // the last box; empty: only the question
    };
    // Each row gives the two boxes, the reply and the box expected after the question. A missing
    // first folder is worded differently for a backup and a restore, so both are listed. "data/"
    // against "data" checks that a trailing separator does not hide that the two are the same.
    const Case cases[] = {
        {"No to the question", FolderCopyKind::Backup, "data", "bak", core::kNo, {}},
        {"an empty first box", FolderCopyKind::Backup, "", "bak", core::kYes, u"目錄不可為空白，請輸入"_qs},
        {"a blank second box", FolderCopyKind::Restore, "bak", "   ", core::kYes, u"目錄不可為空白，請輸入"_qs},
        {"a missing source", FolderCopyKind::Backup, "nowhere", "bak", core::kYes, u"資料庫來源目錄不存在，請先建立"_qs},
        {"a missing target", FolderCopyKind::Backup, "data", "nowhere", core::kYes, u"資料庫存放目錄不存在，請先建立"_qs},
        {"a missing backup", FolderCopyKind::Restore, "nowhere", "data", core::kYes, u"資料庫存放目錄不存在，請先建立"_qs},
        {"a missing restore target", FolderCopyKind::Restore, "bak", "nowhere", core::kYes,
         u"資料庫還原目錄不存在，請先建立"_qs},
        {"the same folder twice", FolderCopyKind::Backup, "data", "data/", core::kYes,
         u"兩個目錄不可相同，也不可一個在另一個之內"_qs},
        {"the target inside the source", FolderCopyKind::Backup, "data", "data/inner", core::kYes,
         u"兩個目錄不可相同，也不可一個在另一個之內"_qs},
        {"the source inside the target", FolderCopyKind::Restore, "data/inner", "data", core::kYes,
         u"兩個目錄不可相同，也不可一個在另一個之內"_qs},
        {"a restore from a folder without containers", FolderCopyKind::Restore, "bak", "data", core::kYes,
         u"資料庫存放目錄內沒有資料庫檔案"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new installation for every case, so one case cannot affect the next.
        Installation t(GetParam());
        // Gives the backup folder something to lose. It also makes the last case a folder that has
        // a file but no container.
        t.write(u"bak/notes.txt"_qs, "an earlier backup");
        t.write(u"data/inner/x.txt"_qs, "x");
        // Taken after the setup and over the whole program folder, so a work folder left beside
        // data and bak would be noticed as well.
        const auto before = tree(t.programFolder);
        const auto box = [&](const QString& rel) {
            return rel.trimmed().isEmpty() ? rel : t.programFolder + u'\\' + rel; // typed backslashes
        };
        EXPECT_FALSE(t.run(c.kind, box(c.first), box(c.second), c.answer));
        // The question comes before the folders are checked, so it is shown even for an empty box;
        // after No nothing else follows.
        const QStringList expected = c.box.isEmpty() ? QStringList{kQuestion} : QStringList{kQuestion, c.box};
        EXPECT_EQ(t.messages.boxTexts(), expected);
        EXPECT_EQ(tree(t.programFolder), before);
    }
}

TEST_P(FolderBackup, FailureAtTheThirdFileKeepsTheEarlierBackup)
{
    Installation t(GetParam());
    ASSERT_TRUE(t.backup());
    t.insert("VK", "V2");
    t.write(u"data/notes.txt"_qs, "notes 2");
    const auto before = tree(t.bak);
    int files = 0;
    // Counts before comparing: the first two files return true and the third returns false.
    t.beforeFile = [&](const QString&) { return ++files < 3; };
    // The blanks typed around the path are trimmed: the message below names the folder without
    // them.
    EXPECT_FALSE(t.run(FolderCopyKind::Backup, u"  "_qs + t.data + u"  "_qs, t.bak));
    EXPECT_EQ(t.lastBox(), t.data + u"資料被暫用，請確定其他人都退出系統"_qs);
    EXPECT_EQ(t.messages.boxes().last().kind, core::MessageKind::Information);
    // The earlier backup still has V1 alone and "notes 1"; nothing of the half-made copy reached
    // it.
    EXPECT_EQ(tree(t.bak), before);
    EXPECT_FALSE(QFileInfo::exists(t.file(u".bak.staging"_qs)));
}

TEST_P(FolderBackup, FailureAtTheThirdFileOfARestoreKeepsTheLiveData)
{
    Installation t(GetParam());
    ASSERT_TRUE(t.backup());
    t.insert("VK", "V2");
    t.insert("RZ", "R2");
    t.write(u"data/notes.txt"_qs, "notes 2");
    t.write(u"sysinit.ovl"_qs, "settings 2");
    // Past the plain files and the first container: the first container written back is put back.
    for (int failAt : {1, 2, 3, 4}) {
        SCOPED_TRACE(failAt);
        int files = 0;
        t.beforeFile = [&](const QString&) { return ++files < failAt; };
        EXPECT_FALSE(t.restore());
        // A failed restore shows a Stop box, where a failed backup shows an Information box.
        EXPECT_EQ(t.messages.boxes().last().kind, core::MessageKind::Stop);
        EXPECT_EQ(t.codes("VK"), (QStringList{u"V1"_qs, u"V2"_qs}));
        EXPECT_EQ(t.codes("RZ"), (QStringList{u"R1"_qs, u"R2"_qs}));
        EXPECT_EQ(bytesOf(t.data + u"/notes.txt"_qs), "notes 2");
        EXPECT_EQ(bytesOf(t.file(u"sysinit.ovl"_qs)), "settings 2");
    }
}

TEST_P(FolderBackup, RestoreWaitsForTheOtherWorkstations)
{
    Installation t(GetParam());
    ASSERT_TRUE(t.backup());
    // The clock stands still until the test moves it, so an entry grows old only when told to.
    // Both registries read it.
    core::FixedClock clock{QDateTime(QDate(2024, 3, 4), QTime(8, 0))};
    // Two registries on one data folder play two workstations. This one never enters; it reports
    // who else is there.
    core::WorkstationRegistry here{t.data, clock, {u"PC01"_qs, u"mary"_qs}};
    core::WorkstationRegistry there{t.data, clock, {u"PC02"_qs, u"john"_qs}};
    ASSERT_TRUE(there.enter(u"CLERK"_qs));
    t.insert("VK", "V2");
    const auto attempt = [&] {
        // Read again at every attempt, since the other station enters and leaves between them.
        t.others = here.others();
        return t.restore();
    };
    EXPECT_FALSE(attempt());
    EXPECT_TRUE(t.lastBox().startsWith(u"本系統目前有使用使用中,請使用者離線後,再執行"));
    EXPECT_TRUE(t.lastBox().contains(u"PC02"));
    // V2 came after the backup, so finding it shows that the refused restore changed nothing.
    EXPECT_EQ(t.codes("VK"), (QStringList{u"V1"_qs, u"V2"_qs}));

    there.leave();
    EXPECT_TRUE(attempt());
    EXPECT_EQ(t.codes("VK"), QStringList{u"V1"_qs});

    ASSERT_TRUE(there.enter(u"CLERK"_qs));
    EXPECT_FALSE(attempt());
    // Moves the time by exactly the stale limit, without a sign of life from PC02. Its entry is
    // still in the registry but no longer counts.
    clock.advanceSeconds(core::WorkstationRegistry::kStaleMinutes * 60);
    EXPECT_TRUE(attempt()); // a run that stopped beating is no longer in the way
    // The registry itself is never copied nor restored.
    EXPECT_FALSE(QFileInfo::exists(t.bak + u'/' + QLatin1String(core::kRegistryFileName)));
    // Although a restore removes files the backup does not have, the registry file stays in the
    // data folder.
    EXPECT_TRUE(QFileInfo::exists(t.data + u'/' + QLatin1String(core::kRegistryFileName)));
}

DERURIRO_ON_EVERY_ENGINE(FolderBackup);
DERURIRO_POSTGRESQL_RUNS_NOTE()

} // namespace
} // namespace deruriro::admin
