// Backups, restores and the structure update keep one whole state on either engine. A backup taken
// while another process saves documents over both containers holds every document whole, and so
// does the restore of it. A process killed at any file change (or, on a server, any statement) of a
// backup, a restore or a structure update leaves, once the next start has finished what it began,
// the data as they were or as they were meant to become, and a backup folder that is the earlier
// backup or the new one with its settings file.
#include "admin/database_maintenance.h"
#include "admin/folder_backup.h"
#include "core/scripted_messages.h"
#include "platform/db/server_setting.h"
#include "schema/index_programs.h"
#include "schema/schema_parser.h"
#include "support/crash_vfs.h"
#include "support/kill_points.h"
#include "support/test_engines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

namespace deruriro::admin {
namespace {

using testing::TestEngine;

constexpr int kLines = 3;
constexpr int kDocuments = 5;

class QuietStatus final : public schema::StatusSink {
public:
    void show(const QString&) override {}
};

// Documents with a header in VK and their lines in RZ, each row carrying the document's version.
db::ContainerDef documentDef(const QString& name)
{
    db::ContainerDef c;
    c.name = name;
    if (name == u"VK")
        c.tables = {db::TableDef{u"HDR"_qs, {{u"docno"_qs, db::FieldType::Character, 10, 0}, {u"version"_qs, db::FieldType::Character, 10, 0}}, {}}};
    else
        c.tables = {db::TableDef{u"LINES"_qs,
                                 {{u"docno"_qs, db::FieldType::Character, 10, 0}, {u"line_no"_qs, db::FieldType::Numeric, 3, 0},
                                  {u"version"_qs, db::FieldType::Character, 10, 0}},
                                 {}}};
    return c;
}

// What one run of the program opens on the data folder: the containers of the documents, or the
// program's own VK and RZ. A crashing run goes through the crash layers.
std::unique_ptr<db::Database> openRun(const QString& data, bool programSchemas, bool crashing = false)
{
    const std::optional<db::ServerSetting> setting = db::readServerSetting(data).value();
    std::unique_ptr<db::Database> db;
    if (setting) {
        auto engine = db::openPostgresEngine({*setting, 10000}).value();
        db = std::make_unique<db::Database>(crashing ? db::testing::crashingEngine(std::move(engine)) : std::move(engine));
    } else {
        db = db::Database::openSqlite({data}).value();
    }
    for (const QString& name : {u"VK"_qs, u"RZ"_qs}) {
        const db::ContainerDef def = programSchemas ? (name == u"VK" ? schema::vkSchema() : schema::rzSchema()) : documentDef(name);
        const QString location = db->storageLocation(data, name);
        if (programSchemas && !db->storageExists(location).value())
            continue;
        EXPECT_TRUE(db->attach(def, location).ok());
    }
    return db;
}

void exec(db::Database& db, const QString& sql, const QStringList& texts = {})
{
    auto stmt = db.prepare(sql);
    ASSERT_TRUE(stmt.ok()) << stmt.error().detail.toStdString();
    for (int i = 0; i < texts.size(); ++i)
        stmt->bindText(i + 1, texts[i]);
    ASSERT_TRUE(stmt->run().ok()) << sql.toStdString();
}

QStringList rows(db::Database& db, const QString& sql)
{
    auto stmt = db.prepare(sql);
    if (!stmt)
        return {u"<"_qs + stmt.error().detail + u'>'};
    QStringList out;
    for (;;) {
        auto more = stmt->next();
        if (!more)
            return out << u"<"_qs + more.error().detail + u'>';
        if (!*more)
            return out;
        QStringList cells;
        for (int i = 0; i < stmt->columnCount(); ++i)
            cells << stmt->text(i);
        out << cells.join(u':');
    }
}

// One document written whole in one transaction: its header and every line at `version`.
void saveDocument(db::Database& db, int doc, const QString& version)
{
    const QString docno = u"D"_qs + QString::number(doc);
    auto tx = db.begin();
    ASSERT_TRUE(tx.ok()) << tx.error().detail.toStdString();
    exec(db, u"DELETE FROM VK.HDR WHERE docno = ?"_qs, {docno});
    exec(db, u"DELETE FROM RZ.LINES WHERE docno = ?"_qs, {docno});
    exec(db, u"INSERT INTO VK.HDR (docno, version) VALUES (?, ?)"_qs, {docno, version});
    for (int i = 1; i <= kLines; ++i)
        exec(db, u"INSERT INTO RZ.LINES (docno, line_no, version) VALUES (?, %1, ?)"_qs.arg(i), {docno, version});
    ASSERT_TRUE(tx->commit().ok());
}

// The documents whose lines are not all there at the header's version, and lines without a header.
QStringList tornDocuments(db::Database& db, const QString& vk, const QString& rz)
{
    return rows(db, u"SELECT h.docno FROM %1.HDR h WHERE "
                                   "(SELECT count(*) FROM %2.LINES l WHERE l.docno = h.docno AND l.version = h.version) <> %3 "
                                   "OR (SELECT count(*) FROM %2.LINES l WHERE l.docno = h.docno) <> %3 "
                                   "UNION ALL SELECT docno FROM %2.LINES WHERE docno NOT IN (SELECT docno FROM %1.HDR)"_qs
                        .arg(vk, rz)
                        .arg(kLines));
}

QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// The rows, the plain file and the settings file that one state of an installation is made of.
struct State {
    QStringList vk, rz;
    QByteArray notes, settings;
    bool operator==(const State&) const = default;
};

std::ostream& operator<<(std::ostream& os, const State& s)
{
    return os << "VK " << s.vk.join(u' ').toStdString() << " RZ " << s.rz.join(u' ').toStdString() << " notes "
              << s.notes.toStdString() << " settings " << s.settings.toStdString();
}

// The two tables a state is read from: the documents, or a table of each of the program's own.
struct Tables {
    QString vk, rz;
};
const Tables kDocumentTables{u"SELECT docno || '=' || version FROM %1.HDR ORDER BY docno"_qs,
                             u"SELECT docno || '.' || CAST(line_no AS INTEGER) || '=' || version FROM %1.LINES ORDER BY docno, line_no"_qs};
const Tables kProgramTables{u"SELECT tradeno FROM %1.DAYITEM ORDER BY tradeno"_qs,
                            u"SELECT salesno FROM %1.SALES ORDER BY salesno"_qs};

State liveState(db::Database& db, const QString& program, const Tables& tables)
{
    return {rows(db, tables.vk.arg(u"VK"_qs)), rows(db, tables.rz.arg(u"RZ"_qs)), bytesOf(program + u"/data/notes.txt"_qs),
            bytesOf(program + u"/sysinit.ovl"_qs)};
}

// A backup folder as a restore would take it; its file list must be the one a backup makes.
State backupState(const QString& folder, const Tables& tables)
{
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{u"RZ.db"_qs, u"VK.db"_qs, u"notes.txt"_qs, u"sysinit.ovl"_qs}));
    deruriro::testing::TempFolder work;
    auto files_ = db::Database::openSqlite({work.path()}).value();
    for (const char* name : {"VK", "RZ"}) {
        db::ContainerDef shell;
        shell.name = u"B"_qs + QLatin1String(name);
        EXPECT_TRUE(files_->attach(shell, QDir(folder).filePath(QLatin1String(name) + u".db"_qs)).ok());
    }
    return {rows(*files_, tables.vk.arg(u"BVK"_qs)), rows(*files_, tables.rz.arg(u"BRZ"_qs)),
            bytesOf(folder + u"/notes.txt"_qs), bytesOf(folder + u"/sysinit.ovl"_qs)};
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// ---- the processes the tests start

// Started by the tests below with DERURIRO_ONE_STATE set to what it is to do in the program folder
// DERURIRO_PROGRAM: save documents until it is killed, or run one backup, restore or structure
// update under the crash layers armed at DERURIRO_KILL_AT (0: count the changes only, into
// changes.txt).
TEST(OneStateWorker, Runs)
{
    const QString role = qEnvironmentVariable("DERURIRO_ONE_STATE");
    if (role.isEmpty())
        GTEST_SKIP() << "started by the one-state tests";
    const QString program = qEnvironmentVariable("DERURIRO_PROGRAM");
    const QString data = program + u"/data"_qs;
    if (role == u"saver") {
        auto db = openRun(data, false);
        for (int n = 0;; ++n) {
            saveDocument(*db, n % kDocuments, QString::number(n));
            if (n == 0)
                writeFile(program + u"/saver.started"_qs, "");
        }
    }
    const bool server = db::readServerSetting(data).value().has_value();
    deruriro::testing::installLibcKillPoints();
    auto db = openRun(data, role == u"update", server);
    core::ScriptedMessages messages;
    QuietStatus quiet;
    db::testing::armCrashAt(qEnvironmentVariable("DERURIRO_KILL_AT").toLong());
    bool done = false;
    if (role == u"backup") {
        done = backupFolder(*db, program, data, program + u"/bak"_qs);
    } else if (role == u"restore") {
        FolderCopyParts parts{messages, *db, program, {}, {}};
        done = runFolderCopy(FolderCopyKind::Restore, parts, defaultBackupFolder(program), defaultDataFolder(program));
    } else if (role == u"update") {
        StructureUpdateParts parts{*db, program, data, program + u"/temp"_qs, core::DateFormat::TaiwanYear, false, quiet, {}};
        done = updateStructure(u"BAK\\"_qs, parts).ok();
    }
    const long changes = db::testing::changesCounted();
    db::testing::armCrashAt(0);
    writeFile(program + u"/changes.txt"_qs, QByteArray::number(changes));
    EXPECT_TRUE(done) << messages.boxTexts().join(u'|').toStdString();
}

class OneState : public ::testing::TestWithParam<TestEngine> {
protected:
    testing::TestData data_{GetParam()};
    const QString data = data_.folder();
    const QString program = QFileInfo(data).path();
    const QString bak = program + u"/bak"_qs;

