#include "admin/folder_backup.h"

#include "core/messages.h"
#include "core/settings_file.h"
#include "platform/db/container_copy.h"
#include "platform/db/server_setting.h"
#include "platform/os/file_copy.h"
#include "platform/os/folder_swap.h"
#include "schema/container_builder.h"
#include "schema/index_programs.h"
#include "schema/restore.h"
#include "schema/schema_parser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace deruriro::admin {
namespace {

const QStringList kContainers = {u"VK"_qs, u"RZ"_qs};
const QString kSettings = QLatin1String(core::kSettingsFileName);

// A restore of the data folder stages what it brings here, in the data folder: the folder's
// existence marks the restore as begun; it is filled under the staging name first.
const QString kRestoreFolder = u".restore"_qs;
const QString kRestoreStaging = u".restore.staging"_qs;
const QString kRestoreList = u"restore.json"_qs;

struct Texts {
    core::Message firstMissing, secondMissing, done;
    core::MessageKind failureKind;
};

Texts textsOf(FolderCopyKind kind)
{
    if (kind == FolderCopyKind::Backup)
        return {{core::MessageKind::Stop, QCoreApplication::translate("admin::folder_backup", "資料庫來源目錄不存在，請先建立")},
                {core::MessageKind::Stop, QCoreApplication::translate("admin::folder_backup", "資料庫存放目錄不存在，請先建立")},
                {core::MessageKind::Information, QCoreApplication::translate("admin::folder_backup", "資料庫備份完成，請重新進入系統")}, core::MessageKind::Information};
    return {{core::MessageKind::Stop, QCoreApplication::translate("admin::folder_backup", "資料庫存放目錄不存在，請先建立")},
            {core::MessageKind::Stop, QCoreApplication::translate("admin::folder_backup", "資料庫還原目錄不存在，請先建立")},
            {core::MessageKind::Stop, QCoreApplication::translate("admin::folder_backup", "資料庫還原成功，請重新進入系統")}, core::MessageKind::Stop};
}

bool isContainerFile(const QString& name) { return name.endsWith(u".db", Qt::CaseInsensitive); }
QString containerOf(const QString& file) { return QFileInfo(file).completeBaseName().toUpper(); }
// The file of VK or RZ.
bool isOwnContainerFile(const QString& name) { return isContainerFile(name) && kContainers.contains(containerOf(name)); }

// What a folder copy passes over: journals (a copy's own state is whole without them), pieces
// of unfinished copies and builds, the workstation registry, the settings file (copied apart) and
// the server setting, which says where this installation's data live and never travels with them.
bool passedOver(const QString& name)
{
    return name.endsWith(u"-journal", Qt::CaseInsensitive) || name.endsWith(u".part", Qt::CaseInsensitive)
           || name.endsWith(u".building", Qt::CaseInsensitive)
           || name.compare(QLatin1String(core::kRegistryFileName), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String(core::kRegistryLockName), Qt::CaseInsensitive) == 0
           || name.compare(kSettings, Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String(db::kServerSettingFile), Qt::CaseInsensitive) == 0;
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

QString dataFolderOf(const QString& programFolder) { return QDir(programFolder).filePath(u"data"_qs); }

bool isDataFolder(const QString& programFolder, const QString& folder)
{
    return QFileInfo(folder).exists() && canonical(folder) == canonical(dataFolderOf(programFolder));
}

bool onServer(const db::Database& database) { return !database.copiesFiles(); }

// The attached containers that are the data folder's: every one on a server, on SQLite those whose
// file lies there (with the payroll link RZ is elsewhere).
QStringList liveContainers(const db::Database& database, const QString& dataFolder)
{
    QStringList out;
    for (const QString& name : kContainers) {
        if (!database.container(name))
            continue;
        if (onServer(database)
            || QFileInfo(database.location(name)).canonicalPath() == QFileInfo(dataFolder).canonicalFilePath())
            out << name;
    }
    return out;
}

// The description a restored container is built from: the one it is attached with, else the
// program's own.
std::optional<db::ContainerDef> definitionOf(const db::Database& database, const QString& container)
{
    if (const db::ContainerDef* attached = database.container(container))
        return *attached;
    if (container == schema::kAttendanceDatabase)
        return schema::vkSchema();
    if (container == schema::kPersonnelDatabase)
        return schema::rzSchema();
    return std::nullopt;
}

// A container file no connection of this run holds: still a snapshot, others may write it.
bool copyContainerFile(db::Database& database, const QString& from, const QString& to)
{
    if (database.copiesFiles())
        return database.copyStorageToFile(from, to).ok() && os::takeMode(from, to);
    return os::copyFileKeepingMode(from, to);
}

bool proceed(const BeforeFile& beforeFile, const QString& name) { return !beforeFile || beforeFile(name); }

// ---- the restore of the data folder

struct RestoreList {
    QStringList files;      // moved into the data folder
    QStringList containers; // rebuilt from their staged files in one transaction
    bool settings = false;  // a staged settings file replaces the program's
    core::DateFormat dateFormat = core::DateFormat::TaiwanYear;
};

bool writeList(const QString& file, const RestoreList& list)
{
    QJsonObject o;
    o[u"files"_qs] = QJsonArray::fromStringList(list.files);
    o[u"containers"_qs] = QJsonArray::fromStringList(list.containers);
    o[u"settings"_qs] = list.settings;
    o[u"dateFormat"_qs] = int(list.dateFormat);
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(QJsonDocument(o).toJson()) > 0 && f.flush();
}

std::optional<RestoreList> readList(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    RestoreList list;
    for (const QJsonValue& v : o[u"files"_qs].toArray())
        list.files << v.toString();
    for (const QJsonValue& v : o[u"containers"_qs].toArray())
        list.containers << v.toString();
    list.settings = o[u"settings"_qs].toBool();
    list.dateFormat = core::DateFormat(std::clamp(o[u"dateFormat"_qs].toInt(), 0, 3));
    return list;
}

db::Error restoreError(const QString& message)
{
    return db::Error{db::ErrorKind::Engine, message, {}};
}

class QuietStatus final : public schema::StatusSink {
public:
    void show(const QString&) override {}
};

// Everything the restore brings, copied beside the data first: the mark that the restore has begun
// appears only once the copy is whole.
bool stageRestore(const FolderCopyParts& parts, const QString& from, const QString& data)
{
    const QString staging = QDir(data).filePath(kRestoreStaging);
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging) || !os::takeMode(data, staging))
        return false;
    const bool server = onServer(parts.database);
    const QStringList live = liveContainers(parts.database, data);
    RestoreList list;
    list.dateFormat = parts.dateFormat;
    for (const QString& name : filesOf(from)) {
        if (!proceed(parts.beforeFile, name))
            return false;
        const QString source = QDir(from).filePath(name);
        const QString target = QDir(staging).filePath(name);
        if (!(isContainerFile(name) ? copyContainerFile(parts.database, source, target)
                                    : os::copyFileKeepingMode(source, target)))
            return false;
        // On a server every container goes to the server; on SQLite those the connection holds.
        if (isOwnContainerFile(name) && (server || live.contains(containerOf(name))))
            list.containers << containerOf(name);
        else
            list.files << name;
    }
    const QString settings = QDir(from).filePath(kSettings);
    if (QFileInfo::exists(settings)) {
        if (!proceed(parts.beforeFile, kSettings) || !os::copyFileKeepingMode(settings, QDir(staging).filePath(kSettings)))
            return false;
        list.settings = true;
    }
    return writeList(QDir(staging).filePath(kRestoreList), list)
           && os::renameReplacing(staging, QDir(data).filePath(kRestoreFolder));
}

