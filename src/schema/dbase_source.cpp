#include "schema/dbase_source.h"

#include "schema/container_builder.h"

#include "platform/db/dbase_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace deruriro::schema {
namespace {

db::FieldDef fieldOf(const db::DbfField& f)
{
    switch (f.type) {
    case 'N':
    case 'F': // wide enough for any number the file can hold
        return {f.name, db::FieldType::Numeric, std::max(f.width, f.decimals + 2), f.decimals};
    case 'D': return {f.name, db::FieldType::Date, 0, 0};
    case 'L': return {f.name, db::FieldType::Logical, 0, 0};
    case 'I': return {f.name, db::FieldType::Integer, 0, 0};
    case 'M': return {f.name, db::FieldType::Memo, 0, 0};
    default: return {f.name, db::FieldType::Character, std::max(f.width, 1), 0};
    }
}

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
            table.fields.push_back(fieldOf(f));
        if (db::Status s = out.createTable(container, table); !s)
            return fileFailure(it.value(), s.error());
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
