// An owner-only installation stays owner-only: its data folder, backup folder and settings file
// keep their modes, and every file the backup, the restore and the structure update write takes
// the mode of what it copies or replaces, on either engine.
#include "admin/database_maintenance.h"
#include "admin/folder_backup.h"
#include "core/scripted_messages.h"
#include "schema/index_programs.h"
#include "support/test_engines.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace deruriro::admin {
namespace {

// Checks that a data folder and a backup folder at 0700, with files at 0600, keep those modes
// through a backup, a restore and a structure update. The three runs follow one another in one
// installation, so each starts from the files the one before it left. modes() reads the disk and
// ownerOnly() builds the expected list in the same text form, so a failure names the file and its
// octal mode. The status sink drops the progress texts, which play no part here.
class QuietStatus final : public schema::StatusSink {
public:
    void show(const QString&) override {}
};

// A path that cannot be read gives 0, which never equals an expected 0600 or 0700. The mask drops
// the file type bits.
mode_t modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}

void setMode(const QString& path, mode_t mode) { ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString(); }

// A folder's mode and its own files' modes, by name (the runs' hidden work files aside).
QStringList modes(const QString& folder)
{
    // The folder comes first as a dot with its mode in base 8: 0700 reads ".700".
    QStringList out{u"."_qs + QString::number(modeOf(folder), 8)};
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        out << name + u'=' + QString::number(modeOf(QDir(folder).filePath(name)), 8);
    return out;
}

// Keeps the order it is given, so the names must come sorted as modes() lists them.
QStringList ownerOnly(const QStringList& files)
{
    QStringList out{u".700"_qs};
    for (const QString& f : files)
        out << f + u"=600"_qs;
    return out;
}

class FileModes : public ::testing::TestWithParam<testing::TestEngine> {};

TEST_P(FileModes, AnOwnerOnlyInstallationStaysOwnerOnlyThroughBackupRestoreAndStructureUpdate)
{
    testing::TestData data_(GetParam());
    const QString data = data_.folder();
    const QString program = QFileInfo(data).path();
    const QString bak = program + u"/bak"_qs;
    const QString settings = program + u"/sysinit.ovl"_qs;
    auto db = data_.connect();
    QuietStatus quiet;
    ASSERT_TRUE(schema::_indexvk(*db, data, quiet, core::DateFormat::TaiwanYear).ok());
    ASSERT_TRUE(schema::_indexrz(*db, data, quiet, core::DateFormat::TaiwanYear).ok());
    for (const QString& file : {data + u"/notes.txt"_qs, settings}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The backup refuses a target folder that does not exist.
    QDir().mkpath(bak);
    QDir().mkpath(program + u"/temp"_qs);
    for (const QString& folder : {data, bak})
        setMode(folder, 0700);
    // A chmod reaches only files already there, so this waits until the containers and notes.txt
    // have been created.
    for (const QString& name : QDir(data).entryList(QDir::Files))
        setMode(QDir(data).filePath(name), 0600);
    setMode(settings, 0600);
    // Read from the disk because a server installation keeps a further file, server.json, in its
    // data folder. The backup's list can be fixed, being the same on both engines.
    const QStringList dataFiles = QDir(data).entryList(QDir::Files, QDir::Name);
    const QStringList backupFiles{u"RZ.db"_qs, u"VK.db"_qs, u"notes.txt"_qs, u"sysinit.ovl"_qs};

    core::ScriptedMessages messages;
    // The two empty parts are the list of other workstations and the hook called before a file;
    // neither is needed here.
    FolderCopyParts parts{messages, *db, program, {}, {}};
    messages.script(core::kYes);
    ASSERT_TRUE(runFolderCopy(FolderCopyKind::Backup, parts, defaultDataFolder(program), defaultBackupFolder(program)));
    EXPECT_EQ(modes(bak), ownerOnly(backupFiles));

    messages.script(core::kYes);
    ASSERT_TRUE(runFolderCopy(FolderCopyKind::Restore, parts, defaultBackupFolder(program), defaultDataFolder(program)))
        << messages.boxTexts().join(u'|').toStdString();
    // Comparing names as well as modes also shows that the restore left no extra file in the data
    // folder, such as the settings file.
    EXPECT_EQ(modes(data), ownerOnly(dataFiles));
    EXPECT_EQ(modeOf(settings), 0600u);

    StructureUpdateParts update{*db, program, data, program + u"/temp"_qs, core::DateFormat::TaiwanYear, false, quiet, {}};
    auto updated = updateStructure(u"BAK\\"_qs, update);
    ASSERT_TRUE(updated.ok()) << updated.error().message.toStdString();
    EXPECT_EQ(modes(data), ownerOnly(dataFiles));
    EXPECT_EQ(modes(bak), ownerOnly(backupFiles));
    EXPECT_EQ(modeOf(settings), 0600u);
}

DERURIRO_ON_EVERY_ENGINE(FileModes);

} // namespace
} // namespace deruriro::admin
