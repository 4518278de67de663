/*
 * Runs the long jobs on the two databases: reindexing their tables, updating their structure and
 * erasing the personnel data. reindexDatabases() walks the fixed table lists, passes each table to
 * the framework's maintenance through a ContainerTarget and then compacts the container.
 * updateStructure() turns the box's value into a source, checks that source and only then rebuilds
 * one container after the other. With a linked payroll both jobs leave the personnel database
 * alone.
 */
#include "admin/database_maintenance.h"

#include "admin/folder_backup.h"
#include "platform/db/query.h"
#include "schema/dbase_source.h"
#include "schema/container_builder.h"
#include "schema/rebuild.h"
#include "schema/schema_parser.h"
#include "schema/index_programs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>

namespace deruriro::admin {
namespace {

db::Error failure(const QString& message, const QString& detail = {})
{
    return db::Error{db::ErrorKind::Engine, message, detail};
}

// Names the table but keeps the cause's kind and detail, so a caller can still tell the errors
// apart. reindexDatabases() also passes a container's name here when compacting fails.
db::Error tableFailure(const QString& table, const db::Error& cause)
{
    return db::Error{cause.kind, QCoreApplication::translate("admin::database_maintenance", "資料表 %1 無法處理:%2").arg(table, cause.message), cause.detail};
}

} // namespace

// The order here is the order in which reindexDatabases() handles the tables.
const QStringList& attendanceTables()
{
    static const QStringList tables = {
        u"BRCARD"_qs, u"BRCITEM"_qs, u"DAYIN"_qs,   u"DAYITEM"_qs,  u"DIITEM"_qs,   u"DITRAN"_qs,   u"OUTSIDE"_qs,
        u"OUTSITEM"_qs, u"RSTDAY"_qs, u"RSTITEM"_qs, u"SEQNO1"_qs,  u"SETTIME"_qs,  u"SREST"_qs,    u"SRITEM"_qs,
        u"STITEM"_qs, u"TPCARD"_qs,  u"TPCITEM"_qs, u"USERITEM"_qs, u"USERMARK"_qs, u"OVERITEM"_qs, u"OVERWORK"_qs,
    };
    return tables;
}

// Serves two purposes: the tables to reindex, and the file names erasePersonnelData() removes. A
// name added here therefore also makes files of that base name go when the data are erased. The
// mixed case does no harm there, since the comparison ignores it.
const QStringList& personnelTables()
{
    static const QStringList tables = {
        u"ACHK"_qs,     u"addr"_qs,     u"autofmt"_qs,  u"BANK"_qs,     u"BITEM"_qs,    u"CHECKER"_qs,  u"CHKITEM"_qs,
        u"DEPT"_qs,     u"DEPTORG"_qs,  u"DORGITEM"_qs, u"HEALTH"_qs,   u"hlt"_qs,      u"hltitem"_qs,  u"HOLIDAY"_qs,
        u"HOLITEM"_qs,  u"INTCOM"_qs,   u"intdoc"_qs,   u"INTFAM"_qs,   u"INTRAN"_qs,   u"INTVIEW"_qs,  u"jobgp"_qs,
        u"jobgitem"_qs, u"JOBGRADE"_qs, u"LABOR"_qs,    u"NCHK"_qs,     u"PAY"_qs,      u"PAYEX"_qs,    u"PAYITEMA"_qs,
        u"PAYITEMB"_qs, u"PAYMV"_qs,    u"PHRASE"_qs,   u"QTITEM"_qs,   u"QTY"_qs,      u"RCHK"_qs,     u"SABKITEM"_qs,
        u"SABWITEM"_qs, u"SACOM"_qs,    u"sadoc"_qs,    u"SAFAM"_qs,    u"SAITEM"_qs,   u"SALBK"_qs,    u"SALBW"_qs,
        u"SALEFT"_qs,   u"SALES"_qs,    u"SALESMV"_qs,  u"sasig"_qs,    u"SATRAN"_qs,   u"SCHK"_qs,     u"SEQNO"_qs,
        u"SITEM"_qs,    u"STERM"_qs,    u"TAX"_qs,      u"TAXITEM"_qs,  u"TAXLT"_qs,    u"TAXWK"_qs,    u"trck"_qs,
        u"trckcont"_qs, u"trckitem"_qs, u"trckkind"_qs, u"TRKD"_qs,     u"TRPLAN"_qs,   u"TRPLANS"_qs,  u"TYM"_qs,
        u"WCHK"_qs,     u"WITEM"_qs,    u"WKDAY"_qs,    u"WKDITEM"_qs,  u"WKPAY"_qs,    u"WKPITEM"_qs,  u"WORKTYPE"_qs,
        u"JQ_PUBMSG"_qs,
    };
    return tables;
}

ContainerTarget::ContainerTarget(db::Database& db, QString container, QStringList tables, core::DateFormat dateFormat,
                                 CommandRunner run)
    : db_(db), container_(std::move(container)), tables_(std::move(tables)), dateFormat_(dateFormat),
      run_(std::move(run))
{
}

db::Status ContainerTarget::pack(const QString& table)
{
    // Nothing is marked deleted here; the table only has to be there.
    if (!db_.table(container_, table))
        return failure(QCoreApplication::translate("admin::database_maintenance", "資料庫 %1 沒有資料表 %2").arg(container_, table));
    return {};
}

db::Status ContainerTarget::empty(const QString& table)
{
    const db::TableDef* def = db_.table(container_, table);
    // The same lookup fails in pack(), which gives the message for a missing table.
    if (!def)
        return pack(table);
    auto tx = db_.begin();
    if (!tx)
        return tx.error();
    // Uses the name as the definition spells it, not as the caller passed it. The delete has its
    // own transaction, so a failure leaves the table's rows as they were.
    if (auto removed = db::Delete(db_, container_, def->name).run(*tx); !removed)
        return removed.error();
    return tx->commit();
}

db::Status ContainerTarget::reindex(const QString& table)
{
    return schema::rebuildTableTags(db_, container_, table, dateFormat_);
}

// nullopt says that there is no runner at all, as distinct from an answer the runner gave. The
// table is passed with its container, for example "RZ.PAY"; an empty table name stays empty.
std::optional<QString> ContainerTarget::runCommand(const QString& command, const QString& table)
{
    if (!run_)
        return std::nullopt;
    return run_(command, table.isEmpty() ? QString() : container_ + u'.' + table);
}

// Other engines have nothing to do here and report success. SQLite refuses VACUUM inside a
// transaction, so this may run only when none is open on the connection.
db::Status compactContainer(db::Database& db, const QString& container)
{
    if (db.engineKind() != db::EngineKind::Sqlite)
        return {};
    auto statement = db.prepare(u"VACUUM "_qs + db.quoteName(container));
    if (!statement)
        return statement.error();
    return statement->run();
}

db::Status reindexDatabases(const framework::MaintenanceKey& key, const ReindexParts& parts)
{
    struct Walk {
        QString container;
        const QStringList* tables;
    };
    const Walk walks[] = {{schema::kAttendanceDatabase, &attendanceTables()},
                          {schema::kPersonnelDatabase, &personnelTables()}};
    int done = 0;
    for (const Walk& walk : walks) {
        // The skipped tables are counted as done in one step, so the progress moves on as if they
        // had been handled.
        if (walk.container == schema::kPersonnelDatabase && parts.payrollLinked) {
            done += int(walk.tables->size());
            if (parts.progress)
                parts.progress(done, kMaintenanceTotal);
            continue;
        }
        ContainerTarget target(parts.db, walk.container, *walk.tables, parts.dateFormat, parts.run);
        for (const QString& table : *walk.tables) {
            // The first failure ends the whole run; tables handled before it stay as they are now.
            if (db::Status s = framework::maintainTable(target, table, key, parts.hooks); !s)
                return tableFailure(table, s.error());
            if (parts.progress)
                parts.progress(++done, kMaintenanceTotal);
        }
        // Once per container and after its last table, so that the space freed by all of them is
        // given back together.
        if (db::Status s = compactContainer(parts.db, walk.container); !s)
            return tableFailure(walk.container, s.error());
    }
    return {};
}

namespace {

// `bak` replaced whole by a backup of `data` with the settings file, as the backup screen makes it.
db::Status backupDataFolder(db::Database& db, const QString& programFolder, const QString& data, const QString& bak)
{
    if (!QDir().mkpath(bak) || !backupFolder(db, programFolder, data, bak))
        return failure(QCoreApplication::translate("admin::database_maintenance", "資料無法複製到 %1").arg(bak));
    return {};
}

// Takes a folder typed with backslashes. A relative one starts at the data folder and an absolute
// one stands as it is: "..\OLD" with data in "/srv/data" gives "/srv/OLD".
QString keyFolder(const QString& dataFolder, const QString& key)
{
    const QString path = QDir::fromNativeSeparators(QString(key).replace(u'\\', u'/'));
    return QDir::cleanPath(QDir(dataFolder).absoluteFilePath(path));
}

} // namespace

// The steps run from harmless to lasting: find the source, convert its dBASE files into a scratch
// folder, refuse an incomplete source, make the backup if asked, and only then rebuild. A new
// check belongs before the rebuild loop, since a container rebuilt there is already changed.
db::Result<StructureUpdate> updateStructure(const QString& boxValue, const StructureUpdateParts& parts)
{
    const QString key = boxValue.trimmed();
    // What a backup or a restore cut short left is finished before the data are read.
    if (db::Status s = finishInterruptedCopies(parts.db, parts.programFolder); !s)
        return s.error();
    std::vector<const db::ContainerDef*> containers{&schema::vkSchema()};
    if (!parts.payrollLinked)
        containers.push_back(&schema::rzSchema());

    // Builds the databases through the index programs and returns, so none of the source handling
    // below applies.
    if (key == u"NEW") {
        if (db::Status s = schema::_indexvk(parts.db, parts.dataFolder, parts.status, parts.dateFormat); !s)
            return s.error();
        if (!parts.payrollLinked)
            if (db::Status s = schema::_indexrz(parts.db, parts.dataFolder, parts.status, parts.dateFormat); !s)
                return s.error();
        return StructureUpdate::Built;
    }

    // "BAK\" counts in any case, while "NEW" and "SMP\" count only in capitals; another spelling
    // is taken as a folder under the data folder.
    const bool fromBackup = key.compare(u"BAK\\", Qt::CaseInsensitive) == 0;
    QString source; // empty: each container from its own safety copy
    if (fromBackup)
        source = QDir(parts.programFolder).filePath(u"bak"_qs);
    else if (key == u"SMP\\")
        source = QDir(parts.programFolder).filePath(u"SMP"_qs);
    else if (!key.isEmpty())
        source = keyFolder(parts.dataFolder, key);
    // A folder holds a container as its file or as dBASE files of some of its tables.
    const auto dbaseFiles = [&](const db::ContainerDef* def) {
        // With no source folder, or with the backup this function makes itself, no dBASE files are
        // looked for.
        return source.isEmpty() || fromBackup ? QMap<QString, QString>() : schema::dbaseFilesOf(*def, source);
    };
    const auto holdsContainerFile = [&](const db::ContainerDef* def) {
        return QFileInfo(schema::containerPath(source, def->name)).isFile();
    };
    // A folder without any of them would leave both databases empty: refused before anything changes.
    if (!source.isEmpty() && !fromBackup) {
        const bool holdsOne = std::any_of(containers.begin(), containers.end(), [&](const db::ContainerDef* def) {
            return holdsContainerFile(def) || !dbaseFiles(def).isEmpty();
        });
        if (!holdsOne)
            return failure(QCoreApplication::translate("admin::database_maintenance", "目錄 %1 中沒有任何資料庫,未作結構更新").arg(QDir::toNativeSeparators(source)));
    }

    // Takes both the converted dBASE files and the safety copies of the rebuild. It is deleted
    // when the function returns, unless a failed rebuild keeps it.
    QTemporaryDir scratch(QDir(parts.tempFolder).filePath(u"rebuild-XXXXXX"_qs));
    if (!scratch.isValid())
        return failure(QCoreApplication::translate("admin::database_maintenance", "無法建立暫存目錄 %1").arg(parts.tempFolder));
    // dBASE tables are read into container files of their own first, so a file that cannot be read
    // changes nothing.
    std::map<const db::ContainerDef*, QString> sourceOf;
    for (const db::ContainerDef* def : containers) {
        sourceOf[def] = source;
        const QMap<QString, QString> files = dbaseFiles(def);
        // A container file wins over dBASE files beside it. With neither, the entry stays on the
        // plain source and the check after this loop decides.
        if (holdsContainerFile(def) || files.isEmpty())
            continue;
        const QString converted = QDir(scratch.path()).filePath(u"dbf-"_qs + def->name);
        if (!QDir().mkpath(converted))
            return failure(QCoreApplication::translate("admin::database_maintenance", "無法建立暫存目錄 %1").arg(converted));
        if (db::Status s = schema::writeDbaseSource(def->name, files, converted); !s)
            return s.error();
        sourceOf[def] = converted;
    }

    if (!source.isEmpty() && !fromBackup) {
        // A database the folder lacks would come back empty: refused while it holds data.
        QStringList lacking;
        for (const db::ContainerDef* def : containers) {
            if (holdsContainerFile(def) || !dbaseFiles(def).isEmpty())
                continue;
            // An attached database knows where it is; for one not attached the place is worked out
            // from the data folder.
            const QString location = parts.db.container(def->name) ? parts.db.location(def->name)
                                                                    : parts.db.storageLocation(parts.dataFolder, def->name);
            auto exists = parts.db.storageExists(location);
            if (!exists)
                return exists.error();
            // A database that does not exist yet has nothing to lose and may be created empty, so
            // it is not counted as lacking. The names are collected to show them in one message.
            if (*exists)
                lacking << def->name;
        }
        if (!lacking.isEmpty())
            return failure(QCoreApplication::translate("admin::database_maintenance", "目錄 %1 中沒有資料庫 %2,未作結構更新")
                               .arg(QDir::toNativeSeparators(source), lacking.join(u',')));
    }

    // `sourceOf` already points to this folder, so the backup has to be complete before the first
    // rebuild reads from it.
    if (fromBackup) {
        parts.status.show(QCoreApplication::translate("admin::database_maintenance", "資料整理中,請稍後!"));
        if (db::Status s = backupDataFolder(parts.db, parts.programFolder, parts.dataFolder, source); !s)
            return s.error();
    }

    parts.status.show(QCoreApplication::translate("admin::database_maintenance", "資料回覆中請稍後!"));
    int offset = 0;
    for (const db::ContainerDef* def : containers) {
        schema::RebuildRequest request{parts.dataFolder, scratch.path(), sourceOf[def], {}, parts.dateFormat};
        // The rebuild counts from the start for each container, and the offset carries on from the
        // ones before. If the first has 21 tables, the first table of the second is reported as
        // 22.
        const auto progress = [&](int done, int) {
            if (parts.progress)
                parts.progress(offset + done, kMaintenanceTotal);
        };
        auto rebuilt = schema::rebuildContainer(parts.db, *def, request, parts.status, progress);
        // A failure returns at once, so the containers after this one are not rebuilt.
        if (!rebuilt) {
            // The safety copy stays where the message says.
            scratch.setAutoRemove(false);
            const db::Error& e = rebuilt.error();
            return db::Error{e.kind,
                             QCoreApplication::translate("admin::database_maintenance", "資料庫 %1 結構更新失敗(舊資料仍在,備份於 %2):%3")
                                 .arg(def->name, QDir::toNativeSeparators(scratch.path()), e.message),
                             e.detail};
        }
        offset += int(def->tables.size());
    }
    // Brings the display to its end even when a container was left out and the counted tables fall
    // short of the total.
    if (parts.progress)
        parts.progress(kMaintenanceTotal, kMaintenanceTotal);
    return StructureUpdate::Reloaded;
}

// An empty text means that no other run is present; otherwise the text lists the runs in the way.
QString othersPresentText(const QList<core::RunEntry>& others)
{
    if (others.isEmpty())
        return {};
    return QCoreApplication::translate("admin::database_maintenance", "本系統目前有使用使用中,請使用者離線後,再執行\n%1").arg(core::describeRuns(others));
}

bool erasePersonnelData(db::Database& db, const QString& dataFolder, QString* failure)
{
    // The database is detached before its files are removed, as they are in use while it is
    // attached. A failure to detach leaves all files in place. `failure` may be null; if given, it
    // gets the error's text here and the path of the file further down.
    if (!db.location(schema::kPersonnelDatabase).isEmpty())
        if (db::Status s = db.detach(schema::kPersonnelDatabase); !s) {
            if (failure)
                *failure = s.error().message;
            return false;
        }
    const QDir folder(dataFolder);
    const QString container = schema::containerFileName(schema::kPersonnelDatabase);
    // Looks at files directly in the data folder, hidden ones included; subfolders are not
    // entered.
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
        const QString name = file.fileName();
        // Matches the container file itself and names that go on with "-", as SQLite's "-wal",
        // "-shm" and "-journal" files do. A longer name that goes on in another way is not
        // matched. The size test comes first, so at() never reads past the end.
        const bool containerFile = name.startsWith(container, Qt::CaseInsensitive)
                                   && (name.size() == container.size() || name.at(container.size()) == u'-');
        // Only the last extension is cut off: "PAY.dbf" gives "PAY" and is removed, while
        // "PAY.old.dbf" gives "PAY.old" and stays.
        const bool tableFile = personnelTables().contains(file.completeBaseName(), Qt::CaseInsensitive);
        if (!containerFile && !tableFile)
            continue;
        // Stops at the first file that cannot be removed; the ones before it are already gone.
        if (!QFile::remove(file.filePath()) && file.exists()) {
            if (failure)
                *failure = file.filePath();
            return false;
        }
    }
    return true;
}

} // namespace deruriro::admin
