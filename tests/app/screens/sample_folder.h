// The sample company the build writes, copied whole for one test, and its data opened as the
// program opens it.
#pragma once
#include "platform/db/database.h"
#include "schema/schema_parser.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <memory>
#include <stdexcept>

namespace deruriro::app::testing {

inline QString copyOfSampleCompany(const QString& into)
{
    const QDir from(QStringLiteral(DERURIRO_SAMPLE_COMPANY));
    if (!from.exists(u"sysinit.ovl"_qs))
        throw std::runtime_error("the program_folders target writes the sample company into " + from.path().toStdString());
    QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(into).filePath(from.relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(file, target))
            throw std::runtime_error("cannot copy " + file.toStdString());
    }
    // Folders the sample ships empty, which a file walk does not bring.
    for (const char* empty : {"temp", "bak", "upd", "prg", "jpg"})
        QDir(into).mkpath(QString::fromLatin1(empty));
    return into;
}

inline std::unique_ptr<db::Database> openSampleData(const QString& program)
{
    const QString data = QDir(program).filePath(u"data"_qs);
    auto opened = db::Database::openData(data);
    if (!opened)
        throw std::runtime_error(opened.error().detail.toStdString());
    std::unique_ptr<db::Database> db = std::move(opened).value();
    for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
        if (db::Status s = db->attach(*def, db->storageLocation(data, def->name)); !s)
            throw std::runtime_error(s.error().detail.toStdString());
    return db;
}

} // namespace deruriro::app::testing
