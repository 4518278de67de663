// The save of an edited shift change document over a schedule of 730,000 rows (2,000 employees x
// 365 days): a stored 200-line document, each line of another employee, edited so that every line
// gives its day's row the old shift back and the new one again. (a) per line a prepared select of
// the first row of (employee, date) and an update by row id, restore and write, in one transaction;
// (b) the document's save through its rule (the schedule rows held in a row set of just those
// rows). Last line: ratio (b)/(a).
#include "absence/shift_change_save.h"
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

constexpr int kEmployees = 2000;
constexpr int kDays = 365;
constexpr int kLines = 200;
const QDate kFirstDay(2026, 1, 1);
// Lies inside the 365 days from kFirstDay, at offset 306, so each employee has a schedule row for
// it.
const QDate kChangedDay(2026, 11, 3);

using deruriro::bench::check;
using deruriro::bench::take;

QString employeeNumber(int e) { return QString::asprintf("E%04d", e); }

// One company serves both benchmarks, and their changes stay in it from one repetition to the
// next. dir is declared before db so that the database is destroyed before its folder.
struct Company {
    QTemporaryDir dir;
    std::unique_ptr<db::Database> db;
    int round = 0; // which new shift the next edit gives

    Company()
    {
        db = take(db::Database::openSqlite({dir.path()}));
        bench::attachCompany(*db, dir.path());
        db::Transaction tx = take(db->begin());
        bench::createCompanyTables(*db);
        using db::Value;
        auto rows = take(db->prepareInsert("VK", "STITEM", {"tradeno", "line_no", "salesno", "worktype", "datadate"}));
        // Rows are stored employee by employee, 365 in a row. line_no restarts at 1 for each of
        // them, so it does not identify a row within S00001, and the baseline updates by _rid
        // instead.
        for (int e = 1; e <= kEmployees; ++e)
            for (int d = 0; d < kDays; ++d)
                take(rows.insert(tx, std::vector<Value>{Value::character("S00001"), Value::numeric(d + 1),
                                                        Value::character(employeeNumber(e)), Value::character("N"),
                                                        Value::date(kFirstDay.addDays(d))}));
        take(db->prepareInsert("VK", "DITRAN", {"dino"}).value().insert(tx, std::vector<Value>{Value::character("D00001")}));
        auto lines = take(db->prepareInsert("VK", "DIITEM", {"dino", "line_no", "salesno", "datadate", "oworktype", "worktype"}));
        // l * 7 picks employees 7, 14 and so on up to 1400, all different. With 2,000 employees
        // this holds up to 285 lines; beyond that a line would name an employee without schedule
        // rows.
        for (int l = 1; l <= kLines; ++l)
            take(lines.insert(tx, std::vector<Value>{Value::character("D00001"), Value::numeric(l),
                                                     Value::character(employeeNumber(l * 7)), Value::date(kChangedDay),
                                                     Value::character("N"), Value::character("A")}));
        check(tx.commit());
    }
    // Raises the counter first, so the calls give B, A, B and so on. The counter belongs to the
    // shared company, so the sequence runs on from one benchmark into the other.
    const char* nextShift() { return ++round % 2 ? "B" : "A"; }
};

Company& company()
{
    static std::unique_ptr<Company> c;
    if (!c)
        c = std::make_unique<Company>();
    return *c;
}

