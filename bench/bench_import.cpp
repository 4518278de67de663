// The attendance import of one month's clock file against a plain baseline on the same file in the
// same run: 2,000 employees, 31 days, 4 punches a day (248,000 clock lines, 62,000 employee-days).
// The baseline only reads and splits the lines and inserts one attendance line per employee-day with
// a raw prepared statement in one transaction (SQLite's C API, or libpq with --engine=postgresql);
// the import runs the engines end to end (read, parse, resolve cards, pair, evaluate, save one
// batch). Each side's fastest repetition is printed with their spread; the last line printed is the
// import's time over the baseline's.
#include "bench_engine.h"
#include "core/message_service.h"
#include "platform/db/database.h"
#include "platform/text/big5_collation.h"
#include "punches/attendance_store.h"
#include "punches/batch_store.h"
#include "punches/import_run.h"
#include "schema/schema_parser.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "bench_checks.h"
#include "bench_company.h"
#include "iteration_times.h"
#include "month_generator.h"
#include "raw_connection.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

using namespace deruriro;
using deruriro::bench::EngineChoice;

namespace {

// Set once in main before anything is registered. company() reads it when it builds the tables, so
// a change after that first call would leave the data on the old engine.
EngineChoice engine = EngineChoice::Sqlite;

// Both sides get the same number, so neither has more tries at a fast run than the other.
constexpr int kRepetitions = 7;

using deruriro::bench::check;
using deruriro::bench::take;
using namespace deruriro::bench::month;

// Every fiftieth employee punches with a temporary card.
QByteArray punchedCard(int e)
{
    // With 2,000 employees this picks 7, 57, 107 and so on, 40 in all; employee 57 punches with
    // T0057. fillTables knows these cards by their leading T, so cardOf must not give a card that
    // starts with one.
    return e % 50 == 7 ? QString::asprintf("T%04d", e).toLatin1() : cardOf(e);
}

// The company's tables in a fresh VK and RZ, and the month's clock file beside them.
struct Company {
    // Declared before db, so it is destroyed after it: the database is closed by the time its
    // folder is deleted.
    QTemporaryDir dir;
    std::unique_ptr<db::Database> db;
    QString clockFile;
    punches::ImportOptions options;

    Company()
    {
        // The SQLite files lie in the temporary folder, where baseline opens VK.db by path on a
        // connection of its own.
        db = take(engine == EngineChoice::Sqlite ? db::Database::openSqlite({dir.path()})
                                                 : db::Database::openPostgres({bench::Server::get().setting()}));
        bench::attachCompany(*db, dir.path());
        // The tables are created and filled in one transaction. It has to be committed before a
        // baseline runs, because that side looks at the tables through another connection.
        db::Transaction tx = take(db->begin());
        bench::createCompanyTables(*db);
        fillTables(tx);
        check(tx.commit());
        writeClockFile();
        setOptions();
    }

    void fillTables(db::Transaction& tx)
    {
        using db::Value;
        TableFiller filler(*db, tx);
        fillEmployees(filler, {true, false});
        // Names and values are matched by position: 14 fields here and 14 values in both inserts
        // below. A field added here needs a value at the same place in each.
        const QStringList shiftFields{"worktype", "sttime", "endtime", "addtime", "outtime", "lasttime", "lbtime",
                                      "letime",   "eattime", "lateno", "preoutno", "chklate", "chkpre",  "dayout"};
        filler.insert("RZ", "WITEM", shiftFields,
                      {Value::character("A"), Value::character("0800"), Value::character("1700"),
                       Value::character("1730"), Value::character("2100"), Value::character("2359"),
                       Value::character("1200"), Value::character("1300"), Value::numeric(1), Value::numeric(5),
                       Value::numeric(5), Value::numeric(1), Value::numeric(1), Value::numeric(0)});
        // This shift starts at 2200 and ends at 0600, so its end is smaller than its start and
        // falls on the next day; dayout is 1 here and 0 for shift A. The break from 0200 to 0230
        // goes with the 0.5, as 1200 to 1300 goes with the 1 above.
        filler.insert("RZ", "WITEM", shiftFields,
                      {Value::character("N"), Value::character("2200"), Value::character("0600"), Value::character(""),
                       Value::character(""), Value::character("0800"), Value::character("0200"),
                       Value::character("0230"), Value::numeric(0.5), Value::numeric(5), Value::numeric(5),
                       Value::numeric(1), Value::numeric(1), Value::numeric(1)});
        // The number runs on over all employees and does not restart for each, so the last
        // schedule row gets 2,000 x 31 = 62,000.
        int line = 0;
        for (int e = 1; e <= kEmployees; ++e)
            for (int d = 0; d < kDays; ++d)
                insertScheduleRow(filler, {false, true}, ++line, e, d, worksNights(e) ? "N" : "A");
        fillRestDays(filler, "011303A", {"A"});
        // Starts again because the rows below go into another table, where they are numbered 1 to
        // 40.
        line = 0;
        // Each temporary card is tied to its employee's number from the first day to the day after
        // the last one loaded. Without these rows nothing here would say whose punches a T card
        // carries.
        for (int e = 1; e <= kEmployees; ++e)
            if (punchedCard(e).startsWith('T'))
                filler.insert("VK", "TPCITEM", {"tpcno", "line_no", "salesno", "incardno", "busedate", "eusedate"},
                              {Value::character("T00001"), Value::numeric(++line), Value::character(employeeNumber(e)),
                               Value::character(QString::fromLatin1(punchedCard(e))), Value::date(kFirstDay),
                               Value::date(kFirstDay.addDays(kDays))});
    }

