/*
 * Matches dBASE files to a container's tables and copies their contents into SQLite. The map from
 * dbaseFilesOf, table name to file path, drives writeDbaseSource, which creates and fills one
 * table per entry. All of them share one transaction, so a failure at a later file also discards
 * the tables already filled.
 */
#include "schema/dbase_source.h"

#include "schema/container_builder.h"

#include "platform/db/dbase_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace deruriro::schema {
namespace {

db::Error fileFailure(const QString& file, const db::Error& cause)
{
    const QString name = QDir::toNativeSeparators(file);
    return db::Error{cause.kind, QCoreApplication::translate("schema::dbase_source", "資料表檔 %1 無法讀取:%2").arg(name, cause.message), cause.detail};
}

} // namespace

QMap<QString, QString> dbaseFilesOf(const db::ContainerDef& container, const QString& folder)
{
    QMap<QString, QString> files;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
        if (file.suffix().compare(u"dbf", Qt::CaseInsensitive) != 0)
            continue;
        // Only the last suffix is cut off: "STAFF.old.dbf" is looked up as "STAFF.old", not
        // "STAFF". Files with no matching table are skipped.
        if (const db::TableDef* table = container.table(file.completeBaseName()))
            files.insert(table->name, file.filePath());
    }
    return files;
}

db::Status writeDbaseSource(const QString& container, const QMap<QString, QString>& files, const QString& outFolder)
{
    auto opened = db::Database::openSqlite({outFolder});
    if (!opened)
        return opened.error();
    db::Database& out = **opened;
    // Attached with a name and no tables, because the layout comes from the files rather than the
    // container's description.
    db::ContainerDef shell;
    shell.name = container;
    if (db::Status s = out.attach(shell, containerPath(outFolder, container)); !s)
        return s;
    auto tx = out.begin();
    if (!tx)
        return tx.error();
    for (auto it = files.begin(); it != files.end(); ++it) {
        auto read = db::readDbf(it.value());
        if (!read)
            return fileFailure(it.value(), read.error());
        db::TableDef table{it.key(), {}, {}};
        for (const db::DbfField& f : read->fields)
            table.fields.push_back(db::fieldDefOf(f));
        if (db::Status s = out.createTable(container, table); !s)
            return fileFailure(it.value(), s.error());
        // No field list is passed, so row values go in by position and table.fields must keep the
        // order of read->fields.
        auto insert = out.prepareInsert(container, table.name);
        if (!insert)
            return fileFailure(it.value(), insert.error());
        for (const std::vector<db::Value>& row : read->rows)
            if (auto id = insert->insert(*tx, row); !id)
                return fileFailure(it.value(), id.error());
    }
    return tx->commit();
}

} // namespace deruriro::schema