    QProcessEnvironment environment(const QString& role, long killAt) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DERURIRO_ONE_STATE"_qs, role);
        env.insert(u"DERURIRO_PROGRAM"_qs, program);
        env.insert(u"DERURIRO_KILL_AT"_qs, QString::number(killAt));
        return env;
    }

    // One run of the worker; true when the crash layer killed it.
    bool runWorker(const QString& role, long killAt)
    {
        QProcess worker;
        worker.setProcessEnvironment(environment(role, killAt));
        worker.setProcessChannelMode(QProcess::MergedChannels);
        worker.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=OneStateWorker.*"_qs});
        EXPECT_TRUE(worker.waitForFinished(120000));
        const bool killed = worker.exitStatus() == QProcess::CrashExit;
        EXPECT_TRUE(killed || worker.exitCode() == 0) << worker.readAll().toStdString();
        return killed;
    }

    // The changes one whole run of `role` makes.
    long changesOf(const QString& role)
    {
        EXPECT_FALSE(runWorker(role, 0));
        return bytesOf(program + u"/changes.txt"_qs).toLong();
    }

    // An installation of the documents: VK and RZ with two documents, a plain file, the settings file.
    void makeDocuments()
    {
        auto db = openRun(data, false);
        for (const QString& name : {u"VK"_qs, u"RZ"_qs})
            ASSERT_TRUE(db->createTable(name, documentDef(name).tables[0]).ok());
        saveDocument(*db, 1, u"a"_qs);
        saveDocument(*db, 2, u"a"_qs);
        writeFile(data + u"/notes.txt"_qs, "notes 1");
        writeFile(program + u"/sysinit.ovl"_qs, "settings 1");
        QDir().mkpath(bak);
    }