    void writeClockFile()
    {
        clockFile = dir.filePath("clock202403.txt");
        // The namespace has to be spelled out: inside the class the plain name finds this member
        // function, which hides the free one.
        bench::month::writeClockFile(clockFile, punchedCard);
    }

    void setOptions()
    {
        options.schedule = {true, false, true, core::DateFormat::TaiwanYear};
        // Columns count from 1: card 1 to 10, year 12 to 15, month 16, day 18, hour 20, minute 22.
        // The baselines cut the same fields counting from 0, the date at 11 for 8 bytes and the
        // time at 19 for 4, so a change of the file's shape must be made in both places.
        punches::ClockLayout& l = options.layout;
        l.custom = true;
        l.cardStart = 1;
        l.cardWidth = 10;
        l.yearStart = 12;
        l.monthStart = 16;
        l.dayStart = 18;
        l.hourStart = 20;
        l.minuteStart = 22;
        l.positionStart = 25;
        l.positionWidth = 2;
        options.pairing.keepNoonReturn = true;
        options.evaluation = {2, false, true};
        options.batch = {true, u'D', false, ""};
    }

    // Both sides call this with the clock paused. Without it the batches of earlier repetitions
    // would stay in the tables, each run would insert into a fuller table than the last, and
    // storedLines would count them all.
    void clearBatches()
    {
        db::Transaction tx = take(db->begin());
        for (const char* sql : {"DELETE FROM VK.DAYITEM", "DELETE FROM VK.DAYIN"})
            check(take(db->prepare(QLatin1String(sql))).run());
        check(tx.commit());
    }