void baselineSave(benchmark::State& state)
{
    Company& c = company();
    for (auto _ : state) {
        // A copy that lives for the whole repetition, since the loop over the two values below
        // keeps a pointer into it.
        const QByteArray shift = c.nextShift();
        RawConnection raw(c.dir.filePath("VK.db"));
        sqlite3_stmt* find = nullptr;
        sqlite3_stmt* update = nullptr;
        // An employee could have several rows for one day, and the order by _rid with a limit of 1
        // settles on the earliest stored.
        if (sqlite3_prepare_v2(raw.db, "SELECT _rid FROM STITEM WHERE salesno = ? AND datadate = ? ORDER BY _rid LIMIT 1",
                               -1, &find, nullptr)
                != SQLITE_OK
            || sqlite3_prepare_v2(raw.db, "UPDATE STITEM SET worktype = ? WHERE _rid = ?", -1, &update, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(raw.db));
        // The date is compared as text, so it has to be in the stored form, here 20261103. In
        // another form the select would find no row and the benchmark would stop.
        const QByteArray date = kChangedDay.toString(u"yyyyMMdd"_qs).toUtf8();
        raw.exec("BEGIN IMMEDIATE");
        // Two complete passes over the lines, first the old shift N and then the new one. Each
        // pass looks its rows up again, which makes 400 selects and 400 updates in a repetition.
        for (const char* value : {"N", shift.constData()}) {
            for (int l = 1; l <= kLines; ++l) {
                const QByteArray salesno = employeeNumber(l * 7).toUtf8();
                sqlite3_bind_text(find, 1, salesno.constData(), int(salesno.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(find, 2, date.constData(), int(date.size()), SQLITE_TRANSIENT);
                if (sqlite3_step(find) != SQLITE_ROW)
                    throw std::runtime_error("the baseline found no schedule row");
                // The id must be read before the reset, which ends the current row. The reset in
                // turn closes the read before the same table is updated.
                const sqlite3_int64 id = sqlite3_column_int64(find, 0);
                sqlite3_reset(find);
                sqlite3_bind_text(update, 1, value, -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(update, 2, id);
                if (sqlite3_step(update) != SQLITE_DONE)
                    throw std::runtime_error(sqlite3_errmsg(raw.db));
                sqlite3_reset(update);
            }
        }
        raw.exec("COMMIT");
        sqlite3_finalize(find);
        sqlite3_finalize(update);
    }
}

void documentSave(benchmark::State& state)
{
    Company& c = company();
    for (auto _ : state) {
        state.PauseTiming();
        // Opening the document and entering the new shift stand for the user's work on the screen
        // and are left out of the measured time.
        auto session = std::make_unique<db::DataSession>(*c.db);
        db::RowSet* header = take(session->open("DITRAN_V", db::Buffering::Row));
        db::RowSet* lines = take(session->open("DIITEM_V", db::Buffering::Table));
        const db::Value shift = db::Value::character(c.nextShift());
        for (int p = 0; p < lines->rowCount(); ++p) {
            // setValue takes no row number and works on the current row, so the row set has to be
            // moved to each line first.
            lines->goTo(p);
            check(lines->setValue("worktype", shift));
        }
        state.ResumeTiming();
        // Part of the measured save. It works on the edited lines and has to come before
        // saveShiftChange, which gets the same row set.
        absence::prepareShiftChangeLines(*lines, "D00001");
        if (!absence::saveShiftChange({*session, *header, *lines}, "D00001", false).committed())
            throw std::runtime_error("the document was not saved");
        state.PauseTiming();
        // Checked after the save with timing paused. A document that lost or gained lines must not
        // yield a time.
        if (lines->rowCount() != kLines)
            throw std::runtime_error("the saved document shows the wrong lines");
        // Closing the session is kept out of the time as well. header and lines are not used past
        // this point, and the next repetition opens its own.
        session.reset();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The texts are also the keys for reading the times after the run and must match them exactly.
    // Both sides are registered with the same count of 5.
    deruriro::bench::registerFastestOf("baselineSave", baselineSave, 5);
    deruriro::bench::registerFastestOf("documentSave", documentSave, 5);
    benchmark::Initialize(&argc, argv);
    deruriro::bench::IterationTimes collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    auto& ms = collector.ms;
    std::printf("baseline, %d lines restored and written by row id in one transaction: %.1f ms\n", kLines,
                ms["baselineSave"]);
    std::printf("document, the edited document's save with its schedule rows: %.1f ms\n", ms["documentSave"]);
    // Above 1 the document's save is slower than the raw statements. 30 ms against 20 ms would
    // print 1.50.
    std::printf("ratio: %.2f\n", ms["documentSave"] / ms["baselineSave"]);
    return 0;
}
