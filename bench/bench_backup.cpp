// The backup's copy of the live containers against plain file copies of the same files: VK holding
// 1,000,000 DAYITEM rows and RZ with a few employees are copied as one state (one read of both, so
// no commit falls between them), then the same two files are copied as files, the fastest of nine
// alternating rounds of each, printed with their spread. The last line printed is `ratio: X`, backup
// time over file-copy time.
#include "platform/db/database.h"
#include "schema/container_builder.h"
#include "schema/schema_parser.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "iteration_times.h"

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace deruriro;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;
    QTemporaryDir folder;
    auto opened = db::Database::openSqlite({folder.path()});
    if (!opened) {
        std::fprintf(stderr, "%s\n", qPrintable(opened.error().message));
        return 1;
    }
    db::Database& db = **opened;
    const db::ContainerDef& vk = schema::vkSchema();
    const db::ContainerDef& rz = schema::rzSchema();
    if (!db.attach(vk, db.storageLocation(folder.path(), vk.name)) || !db.createTable(vk.name, *vk.table(u"DAYITEM"_qs))
        || !db.attach(rz, db.storageLocation(folder.path(), rz.name)) || !db.createTable(rz.name, *rz.table(u"SALES"_qs)))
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
        auto employee = db.prepareInsert(u"RZ"_qs, u"SALES"_qs, {u"salesno"_qs, u"salesname"_qs});
        for (int i = 0; i < 300; ++i)
            if (!employee->insert(*tx, std::vector{db::Value::character(u"E"_qs + QString::number(i)),
                                                   db::Value::character(u"員工"_qs + QString::number(i))}))
                return 1;
        if (!tx->commit())
            return 1;
    }
    QDir(folder.path()).mkpath(u"bak"_qs);
    QDir(folder.path()).mkpath(u"copy"_qs);
    // The fastest of alternating rounds of each: other work on the machine only ever adds time, and
    // alternating lets a change of load meet both sides alike.
    constexpr int kRounds = 9;
    std::vector<double> backup;
    std::vector<double> copy;
    for (int round = 0; round < kRounds; ++round) {
        // Both start from nothing to replace.
        for (const char* name : {"VK", "RZ"})
            QFile::remove(folder.filePath(u"bak/"_qs + QLatin1String(name) + u".db"_qs));
        QElapsedTimer timer;
        timer.start();
        if (db::Status s = db.copyToFiles({{u"VK"_qs, folder.filePath(u"bak/VK.db"_qs)}, {u"RZ"_qs, folder.filePath(u"bak/RZ.db"_qs)}});
            !s) {
            std::fprintf(stderr, "%s\n", qPrintable(s.error().detail));
            return 1;
        }
        const double backupMs = double(timer.nsecsElapsed()) / 1e6;
        for (const char* name : {"VK", "RZ"})
            QFile::remove(folder.filePath(u"copy/"_qs + QLatin1String(name) + u".db"_qs));
        timer.restart();
        for (const char* name : {"VK", "RZ"})
            if (!QFile::copy(db.location(QLatin1String(name)), folder.filePath(u"copy/"_qs + QLatin1String(name) + u".db"_qs)))
                return 1;
        copy.push_back(double(timer.nsecsElapsed()) / 1e6);
        backup.push_back(backupMs);
    }
    const QString live = db.location(u"VK"_qs);
    std::printf("rows: %d, file: %lld bytes\n", rows, qint64(QFileInfo(live).size()));
    const bench::Spread backupSpread = bench::spreadOf(backup);
    const bench::Spread copySpread = bench::spreadOf(copy);
    std::printf("backup: %s\n", bench::describe(backupSpread).c_str());
    std::printf("file copy: %s\n", bench::describe(copySpread).c_str());
    std::printf("ratio: %.2f\n", backupSpread.fastest / copySpread.fastest);
    return 0;
}
