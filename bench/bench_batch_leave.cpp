// The batch leave entry's save of 500 grid rows into a company whose SREST and SRITEM already hold
// 200,000 one-line leave documents: 500 numbers taken one by one from the counter, each in its own
// transaction, then 500 headers and 500 lines written in one. The baseline does the same writes raw:
// 500 counter updates, each in its own transaction, and 1,000 prepared inserts in one. Neither side
// reads the document tables whole: the grid and the save's views are opened holding no stored row.
// Each side's fastest repetition is printed with their spread, and last the ratio.
#include "absence/leave_batch.h"
#include "core/mark_catalogue.h"
#include "core/scripted_messages.h"
#include "core/settings.h"
#include "platform/db/data_session.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench_checks.h"
#include "bench_company.h"
#include "iteration_times.h"
#include "raw_connection.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

using namespace deruriro;

namespace {

// The stored documents must outnumber neither the prefixes below 'L' nor the five digits: 200,000
// rows use A, B and part of C.
constexpr int kStored = 200000;
constexpr int kBatch = 500;
constexpr int kRepetitions = 9;
const QDate kDay(2026, 12, 1);

using deruriro::bench::check;
using deruriro::bench::take;

// Shortens the character cells in the row lists below.
db::Value chr(const QString& s) { return db::Value::character(s); }

// The data both measures share: it is filled once, and each repetition must leave it as it found
// it.
struct Company {
    QTemporaryDir dir;
    std::unique_ptr<db::Database> db;
    core::Settings settings;

    Company()
    {
        // The order matters: the containers are attached before the transaction begins, and the
        // tables are made inside it, so tables and rows are committed together.
        db = take(db::Database::openSqlite({dir.path()}));
        bench::attachCompany(*db, dir.path());
        db::Transaction tx = take(db->begin());
        bench::createCompanyTables(*db);
        auto headers = take(db->prepareInsert("VK", "SREST", {"srno", "salesno", "srtype", "srtday", "srbdate", "sredate"}));
        auto lines = take(db->prepareInsert("VK", "SRITEM", {"srno", "line_no", "salesno", "tradedate", "srday", "srtype"}));
        // Row 0 is numbered A00001, row 89,999 is A90000, row 90,000 starts again at B00001 and
        // the last row, 199,999, is C20000. All of them sort before 'L'.
        for (int i = 0; i < kStored; ++i) {
            // Three prefixes of five digits each hold the stored numbers; the batch numbers with 'L'.
            const QString srno = QString(QChar(u'A' + i / 90000)) + QString::asprintf("%05d", i % 90000 + 1);
            const QString salesno = QString::asprintf("E%04d", i % 2000);
            const db::Value day = db::Value::date(kDay.addDays(i % 300));
            take(headers.insert(tx, std::vector{chr(srno), chr(salesno), chr(u"事假"_qs), db::Value::numeric(1), day, day}));
            take(lines.insert(tx, std::vector{chr(srno), db::Value::numeric(1), chr(salesno), day, db::Value::numeric(1),
                                             chr(u"事假"_qs)}));
        }
        // The counter table gets a single row, which is why the updates of it need no WHERE.
        // Starting from L00000, the first number taken is L00001.
        auto counter = take(db->prepareInsert("VK", "SEQNO1", {"srnoseqno"}));
        take(counter.insert(tx, std::vector{chr(u"L00000"_qs)}));
        // Committed here because the baseline reads and writes through a connection of its own,
        // which cannot see uncommitted rows.
        check(tx.commit());
        (void)settings.setMark(core::Mark::LeaveNumbering, u"0");
        (void)settings.setMark(core::Mark::LeavePrefix, u"L");
        (void)settings.setMark(core::Mark::DayDecimals, u"2");
        (void)settings.setMark(core::Mark::HourDecimals, u"2");
    }

