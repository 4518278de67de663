#include "admin/folder_backup.h"

#include "core/messages.h"
#include "core/settings_file.h"
#include "platform/db/sqlite_engine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace deruriro::admin {
namespace {

// The containers a database folder holds as files.
const QStringList kContainers = {u"VK"_qs, u"RZ"_qs};

struct Texts {
    QString firstMissing, secondMissing, done, failurePrefix;
};

Texts textsOf(FolderCopyKind kind)
{
    if (kind == FolderCopyKind::Backup)
        return {u"W 資料庫來源目錄不存在，請先建立"_qs, u"W 資料庫存放目錄不存在，請先建立"_qs,
                u"S 資料庫備份完成，請重新進入系統"_qs, u"S "_qs};
    return {u"W 資料庫存放目錄不存在，請先建立"_qs, u"W 資料庫還原目錄不存在，請先建立"_qs,
            u"W 資料庫還原成功，請重新進入系統"_qs, u"W "_qs};
}

bool isContainerFile(const QString& name) { return name.endsWith(u".db", Qt::CaseInsensitive); }

// What a folder copy passes over: journals (a copy's own state is whole without them), pieces
// of unfinished copies, the workstation registry and the runs' hidden work files.
bool passedOver(const QString& name)
{
    return name.endsWith(u"-journal", Qt::CaseInsensitive) || name.endsWith(u".part", Qt::CaseInsensitive)
           || name.compare(QLatin1String(core::kRegistryFileName), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String(core::kRegistryLockName), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String(core::kSettingsFileName), Qt::CaseInsensitive) == 0;
}

// The files a copy takes from a folder (no subfolders, no hidden files).
QStringList filesOf(const QString& folder)
{
    QStringList out;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        if (!passedOver(name))
            out << name;
    return out;
}

QString canonical(const QString& folder) { return QFileInfo(folder).canonicalFilePath() + u'/'; }

bool sameOrNested(const QString& a, const QString& b)
{
    const QString x = canonical(a);
    const QString y = canonical(b);
    return x.startsWith(y) || y.startsWith(x);
}

bool plainCopy(const QString& from, const QString& to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

bool moveInto(const QString& from, const QString& to)
{
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), ec);
    return !ec;
}

// The staging folder beside the second folder; gone again when the copy ends either way.
class Staging {
public:
    explicit Staging(const QString& second)
    {
        QDir parent(second);
        const QString name = parent.dirName();
        parent.cdUp();
        path_ = parent.filePath(u"."_qs + name + u".staging"_qs);
        QDir(path_).removeRecursively();
        made_ = QDir().mkpath(path_);
    }
    ~Staging() { QDir(path_).removeRecursively(); }
    bool made() const { return made_; }
    QString file(const QString& name) const { return QDir(path_).filePath(name); }

private:
    QString path_;
    bool made_ = false;
};

// The attached container whose storage is `file`, or empty.
QString attachedAt(db::Database& database, const QString& file)
{
    const QString wanted = QFileInfo(file).canonicalFilePath();
    for (const QString& name : kContainers)
        if (database.container(name) && !wanted.isEmpty()
            && QFileInfo(database.location(name)).canonicalFilePath() == wanted)
            return name;
    return {};
}

class FolderCopy {
public:
    FolderCopy(FolderCopyKind kind, const FolderCopyParts& parts, QString first, QString second)
        : kind_(kind), parts_(parts), first_(std::move(first)), second_(std::move(second))
    {
    }

    bool run() { return kind_ == FolderCopyKind::Backup ? backup() : restore(); }

private:
    bool proceed(const QString& name) const { return !parts_.beforeFile || parts_.beforeFile(name); }

    // A container file no connection of this run holds: still a snapshot, others may write it.
    bool copyContainerFile(const QString& from, const QString& to)
    {
        if (parts_.database.copiesFiles())
            return parts_.database.copyStorageToFile(from, to).ok();
        return plainCopy(from, to);
    }

