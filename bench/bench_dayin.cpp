// The attendance batch editor over one month's batch as the import writes it (2,000 employees x
// 31 days = 62,000 lines), through the screen's own views and grid model (no widget): the batch is
// opened, one out-time cell is left (its line re-evaluated with the employee's schedule read for
// it) and the batch is saved, which writes the changed line and reads the lines again. The
// baseline reads the lines with a raw SELECT, updates one row raw in one transaction and reads the
// lines again. Each measure is printed, and last the worse of the two ratios.
#include "daily/batch_lines.h"
#include "framework/show_grid_model.h"
#include "platform/db/data_session.h"
#include "platform/db/document.h"
#include "platform/text/big5_collation.h"
#include "punches/batch_store.h"
#include "schema/schema_parser.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench_checks.h"
#include "bench_company.h"
#include "iteration_times.h"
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

namespace {

// Builds one company database with a month's schedule and a stored batch, then times opening and
// saving that batch twice over: by plain SQLite statements and by the views, grid model and editor
// held in OpenBatch. All four benchmarks work on the single Company that company() creates on
// first use, so the edits of one save benchmark remain for the next. Each save takes a new out
// time from nextOutTime and changes the same one line. main divides each screen time by its own
// baseline.
constexpr int kEmployees = 2000;
constexpr int kDays = 31;
// An index counted from 0, here 31000. In line order that is line_no 31001: 31000 / 31 = 1000
// employees come before it, so it belongs to E1001 on the first day.
constexpr int kEditedLine = kEmployees * kDays / 2;
const QDate kFirstDay(2024, 3, 1);
const QString kBatch = u"D00001"_qs;

using deruriro::bench::check;
using deruriro::bench::take;

QString employeeNumber(int e) { return QString::asprintf("E%04d", e); }

// The company's tables, its schedule, and the month's batch as the import stores it.
struct Company {
    // Declared before db, so the database closes before the folder holding its files is removed.
    QTemporaryDir dir;
    std::unique_ptr<db::Database> db;
    daily::EditorOptions options;

    Company()
    {
        db = take(db::Database::openSqlite({dir.path()}));
        bench::attachCompany(*db, dir.path());
        {
            // The braces end this transaction before storeBatch runs, which hands the store the
            // database and no transaction.
            db::Transaction tx = take(db->begin());
            bench::createCompanyTables(*db);
            fill(tx);
            check(tx.commit());
        }
        storeBatch();
        options.schedule = {true, false, false, core::DateFormat::TaiwanYear};
        options.lineEdit = {true, 2, true};
    }

    void fill(db::Transaction& tx)
    {
        using db::Value;
        // Values are matched to the listed fields by position. The employee number written here is
        // the one the schedule and the batch lines use again.
        auto sales = take(db->prepareInsert("RZ", "SALES", {"salesno", "salesname", "incardno", "deptno"}));
        for (int e = 1; e <= kEmployees; ++e)
            take(sales.insert(tx, std::vector<Value>{Value::character(employeeNumber(e)),
                                                     Value::character(u"員工%1"_qs.arg(e)),
                                                     Value::character(QString::asprintf("%06d", e)),
                                                     Value::character(QString::asprintf("D%02d", e % 20))}));
        // The single shift A, to which each schedule row and each batch line refers.
        auto shift = take(db->prepareInsert("RZ", "WITEM",
                                            {"worktype", "sttime", "endtime", "addtime", "outtime", "lasttime", "lbtime",
                                             "letime", "eattime", "lateno", "preoutno"}));
        take(shift.insert(tx, std::vector<Value>{Value::character("A"), Value::character("0800"), Value::character("1700"),
                               Value::character("1730"), Value::character("2100"), Value::character("2359"),
                               Value::character("1200"), Value::character("1300"), Value::numeric(1), Value::numeric(5),
                               Value::numeric(5)}));
        // One row per employee and day, 62,000 in all, covering the same days as the batch, so the
        // edited line has a schedule to be evaluated with.
        auto schedule = take(db->prepareInsert("VK", "STITEM", {"tradeno", "line_no", "salesno", "worktype", "datadate", "pkno"}));
        int line = 0;
        for (int e = 1; e <= kEmployees; ++e)
            for (int d = 0; d < kDays; ++d)
                take(schedule.insert(tx, std::vector<Value>{Value::character("S00001"), Value::numeric(++line),
                                          Value::character(employeeNumber(e)), Value::character("A"),
                                          Value::date(kFirstDay.addDays(d)), Value::integer(line)}));
    }