    // Takes the batch back out and sets the counter back, so every repetition writes alike.
    void forgetBatch() const
    {
        // The text comparison picks out the batch alone: L00001 is not less than 'L', while the
        // highest stored number, C20000, is.
        for (const char* sql : {"DELETE FROM VK.SREST WHERE srno >= 'L'", "DELETE FROM VK.SRITEM WHERE srno >= 'L'",
                                "UPDATE VK.SEQNO1 SET srnoseqno = 'L00000'"}) {
            auto stmt = take(db->prepare(QString::fromLatin1(sql)));
            check(stmt.run());
        }
    }
};

// Built on the first call and then kept. Both measures call it before their timed loop, so the
// filling of 200,000 documents is not measured.
Company& company()
{
    static std::unique_ptr<Company> c;
    if (!c)
        c = std::make_unique<Company>();
    return *c;
}

void baseline(benchmark::State& state)
{
    Company& c = company();
    RawConnection raw(c.dir.filePath("VK.db"));
    sqlite3_stmt* counter = nullptr;
    sqlite3_stmt* header = nullptr;
    sqlite3_stmt* line = nullptr;
    // The first element is spelled as a pair to fix the list's type. Each statement is prepared
    // once, through the address of its pointer, and reused by every repetition.
    for (auto [stmt, sql] : {std::pair{&counter, "UPDATE SEQNO1 SET srnoseqno = ?"},
                             {&header, "INSERT INTO SREST (srno, salesno, datadate, deptno, srtype, srtday, srbdate, "
                                       "sredate, sender, slotno) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"},
                             {&line, "INSERT INTO SRITEM (srno, line_no, salesno, tradedate, worktype, sttime, endtime, "
                                     "srday, srnote, srtype, clsmark, srhour, slotno) "
                                     "VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)"}})
        if (sqlite3_prepare_v2(raw.db, sql, -1, stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(raw.db));
    // The bytes are copied at binding, so callers may pass temporaries.
    const auto text = [](sqlite3_stmt* s, int i, const QByteArray& v) {
        sqlite3_bind_text(s, i, v.constData(), int(v.size()), SQLITE_TRANSIENT);
    };
    // These statements return no rows, so anything but SQLITE_DONE is a failure. The reset lets
    // the next bind succeed.
    const auto step = [&raw](sqlite3_stmt* s) {
        if (sqlite3_step(s) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(raw.db));
        sqlite3_reset(s);
    };
    for (auto _ : state) {
        QList<QByteArray> numbers;
        // One transaction per number, so the baseline pays for 500 commits as the batch save does.
        // The numbers L00001 to L00500 are kept for the inserts that follow.
        for (int i = 1; i <= kBatch; ++i) {
            raw.exec("BEGIN IMMEDIATE");
            numbers << QByteArray("L") + QByteArray::number(i).rightJustified(5, '0');
            text(counter, 1, numbers.back());
            step(counter);
            raw.exec("COMMIT");
        }
        raw.exec("BEGIN IMMEDIATE");
        for (int i = 0; i < kBatch; ++i) {
            // The days wrap after 28: row 27 falls on 20261228 and row 28 on 20261201 again.
            // batchSave builds its rows by the same formula.
            const QByteArray day = kDay.addDays(i % 28).toString(u"yyyyMMdd").toLatin1();
            const QByteArray salesno = "E" + QByteArray::number(i % 2000).rightJustified(4, '0');
            int f = 1;
            // Binds parameters 1 to 6 in column order. The empty sixth value only holds the place
            // of srtday, which is bound as a number right after.
            for (const QByteArray& v : {numbers[i], salesno, QByteArray("20261227"), QByteArray("D10"),
                                        QByteArray("事假"), QByteArray()})
                text(header, f++, v);
            sqlite3_bind_double(header, 6, 1);
            text(header, 7, day);
            text(header, 8, day);
            text(header, 9, "B1");
            text(header, 10, "20261227093015");
            step(header);
            f = 1;
            // line_no and clsmark are literals in the SQL and take no parameter, so tradedate is
            // parameter 3 and srhour is parameter 10.
            for (const QByteArray& v : {numbers[i], salesno, day, QByteArray("A"), QByteArray("0800"), QByteArray("1700")})
                text(line, f++, v);
            sqlite3_bind_double(line, 7, 1);
            text(line, 8, "補單");
            text(line, 9, "事假");
            sqlite3_bind_double(line, 10, 8);
            text(line, 11, "20261227093015");
            step(line);
        }
        raw.exec("COMMIT");
        // The raw transaction is committed by now, so the other connection can get SQLite's write
        // lock for the clean-up, which is not timed.
        state.PauseTiming();
        c.forgetBatch();
        state.ResumeTiming();
    }
    // The statements belong to raw's connection and must be finalized before it goes away.
    for (sqlite3_stmt* s : {counter, header, line})
        sqlite3_finalize(s);
}

void batchSave(benchmark::State& state)
{
    Company& c = company();
    core::ScriptedMessages messages;
    for (auto _ : state) {
        // Opening the grid and filling it are left out of the timing; only the call that saves is
        // meant to be compared with the raw writes.
        state.PauseTiming();
        db::DataSession session(*c.db);
        db::RowSet* grid = take(session.open("SRITEM_LV", db::Buffering::Table, db::RowsAsked::none()));
        absence::LeaveBatchCells cells(*c.db, *grid, absence::leaveBatchOptionsFrom(c.settings));
        std::vector<absence::LeaveBatchRow> rows(kBatch);
        for (int i = 0; i < kBatch; ++i) {
            // Same employees, days, shift, hours and note as the baseline writes, so both sides
            // store like rows.
            absence::LeaveBatchRow& r = rows[size_t(i)];
            r.tradedate = kDay.addDays(i % 28);
            r.salesno = QString::asprintf("E%04d", i % 2000);
            r.deptno = u"D10"_qs;
            r.srtype = u"事假"_qs;
            r.worktype = u"A"_qs;
            r.sttime = u"0800"_qs;
            r.endtime = u"1700"_qs;
            r.sender = u"B1"_qs;
            r.srnote = u"補單"_qs;
            r.srday = 1;
            r.srhour = 8;
        }
        // The rows must be in the grid before the save, which is handed the grid and not this
        // vector.
        cells.append(rows);
        state.ResumeTiming();
        // The stamp and the date are the values the baseline binds as slotno and datadate.
        const absence::LeaveBatchSaved saved = absence::saveLeaveBatch(*c.db, messages, c.settings, *grid,
                                                                       u"20261227093015"_qs, QDate(2026, 12, 27));
        state.PauseTiming();
        // A refused or partial save would give a meaningless time, so the run stops unless all 500
        // numbers were given out.
        if (!saved.saved || saved.numbers.size() != kBatch)
            throw std::runtime_error(("the batch was not saved: " + saved.message.text).toStdString());
        // Puts the counter back to L00000, so the next repetition takes the same numbers without
        // meeting the rows of this one.
        c.forgetBatch();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The names given here are the keys by which the collector is asked for the results below, so
    // they must stay the same in both places.
    deruriro::bench::registerFastestOf("baseline", baseline, kRepetitions);
    deruriro::bench::registerFastestOf("batchSave", batchSave, kRepetitions);
    deruriro::bench::IterationTimes collector;
    deruriro::bench::runInterleaved(argc, argv, collector);
    // Each saved row is one header and one line, hence twice kBatch inserts: 1,000.
    std::printf("baseline, %d counter updates one by one and %d raw inserts in one transaction: %s\n", kBatch,
                2 * kBatch, deruriro::bench::describe(collector.spread("baseline")).c_str());
    std::printf("the batch leave save of %d rows beside %d stored documents: %s\n", kBatch, kStored,
                deruriro::bench::describe(collector.spread("batchSave")).c_str());
    std::printf("ratio: %.2f\n", collector.ms["batchSave"] / collector.ms["baseline"]);
    return 0;
}
