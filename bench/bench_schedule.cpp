// The month import of the schedule screen over a month CSV of 2,000 employees x 31 days (62,000
// rows): (b) the file imported into a new open document (rows, ids, departments, checks), the
// buffers written back and the document saved (its checks again, one transaction), against (a) the
// file read and split and the 62,000 rows inserted with a raw prepared statement in one
// transaction. Each repetition starts from a schedule table without rows. Last line: ratio (b)/(a).
#include "platform/db/data_session.h"
#include "platform/db/document.h"
#include "platform/text/code_page.h"
#include "schema/schema_parser.h"
#include "shifts/schedule_buffers.h"
#include "shifts/schedule_fill.h"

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
#include <string>

using namespace deruriro;

namespace {

constexpr int kEmployees = 2000;
constexpr int kDays = 31;
constexpr int kRows = kEmployees * kDays;

using deruriro::bench::check;
using deruriro::bench::take;

// Four digits keep the numbers equally long, so employee 7 is E0007. The company's tables and the
// month file both take their numbers from here and must agree.
QString employeeNumber(int e) { return QString::asprintf("E%04d", e); }

// dir stands before db because members are destroyed in reverse order, so the database goes before
// the folder that holds its files.
struct Company {
    QTemporaryDir dir;
    std::unique_ptr<db::Database> db;
    QString csv;

