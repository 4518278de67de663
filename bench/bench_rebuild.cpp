// The "BAK\" structure update of VK against a plain copy: VK holding 1,000,000 DAYITEM and 300,000
// BRCITEM rows. Baseline (a): the container file copied as a file, then on raw statements every
// table appended with INSERT INTO ... SELECT into a freshly built container. Measured (b): the
// structure update with the key "BAK\" (data copied into bak, VK rebuilt and reloaded from it; RZ
// left out as a linked installation does). The last line printed is `ratio: X` = (b) / (a).
#include "admin/database_maintenance.h"
#include "raw_connection.h"
#include "schema/container_builder.h"
#include "schema/index_programs.h"
#include "schema/schema_parser.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace deruriro;

namespace {

class Quiet final : public schema::StatusSink {
public:
    void show(const QString&) override {}
};

bool fill(db::Database& db, int dayRows, int punchRows)
{
    auto tx = db.begin();
    if (!tx)
        return false;
    auto day = db.prepareInsert(u"VK"_qs, u"DAYITEM"_qs, {u"tradeno"_qs, u"datadate"_qs, u"salesno"_qs, u"sttime"_qs});
    auto punch = db.prepareInsert(u"VK"_qs, u"BRCITEM"_qs, {u"brcno"_qs, u"line_no"_qs, u"salesno"_qs, u"datadate"_qs});
    if (!day || !punch)
        return false;
    for (int i = 0; i < dayRows; ++i)
        if (!day->insert(*tx, std::vector{db::Value::character(QString::number(i / 300).rightJustified(10, u'0')),
                                          db::Value::date(QDate(2024, 1, 1).addDays(i % 365)),
                                          db::Value::character(u"E"_qs + QString::number(i % 300)),
                                          db::Value::character(u"0800"_qs)}))
            return false;
    for (int i = 0; i < punchRows; ++i)
        if (!punch->insert(*tx, std::vector{db::Value::character(QString::number(i / 100).rightJustified(10, u'0')),
                                            db::Value::numeric(i % 100 + 1),
                                            db::Value::character(u"E"_qs + QString::number(i % 300)),
                                            db::Value::date(QDate(2024, 1, 1).addDays(i % 365))}))
            return false;
    return tx->commit().ok();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int dayRows = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int punchRows = argc > 2 ? std::atoi(argv[2]) : 300000;
    QTemporaryDir program;
    QDir dir(program.path());
    for (const char* sub : {"data", "bak", "temp", "fresh"})
        dir.mkpath(QLatin1String(sub));
    const QString data = dir.filePath(u"data"_qs);
    auto opened = db::Database::openSqlite({data});
    if (!opened)
        return 1;
    db::Database& db = **opened;
    Quiet quiet;
    if (!schema::_indexvk(db, data, quiet, core::DateFormat::TaiwanYear) || !fill(db, dayRows, punchRows))
        return 1;
    const QString live = db.location(u"VK"_qs);

    // (a): the fresh container is built untimed; the copy and the appends are timed.
    const QString freshFolder = dir.filePath(u"fresh"_qs);
    {
        auto other = db::Database::openSqlite({freshFolder});
        if (!other || !schema::_indexvk(**other, freshFolder, quiet, core::DateFormat::TaiwanYear))
            return 1;
    }
    QElapsedTimer timer;
    timer.start();
    const QString copied = dir.filePath(u"copy.db"_qs);
    if (!QFile::copy(live, copied))
        return 1;
    {
        RawConnection raw(schema::containerPath(freshFolder, u"VK"_qs));
        raw.exec(("ATTACH '" + copied.toStdString() + "' AS old").c_str());
        raw.exec("BEGIN");
        for (const db::TableDef& t : schema::vkSchema().tables)
            raw.exec(("INSERT INTO main.\"" + t.name.toStdString() + "\" SELECT * FROM old.\"" + t.name.toStdString() + "\"").c_str());
        raw.exec("COMMIT");
    }
    const double baseline = double(timer.nsecsElapsed()) / 1e6;

    // (b)
    admin::StructureUpdateParts parts{db, program.path(), data, dir.filePath(u"temp"_qs), core::DateFormat::TaiwanYear,
                                      true, quiet, {}};
    timer.restart();
    auto updated = admin::updateStructure(u"BAK\\"_qs, parts);
    const double update = double(timer.nsecsElapsed()) / 1e6;
    if (!updated) {
        std::fprintf(stderr, "%s\n", qPrintable(updated.error().message));
        return 1;
    }
    std::printf("rows: %d DAYITEM, %d BRCITEM, file: %lld bytes\n", dayRows, punchRows, qint64(QFileInfo(live).size()));
    std::printf("baseline: %.1f ms, structure update: %.1f ms\n", baseline, update);
    std::printf("ratio: %.2f\n", update / baseline);
    return 0;
}
