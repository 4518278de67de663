// The address tree's files against plain work on the same data: a generated postal source of
// 100,000 rows (22 cities, 370 districts). Baseline (a): the source read, a table of as many rows
// written, and 100,000 ADDR rows appended by a prepared statement in one transaction on a raw
// connection. Measured (b): the conversion of the source into the import table, then the import
// that replaces ADDR by it. The last line printed is `ratio: X` = (b) / (a).
#include "admin/address_conversion.h"
#include "core/scripted_messages.h"
#include "raw_connection.h"
#include "schema/container_builder.h"
#include "schema/index_programs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

using namespace deruriro;

namespace {

// Swallows the status texts, since _indexrz asks for a sink and nothing here shows them.
class Quiet final : public schema::StatusSink {
public:
    void show(const QString&) override {}
};

// Each row's texts follow from its index alone, so every run gets the same data. A district always
// falls in the same city, because the city is taken from the district: row 400 gives district 30,
// city 8, zip3a 130 and zipcode 10400.
db::DbfTable source(int rows)
{
    db::DbfTable t;
    // Only "scoop" starts with 's', so it alone gets width 60. The order of the names must match
    // the order of the cells pushed for each row below.
    for (const char* f : {"city", "area", "road", "zipcode", "zip3a", "scoop"})
        t.fields.push_back({QString::fromLatin1(f), 'C', f[0] == 's' ? 60 : 20, 0});
    for (int i = 0; i < rows; ++i) {
        const int district = i % 370;
        const int city = district % 22;
        // The road carries the row index, so no two rows are alike. The last cell is wrapped in
        // ideographic spaces (U+3000).
        t.rows.push_back({db::Value::character(u"城市%1"_qs.arg(city)), db::Value::character(u"區%1"_qs.arg(district)),
                          db::Value::character(u"路%1"_qs.arg(i)), db::Value::character(QString::number(10000 + i % 90000)),
                          db::Value::character(QString::number(100 + district)),
                          db::Value::character(u"　號碼 %1 至 %2　"_qs.arg(i).arg(i + 10))});
    }
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir program;
    QDir dir(program.path());
    dir.mkpath(u"data"_qs);
    const QString data = dir.filePath(u"data"_qs);
    auto opened = db::Database::openSqlite({data});
    if (!opened)
        return 1;
    db::Database& db = **opened;
    Quiet quiet;
    // Has to come before part (a), whose raw INSERT needs the ADDR table in the RZ container.
    if (!schema::_indexrz(db, data, quiet, core::DateFormat::TaiwanYear))
        return 1;
    const QString postal = dir.filePath(u"rall1.dbf"_qs);
    const db::DbfTable generated = source(rows);
    if (!db::writeDbf(postal, generated.fields, generated.rows))
        return 1;

    // (a)
    QElapsedTimer timer;
    // Generating and writing the source stays outside the timing; reading it back is inside.
    timer.start();
    const db::Result<db::DbfTable> read = db::readDbf(postal);
    if (!read || !db::writeDbf(dir.filePath(u"plain.dbf"_qs), read->fields, read->rows))
        return 1;
    {
        // The block ends the raw connection's lifetime before the import works on the same
        // container.
        RawConnection raw(schema::containerPath(data, u"RZ"_qs));
        raw.exec("BEGIN");
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(raw.db, "INSERT INTO ADDR (serno, fatherno, name, areano, type, scoop) VALUES (?, ?, ?, ?, ?, ?)",
                           -1, &insert, nullptr);
        for (int i = 0; i < rows; ++i) {
            const QByteArray serno = QByteArray::number(300001 + i);
            const QByteArray name = u"路%1"_qs.arg(i).toUtf8();
            // serno and name die at the end of the iteration, so SQLite must copy them
            // (SQLITE_TRANSIENT); the literals outlive the statement and need no copy.
            sqlite3_bind_text(insert, 1, serno.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, "200001", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 4, "10000", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 5, "1", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 6, "", -1, SQLITE_STATIC);
            if (sqlite3_step(insert) != SQLITE_DONE)
                return 1;
            // A stepped statement must be reset before its parameters can be bound again.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        raw.exec("COMMIT");
    }
    const double baseline = double(timer.nsecsElapsed()) / 1e6;

    // (b)
    core::ScriptedMessages messages;
    const QString oaddr = dir.filePath(u"oaddr.dbf"_qs);
    timer.restart();
    const admin::ConversionOutcome converted = admin::convertPostalFile(messages, postal, oaddr);
    const double conversion = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    // ADDR already holds the committed baseline rows at this point, so the import has that many
    // rows to replace.
    const admin::ImportOutcome imported = admin::importAddressFile(db, messages, oaddr);
    const double import = double(timer.nsecsElapsed()) / 1e6;
    // Checked only after both timings are taken; a failure prints the collected message texts and
    // no ratio.
    if (converted != admin::ConversionOutcome::Written || imported != admin::ImportOutcome::Replaced) {
        std::fprintf(stderr, "%s\n", qPrintable(messages.boxTexts().join(u'\n')));
        return 1;
    }
    std::printf("rows: %d source rows\n", rows);
    std::printf("baseline: %.1f ms, conversion: %.1f ms, import: %.1f ms\n", baseline, conversion, import);
    std::printf("ratio: %.2f\n", (conversion + import) / baseline);
    return 0;
}