// The begun restore of the data folder carried to its end from what it staged: the containers in
// one transaction, then the data folder's files and the settings file. Each step can run again, so
// a restore cut short anywhere is finished by running this once more. When the containers cannot
// be restored nothing has changed: a first attempt then drops what it staged, a later one (which
// may follow a commit that a kill cut short) keeps it for the next.
db::Status finishRestore(db::Database& database, const QString& programFolder, bool firstAttempt)
{
    const QString data = dataFolderOf(programFolder);
    const QString staged = QDir(data).filePath(kRestoreFolder);
    if (!QFileInfo(staged).isDir())
        return {};
    const std::optional<RestoreList> list = readList(QDir(staged).filePath(kRestoreList));
    if (!list) {
        QDir(staged).removeRecursively();
        return restoreError(QCoreApplication::translate("admin::folder_backup", "資料還原的暫存清單無法讀取,未作還原"));
    }
    std::vector<db::ContainerDef> definitions;
    for (const QString& container : list->containers)
        if (std::optional<db::ContainerDef> def = definitionOf(database, container))
            definitions.push_back(std::move(*def));
    std::vector<schema::RestoreSource> sources;
    for (const db::ContainerDef& def : definitions)
        sources.push_back({&def, QDir(staged).filePath(schema::containerFileName(def.name)),
                           database.storageLocation(data, def.name)});
    QuietStatus quiet;
    if (db::Status s = schema::restoreContainers(database, sources, data, quiet, list->dateFormat); !s) {
        if (firstAttempt)
            QDir(staged).removeRecursively();
        return s;
    }
    const QStringList live = liveContainers(database, data);
    for (const QString& name : filesOf(data)) {
        // The connection's containers stay where they are; on a server the folder's own are kept.
        const bool container = isOwnContainerFile(name) && (onServer(database) || live.contains(containerOf(name)));
        if (!container && !list->files.contains(name, Qt::CaseInsensitive))
            QFile::remove(QDir(data).filePath(name));
    }
    for (const QString& name : list->files) {
        const QString from = QDir(staged).filePath(name);
        if (!QFileInfo::exists(from))
            continue;
        // A journal left beside the old file would be played back into the new one.
        if (isContainerFile(name))
            QFile::remove(QDir(data).filePath(name) + u"-journal"_qs);
        if (!os::renameReplacing(from, QDir(data).filePath(name)))
            return restoreError(QCoreApplication::translate("admin::folder_backup", "檔案 %1 無法還原").arg(name));
    }
    const QString settings = QDir(staged).filePath(kSettings);
    if (list->settings && QFileInfo::exists(settings)
        && !os::renameReplacing(settings, QDir(programFolder).filePath(kSettings)))
        return restoreError(QCoreApplication::translate("admin::folder_backup", "設定檔無法還原"));
    QFile::remove(QDir(data).filePath(kSettings));
    QDir(staged).removeRecursively();
    return {};
}