    void storeBatch()
    {
        std::vector<punches::AttendanceLine> lines;
        lines.reserve(kEmployees * kDays);
        for (int e = 1; e <= kEmployees; ++e)
            for (int d = 0; d < kDays; ++d) {
                punches::AttendanceLine l;
                l.tradeno = kBatch;
                l.line_no = double(lines.size() + 1);
                l.salesno = employeeNumber(e);
                l.incardno = QString::asprintf("%06d", e);
                l.datadate = kFirstDay.addDays(d);
                l.deptno = QString::asprintf("D%02d", e % 20);
                l.worktype = "A";
                // Five minutes before the shift's 0800 start; the end below is five minutes after
                // its 1700.
                l.sttime = "0755";
                l.endtime = "1705";
                lines.push_back(std::move(l));
            }
        punches::BatchStore store(*db);
        // The header's date is the day after the last line, 2024-04-01.
        const punches::SaveResult saved = store.save({kBatch, kFirstDay.addDays(kDays), 0, {}}, lines);
        if (!saved.ok)
            throw std::runtime_error(saved.detail.toStdString());
    }
};

Company& company()
{
    // Created by the first benchmark that asks, before its timing loop starts, so building the
    // data is not part of a measurement.
    static std::unique_ptr<Company> c;
    if (!c)
        c = std::make_unique<Company>();
    return *c;
}


// Every column of every line of the batch, in line order, kept as the screen keeps them.
struct RawLine {
    // Texts and numbers are kept apart by the type SQLite stored, so a value's place in its vector
    // is not its column number.
    qint64 rowId;
    std::vector<QString> texts;
    std::vector<double> numbers;
};

std::vector<RawLine> readLines(RawConnection& raw)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(raw.db, "SELECT _rid, * FROM DAYITEM WHERE tradeno = ? ORDER BY line_no", -1, &s, nullptr)
        != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(raw.db));
    const QByteArray batch = kBatch.toUtf8();
    sqlite3_bind_text(s, 1, batch.constData(), int(batch.size()), SQLITE_TRANSIENT);
    std::vector<RawLine> lines;
    // The statement selects all columns, so their number comes from SQLite; a column added to the
    // table is read without a change here.
    const int columns = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW) {
        RawLine l{sqlite3_column_int64(s, 0), {}, {}};
        for (int c = 1; c < columns; ++c) {
            // Whatever is not text goes to numbers, including NULL, which SQLite hands over as 0.
            if (sqlite3_column_type(s, c) == SQLITE_TEXT)
                l.texts.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)),
                                                    sqlite3_column_bytes(s, c)));
            else
                l.numbers.push_back(sqlite3_column_double(s, c));
        }
        lines.push_back(std::move(l));
    }
    sqlite3_finalize(s);
    return lines;
}

// The out time the edited line gets this time: a different one each repetition, so each save
// writes the line.
QString nextOutTime()
{
    // The counter is shared by both save benchmarks and runs on between them. Round 1 gives 1801,
    // round 60 gives 1900, and round 241 is back at 1801, so neighbouring calls differ.
    static int round = 0;
    ++round;
    return QString::asprintf("%02d%02d", 18 + (round / 60) % 4, round % 60);
}

// Connecting is inside the loop, to match screenOpen, which opens its session anew each time.
void baselineOpen(benchmark::State& state)
{
    Company& c = company();
    for (auto _ : state) {
        RawConnection raw(c.dir.filePath("VK.db"));
        const std::vector<RawLine> lines = readLines(raw);
        if (lines.size() != size_t(kEmployees * kDays))
            throw std::runtime_error("the baseline read the wrong lines");
    }
}

void baselineSave(benchmark::State& state)
{
    Company& c = company();
    RawConnection raw(c.dir.filePath("VK.db"));
    // Read once before timing, because the update needs the row id of the edited line.
    std::vector<RawLine> lines = readLines(raw);
    sqlite3_stmt* update = nullptr;
    if (sqlite3_prepare_v2(raw.db, "UPDATE DAYITEM SET endtime = ?, addtime = ?, outtime = ?, addno = ? WHERE _rid = ?",
                           -1, &update, nullptr)
        != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(raw.db));
    for (auto _ : state) {
        const QByteArray out = nextOutTime().toUtf8();
        raw.exec("BEGIN IMMEDIATE");
        sqlite3_bind_text(update, 1, out.constData(), int(out.size()), SQLITE_TRANSIENT);
        // SQLITE_STATIC spares a copy and is allowed because a literal outlives the statement. The
        // out time is bound with SQLITE_TRANSIENT, as its buffer lasts for one iteration only.
        sqlite3_bind_text(update, 2, "1730", 4, SQLITE_STATIC);
        sqlite3_bind_text(update, 3, out.constData(), int(out.size()), SQLITE_TRANSIENT);
        // A fixed figure: the baseline evaluates nothing and only writes four values.
        sqlite3_bind_double(update, 4, 1.5);
        sqlite3_bind_int64(update, 5, lines[kEditedLine].rowId);
        if (sqlite3_step(update) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(raw.db));
        // Without the reset, the binds of the next iteration would be refused.
        sqlite3_reset(update);
        raw.exec("COMMIT");
        lines = readLines(raw);
    }
    sqlite3_finalize(update);
}

