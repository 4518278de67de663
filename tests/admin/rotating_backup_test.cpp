// The weekday backups: the day folder of the clock's weekday, the status texts in order, a second
// run on one weekday replacing the first and no other day touched, the backup folder setting's
// trailing backslash, a declined folder, the failure message, and the program's end.
#include "admin/rotating_backup.h"
#include "core/scripted_messages.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

namespace deruriro::admin {
namespace {

using deruriro::testing::TempFolder;

// Runs the weekday backup on a throwaway drive folder that each Machine builds afresh, with a
// fixed clock, scripted answers and an EndService that merely counts. A test scripts its answers,
// calls backup7 or backupcld through parts(), and then reads the copied files, the recorded texts
// and the count. Because the program's end is counted and not carried out, a test can run a second
// backup on the same Machine.
struct Ends final : EndService {
    void endProgram() override { ++ended; }
    int ended = 0;
};

// A file that cannot be opened gives the same empty array as an empty file, so the expected texts
// here are non-empty.
QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Keys are paths relative to `folder`, so comparing two results shows added, removed and changed
// files. Hidden files are included; empty folders leave no trace.
std::map<QString, QByteArray> tree(const QString& folder)
{
    std::map<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out[QDir(folder).relativeFilePath(path)] = bytesOf(path);
    }
    return out;
}

// A program folder `prog` inside a folder that stands for the drive, its rpt, data (one live
// container) and prg folders, and the settings file.
struct Machine {
    TempFolder drive;
    // Must stay below `drive`: members are initialised in declaration order and this one calls
    // drive.file().
    const QString program = drive.file(u"prog"_qs);
    core::Settings settings;
    core::ScriptedMessages messages;
    core::FixedClock clock{QDateTime(QDate(2024, 3, 4), QTime(18, 0))}; // a Monday
    std::unique_ptr<db::Database> db;
    Ends end;
    std::function<bool(const QString&)> beforeFile;

