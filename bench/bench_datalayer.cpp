// The cost of the data layer against its engine used plainly on the same data in the same run:
// saving 100,000 line rows through a table-buffered view and reading them back through the view,
// each against a raw prepared statement in one transaction (SQLite's C API, or libpq with
// --engine=postgresql). The last line printed is the worse of the two time ratios.
#include "bench_engine.h"
#include "platform/db/data_session.h"
#include "platform/db/database.h"
#include "platform/text/big5_collation.h"

#include <QTemporaryDir>

#include "bench_checks.h"
#include "iteration_times.h"
#include "raw_connection.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

using namespace deruriro::db;
using deruriro::bench::EngineChoice;

namespace {

// Generates one fixed set of rows in memory and runs it through four timed loops: saving and
// requerying through a RowSet, and inserting and selecting through bare engine calls. The save
// loops build a new Fixture in each iteration with the clock stopped, so they start from an empty
// table, while the read loops share the one filled Fixture of storedRows. main settles the engine
// first, because Fixture reads that global when it opens its database. The raw loops of either
// engine are registered under the same two names, so the ratios are worked out alike for both.
constexpr int kRows = 100000;
// Set in main before the benchmarks run. Fixture's constructor branches on it, so a Fixture made
// earlier would open SQLite whatever the command line asked for.
EngineChoice engine = EngineChoice::Sqlite;

// Filled by position in lines(), rawSelect and rawSelectPg, so swapping two members of the same
// type would still compile but mix up their values.
struct Line {
    QString tradeno;
    double line_no;
    QString salesno;
    QString name;
    QDate datadate;
    QString worktype;
    QString intime;
    QString outtime;
    double hours;
    qint32 late;
    bool okmk;
};

// Keeps the row's _rid beside its fields, so a raw read ends with the rows and their ids in memory
// instead of only stepping over them.
struct StoredLine {
    qint64 rowId;
    Line line;
};

const std::vector<Line>& lines()
{
    static const std::vector<Line> all = [] {
        std::vector<Line> out;
        out.reserve(kRows);
        // The values depend on i alone, so each run gets the same data. For i = 12345: tradeno
        // A00061 (12345 / 200), line_no 146 (145 + 1), salesno S0345, the date 300 days after 1
        // January, which is 2024-10-27, hours 8.75, late 4 and okmk false.
        for (int i = 0; i < kRows; ++i)
            out.push_back({QString::asprintf("A%05d", i / 200), double(i % 200 + 1), QString::asprintf("S%04d", i % 500),
                           u"員工%1"_qs.arg(i % 500), QDate(2024, 1, 1).addDays(i % 365),
                           u"D1"_qs, u"08:00"_qs, u"17:30"_qs, 8.5 + (i % 4) * 0.25,
                           i % 7, i % 2 == 0});
        return out;
    }();
    return all;
}

using deruriro::bench::check;

// Describes one table and one view over it. Fixture attaches the result and creates the table, and
// the sessions open the view by the name given here. The raw statements spell out the table and
// field names again, so a rename has to be made there too.
ContainerDef container()
{
    auto c = [](const char* n, int w) { return FieldDef{n, FieldType::Character, w, 0}; };
    // The eleven fields stand in the order of Line's members. storedRows relies on that order, as
    // it inserts its values by position without naming fields.
    TableDef t{"DAYLN",
               {c("tradeno", 10), {"line_no", FieldType::Numeric, 6, 1}, c("salesno", 10), c("name", 12),
                {"datadate", FieldType::Date, 0, 0}, c("worktype", 4), c("intime", 5), c("outtime", 5),
                {"hours", FieldType::Numeric, 6, 2}, {"late", FieldType::Integer, 0, 0},
                {"okmk", FieldType::Logical, 0, 0}},
               {{"daylnn", {{"tradeno"}, {"line_no", KeyConversion::NumberText, 6, 1}}},
                {"daylnsd", {{"salesno"}, {"datadate", KeyConversion::DateYmd}}}}};
    ViewDef v;
    v.name = "DAYLN_V";
    v.baseTable = "DAYLN";
    // The view's columns follow the table's field order, which is what makes the numbers 0 to 10
    // in viewSave's setValue calls right. The third value is true for tradeno and line_no only,
    // the pair that tells the generated rows apart.
    for (const FieldDef& f : t.fields)
        v.columns.push_back({f.name, f.name, f.name == "tradeno" || f.name == "line_no", true, std::nullopt});
    v.order = {{"tradeno"}, {"line_no"}};
    v.sendsChanges = true;
    ContainerDef out;
    out.name = "VK";
    out.tables = {t};
    out.views = {v};
    return out;
}

// A fresh VK (a file, or a schema of the server) holding the empty line table, and the data layer's
// connection to it.
struct Fixture {
    // Declared before db so that it is destroyed after it: the connection closes first, then the
    // folder with its files is removed.
    QTemporaryDir dir;
    std::unique_ptr<Database> db;