// What the screen holds open: its two views and the grid model over the lines.
struct OpenBatch {
    // Members are initialised in the order they are declared, and each one uses those above it:
    // the session opens the two row sets, the model wraps the lines, the grid wraps the model.
    // Reordering them would hand out pointers not yet set.
    db::DataSession session;
    db::RowSet* header;
    db::RowSet* lines;
    framework::RowSetModel model;
    framework::GridModel grid;
    daily::BatchLines editor;

    explicit OpenBatch(Company& c)
        : session(*c.db), header(take(session.open("DAYIN_V", db::Buffering::Row))),
          lines(take(session.open("DAYITEM_V", db::Buffering::Table))), model(*lines, core::DateFormat::TaiwanYear),
          grid(model), editor(*c.db, *header, *lines, c.options)
    {
        QStringList fields;
        for (const daily::LineColumn& col : daily::lineColumns())
            fields << col.field;
        grid.setColumns(fields);
        if (lines->rowCount() != kEmployees * kDays)
            throw std::runtime_error("the screen opened the wrong lines");
    }
};

// The batch is constructed and destroyed within the iteration, so closing it counts as well.
void screenOpen(benchmark::State& state)
{
    Company& c = company();
    for (auto _ : state)
        OpenBatch batch(c);
}

// Opens the batch once, outside the timing, and edits and saves it again and again. Leaving the
// cell, preparing and saving are timed.
void screenSave(benchmark::State& state)
{
    Company& c = company();
    OpenBatch batch(c);
    for (auto _ : state) {
        // The check below wants the cell accepted without a message, so an edit that merely raises
        // a warning also stops the run.
        const punches::CellCheck left =
            batch.editor.timeCellLeft(kEditedLine, punches::EditedCell::OutTime, nextOutTime(), true);
        if (!left.accepted || !left.message.text.isEmpty())
            throw std::runtime_error("the out-time cell was refused");
        batch.editor.prepareSave(kBatch);
        // The clock stops here because walking 62,000 row states is a check of the benchmark and
        // no part of saving.
        state.PauseTiming();
        int changed = 0;
        // Each comparison adds 1 or 0. The total must be exactly 1: at 0 the save would have no
        // line to write, and above 1 it would do more than the baseline's single update.
        for (int p = 0; p < batch.lines->rowCount(); ++p)
            changed += batch.lines->stateAt(p) != db::RowState::Clean;
        if (changed != 1)
            throw std::runtime_error("the save would write " + std::to_string(changed) + " lines, not the one changed");
        state.ResumeTiming();
        const db::SaveOutcome saved = db::Document::withLines(*batch.header, {batch.lines}).save();
        if (!saved.committed())
            throw std::runtime_error("the batch was not saved");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    deruriro::bench::registerFastestOf("baselineOpen", baselineOpen, 5);
    deruriro::bench::registerFastestOf("screenOpen", screenOpen, 5);
    deruriro::bench::registerFastestOf("baselineSave", baselineSave, 5);
    deruriro::bench::registerFastestOf("screenSave", screenSave, 5);
    benchmark::Initialize(&argc, argv);
    deruriro::bench::IterationTimes collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    auto& ms = collector.ms;
    // Opening is compared with reading, and saving with updating and reading again, so each ratio
    // sets like against like.
    const double open = ms["screenOpen"] / ms["baselineOpen"];
    const double save = ms["screenSave"] / ms["baselineSave"];
    std::printf("baseline, read %d lines: %.1f ms\n", kEmployees * kDays, ms["baselineOpen"]);
    std::printf("screen, open the batch: %.1f ms (%.2f)\n", ms["screenOpen"], open);
    std::printf("baseline, update one line and read the lines again: %.1f ms\n", ms["baselineSave"]);
    std::printf("screen, leave one out-time cell and save: %.1f ms (%.2f)\n", ms["screenSave"], save);
    std::printf("ratio: %.2f\n", std::max(open, save));
    return 0;
}
