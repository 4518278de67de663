#include "schema/rebuild.h"

#include "schema/container_builder.h"

#include "platform/db/container_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <memory>

namespace deruriro::schema {
namespace {

// The name under which the source is attached while its rows are read.
const QString kSourceName = u"_SOURCE"_qs;

db::Error failure(db::ErrorKind kind, const QString& message, const QString& detail = {})
{
    return db::Error{kind, message, detail};
}

db::Error rowFailure(const QString& table, qint64 row, const db::Error& cause)
{
    return failure(cause.kind, QCoreApplication::translate("schema::rebuild", "資料表 %1 第 %2 筆資料無法回覆:%3").arg(table).arg(row).arg(cause.message),
                   cause.detail);
}

// Appends the source's rows of one table, fields matched by name without regard to case. The source
// is attached to `source`: the connection itself on SQLite, one of its own for a server.
db::Status reloadTable(db::Database& db, db::Transaction& tx, db::Database& source, const QString& sourceName,
                       const QString& container, const db::TableDef& table, TableReload& out)
{
    auto exists = source.tableExists(sourceName, table.name);
    if (!exists)
        return exists.error();
    out.sourceFound = *exists;
    if (!out.sourceFound)
        return {};
    auto stored = source.storedColumns(sourceName, table.name);
    if (!stored)
        return stored.error();
    QStringList columns;
    for (const db::StoredColumn& c : *stored)
        columns << c.name;
    const QString rowId = QLatin1String(db::kRowIdColumn);

    std::vector<db::FieldDef> common;
    QStringList select;
    QStringList fieldNames;
    for (const db::FieldDef& f : table.fields) {
        const auto it = std::find_if(columns.begin(), columns.end(),
                                     [&](const QString& c) { return c.compare(f.name, Qt::CaseInsensitive) == 0; });
        if (it == columns.end()) {
            out.missingFields << f.name;
            continue;
        }
        common.push_back(f);
        select << source.quoteName(*it);
        fieldNames << f.name;
    }
    bool hasRowId = false;
    for (const QString& c : columns) {
        if (c.compare(rowId, Qt::CaseInsensitive) == 0) {
            hasRowId = true;
            continue;
        }
        const bool kept = std::any_of(table.fields.begin(), table.fields.end(), [&](const db::FieldDef& f) {
            return f.name.compare(c, Qt::CaseInsensitive) == 0;
        });
        if (!kept)
            out.droppedFields << c;
    }
    // Most tables come back unchanged: where the source is on the same connection and records
    // every field it shares with the table under the same definition, its values are already what
    // the table stores, and the rows are copied as stored in one statement (row ids kept).
    if (&source == &db) {
        auto recorded = recordedFieldDefinitions(source, sourceName, table.name);
        if (!recorded)
            return recorded.error();
        const bool unchanged = !common.empty() && std::all_of(common.begin(), common.end(), [&](const db::FieldDef& f) {
            return recorded->value(f.name.toUpper()) == fieldDefinitionText(f);
        });
        if (unchanged) {
            auto copied = db::copyRows(db, sourceName, db, container, table.name, tx);
            if (!copied)
                return copied.error();
            out.rows = *copied;
            return {};
        }
    }
    // A source that shares no field with the table still gives its rows, blank.
    if (select.isEmpty())
        select << u"0"_qs;

    auto inserter = db.prepareInsert(container, table.name, fieldNames.isEmpty() ? QStringList{} : fieldNames);
    if (!inserter)
        return inserter.error();
    const std::vector<db::FieldDef>& targets = inserter->fields();
    // The source's columns as it stores them, which its description need not match.
    auto read = source.prepare(u"SELECT %1 FROM %2 ORDER BY %3"_qs
                                   .arg(select.join(u','), source.qualifiedTable(sourceName, table.name),
                                        source.dialect().entryOrderSql(hasRowId)));
    if (!read)
        return read.error();
    std::vector<db::Value> values(targets.size());
    db::Rows rows = read->rows();
    for (const db::Row& row : rows) {
        for (size_t i = 0; i < targets.size(); ++i)
            values[i] = common.empty() ? db::Value::empty(targets[i].type) : row.value(int(i), targets[i].type);
        if (auto id = inserter->insert(tx, values); !id)
            return rowFailure(table.name, out.rows + 1, id.error());
        ++out.rows;
    }
    return rows.status();
}

} // namespace

db::Status reloadTables(db::Database& db, db::Transaction& tx, db::Database& source, const QString& sourceName,
                        const QString& container, const std::vector<const db::TableDef*>& tables,
                        std::vector<TableReload>& reloads, const RebuildProgress& progress)
{
    int done = 0;
    for (const db::TableDef* table : tables) {
        TableReload reload;
        reload.table = table->name;
        if (db::Status s = reloadTable(db, tx, source, sourceName, container, *table, reload); !s)
            return s;
        reloads.push_back(std::move(reload));
        if (progress)
            progress(++done, int(tables.size()));
    }
    return {};
}

db::Result<RebuildReport> rebuildContainer(db::Database& db, const db::ContainerDef& container,
                                           const RebuildRequest& request, StatusSink& status,
                                           const RebuildProgress& progress)
{
    if (db.inTransaction())
        throw std::logic_error("rebuildContainer inside a transaction");
    std::vector<const db::TableDef*> listed;
    if (request.tables.isEmpty()) {
        for (const db::TableDef& t : container.tables)
            listed.push_back(&t);
    } else {
        for (const QString& name : request.tables)
            if (!container.table(name))
                return failure(db::ErrorKind::Definition,
                               QCoreApplication::translate("schema::rebuild", "資料庫 %1 沒有資料表 %2").arg(container.name, name));
        for (const db::TableDef& t : container.tables)
            if (request.tables.contains(t.name, Qt::CaseInsensitive))
                listed.push_back(&t);
    }

    RebuildReport report;
    const QString backup = containerPath(request.backupFolder, container.name);
    const QString source =
        request.sourceFolder.isEmpty() ? backup : containerPath(request.sourceFolder, container.name);
    // A source asked for and missing would leave the rebuilt container empty: the old one stays.
    if (!request.sourceFolder.isEmpty() && !QFileInfo(source).isFile()) {
        const QString location =
            db.container(container.name) ? db.location(container.name) : db.storageLocation(request.dataFolder, container.name);
        auto old = db.storageExists(location);
        if (!old)
            return old.error();
        if (*old)
            return failure(db::ErrorKind::Definition,
                           QCoreApplication::translate("schema::rebuild", "資料庫 %1 的來源 %2 不存在,舊資料未變動").arg(container.name, QDir::toNativeSeparators(source)));
    }
    // The copy is taken with no transaction open, so it holds every committed row.
    auto saved = db::saveCopy(db, request.dataFolder, container.name, request.backupFolder, backup);
    if (!saved)
        return saved.error();
    report.backupMade = *saved;
    // The source is a file of its own, never the container being replaced: that one is left
    // untouched until the end, so reading from it would be sound too.
    report.sourceFound = QFileInfo(source).isFile();
    if (request.sourceFolder.isEmpty() && !report.backupMade)
        report.sourceFound = false; // an old copy of another run is no source for this one

    auto staged = StagedContainer::build(db, container, request.dataFolder, status, request.dateFormat);
    if (!staged)
        return staged.error();
    status.show(finishedText());

    if (report.sourceFound) {
        // A source file is attached to the connection itself where that is SQLite too; a server
        // reads it through a connection of its own, which needs a work folder: the data folder
        // has one for every run.
        std::unique_ptr<db::Database> ownConnection;
        if (db.engineKind() != db::EngineKind::Sqlite) {
            auto opened = db::Database::openSqlite({request.dataFolder});
            if (!opened)
                return opened.error(); // `staged` goes, the old container comes back
            ownConnection = std::move(*opened);
        }
        db::Database& sourceDb = ownConnection ? *ownConnection : db;
        db::ContainerDef sourceDef;
        sourceDef.name = kSourceName;
        if (db::Status s = sourceDb.attach(sourceDef, source); !s)
            return s.error();
        const auto detachSource = qScopeGuard([&] {
            if (sourceDb.container(kSourceName))
                (void)sourceDb.detach(kSourceName);
        });
        db::Status loaded = [&]() -> db::Status {
            auto tx = db.begin();
            if (!tx)
                return tx.error();
            if (db::Status s = reloadTables(db, *tx, sourceDb, kSourceName, container.name, listed, report.tables, progress); !s)
                return s;
            return tx->commit();
        }();
        if (!loaded)
            return loaded.error();
    } else {
        int done = 0;
        for (const db::TableDef* table : listed) {
            report.tables.push_back(TableReload{table->name, false, 0, {}, {}});
            if (progress)
                progress(++done, int(listed.size()));
        }
    }

    if (db::Status s = staged->place(); !s)
        return s.error();
    return report;
}

} // namespace deruriro::schema