    // Every file of the first folder into the staging folder; containers through the connection.
    bool stageFiles(const Staging& staging, const QStringList& names, bool containers)
    {
        for (const QString& name : names) {
            if (isContainerFile(name) != containers)
                continue;
            if (!proceed(name))
                return false;
            const QString from = QDir(first_).filePath(name);
            const QString to = staging.file(name);
            if (!isContainerFile(name)) {
                if (!plainCopy(from, to))
                    return false;
                continue;
            }
            const QString live = attachedAt(parts_.database, from);
            if (!(live.isEmpty() ? copyContainerFile(from, to) : parts_.database.copyToFile(live, to).ok()))
                return false;
        }
        return true;
    }

    // The second folder's own files (no subfolders) replaced by the staged ones.
    bool swapIn(const Staging& staging, const QStringList& staged, const QStringList& keep)
    {
        for (const QString& name : QDir(second_).entryList(QDir::Files))
            if (!keep.contains(name, Qt::CaseInsensitive) && !staged.contains(name, Qt::CaseInsensitive)
                && !passedOver(name))
                QFile::remove(QDir(second_).filePath(name));
        for (const QString& name : staged) {
            const QString to = QDir(second_).filePath(name);
            QFile::remove(to + u"-journal"_qs);
            if (!moveInto(staging.file(name), to))
                return false;
        }
        return true;
    }

    bool backup()
    {
        Staging staging(second_);
        const QStringList names = filesOf(first_);
        if (!staging.made() || !stageFiles(staging, names, false) || !stageFiles(staging, names, true))
            return false;
        QStringList staged = names;
        const QString settings = QDir(parts_.programFolder).filePath(QLatin1String(core::kSettingsFileName));
        if (QFileInfo::exists(settings)) {
            if (!proceed(QLatin1String(core::kSettingsFileName))
                || !plainCopy(settings, staging.file(QLatin1String(core::kSettingsFileName))))
                return false;
            staged << QLatin1String(core::kSettingsFileName);
        }
        // An earlier backup's settings file goes with the rest of it.
        QFile::remove(QDir(second_).filePath(QLatin1String(core::kSettingsFileName)));
        return swapIn(staging, staged, {});
    }

    bool restore()
    {
        Staging staging(second_);
        const QStringList names = filesOf(first_);
        if (!staging.made() || !stageFiles(staging, names, false))
            return false;
        QStringList plain;
        QStringList containers;
        for (const QString& name : names)
            (isContainerFile(name) ? containers : plain) << name;
        const QString settingsFrom = QDir(first_).filePath(QLatin1String(core::kSettingsFileName));
        const bool withSettings = QFileInfo::exists(settingsFrom);
        const QString settingsStaged = staging.file(u"settings.part"_qs);
        if (withSettings && (!proceed(QLatin1String(core::kSettingsFileName)) || !plainCopy(settingsFrom, settingsStaged)))
            return false;

        // The live containers are written back through the connection; what each held before is
        // kept aside, so a failure at a later one puts the earlier ones back.
        std::vector<std::pair<QString, QString>> written; // container, its former content
        const auto undo = [&] {
            for (const auto& [container, former] : written)
                (void)parts_.database.copyFromFile(former, container);
            return false;
        };
        QStringList filed;
        for (const QString& name : containers) {
            if (!proceed(name))
                return undo();
            const QString from = QDir(first_).filePath(name);
            const QString target = QDir(second_).filePath(name);
            const QString live = attachedAt(parts_.database, target);
            if (live.isEmpty()) {
                // No connection holds it: it is staged and swapped in with the plain files.
                if (!copyContainerFile(from, staging.file(name)))
                    return undo();
                filed << name;
                continue;
            }
            const QString former = staging.file(name + u".former"_qs);
            if (!parts_.database.copyToFile(live, former))
                return undo();
            if (!parts_.database.copyFromFile(from, live))
                return undo();
            written.emplace_back(live, former);
        }
        // A live container stays where it is, whatever the backup holds.
        QStringList keep;
        for (const QString& name : kContainers)
            if (parts_.database.container(name)
                && QFileInfo(parts_.database.location(name)).canonicalPath() == QFileInfo(second_).canonicalFilePath())
                keep << QFileInfo(parts_.database.location(name)).fileName();
        if (!swapIn(staging, plain + filed, keep))
            return undo();
        QFile::remove(QDir(second_).filePath(QLatin1String(core::kSettingsFileName)));
        if (withSettings) {
            const QString settings = QDir(parts_.programFolder).filePath(QLatin1String(core::kSettingsFileName));
            if (!moveInto(settingsStaged, settings))
                return false;
        }
        return true;
    }