    // What the next start does with what a killed run left; then the data as that start sees them.
    State startAgain(const Tables& tables, bool programSchemas)
    {
        auto db = openRun(data, programSchemas);
        const db::Status s = finishInterruptedCopies(*db, program);
        EXPECT_TRUE(s.ok()) << s.error().message.toStdString() << " " << s.error().detail.toStdString();
        return liveState(*db, program, tables);
    }

    // The kill points tried: every one of the first, then thinning out (faster for the long runs).
    static long next(long n, long thinning = 25) { return n + 1 + n / thinning; }

    // On a server, the container files the move to the server left in the data folder, with rows
    // of their own: no copy may take them for the server's.
    void leaveFilesFromBeforeTheMove()
    {
        auto files = db::Database::openSqlite({data}).value();
        QuietStatus quiet;
        ASSERT_TRUE(schema::_indexvk(*files, data, quiet, core::DateFormat::TaiwanYear).ok());
        ASSERT_TRUE(schema::_indexrz(*files, data, quiet, core::DateFormat::TaiwanYear).ok());
        exec(*files, u"INSERT INTO VK.DAYITEM (tradeno) VALUES ('STALE')"_qs);
    }

    // The backup folder as it stands, kept aside to be put back before each kill.
    void keepEarlierBackup()
    {
        QDir().mkpath(program + u"/earlier"_qs);
        for (const QString& f : QDir(bak).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(bak + u'/' + f, program + u"/earlier/"_qs + f));
    }
    void putEarlierBackupBack()
    {
        ASSERT_TRUE(QDir(bak).removeRecursively() && QDir().mkpath(bak));
        for (const QString& f : QDir(program + u"/earlier"_qs).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(program + u"/earlier/"_qs + f, bak + u'/' + f));
    }
};

