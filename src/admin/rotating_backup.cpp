/*
 * Runs the weekday backup behind two entry points that differ only in how the program-id folder is
 * shown. Control goes from checking the drive folder, through a question when the program-id
 * folder is missing, to making the day folder, filling a staged copy and committing it. Each early
 * return leaves the program running, while a run that reaches the staging ends it. One `ok` flag
 * links the copying steps, so the first failure skips the rest and the commit.
 */
#include "admin/rotating_backup.h"

#include "admin/folder_backup.h"
#include "core/messages.h"
#include "core/settings_file.h"
#include "platform/os/file_copy.h"
#include "platform/os/folder_swap.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace deruriro::admin {
namespace {

// The order matters: the step loops in `run` pick folders by index, steps 1 to 3 and 5 to 7 both
// meaning entries 0 to 2.
const QStringList kFolders = {u"rpt"_qs, u"data"_qs, u"prg"_qs};

QString backupFolderSetting(const core::Settings& settings)
{
    // Separators are unified before the trailing one is cut, so "bk\daily\" becomes "bk/daily" and
    // can be joined with further parts.
    QString dir = settings.text(u"_xbkdir").trimmed();
    dir.replace(u'\\', u'/');
    if (dir.endsWith(u'/'))
        dir.chop(1);
    return dir;
}

// The first two characters are dropped before trimming, so "AB1234" gives "1234", and leading
// blanks would count among those two.
QString programId(const core::Settings& settings) { return settings.text(u"_xprogram").mid(2).trimmed(); }

bool run(const RotatingBackupParts& parts, bool bracketed)
{
    const auto say = [&](core::MessageKind kind, const QString& text) { return core::msgbox(parts.messages, kind, text); };
    say(core::MessageKind::Status, QCoreApplication::translate("admin::rotating_backup", "備份執行中請稍候......"));
    const QString drive = backupDrive(parts.settings, parts.programFolder);
    const QString dir = backupFolderSetting(parts.settings);
    const QString p = programIdFolder(parts.settings, parts.programFolder);
    const QString shown = bracketed ? u'[' + QDir::toNativeSeparators(p) + u']' : QDir::toNativeSeparators(p);
    const int weekday = parts.clock.today().dayOfWeek();
    if (!QFileInfo(drive).isDir()) {
        say(core::MessageKind::Information, QCoreApplication::translate("admin::rotating_backup", "設定備份磁碟不存在,請檢查設定"));
        return false;
    }
    const auto cannotMake = [&] {
        say(core::MessageKind::Stop, QCoreApplication::translate("admin::rotating_backup", "備份目錄無法產生,請確認權限或磁碟空間是否足夠"));
        return false;
    };
    if (!QFileInfo(p).isDir()) {
        if (say(core::MessageKind::YesNo, QCoreApplication::translate("admin::rotating_backup", "備份目錄不存,產生備份目錄%1").arg(shown)) != core::kYes)
            return false;
        // `mkpath` also creates missing parents, so the first pass makes the program-id folder
        // itself along with its "1".
        for (int n = 1; n <= 7; ++n)
            if (!QDir().mkpath(QDir(p).filePath(QString::number(n))))
                return cannotMake();
    }
    const QString day = dir.isEmpty() ? QDir(drive).filePath(QString::number(weekday))
                                      : QDir(p).filePath(QString::number(weekday));
    // `mkpath` succeeds on a folder that already exists, so later weeks pass through here
    // unchanged.
    for (const QString& f : kFolders)
        if (!QDir().mkpath(QDir(day).filePath(f)))
            return cannotMake();

    // `done` is the number of finished steps: 2 shows "1>>2>>3--4--5--6--7--".
    const auto status = [&](int done) {
        QString steps;
        for (int n = 1; n <= 7; ++n)
            steps += QString::number(n) + (n <= done ? u">>"_qs : u"--"_qs);
        say(core::MessageKind::Status, QCoreApplication::translate("admin::rotating_backup", "資料整理中>%1OK").arg(steps));
    };
    // Steps 1 to 4 make the empty stand-ins of the three folders in a new day folder beside the
    // old one; 5 to 7 fill them, the data's containers as one state; then the settings file. Only
    // then does the new day folder take the old one's place, the old one's subfolders kept.
    os::FolderSwap staged(day);
    bool ok = staged.ready();
    // Step 4 has no folder to make and only moves the progress on. Testing it first also keeps
    // `kFolders[3]`, which does not exist, from being read.
    for (int step = 1; step <= 4 && ok; ++step) {
        status(step - 1);
        ok = step == 4 || QDir().mkpath(staged.file(kFolders[step - 1]));
    }
    // The index is shifted by 5, so step 5 copies `rpt`, step 6 `data` and step 7 `prg`.
    for (int step = 5; step <= 7 && ok; ++step) {
        status(step - 1);
        const QString folder = kFolders[step - 5];
        ok = copyDataFiles(parts.database, parts.programFolder, QDir(parts.programFolder).filePath(folder),
                           staged.file(folder), parts.beforeFile);
    }
    const QString settings = QDir(parts.programFolder).filePath(QLatin1String(core::kSettingsFileName));
    if (ok) {
        status(7);
        // A missing settings file is no failure and is passed over. The hook is tested before the
        // call because calling an empty `std::function` throws.
        if (QFileInfo::exists(settings))
            ok = (!parts.beforeFile || parts.beforeFile(QLatin1String(core::kSettingsFileName)))
                 && os::copyFileKeepingMode(settings, staged.file(QLatin1String(core::kSettingsFileName)));
    }
    // A commit that fails clears `ok` too, so it ends in the same message as a failed copy.
    ok = ok && staged.commit();
    if (ok)
        say(core::MessageKind::Information, QCoreApplication::translate("admin::rotating_backup", "備份完成,請離開系統,重新進入!"));
    else
        say(core::MessageKind::Information,
            QCoreApplication::translate("admin::rotating_backup", "%1資料被暫用或是檔案不存在，請確定其他人都退出系統或檢查目錄").arg(shown));
    parts.end.endProgram();
    return true;
}

} // namespace

QString backupDrive(const core::Settings& settings, const QString& programFolder)
{
    QString disk = settings.text(u"_xbkdisk").trimmed();
    disk.replace(u'\\', u'/');
    if (!disk.isEmpty())
        return QDir::cleanPath(disk);
    // The parent stands in for a blank setting: "/srv/app" gives "/srv".
    QDir above(programFolder);
    above.cdUp();
    return above.absolutePath();
}

QString programIdFolder(const core::Settings& settings, const QString& programFolder)
{
    const QString dir = backupFolderSetting(settings);
    // With the drive "/bk", the folder "daily" and the id "1234" this gives "/bk/daily/1234"; with
    // a blank folder setting, "/bk/1234".
    const QDir drive(backupDrive(settings, programFolder));
    return QDir::cleanPath(dir.isEmpty() ? drive.filePath(programId(settings))
                                         : drive.filePath(dir + u'/' + programId(settings)));
}

// `exit` only asks the event loop to return, so the caller still runs on and returns its result.
void ApplicationEnd::endProgram() { QCoreApplication::exit(0); }

bool backup7(const RotatingBackupParts& parts) { return run(parts, false); }
bool backupcld(const RotatingBackupParts& parts) { return run(parts, true); }

} // namespace deruriro::admin