    Company()
    {
        db = take(db::Database::openSqlite({dir.path()}));
        bench::attachCompany(*db, dir.path());
        // Tables, employees and shifts go in under one transaction, and the commit has to come
        // before any other connection can see them.
        db::Transaction tx = take(db->begin());
        bench::createCompanyTables(*db);
        using db::Value;
        auto sales = take(db->prepareInsert("RZ", "SALES", {"salesno", "salesname", "deptno"}));
        // e % 20 spreads the employees over twenty departments, D00 to D19. Employee 20 falls into
        // D00, employee 21 into D01.
        for (int e = 1; e <= kEmployees; ++e)
            take(sales.insert(tx, std::vector<Value>{Value::character(employeeNumber(e)),
                                                     Value::character(u"員工%1"_qs.arg(e)),
                                                     Value::character(QString::asprintf("D%02d", e % 20))}));
        auto shifts = take(db->prepareInsert("RZ", "WITEM", {"worktype", "sttime", "endtime"}));
        // A and B are the codes the month file uses below, so a further code there needs a row
        // here too.
        for (const char* code : {"A", "B"})
            take(shifts.insert(tx, std::vector<Value>{Value::character(code), Value::character("0800"),
                                                      Value::character("1700")}));
        check(tx.commit());

        // Two leading columns and then one per day, so day d stands at index 1 + d of a split
        // line. baselineImport reads by that position.
        QString text = u"員工編號,員工姓名"_qs;
        for (int d = 1; d <= kDays; ++d)
            text += u',' + QString::number(d);
        text += u'\n';
        for (int e = 1; e <= kEmployees; ++e) {
            text += employeeNumber(e) + u",員工%1"_qs.arg(e);
            // Shift B falls where d + e is a multiple of 7. Employee 1 has it on days 6, 13, 20
            // and 27, and shift A on the other days.
            for (int d = 1; d <= kDays; ++d)
                text += (d + e) % 7 ? u",A"_qs : u",B"_qs;
            text += u'\n';
        }
        csv = dir.filePath("month.csv");
        QFile f(csv);
        if (!f.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the month file");
        f.write(text::encode(text));
    }

    // Works through a connection of its own on VK.db. Both benchmarks call it with timing paused,
    // and screenImport does so before it opens its session, so the row sets start from empty
    // tables.
    void clearRows()
    {
        RawConnection raw(dir.filePath("VK.db"));
        raw.exec("DELETE FROM STITEM");
        raw.exec("DELETE FROM SETTIME");
    }
};

Company& company()
{
    // Built at the first call and shared by both benchmarks. They call it ahead of their timing
    // loop, so making the company costs neither of them measured time.
    static std::unique_ptr<Company> c;
    if (!c)
        c = std::make_unique<Company>();
    return *c;
}

void baselineImport(benchmark::State& state)
{
    Company& c = company();
    for (auto _ : state) {
        state.PauseTiming();
        c.clearRows();
        state.ResumeTiming();
        // The reading and decoding belong to the measured time, since the screen's import has to
        // do them as well.
        QFile f(c.csv);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the month file");
        const QStringList lines = text::decode(f.readAll()).text.split(u'\n');
        RawConnection raw(c.dir.filePath("VK.db"));
        sqlite3_stmt* ins = nullptr;
        if (sqlite3_prepare_v2(raw.db,
                               "INSERT INTO STITEM (tradeno, line_no, salesno, worktype, datadate, pkno) "
                               "VALUES ('S00001', ?, ?, ?, ?, ?)",
                               -1, &ins, nullptr)
            != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(raw.db));
        // IMMEDIATE takes the write lock at the start, and the one transaction spares a commit for
        // each of the rows.
        raw.exec("BEGIN IMMEDIATE");
        int n = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList fields = lines[i].split(u',');
            // A full line has 33 fields. The newline at the end of the file leaves an empty last
            // line with a single field, which is skipped here, and the check also makes fields[1 +
            // d] valid up to day 31.
            if (fields.size() < 2 + kDays)
                continue;
            const QByteArray salesno = fields[0].toUtf8();
            for (int d = 1; d <= kDays; ++d) {
                const QByteArray code = fields[1 + d].toUtf8();
                // Pads the day to two digits, so day 5 becomes 20240305.
                const QByteArray date = u"202403%1"_qs.arg(d, 2, 10, QLatin1Char('0')).toUtf8();
                // Counted before binding, so line_no and pkno both run from 1 to 62,000 through
                // the whole file and do not restart for each employee.
                ++n;
                sqlite3_bind_double(ins, 1, n);
                sqlite3_bind_text(ins, 2, salesno.constData(), int(salesno.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(ins, 3, code.constData(), int(code.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(ins, 4, date.constData(), int(date.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int(ins, 5, n);
                if (sqlite3_step(ins) != SQLITE_DONE)
                    throw std::runtime_error(sqlite3_errmsg(raw.db));
                // A statement that has been stepped must be reset before SQLite accepts new
                // bindings for it.
                sqlite3_reset(ins);
            }
        }
        raw.exec("COMMIT");
        sqlite3_finalize(ins);
        if (n != kRows)
            throw std::runtime_error("the baseline inserted the wrong rows");
    }
}

void screenImport(benchmark::State& state)
{
    Company& c = company();
    for (auto _ : state) {
        state.PauseTiming();
        c.clearRows();
        // A new session for each repetition. The row sets it hands out are not touched again once
        // it is reset at the end of the loop.
        auto session = std::make_unique<db::DataSession>(*c.db);
        db::RowSet* header = take(session->open("SETTIME_V", db::Buffering::Row));
        db::RowSet* lines = take(session->open("STITEM_V", db::Buffering::Table));
        header->appendRow();
        check(header->setValue("tradeno", db::Value::character("S00001")));
        check(header->setValue("datadate", db::Value::date(QDate(2024, 3, 1))));
        check(lines->requery());
        state.ResumeTiming();

        // From here the data goes from the row sets to a draft, from the file into the draft, back
        // to the row sets, and from there into the database. Each step needs the one before it.
        shifts::ScheduleDraft draft = shifts::readDraft(*header, *lines);
        const shifts::ImportOptions options{core::DateFormat::TaiwanYear, true, false};
        const shifts::ImportOutcome imported = take(shifts::importMonthFile(*c.db, draft, "S00001", c.csv, "011303", options));
        // A single note or a row too few ends the benchmark, so a partial import cannot pass for a
        // fast one.
        if (!imported.done || !imported.notes.isEmpty() || draft.rows.size() != size_t(kRows))
            throw std::runtime_error("the month import did not take the file");
        check(shifts::applyDraft(*header, *lines, draft));
        // Has to follow applyDraft, because it is given the row sets and not the draft.
        const shifts::PreparedSave prepared = take(shifts::prepareScheduleSave(
            *c.db, *header, *lines, "S00001", QDate(2024, 3, 1), false, core::DateFormat::TaiwanYear));
        if (prepared.stopsSave || !prepared.notes.isEmpty())
            throw std::runtime_error("the save's checks refused the rows");
        if (!db::Document::withLines(*header, {lines}).save().committed())
            throw std::runtime_error("the document was not saved");
        state.PauseTiming();
        if (lines->rowCount() != kRows)
            throw std::runtime_error("the saved document shows the wrong rows");
        // The draft would otherwise be destroyed at the end of the loop body, after timing has
        // resumed, and freeing its 62,000 rows would count as import time.
        draft = {};
        session.reset(); // closing the screen is not part of the import
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The names given here are the keys under which the times are looked up below, so a renamed
    // benchmark has to be renamed in both places.
    deruriro::bench::registerFastestOf("baselineImport", baselineImport, 3);
    deruriro::bench::registerFastestOf("screenImport", screenImport, 3);
    benchmark::Initialize(&argc, argv);
    deruriro::bench::IterationTimes collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    auto& ms = collector.ms;
    std::printf("baseline, read and split the file and insert %d rows raw: %.1f ms\n", kRows, ms["baselineImport"]);
    std::printf("screen, month import into the open document and save: %.1f ms\n", ms["screenImport"]);
    std::printf("ratio: %.2f\n", ms["screenImport"] / ms["baselineImport"]);
    return 0;
}