    Machine()
    {
        for (const char* f : {"rpt", "data", "prg"})
            QDir().mkpath(QDir(program).filePath(QLatin1String(f)));
        // The copies are expected under KAVRO_V60, which is this setting without its first two
        // characters.
        settings.set(u"_xprogram", u"ZVKAVRO_V60"_qs);
        settings.set(u"_xbkdisk", QString());
        settings.set(u"_xbkdir", u"BK\\"_qs);
        db = db::Database::openSqlite({QDir(program).filePath(u"data"_qs)}).value();
        db::ContainerDef vk;
        vk.name = "VK";
        vk.tables = {db::TableDef{"ITEMS", {{"code", db::FieldType::Character, 10, 0}}, {}}};
        // The container is attached before its table is created, so the data folder holds a real
        // VK.db for the copy to be checked against.
        EXPECT_TRUE(db->attach(vk, db->storageLocation(QDir(program).filePath(u"data"_qs), "VK")).ok());
        EXPECT_TRUE(db->createTable("VK", vk.tables[0]).ok());
        drive.write(u"prog/rpt/rpa.json"_qs, "layout a");
        drive.write(u"prog/prg/scr_a.js"_qs, "program a");
        drive.write(u"prog/sysinit.ovl"_qs, "settings 1");
    }
    RotatingBackupParts parts() { return {settings, messages, clock, *db, program, end, beforeFile}; }
    QString day(int n) const { return drive.file(u"BK/KAVRO_V60/"_qs + QString::number(n)); }
};

TEST(RotatingBackup, CopiesIntoTheWeekdaysFolderAndEndsTheProgram)
{
    Machine t;
    t.messages.script(core::kYes);
    EXPECT_TRUE(backup7(t.parts()));
    EXPECT_EQ(t.end.ended, 1);
    const QString p = QDir::toNativeSeparators(t.drive.file(u"BK/KAVRO_V60"_qs));
    EXPECT_EQ(t.messages.boxTexts(), (QStringList{u"備份目錄不存,產生備份目錄"_qs + p, u"備份完成,請離開系統,重新進入!"_qs}));
    QStringList statuses;
    for (const auto& s : t.messages.statuses())
        statuses << s.text;
    // Each step turns the next "--" into ">>", so the seven gaps give eight progress texts after
    // the opening one. Comparing whole lists also catches a repeated or missing text.
    EXPECT_EQ(statuses, (QStringList{u"備份執行中請稍候......"_qs,
                                     u"資料整理中>1--2--3--4--5--6--7--OK"_qs,
                                     u"資料整理中>1>>2--3--4--5--6--7--OK"_qs,
                                     u"資料整理中>1>>2>>3--4--5--6--7--OK"_qs,
                                     u"資料整理中>1>>2>>3>>4--5--6--7--OK"_qs,
                                     u"資料整理中>1>>2>>3>>4>>5--6--7--OK"_qs,
                                     u"資料整理中>1>>2>>3>>4>>5>>6--7--OK"_qs,
                                     u"資料整理中>1>>2>>3>>4>>5>>6>>7--OK"_qs,
                                     u"資料整理中>1>>2>>3>>4>>5>>6>>7>>OK"_qs}));
    // The first run makes the seven day folders at once, although just Monday's receives files.
    for (int n = 1; n <= 7; ++n)
        EXPECT_TRUE(QFileInfo(t.day(n)).isDir()) << n;
    EXPECT_EQ(bytesOf(t.day(1) + u"/rpt/rpa.json"_qs), "layout a");
    EXPECT_EQ(bytesOf(t.day(1) + u"/prg/scr_a.js"_qs), "program a");
    EXPECT_EQ(bytesOf(t.day(1) + u"/sysinit.ovl"_qs), "settings 1");
    EXPECT_TRUE(QFileInfo(t.day(1) + u"/data/VK.db"_qs).isFile());
    EXPECT_FALSE(QFileInfo::exists(t.day(1) + u"/.staging"_qs));
}

TEST(RotatingBackup, WeekdaysGiveFoldersOneToSeven)
{
    for (int offset = 0; offset < 7; ++offset) {
        Machine t;
        // Offset 0 is Monday 4 March and belongs to folder 1; offset 6 is Sunday 10 March and
        // belongs to folder 7. The inner loop looks into each of the seven, so a copy in a second
        // folder fails too.
        t.clock.set(QDateTime(QDate(2024, 3, 4).addDays(offset), QTime(9, 0)));
        t.messages.script(core::kYes);
        ASSERT_TRUE(backup7(t.parts()));
        for (int n = 1; n <= 7; ++n)
            EXPECT_EQ(QFileInfo(t.day(n) + u"/sysinit.ovl"_qs).isFile(), n == offset + 1) << offset << " " << n;
    }
}

TEST(RotatingBackup, SecondRunReplacesThatDayOnlyAndLeavesSubfoldersAlone)
{
    Machine t;
    t.messages.script(core::kYes);
    ASSERT_TRUE(backup7(t.parts()));
    t.drive.write(u"BK/KAVRO_V60/7/sysinit.ovl"_qs, "sunday");
    // This subfolder exists in the backup but not in the program folder. The second run must drop
    // the stale rpa.json lying directly in rpt and still leave `keep` alone.
    t.drive.write(u"BK/KAVRO_V60/1/rpt/keep/x.json"_qs, "kept");
    const auto sunday = tree(t.day(7));
    ASSERT_TRUE(QFile::remove(t.program + u"/rpt/rpa.json"_qs));
    t.drive.write(u"prog/rpt/rpb.json"_qs, "layout b");
    ASSERT_TRUE(backup7(t.parts()));
    EXPECT_EQ(t.end.ended, 2);
    EXPECT_FALSE(QFileInfo::exists(t.day(1) + u"/rpt/rpa.json"_qs));
    EXPECT_EQ(bytesOf(t.day(1) + u"/rpt/rpb.json"_qs), "layout b");
    EXPECT_EQ(bytesOf(t.day(1) + u"/rpt/keep/x.json"_qs), "kept");
    EXPECT_EQ(tree(t.day(7)), sunday);
}

TEST(RotatingBackup, DeclinedOrMissingPlacesReturnFalseAndTheProgramRunsOn)
{
    {
        Machine t;
        t.messages.script(core::kNo);
        EXPECT_FALSE(backup7(t.parts()));
        EXPECT_EQ(t.end.ended, 0);
        EXPECT_FALSE(QFileInfo::exists(t.drive.file(u"BK"_qs)));
    }
    {
        Machine t;
        t.settings.set(u"_xbkdisk", t.drive.file(u"nowhere"_qs));
        EXPECT_FALSE(backup7(t.parts()));
        EXPECT_EQ(t.end.ended, 0);
        // value(0) yields an empty text when no box came, so the check fails instead of reading
        // past the list.
        EXPECT_EQ(t.messages.boxTexts().value(0), u"設定備份磁碟不存在,請檢查設定");
    }
    {
        Machine t; // the program-id folder's place is taken by a file
        t.drive.write(u"BK"_qs, "a file");
        t.messages.script(core::kYes);
        EXPECT_FALSE(backup7(t.parts()));
        EXPECT_EQ(t.end.ended, 0);
        // Index 0 holds the question about creating the folder; the failure text follows it.
        EXPECT_EQ(t.messages.boxTexts().value(1), u"備份目錄無法產生,請確認權限或磁碟空間是否足夠");
    }
}

TEST(RotatingBackup, FailedCopyKeepsThatDaysEarlierCopyAndEndsTheProgram)
{
    Machine t;
    t.messages.script(core::kYes);
    ASSERT_TRUE(backup7(t.parts()));
    const auto monday = tree(t.day(1));
    t.drive.write(u"prog/rpt/rpa.json"_qs, "layout a2");
    int files = 0;
    // True for the first two files and false at the third, so the copy stops part-way.
    t.beforeFile = [&](const QString&) { return ++files < 3; };
    EXPECT_TRUE(backupcld(t.parts()));
    EXPECT_EQ(t.end.ended, 2);
    const QString p = u'[' + QDir::toNativeSeparators(t.drive.file(u"BK/KAVRO_V60"_qs)) + u']';
    EXPECT_EQ(t.messages.boxTexts().last(), p + u"資料被暫用或是檔案不存在，請確定其他人都退出系統或檢查目錄"_qs);
    // The source was changed after the snapshot, so a half-replaced folder would differ from it;
    // so would staging files left behind, as tree() lists hidden ones.
    EXPECT_EQ(tree(t.day(1)), monday);
}

} // namespace
} // namespace deruriro::admin