    qint64 storedLines()
    {
        db::Statement s = take(db->prepare("SELECT count(*) FROM VK.DAYITEM"));
        // count(*) yields exactly one row even on an empty table, so a single step is enough
        // before the column is read.
        take(s.next());
        return s.integer(0);
    }
};

Company& company()
{
    // Built at the first call and not at program start, since the constructor needs the engine
    // main has read from the command line. Both sides then share the one company and its clock
    // file.
    static std::unique_ptr<Company> c;
    if (!c)
        c = std::make_unique<Company>();
    return *c;
}

// Answers every box with OK at once, so the import never waits for a person. The text of the
// latest box is kept because fullImport puts it in its exception when nothing was saved.
class SilentMessages : public core::MessageService {
public:
    int ask(const core::BoxRequest& box) override
    {
        last = box.text;
        return core::kOk;
    }
    void showStatus(const QString&, bool) override {}
    void clearStatus() override {}
    QString last;
};

// Reports that the program was not started, so no outside process is run or timed.
class NoLauncher : public os::Launcher {
public:
    os::LaunchResult runAndWait(const os::LaunchRequest&) override { return {os::LaunchStatus::NotStarted, 0, {}}; }
};


// SQLite copies the bytes during the call, so the view may change afterwards, and the length is
// passed because a view into the file has no closing zero. An empty literal still has an address
// and is stored as empty text, not as NULL.
void bindBytes(sqlite3_stmt* s, int i, QByteArrayView b)
{
    sqlite3_bind_text(s, i, b.data(), int(b.size()), SQLITE_TRANSIENT);
}

void baseline(benchmark::State& state)
{
    Company& c = company();
    qint64 rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        c.clearBatches();
        state.ResumeTiming();

        RawConnection raw(c.dir.filePath("VK.db"));
        QFile file(c.clockFile);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the clock file");
        const QByteArray bytes = file.readAll();

        // Takes the write lock at the start instead of at the first insert. The transaction of
        // clearBatches has to be finished by now, or the lock would not be free.
        raw.exec("BEGIN IMMEDIATE");
        QString sql = u"INSERT INTO DAYITEM (tradeno, datadate, salesno, incardno, line_no, deptno, "
                                     "worktype, holdchk, sttime, endtime, addtime, outtime, addno, lateno, leftno, rem, "
                                     "clsmark, rintime, nochk"_qs;
        // 19 named fields and pnote1 to pnote20 make 39, the same as the one question mark and its
        // 38 repeats below. The bind numbers in flush follow this order.
        for (int i = 1; i <= 20; ++i)
            sql += u", pnote%1"_qs.arg(i);
        sql += u") VALUES (?"_qs + u",?"_qs.repeated(38) + u')';
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(raw.db, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(raw.db));

        // One row per run of lines with the same card: the day's first and last punch.
        int line = 0;
        // These are views into bytes, so nothing is copied while splitting; bytes must stay
        // unchanged until the last flush.
        QByteArrayView card, date, first, last;
        // Writes the run gathered so far. The first line of the file also counts as a change of
        // card, and the empty card then makes this return without a row.
        auto flush = [&] {
            if (card.isEmpty())
                return;
            bindBytes(s, 1, "D00001");
            bindBytes(s, 2, date);
            // The card stands in for the employee number as well, since this side looks nothing
            // up.
            bindBytes(s, 3, card);
            bindBytes(s, 4, card);
            sqlite3_bind_double(s, 5, ++line);
            for (int i : {6, 7, 11, 12, 16, 18})
                bindBytes(s, i, "");
            bindBytes(s, 9, first);
            bindBytes(s, 10, last);
            for (int i : {8, 13, 14, 15, 17, 19})
                sqlite3_bind_int(s, i, 0);
            for (int i = 20; i <= 39; ++i)
                sqlite3_bind_double(s, i, 0);
            if (sqlite3_step(s) != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(raw.db));
            // Makes the statement ready for the next row. Its old bindings stay, but each of the
            // 39 is bound anew on the next call.
            sqlite3_reset(s);
        };
        for (qsizetype from = 0; from < bytes.size();) {
            qsizetype end = bytes.indexOf('\n', from);
            // A last line without a line break ends at the end of the file, and from then passes
            // the size and stops the loop.
            if (end < 0)
                end = bytes.size();
            const QByteArrayView text = QByteArrayView(bytes).sliced(from, end - from);
            from = end + 1;
            // The time ends at byte 19 + 4 = 23, so a shorter line, blank ones included, cannot be
            // cut as below.
            if (text.size() < 23)
                continue;
            const QByteArrayView lineCard = text.first(10).trimmed();
            // A run ends where the card changes; the date is not compared. One row per
            // employee-day therefore needs the file to put another card between two days of the
            // same one.
            if (lineCard != card) {
                flush();
                card = lineCard;
                date = text.sliced(11, 8);
                first = text.sliced(19, 4);
            }
            // Overwritten by every line of the run: punches at 0800, 1200, 1300 and 1700 leave
            // first at 0800 and last at 1700. A run of one line has both the same.
            last = text.sliced(19, 4);
        }
        // No change of card follows the last run, so without this call its row would be missing.
        flush();
        sqlite3_finalize(s);
        raw.exec("COMMIT");
        rows = line;
    }
    state.counters["rows"] = double(rows);
}

