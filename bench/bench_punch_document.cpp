// The punch import of a punch record document over one month's clock file in the custom layout
// (2,000 employees x 31 days x 2 punches = 124,000 lines): the file read, its lines cut and their
// cards resolved, the lines put into a new document's line view and the document saved. The
// baseline reads and splits the same file and inserts one BRCITEM row per line with a raw
// prepared statement in one transaction. Each side's fastest repetition is printed with their spread,
// and last the ratio.
#include "core/scripted_messages.h"
#include "platform/db/data_session.h"
#include "platform/db/document.h"
#include "platform/os/launcher.h"
#include "punches/attendance_store.h"
#include "punches/punch_document.h"
#include "schema/schema_parser.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "bench_checks.h"
#include "bench_company.h"
#include "iteration_times.h"
#include "raw_connection.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

using namespace deruriro;

namespace {

// Turns one generated clock file into BRCITEM rows in two ways and compares their times. Both
// benchmarks share the Company that company() builds on first use, and each finishes an iteration
// by calling emptyLines() with the clock paused, so the next one starts without the B00001 lines
// of the last. baseline writes through its own raw connection to VK.db, while documentImport goes
// through the session, the import and the document save. main registers both under fixed names and
// later reads their times by those names.
constexpr int kEmployees = 2000;
constexpr int kDays = 31;
// Both benchmarks compare their line count with this after each iteration, so a pass that dropped
// or doubled lines throws instead of giving a time.
constexpr int kLines = kEmployees * kDays * 2;
constexpr int kRepetitions = 9;
const QDate kFirstDay(2024, 3, 1);

using deruriro::bench::check;
using deruriro::bench::take;

// Six digits padded with zeros, so card(7) is "000007". SALES.incardno and the clock file both
// take their text from here, which is what lets a line's card match an employee.
QString card(int e) { return QString::asprintf("%06d", e); }

// The company's employees and the month's clock file: card 1-10, year 12, month 16, day 18, hour
// 20, minute 22, position 25 (2).
struct Company {
    // Declared first and so destroyed last: the database object goes before its folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<db::Database> db;
    QString clockFile;
    punches::PunchImportOptions options;