TEST_P(OneState, ABackupTakenWhileAnotherProcessSavesRestoresToOneState)
{
    makeDocuments();
    QProcess saver;
    saver.setProcessEnvironment(environment(u"saver"_qs, 0));
    saver.setProcessChannelMode(QProcess::MergedChannels);
    saver.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=OneStateWorker.*"_qs});
    ASSERT_TRUE(saver.waitForStarted());
    for (int i = 0; i < 1000 && !QFile::exists(program + u"/saver.started"_qs); ++i)
        QThread::msleep(10);
    ASSERT_TRUE(QFile::exists(program + u"/saver.started"_qs)) << saver.readAll().toStdString();

    auto db = openRun(data, false);
    core::ScriptedMessages messages;
    FolderCopyParts parts{messages, *db, program, {}, {}};
    for (int round = 0; round < 8; ++round) {
        messages.script(core::kYes);
        ASSERT_TRUE(runFolderCopy(FolderCopyKind::Backup, parts, defaultDataFolder(program), defaultBackupFolder(program)))
            << messages.boxTexts().join(u'|').toStdString();
        deruriro::testing::TempFolder work;
        auto files = db::Database::openSqlite({work.path()}).value();
        for (const char* name : {"VK", "RZ"}) {
            db::ContainerDef shell;
            shell.name = u"B"_qs + QLatin1String(name);
            ASSERT_TRUE(files->attach(shell, QDir(bak).filePath(QLatin1String(name) + u".db"_qs)).ok());
        }
        EXPECT_EQ(tornDocuments(*files, u"BVK"_qs, u"BRZ"_qs), QStringList{}) << "backup " << round;
        QThread::msleep(30);
    }
    saver.kill();
    saver.waitForFinished();

    messages.script(core::kYes);
    ASSERT_TRUE(runFolderCopy(FolderCopyKind::Restore, parts, defaultBackupFolder(program), defaultDataFolder(program)))
        << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(tornDocuments(*db, u"VK"_qs, u"RZ"_qs), QStringList{});
    EXPECT_EQ(rows(*db, u"SELECT count(*) FROM VK.HDR"_qs), QStringList{QString::number(kDocuments)});
}

TEST_P(OneState, AKilledBackupLeavesTheEarlierBackupOrTheNewOne)
{
    makeDocuments();
    {
        auto db = openRun(data, false);
        ASSERT_TRUE(backupFolder(*db, program, data, bak));
        saveDocument(*db, 3, u"b"_qs);
    }
    keepEarlierBackup();
    writeFile(data + u"/notes.txt"_qs, "notes 2");
    writeFile(program + u"/sysinit.ovl"_qs, "settings 2");
    const State earlier = backupState(bak, kDocumentTables);
    const State live = liveState(*openRun(data, false), program, kDocumentTables);

    const long total = changesOf(u"backup"_qs);
    ASSERT_EQ(backupState(bak, kDocumentTables), live);
    int killed = 0;
    for (long n = 1; n <= total; n = next(n)) {
        SCOPED_TRACE(n);
        putEarlierBackupBack();
        killed += runWorker(u"backup"_qs, n);
        EXPECT_EQ(startAgain(kDocumentTables, false), live); // a backup changes no data
        const State backup = backupState(bak, kDocumentTables);
        EXPECT_TRUE(backup == earlier || backup == live) << backup;
        if (HasFailure())
            return;
    }
    EXPECT_GT(killed, total / 30);
}