    FolderCopyKind kind_;
    const FolderCopyParts& parts_;
    QString first_;
    QString second_;
};

} // namespace

bool copyFolderFiles(db::Database& database, const QString& from, const QString& to,
                     const std::function<bool(const QString& name)>& beforeFile)
{
    for (const QString& name : filesOf(from)) {
        if (beforeFile && !beforeFile(name))
            return false;
        const QString source = QDir(from).filePath(name);
        const QString target = QDir(to).filePath(name);
        bool copied = false;
        if (!isContainerFile(name))
            copied = plainCopy(source, target);
        else if (const QString live = attachedAt(database, source); !live.isEmpty())
            copied = database.copyToFile(live, target).ok();
        else
            copied = database.copiesFiles() ? database.copyStorageToFile(source, target).ok() : plainCopy(source, target);
        if (!copied)
            return false;
    }
    return true;
}

bool replaceFolderFiles(const QString& staged, const QString& folder)
{
    const QStringList incoming = QDir(staged).entryList(QDir::Files);
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        if (!incoming.contains(name) && !passedOver(name))
            QFile::remove(QDir(folder).filePath(name));
    for (const QString& name : incoming)
        if (!moveInto(QDir(staged).filePath(name), QDir(folder).filePath(name)))
            return false;
    return true;
}

QString defaultDataFolder(const QString& programFolder) { return QDir(programFolder).filePath(u"data"_qs) + u'/'; }
QString defaultBackupFolder(const QString& programFolder) { return QDir(programFolder).filePath(u"bak"_qs) + u'/'; }

QString folderOfBox(const QString& box)
{
    QString folder = box.trimmed();
    folder.replace(u'\\', u'/');
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

bool runFolderCopy(FolderCopyKind kind, const FolderCopyParts& parts, const QString& firstBox, const QString& secondBox)
{
    const auto say = [&](const QString& text) { return core::msgbox(parts.messages, parts.english, text); };
    if (say(u"Y請確定其他人員已離開系統，以免造成資料的流失"_qs) != core::kYes)
        return false;
    const QString typed = firstBox.trimmed();
    const QString first = folderOfBox(firstBox);
    const QString second = folderOfBox(secondBox);
    if (first.isEmpty() || second.isEmpty()) {
        say(u"W 目錄不可為空白，請輸入"_qs);
        return false;
    }
    const Texts texts = textsOf(kind);
    if (!QFileInfo(first).isDir()) {
        say(texts.firstMissing);
        return false;
    }
    if (!QFileInfo(second).isDir()) {
        say(texts.secondMissing);
        return false;
    }
    // Erasing the second folder would erase the files about to be copied.
    if (sameOrNested(first, second)) {
        say(u"W 兩個目錄不可相同，也不可一個在另一個之內"_qs);
        return false;
    }
    if (kind == FolderCopyKind::Restore) {
        const bool holdsContainer = std::any_of(kContainers.begin(), kContainers.end(), [&](const QString& c) {
            return QFileInfo(db::sqliteContainerFile(first, c)).isFile();
        });
        if (!holdsContainer) {
            say(u"W 資料庫存放目錄內沒有資料庫檔案"_qs);
            return false;
        }
        const QList<core::RunEntry> others = parts.others ? parts.others() : QList<core::RunEntry>{};
        if (!others.isEmpty()) {
            say(u"W本系統目前有使用使用中,請使用者離線後,再執行\n"_qs + core::describeRuns(others));
            return false;
        }
    }
    if (!FolderCopy(kind, parts, first, second).run()) {
        say(texts.failurePrefix + typed + u"資料被暫用，請確定其他人都退出系統"_qs);
        return false;
    }
    say(texts.done);
    return true;
}

} // namespace deruriro::admin