    Company()
    {
        db = take(db::Database::openSqlite({dir.path()}));
        bench::attachCompany(*db, dir.path());
        db::Transaction tx = take(db->begin());
        bench::createCompanyTables(*db);
        auto sales = take(db->prepareInsert("RZ", "SALES", {"salesno", "salesname", "incardno"}));
        for (int e = 1; e <= kEmployees; ++e)
            take(sales.insert(tx, std::vector<db::Value>{db::Value::character(QString::asprintf("E%04d", e)),
                                                         db::Value::character(u"員工%1"_qs.arg(e)),
                                                         db::Value::character(card(e))}));
        check(tx.commit());

        QByteArray bytes;
        // A line takes 28 bytes: card 10, space 1, date 8, time 4 and " 01\r\n" 5. Thirty per line
        // therefore holds the whole file without growing the array.
        bytes.reserve(kLines * 30);
        // Lines run by day, then by time, then by employee: 2,000 cards at 0758, the same 2,000 at
        // 1702, then the next day.
        for (int d = 0; d < kDays; ++d) {
            const QByteArray date = kFirstDay.addDays(d).toString(u"yyyyMMdd").toLatin1();
            for (const char* time : {"0758", "1702"})
                for (int e = 1; e <= kEmployees; ++e)
                    bytes += card(e).toLatin1().leftJustified(10, ' ') + ' ' + date + time + " 01\r\n";
        }
        clockFile = dir.filePath("clock.txt");
        QFile file(clockFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write the clock file");

        // Columns count from 1, whereas the baseline cuts from 0: yearStart 12 is its offset 11,
        // and hourStart 20 its offset 19. Moving a column in the generated line means changing
        // both.
        options.layout.cardStart = 1;
        options.layout.cardWidth = 10;
        options.layout.yearStart = 12;
        options.layout.monthStart = 16;
        options.layout.dayStart = 18;
        options.layout.hourStart = 20;
        options.layout.minuteStart = 22;
        options.layout.positionStart = 25;
        options.layout.positionWidth = 2;
    }

    // Removes headers as well as lines, because documentImport appends B00001 anew each time. The
    // baseline writes no header, so the second delete matters only to the import.
    void emptyLines() const
    {
        auto stmt = take(db->prepare(u"DELETE FROM VK.BRCITEM"_qs));
        check(stmt.run());
        auto headers = take(db->prepare(u"DELETE FROM VK.BRCARD"_qs));
        check(headers.run());
    }
};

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
    // A second connection to the same file. The statement is prepared once, before the loop, so
    // its preparation is not timed.
    RawConnection raw(c.dir.filePath("VK.db"));
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(raw.db,
                           "INSERT INTO BRCITEM (brcno, line_no, incardno, datadate, brtime, brushad) VALUES (?, ?, ?, ?, ?, ?)",
                           -1, &insert, nullptr)
        != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(raw.db));
    for (auto _ : state) {
        QFile file(c.clockFile);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the clock file");
        const QByteArray bytes = file.readAll();
        // Takes the write lock at once rather than at the first insert, and puts the whole file
        // into a single commit.
        raw.exec("BEGIN IMMEDIATE");
        int line = 0;
        for (QByteArrayView rest(bytes); !rest.isEmpty();) {
            // The last line may lack its newline; the rest is then taken whole and the loop ends.
            // A trailing '\r' stays in text, but the fixed offsets below end before it.
            const qsizetype end = rest.indexOf('\n');
            const QByteArrayView text = end < 0 ? rest : rest.first(end);
            rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
            const QByteArray cardText = text.first(10).trimmed().toByteArray();
            const QByteArray date = text.sliced(11, 8).toByteArray();
            const QByteArray time = text.sliced(19, 4).toByteArray();
            sqlite3_bind_text(insert, 1, "B00001", 6, SQLITE_STATIC);
            // Numbers start at 1, and after the loop line holds the count that is checked against
            // kLines.
            sqlite3_bind_double(insert, 2, ++line);
            // SQLITE_TRANSIENT has SQLite copy the text, as these arrays last for one pass of the
            // loop only; the literals can be bound as static.
            sqlite3_bind_text(insert, 3, cardText.constData(), int(cardText.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 4, date.constData(), int(date.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 5, time.constData(), int(time.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 6, "01", 2, SQLITE_STATIC);
            if (sqlite3_step(insert) != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(raw.db));
            // A statement that has been stepped must be reset before the next line's values can be
            // bound.
            sqlite3_reset(insert);
        }
        raw.exec("COMMIT");
        state.PauseTiming();
        if (line != kLines)
            throw std::runtime_error("the baseline read the wrong lines");
        c.emptyLines();
        state.ResumeTiming();
    }
    sqlite3_finalize(insert);
}

void documentImport(benchmark::State& state)
{
    Company& c = company();
    core::ScriptedMessages messages;
    os::ProcessLauncher launcher;
    for (auto _ : state) {
        // A new session per iteration, so opening both views is part of the measured time and no
        // row set carries over.
        db::DataSession session(*c.db);
        db::RowSet* header = take(session.open("BRCARD_V", db::Buffering::Row));
        db::RowSet* lines = take(session.open("BRCITEM_V", db::Buffering::Table));
        header->appendRow();
        check(header->setValue("brcno", db::Value::character("B00001")));
        check(header->setValue("brdate", db::Value::date(kFirstDay)));
        check(lines->requery());

        punches::AttendanceStore store(*c.db);
        // Employees and cards are read again in each iteration and count towards the import's
        // time; the baseline looks no card up.
        const std::vector<personnel::EmployeeRecord> employees = store.employees();
        const std::vector<punches::TemporaryCard> cards = store.temporaryCards();
        punches::PunchImportRequest request;
        request.headerDate = kFirstDay;
        // Answers with the clock file at once, so the import waits for no one to choose a path.
        request.choosePath = [&c] { return std::optional<QString>(c.clockFile); };
        punches::PunchImportServices services{employees, cards, messages, launcher, {}, c.dir.path()};
        const punches::PunchImportResult imported = punches::importPunchLines(request, c.options, services);
        if (imported.lines.size() != size_t(kLines))
            throw std::runtime_error("the import kept the wrong lines");
        // The imported lines enter the row set first, are then prepared with the number the header
        // already carries, and only then are saved together with that header.
        punches::replacePunchLines(*lines, imported.lines);
        punches::preparePunchLines(*lines, u"B00001"_qs);
        const db::SaveOutcome saved = db::Document::withLines(*header, {lines}).save();
        if (!saved.committed())
            throw std::runtime_error("the document was not saved");
        state.PauseTiming();
        c.emptyLines();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The names are also the keys used for spread() and ms below, so a renamed benchmark must be
    // renamed there too.
    deruriro::bench::registerFastestOf("baseline", baseline, kRepetitions);
    deruriro::bench::registerFastestOf("documentImport", documentImport, kRepetitions);
    deruriro::bench::IterationTimes collector;
    deruriro::bench::runInterleaved(argc, argv, collector);
    std::printf("baseline, read %d lines and insert them raw: %s\n", kLines,
                deruriro::bench::describe(collector.spread("baseline")).c_str());
    std::printf("punch import into a new document and its save: %s\n",
                deruriro::bench::describe(collector.spread("documentImport")).c_str());
    std::printf("ratio: %.2f\n", collector.ms["documentImport"] / collector.ms["baseline"]);
    return 0;
}
