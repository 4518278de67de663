// The live copy of a container against a plain file copy of the same file: a VK container holding
// 1,000,000 DAYITEM rows is copied through the engine's backup, then the same file is copied as a
// file. The last line printed is `ratio: X`, backup time over file-copy time.
#include "platform/db/database.h"
#include "schema/container_builder.h"
#include "schema/schema_parser.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace deruriro;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;
    QTemporaryDir folder;
    auto opened = db::Database::openSqlite({folder.path()});
    if (!opened) {
        std::fprintf(stderr, "%s\n", qPrintable(opened.error().english));
        return 1;
    }
    db::Database& db = **opened;
    const db::ContainerDef& vk = schema::vkSchema();
    if (!db.attach(vk, db.storageLocation(folder.path(), vk.name)) || !db.createTable(vk.name, *vk.table(u"DAYITEM"_qs)))
        return 1;
    {
        auto tx = db.begin();
        auto insert = db.prepareInsert(u"VK"_qs, u"DAYITEM"_qs, {u"tradeno"_qs, u"datadate"_qs, u"salesno"_qs, u"line_no"_qs});
        for (int i = 0; i < rows; ++i)
            if (!insert->insert(*tx, std::vector{db::Value::character(QString::number(i / 50).rightJustified(10, u'0')),
                                                 db::Value::date(QDate(2024, 1, 1).addDays(i % 365)),
                                                 db::Value::character(u"E"_qs + QString::number(i % 300)),
                                                 db::Value::numeric(i % 50 + 1)}))
                return 1;
        if (!tx->commit())
            return 1;
    }
    const QString live = db.location(u"VK"_qs);
    QElapsedTimer timer;
    timer.start();
    if (db::Status s = db.copyToFile(u"VK"_qs, folder.filePath(u"backup.db"_qs)); !s) {
        std::fprintf(stderr, "%s\n", qPrintable(s.error().detail));
        return 1;
    }
    const double backup = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    if (!QFile::copy(live, folder.filePath(u"copy.db"_qs)))
        return 1;
    const double copy = double(timer.nsecsElapsed()) / 1e6;
    std::printf("rows: %d, file: %lld bytes\n", rows, qint64(QFileInfo(live).size()));
    std::printf("backup: %.1f ms, file copy: %.1f ms\n", backup, copy);
    std::printf("ratio: %.2f\n", backup / copy);
    return 0;
}