TEST_P(OneState, AKilledRestoreLeavesTheDataAsTheyWereOrAsTheBackupHoldsThem)
{
    makeDocuments();
    {
        auto db = openRun(data, false);
        ASSERT_TRUE(backupFolder(*db, program, data, bak));
    }
    const State backup = backupState(bak, kDocumentTables);
    const auto changeLiveData = [&] {
        auto db = openRun(data, false);
        saveDocument(*db, 1, u"b"_qs);
        saveDocument(*db, 3, u"b"_qs);
        writeFile(data + u"/notes.txt"_qs, "notes 2");
        writeFile(program + u"/sysinit.ovl"_qs, "settings 2");
        return liveState(*db, program, kDocumentTables);
    };
    const State before = changeLiveData();
    const long total = changesOf(u"restore"_qs);
    ASSERT_EQ(startAgain(kDocumentTables, false), backup);
    int killed = 0;
    for (long n = 1; n <= total; n = next(n)) {
        SCOPED_TRACE(n);
        ASSERT_EQ(changeLiveData(), before);
        killed += runWorker(u"restore"_qs, n);
        const State after = startAgain(kDocumentTables, false);
        EXPECT_TRUE(after == before || after == backup) << after;
        EXPECT_FALSE(QFileInfo::exists(data + u"/sysinit.ovl"_qs));
        if (HasFailure())
            return;
    }
    EXPECT_GT(killed, total / 30);
}

// The program's own containers, rebuilt from the copy that "BAK\" makes first.
TEST_P(OneState, AKilledStructureUpdateKeepsEveryRowAndLeavesBakOldOrNew)
{
    {
        auto db = openRun(data, true);
        QuietStatus quiet;
        ASSERT_TRUE(schema::_indexvk(*db, data, quiet, core::DateFormat::TaiwanYear).ok());
        ASSERT_TRUE(schema::_indexrz(*db, data, quiet, core::DateFormat::TaiwanYear).ok());
        exec(*db, u"INSERT INTO VK.DAYITEM (tradeno) VALUES ('T1'), ('T2')"_qs);
        exec(*db, u"INSERT INTO RZ.SALES (salesno) VALUES ('E1')"_qs);
        writeFile(data + u"/notes.txt"_qs, "notes 1");
        writeFile(program + u"/sysinit.ovl"_qs, "settings 1");
        QDir().mkpath(bak);
        QDir().mkpath(program + u"/temp"_qs);
        if (data_.postgres())
            leaveFilesFromBeforeTheMove();
        ASSERT_TRUE(backupFolder(*db, program, data, bak));
        exec(*db, u"INSERT INTO RZ.SALES (salesno) VALUES ('E2')"_qs);
    }
    keepEarlierBackup();
    writeFile(program + u"/sysinit.ovl"_qs, "settings 2");
    const State earlier = backupState(bak, kProgramTables);
    const State live = liveState(*openRun(data, true), program, kProgramTables);

    const long total = changesOf(u"update"_qs);
    ASSERT_EQ(startAgain(kProgramTables, true), live);
    ASSERT_EQ(backupState(bak, kProgramTables), live);
    int killed = 0;
    for (long n = 1; n <= total; n = next(n, 12)) {
        SCOPED_TRACE(n);
        putEarlierBackupBack();
        killed += runWorker(u"update"_qs, n);
        EXPECT_EQ(startAgain(kProgramTables, true), live);
        const State backup = backupState(bak, kProgramTables);
        EXPECT_TRUE(backup == earlier || backup == live) << backup;
        if (HasFailure())
            return;
    }
    EXPECT_GT(killed, 0);
}

DERURIRO_ON_EVERY_ENGINE(OneState);

} // namespace
} // namespace deruriro::admin