// A restore into a folder that is not the data folder: its files, the folder swapped whole, then
// the settings file.
bool restoreFolder(const FolderCopyParts& parts, const QString& from, const QString& to)
{
    os::FolderSwap swap(to);
    if (!swap.ready())
        return false;
    for (const QString& name : filesOf(from)) {
        if (!proceed(parts.beforeFile, name))
            return false;
        const QString source = QDir(from).filePath(name);
        if (!(isContainerFile(name) ? copyContainerFile(parts.database, source, swap.file(name))
                                    : os::copyFileKeepingMode(source, swap.file(name))))
            return false;
    }
    const QString settings = QDir(from).filePath(kSettings);
    if (QFileInfo::exists(settings) && !proceed(parts.beforeFile, kSettings))
        return false;
    if (!swap.commit())
        return false;
    return !QFileInfo::exists(settings) || os::copyFileKeepingMode(settings, QDir(parts.programFolder).filePath(kSettings));
}

bool restore(const FolderCopyParts& parts, const QString& from, const QString& to)
{
    if (!isDataFolder(parts.programFolder, to))
        return restoreFolder(parts, from, to);
    // One that an earlier run left is carried to its end before this one begins.
    if (!finishRestore(parts.database, parts.programFolder, false))
        return false;
    if (!stageRestore(parts, from, to)) {
        QDir(QDir(to).filePath(kRestoreStaging)).removeRecursively();
        return false;
    }
    return finishRestore(parts.database, parts.programFolder, true).ok();
}

} // namespace