    Fixture()
    {
        auto opened = engine == EngineChoice::Sqlite ? Database::openSqlite({dir.path()})
                                               : Database::openPostgres({deruriro::bench::Server::get().setting()});
        check(opened.ok() ? Status() : Status(opened.error()));
        db = std::move(opened).value();
        const ContainerDef def = container();
        // createTable refers to the container only by the name VK, so the definition has to be
        // attached before it.
        check(db->attach(def, db->storageLocation(dir.path(), def.name)));
        check(db->createTable("VK", def.tables.front()));
    }
    // The path the raw SQLite loops open. It relies on the container VK being stored as VK.db in
    // the folder.
    QString file() const { return dir.filePath("VK.db"); }
};


// Parameter numbers start at 1. SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed
// because b is gone once this function returns.
void bindText(sqlite3_stmt* s, int i, const QString& v)
{
    const QByteArray b = v.toUtf8();
    sqlite3_bind_text(s, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

// Column numbers start at 0 here, unlike the parameter numbers of bindText. The bytes are copied
// into the QString, so it outlives the next step of the statement.
QString text(sqlite3_stmt* s, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
}

// Times filling the view's buffer, writing it and committing. Creating the table, opening the
// view, checking the outcome and tearing down happen while the clock is stopped.
void viewSave(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Held in optionals so that both can be destroyed by hand inside the paused part below,
        // instead of at the end of the scope with the clock running.
        std::optional<Fixture> f(std::in_place);
        std::optional<DataSession> session(std::in_place, *f->db);
        RowSet& view = **session->open("DAYLN_V", Buffering::Table);
        state.ResumeTiming();

        for (const Line& l : lines()) {
            // setValue takes a column but no row, so the eleven calls rely on the appended row
            // being the current one.
            view.appendRow();
            check(view.setValue(0, Value::character(l.tradeno)));
            check(view.setValue(1, Value::numeric(l.line_no)));
            check(view.setValue(2, Value::character(l.salesno)));
            check(view.setValue(3, Value::character(l.name)));
            check(view.setValue(4, Value::date(l.datadate)));
            check(view.setValue(5, Value::character(l.worktype)));
            check(view.setValue(6, Value::character(l.intime)));
            check(view.setValue(7, Value::character(l.outtime)));
            check(view.setValue(8, Value::numeric(l.hours)));
            check(view.setValue(9, Value::integer(l.late)));
            check(view.setValue(10, Value::logical(l.okmk)));
        }
        // One transaction spans all the rows, as in the raw loops; a commit per row would measure
        // the commits instead.
        auto tx = f->db->begin();
        check(tx ? Status() : Status(tx.error()));
        check(view.write(*tx, WriteMode::Forced));
        check(tx->commit());

        state.PauseTiming();
        if (view.rowCount() != kRows || view.hasChanges())
            throw std::runtime_error("the view did not save every row");
        // The session works on the fixture's database, so it goes first. The view reference must
        // not be used after this.
        session.reset();
        f.reset();
        state.ResumeTiming();
    }
}

void rawInsert(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Fixture> f(std::in_place);
        const QString file = f->file();
        // The fixture is needed only to create the table. Its connection is closed before the raw
        // one opens the file, while f itself stays alive because it owns the folder.
        f->db.reset();
        std::optional<RawConnection> raw(std::in_place, file);
        state.ResumeTiming();

        raw->exec("BEGIN IMMEDIATE");
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(raw->db,
                           "INSERT INTO DAYLN (tradeno, line_no, salesno, name, datadate, worktype, intime, outtime, "
                           "hours, late, okmk) VALUES (?,?,?,?,?,?,?,?,?,?,?)",
                           -1, &s, nullptr);
        for (const Line& l : lines()) {
            bindText(s, 1, l.tradeno);
            sqlite3_bind_double(s, 2, l.line_no);
            bindText(s, 3, l.salesno);
            bindText(s, 4, l.name);
            // Dates are stored as eight digits of text, so 1 January 2024 becomes 20240101.
            // rawSelect takes the same form apart again.
            bindText(s, 5, QString::asprintf("%04d%02d%02d", l.datadate.year(), l.datadate.month(), l.datadate.day()));
            bindText(s, 6, l.worktype);
            bindText(s, 7, l.intime);
            bindText(s, 8, l.outtime);
            sqlite3_bind_double(s, 9, l.hours);
            sqlite3_bind_int(s, 10, l.late);
            sqlite3_bind_int(s, 11, l.okmk ? 1 : 0);
            if (sqlite3_step(s) != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(raw->db));
            // A stepped statement must be reset before new values can be bound to it.
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        raw->exec("COMMIT");

        state.PauseTiming();
        raw.reset();
        f.reset();
        state.ResumeTiming();
    }
}

// One stored table of kRows lines shared by both reads.
Fixture& storedRows()
{
    // Filled on first use and kept for the rest of the run. Both read benchmarks call this ahead
    // of their timing loop, so the filling is not measured. They are registered after the save
    // benchmarks, which on the server work on the same vk.dayln.
    static std::unique_ptr<Fixture> f;
    if (!f) {
        f = std::make_unique<Fixture>();
        auto ins = f->db->prepareInsert("VK", "DAYLN");
        auto tx = f->db->begin();
        for (const Line& l : lines()) {
            const Value row[] = {Value::character(l.tradeno), Value::numeric(l.line_no), Value::character(l.salesno),
                                 Value::character(l.name),    Value::date(l.datadate),   Value::character(l.worktype),
                                 Value::character(l.intime),  Value::character(l.outtime), Value::numeric(l.hours),
                                 Value::integer(l.late),      Value::logical(l.okmk)};
            auto r = ins->insert(*tx, row);
            check(r ? Status() : Status(r.error()));
        }
        check(tx->commit());
    }
    return *f;
}

// Opens the view once, outside the loop, so that an iteration measures a requery into an already
// open view and not the opening.
void viewRequery(benchmark::State& state)
{
    Fixture& f = storedRows();
    DataSession session(*f.db);
    RowSet& view = **session.open("DAYLN_V", Buffering::Table);
    for (auto _ : state) {
        check(view.requery());
        benchmark::DoNotOptimize(view.rowCount());
    }
    if (view.rowCount() != kRows)
        throw std::runtime_error("the view did not read every row");
}

void rawSelect(benchmark::State& state)
{
    RawConnection raw(storedRows().file());
    std::vector<StoredLine> out; // kept across reads, as the view keeps its rows
    for (auto _ : state) {
        // clear keeps the vector's capacity, so growing it costs time only in the first iteration.
        out.clear();
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(raw.db,
                           "SELECT _rid, tradeno, line_no, salesno, name, datadate, worktype, intime, outtime, hours, "
                           "late, okmk FROM DAYLN ORDER BY tradeno, line_no, _rid",
                           -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            // Column 5 is datadate, as _rid takes column 0. The pointer belongs to the statement
            // and is valid only until the next step, so the digits are read within this pass.
            const auto* d = reinterpret_cast<const char*>(sqlite3_column_text(s, 5));
            // Reads n decimal digits from a position without making a string. For 20240331,
            // digits(4, 2) goes 0, then 0 * 10 + 3 = 3, the month.
            auto digits = [d](int from, int n) {
                int v = 0;
                for (int i = 0; i < n; ++i)
                    v = v * 10 + (d[from + i] - '0');
                return v;
            };
            out.push_back({sqlite3_column_int64(s, 0),
                           {text(s, 1), sqlite3_column_double(s, 2), text(s, 3), text(s, 4),
                            QDate(digits(0, 4), digits(4, 2), digits(6, 2)), text(s, 6), text(s, 7), text(s, 8),
                            sqlite3_column_double(s, 9), sqlite3_column_int(s, 10), sqlite3_column_int(s, 11) != 0}});
        }
        sqlite3_finalize(s);
        benchmark::DoNotOptimize(out.data());
        if (out.size() != size_t(kRows))
            throw std::runtime_error("the raw select did not read every row");
    }
}

// The same on the server through libpq: one prepared insert in one transaction, the values as text.
void rawInsertPg(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Fixture> f(std::in_place);
        // The data layer's connection has created the table and is closed here, leaving the raw
        // connection alone with it.
        f->db.reset();
        PGconn* c = deruriro::bench::Server::get().connect();
        state.ResumeTiming();

        deruriro::bench::exec(c, "BEGIN");
        // A prepared statement belongs to its connection, so the name ins can be used again in
        // each iteration, which connects anew. The null type list leaves the server to infer the
        // parameter types from the columns.
        PQclear(PQprepare(c, "ins",
                          "INSERT INTO vk.dayln (tradeno, line_no, salesno, name, datadate, worktype, intime, outtime, "
                          "hours, late, okmk) VALUES ($1,$2,$3,$4,$5,$6,$7,$8,$9,$10,$11)",
                          11, nullptr));
        for (const Line& l : lines()) {
            // This array owns the bytes that values points to, so it has to live until
            // PQexecPrepared returns. Seventeen significant digits are enough for a double to come
            // back unchanged.
            const QByteArray v[] = {l.tradeno.toUtf8(), QByteArray::number(l.line_no, 'g', 17), l.salesno.toUtf8(),
                                    l.name.toUtf8(), l.datadate.toString(u"yyyyMMdd").toUtf8(), l.worktype.toUtf8(),
                                    l.intime.toUtf8(), l.outtime.toUtf8(), QByteArray::number(l.hours, 'g', 17),
                                    QByteArray::number(l.late), l.okmk ? "1" : "0"};
            const char* values[11];
            for (int i = 0; i < 11; ++i)
                values[i] = v[i].constData();
            PGresult* r = PQexecPrepared(c, "ins", 11, values, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_COMMAND_OK)
                throw std::runtime_error(PQresultErrorMessage(r));
            PQclear(r);
        }
        deruriro::bench::exec(c, "COMMIT");

        state.PauseTiming();
        PQfinish(c);
        f.reset();
        state.ResumeTiming();
    }
}

// Calls storedRows only to have the table filled, then reads it over a libpq connection of its
// own.
void rawSelectPg(benchmark::State& state)
{
    storedRows();
    PGconn* c = deruriro::bench::Server::get().connect();
    std::vector<StoredLine> out;
    for (auto _ : state) {
        out.clear();
        // The text order of the view: the server's Big5 keys.
        PGresult* r = PQexecParams(c,
                                   "SELECT _rid, tradeno, line_no, salesno, name, datadate, worktype, intime, outtime, "
                                   "hours, late, okmk FROM vk.dayln ORDER BY deruriro.big5key(tradeno), line_no, _rid",
                                   0, nullptr, nullptr, nullptr, nullptr, 0);
        // libpq has received the whole result by now, so the row count is known before the loop. A
        // failed query gives 0 rows and ends in the exception below.
        const int n = PQntuples(r);
        out.reserve(size_t(n));
        auto text = [r](int row, int column) {
            return QString::fromUtf8(PQgetvalue(r, row, column), PQgetlength(r, row, column));
        };
        for (int i = 0; i < n; ++i) {
            const char* d = PQgetvalue(r, i, 5);
            auto digits = [d](int from, int count) {
                int v = 0;
                for (int k = 0; k < count; ++k)
                    v = v * 10 + (d[from + k] - '0');
                return v;
            };
            out.push_back({std::atoll(PQgetvalue(r, i, 0)),
                           {text(i, 1), std::strtod(PQgetvalue(r, i, 2), nullptr), text(i, 3), text(i, 4),
                            QDate(digits(0, 4), digits(4, 2), digits(6, 2)), text(i, 6), text(i, 7), text(i, 8),
                            std::strtod(PQgetvalue(r, i, 9), nullptr), std::atoi(PQgetvalue(r, i, 10)),
                            std::atoi(PQgetvalue(r, i, 11)) != 0}});
        }
        // Frees the memory that the PQgetvalue pointers refer to. The rows in out hold their own
        // copies.
        PQclear(r);
        benchmark::DoNotOptimize(out.data());
        if (out.size() != size_t(kRows))
            throw std::runtime_error("the raw select did not read every row");
    }
    PQfinish(c);
}

} // namespace