// The same on the server through libpq: one prepared insert in one transaction, the values as text.
void baselinePg(benchmark::State& state)
{
    Company& c = company();
    qint64 rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        c.clearBatches();
        state.ResumeTiming();

        // A new connection for each repetition, closed below. The statement name "ins" belongs to
        // the connection, so preparing it again next time does not clash.
        PGconn* raw = bench::Server::get().connect();
        QFile file(c.clockFile);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the clock file");
        const QByteArray bytes = file.readAll();

        bench::exec(raw, "BEGIN");
        QString sql = u"INSERT INTO vk.dayitem (tradeno, datadate, salesno, incardno, line_no, deptno, "
                                     "worktype, holdchk, sttime, endtime, addtime, outtime, addno, lateno, leftno, rem, "
                                     "clsmark, rintime, nochk"_qs;
        for (int i = 1; i <= 20; ++i)
            sql += u", pnote%1"_qs.arg(i);
        sql += u") VALUES ($1"_qs;
        for (int i = 2; i <= 39; ++i)
            sql += u",$%1"_qs.arg(i);
        sql += u')';
        // No parameter types are given, so the server takes them from the columns and numbers can
        // be sent as text too.
        PGresult* prepared = PQprepare(raw, "ins", sql.toUtf8().constData(), 39, nullptr);
        if (PQresultStatus(prepared) != PGRES_COMMAND_OK)
            throw std::runtime_error(PQresultErrorMessage(prepared));
        PQclear(prepared);

        // One row per run of lines with the same card: the day's first and last punch.
        int line = 0;
        // Copies and not views as on SQLite: libpq reads a text value up to its closing zero,
        // which a slice of the file does not have.
        QByteArray card, date, first, last;
        auto flush = [&] {
            if (card.isEmpty())
                return;
            // Held in a variable because values keeps only a pointer to its text, which must live
            // until the statement has run.
            const QByteArray number = QByteArray::number(++line);
            const char* values[39];
            for (int i = 0; i < 39; ++i)
                values[i] = "0";
            values[0] = "D00001";
            values[1] = date.constData();
            values[2] = card.constData();
            values[3] = card.constData();
            values[4] = number.constData();
            // The list counts fields from 1, as the SQL does, while the array counts from 0.
            // Fields not set here or by name keep the "0" given above.
            for (int i : {6, 7, 11, 12, 16, 18})
                values[i - 1] = "";
            values[8] = first.constData();
            values[9] = last.constData();
            PGresult* r = PQexecPrepared(raw, "ins", 39, values, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_COMMAND_OK)
                throw std::runtime_error(PQresultErrorMessage(r));
            PQclear(r);
        };
        for (qsizetype from = 0; from < bytes.size();) {
            qsizetype end = bytes.indexOf('\n', from);
            if (end < 0)
                end = bytes.size();
            const QByteArrayView text = QByteArrayView(bytes).sliced(from, end - from);
            from = end + 1;
            if (text.size() < 23)
                continue;
            const QByteArrayView lineCard = text.first(10).trimmed();
            if (lineCard != card) {
                flush();
                card = lineCard.toByteArray();
                date = text.sliced(11, 8).toByteArray();
                first = text.sliced(19, 4).toByteArray();
            }
            last = text.sliced(19, 4).toByteArray();
        }
        flush();
        bench::exec(raw, "COMMIT");
        PQfinish(raw);
        rows = line;
    }
    state.counters["rows"] = double(rows);
}

void fullImport(benchmark::State& state)
{
    Company& c = company();
    SilentMessages messages;
    NoLauncher launcher;
    // Outside the loop, so the numbers run on: prefix D gives D00001 in the first repetition and
    // D00002 in the next.
    int lastNumber = 0;
    punches::ImportResult result;
    for (auto _ : state) {
        state.PauseTiming();
        c.clearBatches();
        state.ResumeTiming();

        punches::AttendanceStore data(*c.db);
        punches::BatchStore sink(*c.db);
        // The wait function does nothing, so a pause the import asks for adds no time.
        punches::ImportServices services{data,
                                         sink,
                                         [&](QChar prefix) {
                                             return std::optional<QString>(
                                                 QString(prefix) + u"%1"_qs.arg(++lastNumber, 5, 10, QLatin1Char('0')));
                                         },
                                         messages,
                                         launcher,
                                         [](std::chrono::milliseconds) {},
                                         c.dir.path()};
        punches::ImportRequest request;
        request.fileBox = c.clockFile;
        request.today = kFirstDay.addDays(kDays);
        result = punches::runImport(request, c.options, services);
        // An import that stopped early would look fast, so any other outcome ends the run.
        if (result.outcome != punches::ImportOutcome::Saved)
            throw std::runtime_error("the import did not save: " + messages.last.toStdString());
    }
    // Read from the table after the loop, outside the measured time. Each repetition cleared the
    // table first, so this is the last one's rows alone.
    state.counters["rows"] = double(c.storedLines());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Has to come before the registration, which picks the baseline function by engine.
    engine = bench::takeEngineOption(argc, argv);
    // The names given here are the keys under which the figures are read from the collector below.
    deruriro::bench::registerFastestOf("baseline", engine == EngineChoice::Sqlite ? baseline : baselinePg, kRepetitions);
    deruriro::bench::registerFastestOf("fullImport", fullImport, kRepetitions);
    deruriro::bench::IterationTimes collector;
    deruriro::bench::runInterleaved(argc, argv, collector);
    std::printf("engine: %s\n", bench::engineName(engine));
    auto& ms = collector.ms;
    const int punches = kEmployees * kDays * kPunchesPerDay;
    std::printf("baseline, read, split and insert %.0f rows from %d punches: %s\n", collector.counters["baseline"]["rows"],
                punches, bench::describe(collector.spread("baseline")).c_str());
    std::printf("full import, %.0f lines from %d punches: %s\n", collector.counters["fullImport"]["rows"], punches,
                bench::describe(collector.spread("fullImport")).c_str());
    // Above 1 the import is the slower side; 2.00 means it took twice the baseline's time.
    std::printf("ratio: %.2f\n", ms["fullImport"] / ms["baseline"]);
    return 0;
}