bool copyDataFiles(db::Database& database, const QString& programFolder, const QString& from, const QString& into,
                   const BeforeFile& beforeFile)
{
    const bool data = isDataFolder(programFolder, from);
    // A copy of the data never takes a restore cut short half done: it is finished first.
    if (data && !finishRestore(database, programFolder, false))
        return false;
    const QStringList live = data ? liveContainers(database, from) : QStringList{};
    for (const QString& name : filesOf(from)) {
        // The live containers come from the connection; on a server the folder's own are stale.
        if (data && isOwnContainerFile(name) && (onServer(database) || live.contains(containerOf(name))))
            continue;
        if (!proceed(beforeFile, name))
            return false;
        const QString source = QDir(from).filePath(name);
        const QString target = QDir(into).filePath(name);
        if (!(isContainerFile(name) ? copyContainerFile(database, source, target) : os::copyFileKeepingMode(source, target)))
            return false;
    }
    std::vector<std::pair<QString, QString>> copies;
    for (const QString& container : live) {
        const QString file = schema::containerFileName(container);
        if (!proceed(beforeFile, file))
            return false;
        copies.emplace_back(container, QDir(into).filePath(file));
    }
    return copies.empty() || db::saveCopies(database, copies).ok();
}

bool backupFolder(db::Database& database, const QString& programFolder, const QString& from, const QString& to,
                  const BeforeFile& beforeFile)
{
    os::FolderSwap swap(to);
    if (!swap.ready() || !copyDataFiles(database, programFolder, from, swap.staging(), beforeFile))
        return false;
    const QString settings = QDir(programFolder).filePath(kSettings);
    if (QFileInfo::exists(settings)
        && (!proceed(beforeFile, kSettings) || !os::copyFileKeepingMode(settings, swap.file(kSettings))))
        return false;
    return swap.commit();
}

db::Status finishInterruptedCopies(db::Database& database, const QString& programFolder)
{
    if (!os::finishFolderSwap(defaultBackupFolder(programFolder)))
        return restoreError(QCoreApplication::translate("admin::folder_backup", "備份目錄無法整理完成"));
    return finishRestore(database, programFolder, false);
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
    const auto say = [&](core::MessageKind kind, const QString& text) { return core::msgbox(parts.messages, kind, text); };
    if (say(core::MessageKind::YesNo, QCoreApplication::translate("admin::folder_backup", "請確定其他人員已離開系統，以免造成資料的流失")) != core::kYes)
        return false;
    const QString typed = firstBox.trimmed();
    const QString first = folderOfBox(firstBox);
    const QString second = folderOfBox(secondBox);
    if (first.isEmpty() || second.isEmpty()) {
        say(core::MessageKind::Stop, QCoreApplication::translate("admin::folder_backup", "目錄不可為空白，請輸入"));
        return false;
    }
    const Texts texts = textsOf(kind);
    if (!QFileInfo(first).isDir()) {
        core::msgbox(parts.messages, texts.firstMissing);
        return false;
    }
    if (!QFileInfo(second).isDir()) {
        core::msgbox(parts.messages, texts.secondMissing);
        return false;
    }
    // Erasing the second folder would erase the files about to be copied.
    if (sameOrNested(first, second)) {
        say(core::MessageKind::Stop, QCoreApplication::translate("admin::folder_backup", "兩個目錄不可相同，也不可一個在另一個之內"));
        return false;
    }
    if (kind == FolderCopyKind::Restore) {
        const bool holdsContainer = std::any_of(kContainers.begin(), kContainers.end(), [&](const QString& c) {
            return QFileInfo(db::sqliteContainerFile(first, c)).isFile();
        });
        if (!holdsContainer) {
            say(core::MessageKind::Stop, QCoreApplication::translate("admin::folder_backup", "資料庫存放目錄內沒有資料庫檔案"));
            return false;
        }
        const QList<core::RunEntry> others = parts.others ? parts.others() : QList<core::RunEntry>{};
        if (!others.isEmpty()) {
            say(core::MessageKind::Stop, QCoreApplication::translate("admin::folder_backup", "本系統目前有使用使用中,請使用者離線後,再執行\n%1").arg(core::describeRuns(others)));
            return false;
        }
    }
    const bool copied = kind == FolderCopyKind::Backup
                            ? backupFolder(parts.database, parts.programFolder, first, second, parts.beforeFile)
                            : restore(parts, first, second);
    if (!copied) {
        say(texts.failureKind, QCoreApplication::translate("admin::folder_backup", "%1資料被暫用，請確定其他人都退出系統").arg(typed));
        return false;
    }
    core::msgbox(parts.messages, texts.done);
    return true;
}

} // namespace deruriro::admin