int main(int argc, char** argv)
{
    // Runs before benchmark::Initialize so that the library does not meet an option it does not
    // know.
    engine = deruriro::bench::takeEngineOption(argc, argv);
    const bool server = engine == EngineChoice::PostgreSql;
    // Real time counts waiting for the disk and the server's own work, which this process's CPU
    // time would leave out.
    benchmark::RegisterBenchmark("viewSave", viewSave)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("rawInsert", server ? rawInsertPg : rawInsert)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("viewRequery", viewRequery)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("rawSelect", server ? rawSelectPg : rawSelect)
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    deruriro::bench::IterationTimes collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    std::printf("engine: %s\n", deruriro::bench::engineName(engine));
    auto& ms = collector.ms;
    std::printf("view save of %d rows: %.1f ms\n", kRows, ms["viewSave"]);
    std::printf("raw insert of %d rows: %.1f ms\n", kRows, ms["rawInsert"]);
    std::printf("view requery of %d rows: %.1f ms\n", kRows, ms["viewRequery"]);
    std::printf("raw select of %d rows: %.1f ms\n", kRows, ms["rawSelect"]);
    const double save = ms["viewSave"] / ms["rawInsert"];
    const double read = ms["viewRequery"] / ms["rawSelect"];
    std::printf("save ratio: %.2f\n", save);
    std::printf("requery ratio: %.2f\n", read);
    // A higher ratio means slower than the raw engine. With a save ratio of 1.50 and a requery
    // ratio of 0.90, this prints 1.50.
    std::printf("ratio: %.2f\n", save > read ? save : read);
    return 0;
}
