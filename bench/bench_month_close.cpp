// A month's close of 2,000 employees (month_company.h) as the personnel clerk runs it, against a
// plain baseline on the same company in the same run, on SQLite or (--engine=postgresql) a
// throwaway PostgreSQL server. The close, step by step: (1) the clock file imported and every
// employee-day evaluated into one batch, (2) 1% of the batch's lines re-evaluated in the batch
// editor (its views and grid model opened, an out-time cell left on each, the batch saved), (3) the
// month transferred to payroll, (4) the month's daily attendance report printed to a PDF file. The
// baseline does each step's reads and writes with raw prepared statements, one transaction a step,
// and paints the same number of pages with the same number of texts by a bare QPdfWriter loop. What a
// round wrote is undone before the next. Each step's ratio is printed, and last the whole close's.
#include "core/mark_catalogue.h"
#include "daily/batch_lines.h"
#include "daily/editor_options.h"
#include "framework/show_grid_model.h"
#include "output/output_modes.h"
#include "output/output_services.h"
#include "payroll_transfer/transfer_run.h"
#include "platform/db/data_session.h"
#include "platform/db/document.h"
#include "punches/attendance_store.h"
#include "punches/batch_store.h"
#include "punches/import_run.h"
#include "reports/daily_report_print.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "bench_checks.h"
#include "iteration_times.h"
#include "month_company.h"
#include "raw_statements.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

using namespace deruriro;
using namespace deruriro::bench::month;
using deruriro::bench::EngineChoice;
using deruriro::bench::check;
using deruriro::bench::take;

namespace {

// Set in main before company() is first called. The company and the baseline's raw statements both
// go by it, so they work on the same engine.
EngineChoice engine = EngineChoice::Sqlite;
constexpr int kRepetitions = 3;
// 2,000 x 31 = 62,000. Both sides compare their row counts with this and stop on a difference, so
// no time is reported for a step that handled too little.
constexpr int kLines = kEmployees * kDays;
constexpr int kEditEvery = 100; // 1% of the lines
// The number importStep gives its batch, as its counter starts afresh each round, and the one
// baselineImport writes as a literal. The edit steps find or save the batch by it, so the three
// must agree.
const QString kBatch = u"D00001"_qs;

// The place in this list is the step number passed to StepClock, and the names are the counters'
// keys. kStepTexts is read with the same index, so both lists must keep the same order and length.
constexpr std::array<const char*, 4> kSteps{"import", "edit", "transfer", "report"};
const char* const kStepTexts[] = {"import of the clock file", "re-evaluation of 1% of the lines", "payroll transfer",
                                  "daily report to PDF"};

bench::month::Company& company()
{
    static std::unique_ptr<bench::month::Company> c;
    // The report folder is found from this source file's own path, as rpt beside its folder, so
    // the source tree must still be where the program was compiled.
    if (!c)
        c = std::make_unique<bench::month::Company>(engine, QFileInfo(QStringLiteral(__FILE__)).dir().filePath(u"../rpt"_qs));
    return *c;
}

// The out time an edited line gets: a different one each round, so each save writes the lines.
QString nextOutTime()
{
    // Counts the calls of both sides together. Round 1 gives 1801, round 60 gives 1900 and round
    // 180 is back at 1800, so times stay between 1800 and 2059 and repeat only after 180 calls.
    static int round = 0;
    ++round;
    return QString::asprintf("%02d%02d", 18 + (round / 60) % 3, round % 60);
}

// Each side has its own file, so neither can pass for the other's or overwrite it.
QString reportFile(const char* side) { return company().dir.filePath(QLatin1String(side) + u".pdf"_qs); }

// Times the steps of one round; the round's counters are each step's milliseconds.
class StepClock {
public:
    // Runs the work at once and stores its time under the step's index, replacing an earlier one.
    // If the work throws, nothing is stored and the exception goes on to main.
    template <typename F>
    void step(int i, F&& work)
    {
        QElapsedTimer t;
        t.start();
        work();
        ms_[size_t(i)] = double(t.nsecsElapsed()) / 1e6;
    }
    // Called after the loop, so with more than one iteration the counters would hold the last
    // one's times.
    void report(benchmark::State& state) const
    {
        for (size_t i = 0; i < kSteps.size(); ++i)
            state.counters[kSteps[i]] = ms_[i];
    }

private:
    std::array<double, kSteps.size()> ms_{};
};

// ---------------------------------------------------------------------------------- the close

class NoLauncher : public os::Launcher {
public:
    os::LaunchResult runAndWait(const os::LaunchRequest&) override { return {os::LaunchStatus::NotStarted, 0, {}}; }
};

// Nothing is shown, and a question for pages is answered with the full range offered, so the
// report is printed whole without a person.
class NoScreens : public output::OutputScreens {
public:
    void showPreview(const report::Document&) override {}
    void showPreviewWindow(const output::ReportJob&) override {}
    std::pair<int, int> askPages(int, int first, int last) override { return {first, last}; }
};

// Says the file was opened without starting a viewer, whose start would otherwise count in the
// report's time.
class NoOpener : public output::FileOpener {
public:
    bool open(const QString&) override { return true; }
};

class NoExport : public output::ExportPrograms {
public:
    std::optional<QString> run(const QString&, const output::WorkTable&) override { return std::nullopt; }
};

// The columns count from 1: card 1 to 10, date 12 to 19, time 20 to 23, position 25 to 26.
// baselineImport cuts the same places counting from 0, so the two must be changed together.
punches::ImportOptions importOptions()
{
    punches::ImportOptions options;
    options.schedule = {true, false, true, core::DateFormat::TaiwanYear};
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
    // The D matches the first letter of kBatch, under which the next step saves this batch.
    options.batch = {true, u'D', false, ""};
    return options;
}

payroll_transfer::TransferOptions transferOptions()
{
    payroll_transfer::TransferOptions o;
    o.settlement.fraction = {2, 2, false};
    o.settlement.schedule = {true, false, true, core::DateFormat::TaiwanYear};
    o.settlement.overtimeSource = payroll_transfer::OvertimeSource::ApprovedLine;
    o.settlement.firstTierMost = 2;
    o.settlement.secondTierWidth = 2;
    // baselineTransfer writes numbers with the same letter, from W00001 to W02000.
    o.prefix = u'W';
    return o;
}

void importStep(bench::month::Company& c)
{
    NoLauncher launcher;
    punches::AttendanceStore data(*c.db);
    punches::BatchStore sink(*c.db);
    // Local, so each round's first number is 1 and, with prefix D, the batch is D00001 again. That
    // works because undoClose has removed the previous round's batch.
    int number = 0;
    punches::ImportServices services{data,
                                     sink,
                                     [&](QChar prefix) {
                                         return std::optional<QString>(QString(prefix) +
                                                                       u"%1"_qs.arg(++number, 5, 10, QLatin1Char('0')));
                                     },
                                     c.messages,
                                     launcher,
                                     [](std::chrono::milliseconds) {},
                                     c.dir.path()};
    punches::ImportRequest request;
    request.fileBox = c.clockFile;
    // The first day after the month, so all the punches lie in the past of the run.
    request.today = kFirstDay.addDays(kDays);
    // The later steps work on what this saves, so any other outcome stops the program here.
    const punches::ImportResult result = punches::runImport(request, importOptions(), services);
    if (result.outcome != punches::ImportOutcome::Saved)
        throw std::runtime_error("the import did not save");
}

// The batch editor as its screen holds it: the two views and the grid model over the lines.
void editStep(bench::month::Company& c)
{
    // Declared first and so destroyed last: the row sets are handed out as plain pointers, and the
    // model, the grid and the editor below all work on them.
    db::DataSession session(*c.db);
    db::RowSet* header = take(session.open("DAYIN_V", db::Buffering::Row));
    // The lines are opened with table buffering, so the changes to many rows are held back and go
    // out together in the save below. The header needs only the one row.
    db::RowSet* lines = take(session.open("DAYITEM_V", db::Buffering::Table));
    framework::RowSetModel model(*lines, core::DateFormat::TaiwanYear);
    framework::GridModel grid(model);
    QStringList fields;
    for (const daily::LineColumn& col : daily::lineColumns())
        fields << col.field;
    grid.setColumns(fields);
    // No batch is named when the views are opened, so this also shows that the table holds this
    // round's lines and nothing left from another.
    if (lines->rowCount() != kLines)
        throw std::runtime_error("the editor opened " + std::to_string(lines->rowCount()) + " lines");
    daily::BatchLines editor(*c.db, *header, *lines, daily::editorOptionsFrom(c.settings));
    const QString out = nextOutTime();
    // Starts in the middle of the first hundred: positions 50, 150 and so on to 61,950, which
    // makes 620 lines. baselineEdit steps through the same positions.
    for (int p = kEditEvery / 2; p < kLines; p += kEditEvery) {
        const punches::CellCheck left = editor.timeCellLeft(p, punches::EditedCell::OutTime, out, true);
        // A refused cell would leave its line as it was and make the step look faster than it is.
        if (!left.accepted)
            throw std::runtime_error("an out-time cell was refused");
    }
    // Has to come before the save, as it readies the rows the document then writes. Header and
    // lines are saved as one document.
    editor.prepareSave(kBatch);
    if (!db::Document::withLines(*header, {lines}).save().committed())
        throw std::runtime_error("the batch was not saved");
}

void transferStep(bench::month::Company& c)
{
    // The month's first and last day, a range of employee numbers, and 5 April 2024, the date
    // baselineTransfer writes as 20240405. That the range takes in every employee is checked in
    // close(), which expects one WKDAY row for each.
    const payroll_transfer::TransferResult result = payroll_transfer::runTransfer(
        *c.db, c.messages, {kFirstDay, kLastDay, u"E0001"_qs, u"E9999"_qs, QDate(2024, 4, 5), false, {}},
        transferOptions());
    if (result.outcome != payroll_transfer::TransferOutcome::Saved)
        throw std::runtime_error("the transfer did not save: " + (result.message.text + u' ' + result.detail).toStdString());
}

void reportStep(bench::month::Company& c)
{
    // Set to write a PDF file, so no real printer is needed.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(reportFile("close"));
    NoScreens screens;
    NoExport programs;
    NoOpener opener;
    output::RunScratchFiles scratch;
    // Built from the locals above, which are declared first so that they outlive it.
    const output::OutputContext context{*c.services, printer, screens, programs, opener, scratch};
    reports::DailyReportPrint print;
    // The text ranges run from blank to ten Zs, so a number such as E0001 falls inside. The report
    // then covers the whole month, like the baseline's query.
    print.request = {kFirstDay, kLastDay, u""_qs, u"ZZZZZZZZZZ"_qs, u""_qs, u"ZZZZZZZZZZ"_qs, false};
    check(reports::printDailyReport(context, print, {output::kPrinter, 0, 0, {}}));
}

// Times the four steps in their real order, each working on what the one before left: the import
// saves the lines the editor opens, and the transfer and the report read them after the edit. They
// cannot be run singly or swapped.
void close(benchmark::State& state)
{
    bench::month::Company& c = company();
    StepClock clock;
    for (auto _ : state) {
        state.PauseTiming();
        // Undone before the round and not after it, so a round always starts from the same tables.
        // The old PDF goes too, or the size check below could be met by an earlier round's file.
        c.undoClose();
        QFile::remove(reportFile("close"));
        // Empties the list of boxes, so the check at the end sees this round's messages alone.
        c.messages.reset();
        state.ResumeTiming();
        clock.step(0, [&] { importStep(c); });
        clock.step(1, [&] { editStep(c); });
        clock.step(2, [&] { transferStep(c); });
        clock.step(3, [&] { reportStep(c); });
        state.PauseTiming();
        // One line per employee and day, 62,000, and one total row per employee, 2,000. The checks
        // run with the clock paused and add nothing to the time.
        if (c.count("VK", "DAYITEM") != kLines || c.count("RZ", "WKDAY") != kEmployees)
            throw std::runtime_error("the close left the wrong rows");
        // The size is 0 for a missing file as well as for an empty one, so one test covers both.
        if (QFileInfo(reportFile("close")).size() == 0)
            throw std::runtime_error("the report wrote no PDF file");
        // A step that said a failure and went on would make the figure meaningless.
        for (const core::ScriptedMessages::Box& box : c.messages.boxes())
            if (box.kind != core::MessageKind::Information)
                throw std::runtime_error("the close said: " + box.text.toStdString());
        // The timer has to be running when the next round begins, because the library does not
        // allow pausing one that is already paused.
        state.ResumeTiming();
    }
    clock.report(state);
}

// -------------------------------------------------------------------------------- the baseline

QByteArray text(const QString& s) { return s.toUtf8(); }
// 5 April 2024 becomes 20240405, so dates in this form compare as texts in the same order as on
// the calendar.
QByteArray dateText(const QDate& d) { return d.toString(u"yyyyMMdd").toLatin1(); }

// Takes the names from the schema the tables are made from, so the baseline writes every field
// without a list of its own. Any container but RZ is looked up in VK, and the table must be one
// the schema has.
QStringList tableFields(const char* container, const char* table)
{
    const db::ContainerDef& def = QLatin1String(container) == u"RZ" ? schema::rzSchema() : schema::vkSchema();
    QStringList names;
    for (const db::FieldDef& f : def.table(QLatin1String(table))->fields)
        names << f.name;
    return names;
}

// Names cannot be bound as parameters, so they are put into the text and the values left as
// question marks: three fields give (?,?,?). The list must not be empty, and rows must be bound in
// its order.
std::string insertSql(const char* container, const char* table, const QStringList& fields)
{
    return (u"INSERT INTO %1.%2 (%3) VALUES (?%4)"_qs.arg(QLatin1String(container), QLatin1String(table),
                                                         fields.join(u", "), u",?"_qs.repeated(fields.size() - 1)))
        .toStdString();
}

// A row of every field: texts blank, numbers 0, the given ones set.
std::vector<QByteArray> rowOf(const char* container, const char* table, const QStringList& fields,
                              const std::map<QString, QByteArray>& given)
{
    const db::ContainerDef& def = QLatin1String(container) == u"RZ" ? schema::rzSchema() : schema::vkSchema();
    const db::TableDef& t = *def.table(QLatin1String(table));
    std::vector<QByteArray> row;
    // The values come out in the order of fields, the same list insertSql was given. A key in
    // given that is not among the fields is never looked at, so a misspelt one has no effect.
    for (const QString& name : fields) {
        if (auto it = given.find(name); it != given.end()) {
            row.push_back(it->second);
            continue;
        }
        // The result is used without a test, so each name in fields must belong to the table.
        const db::FieldDef& f = *std::find_if(t.fields.begin(), t.fields.end(), [&](const db::FieldDef& d) { return d.name == name; });
        // Logical fields count as numbers and get 0; whatever is left, dates and texts alike, gets
        // an empty text.
        const bool number = f.type == db::FieldType::Numeric || f.type == db::FieldType::Integer ||
                            f.type == db::FieldType::Logical;
        row.push_back(number ? "0" : "");
    }
    return row;
}

// The file read and split, one line a run of the same card inserted with its first and last punch.
void baselineImport(bench::RawStatements& raw, const QString& clockFile)
{
    QFile file(clockFile);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the clock file");
    const QByteArray bytes = file.readAll();
    raw.begin();
    // Read into memory once before the file is split, so each row costs a lookup here and not a
    // query.
    QHash<QByteArray, std::pair<QByteArray, QByteArray>> employees; // card: number, department
    raw.query(raw.prepare("SELECT incardno, salesno, deptno FROM RZ.SALES"), {}, [&](const bench::RawRow& row) {
        // Trimmed like the card cut from the line, because padding on either side would make the
        // lookup miss.
        employees.insert(row.text(0).trimmed().toByteArray(), {row.text(1).toByteArray(), row.text(2).toByteArray()});
    });
    raw.run(raw.prepare("INSERT INTO VK.DAYIN (tradeno, tradedate) VALUES (?, ?)"), {"D00001", dateText(kLastDay)});
    // 14 fields, matched by position with the 14 values in flush. The table's other fields are
    // left to their defaults.
    const QStringList fields{"tradeno", "datadate", "salesno", "incardno", "line_no", "deptno", "worktype",
                             "sttime",  "endtime",  "addtime", "outtime",  "addno",   "lateno", "leftno"};
    const int insert = raw.prepare(insertSql("VK", "DAYITEM", fields));
    int line = 0;
    QByteArray card, date, first, last;
    // Writes the run gathered so far. It is also called at the first line, where the card is still
    // empty and there is nothing to write.
    auto flush = [&] {
        if (card.isEmpty())
            return;
        // An unknown card gives an empty pair, so the row would go in with a blank employee
        // number. The join in baselineReport would then miss it, and the row count there would
        // stop the run.
        const auto who = employees.value(card);
        raw.run(insert, {"D00001", date, who.first, card, QByteArray::number(++line), who.second, "A", first, last, "",
                         "", "0", "0", "0"});
    };
    for (qsizetype from = 0; from < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', from);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView l = QByteArrayView(bytes).sliced(from, end - from);
        from = end + 1;
        // The time ends at byte 19 + 4 = 23; a shorter line could not be cut.
        if (l.size() < 23)
            continue;
        const QByteArrayView lineCard = l.first(10).trimmed();
        // A run ends where the card changes, whatever the date, so the file must not have two days
        // of one card next to each other.
        if (lineCard != card) {
            flush();
            card = lineCard.toByteArray();
            date = l.sliced(11, 8).toByteArray();
            first = l.sliced(19, 4).toByteArray();
        }
        // Each line of the run replaces it, so at the flush it holds the last punch while first
        // still holds the opening one.
        last = l.sliced(19, 4).toByteArray();
    }
    // The last run has no change of card after it and is written here.
    flush();
    raw.commit();
    // Tests only for too few; baselineEdit then asks for exactly this number.
    if (line < kLines)
        throw std::runtime_error("the baseline imported too few lines");
}

// The batch's lines read whole, the edited ones updated.
void baselineEdit(bench::RawStatements& raw)
{
    raw.begin();
    std::vector<QByteArray> ids;
    ids.reserve(kLines);
    // The row's id comes first and then all the fields. The order by line number makes a position
    // in ids mean the same line each time.
    const int read = raw.prepare("SELECT _rid, * FROM VK.DAYITEM WHERE tradeno = ? ORDER BY line_no");
    raw.query(read, {text(kBatch)}, [&](const bench::RawRow& row) {
        QByteArray kept;
        // Starts at 1 to pass over the id. Joining the texts makes sure every field is really
        // fetched, as the editor has to do, and the call below keeps the compiler from dropping
        // the work.
        for (int c = 1; c < row.columns(); ++c)
            kept += row.text(c);
        benchmark::DoNotOptimize(kept.data());
        ids.push_back(row.text(0).toByteArray());
    });
    if (ids.size() != size_t(kLines))
        throw std::runtime_error("the baseline read the wrong lines");
    // A new time on each call, so the update writes changed values.
    const QByteArray out = text(nextOutTime());
    const int update = raw.prepare("UPDATE VK.DAYITEM SET endtime = ?, addtime = ?, outtime = ?, addno = ? WHERE _rid = ?");
    // The same 620 positions as in editStep. The 1730 and 1.5 are fixed values: this side pays for
    // the writes but evaluates nothing.
    for (size_t p = kEditEvery / 2; p < ids.size(); p += kEditEvery)
        raw.run(update, {out, "1730", out, "1.5", ids[p]});
    raw.commit();
}

// The period's lines read, a day row per employee and day and a total row per employee inserted
// with every field, the running totals and the lines' marks updated.
void baselineTransfer(bench::RawStatements& raw)
{
    raw.begin();
    int read = 0;
    raw.query(raw.prepare("SELECT _rid, salesno, datadate, sttime, endtime, addno FROM VK.DAYITEM "
                          "WHERE datadate >= ? AND datadate <= ?"),
              {dateText(kFirstDay), dateText(kLastDay)}, [&](const bench::RawRow&) { ++read; });
    if (read != kLines)
        throw std::runtime_error("the baseline read the wrong lines");
    // All fields of both tables, read once. The same lists build the SQL and later the rows, which
    // keeps values and columns in step.
    const QStringList dayFields = tableFields("RZ", "WKDITEM"), totalFields = tableFields("RZ", "WKDAY");
    const int day = raw.prepare(insertSql("RZ", "WKDITEM", dayFields));
    const int total = raw.prepare(insertSql("RZ", "WKDAY", totalFields));
    QStringList sets;
    // One question mark for each running field; the employee number in the WHERE comes after them
    // all.
    for (const QString& f : runningFields())
        sets << f + u" = ?"_qs;
    const int sales = raw.prepare((u"UPDATE RZ.SALES SET "_qs + sets.join(u", ") + u" WHERE salesno = ?"_qs).toStdString());
    // For each employee 31 day rows, one total row and one update, in all 62,000 day rows, 2,000
    // totals and 2,000 updates in the one transaction. Employee 1 gets W00001.
    for (int e = 1; e <= kEmployees; ++e) {
        const QByteArray number = QString::asprintf("W%05d", e).toLatin1(), salesno = text(employeeNumber(e));
        for (int d = 0; d < kDays; ++d)
            raw.run(day, rowOf("RZ", "WKDITEM", dayFields,
                               {{u"tradeno"_qs, number}, {u"datadate"_qs, "20240405"}, {u"salesno"_qs, salesno},
                                {u"tradedate"_qs, dateText(kFirstDay.addDays(d))}, {u"worktype"_qs, shiftOf(e)}}));
        raw.run(total, rowOf("RZ", "WKDAY", totalFields,
                             {{u"tradeno"_qs, number}, {u"datadate"_qs, "20240405"}, {u"salesno"_qs, salesno},
                              {u"deptno"_qs, text(department(e))}, {u"twkday"_qs, "21"}}));
        // A zero for each field in sets, then the employee number, in the order of the statement's
        // question marks.
        std::vector<QByteArray> sums(size_t(sets.size()), "0");
        sums.push_back(salesno);
        raw.run(sales, sums);
    }
    // One statement marks the whole period's lines, so its cost is that of a single update over
    // 62,000 rows.
    raw.run(raw.prepare("UPDATE VK.DAYITEM SET clsmark = 1 WHERE datadate >= ? AND datadate <= ?"),
            {dateText(kFirstDay), dateText(kLastDay)});
    raw.commit();
}

// The month's lines with their employees' names read, and pages of the daily report's shape
// painted: landscape A4, a 27-text page header, 28 rows of 16 texts and a 2-text footer a page.
void baselineReport(bench::RawStatements& raw, const QString& pdf)
{
    raw.begin();
    std::vector<std::array<QString, 16>> rows;
    rows.reserve(kLines);
    // The 16 columns here fill the 16 places of the array in this order and are painted left to
    // right in it. A column added or taken out changes both the array and the widths below.
    raw.query(raw.prepare("SELECT d.datadate, d.salesno, s.salesname, d.deptno, d.worktype, d.sttime, d.endtime, "
                          "d.addtime, d.outtime, d.lateno, d.leftno, d.addno, d.rintime, d.rem, d.holdchk, d.nochk "
                          "FROM VK.DAYITEM d JOIN RZ.SALES s ON s.salesno = d.salesno "
                          "WHERE d.datadate >= ? AND d.datadate <= ? ORDER BY d.datadate, d.salesno"),
              {dateText(kFirstDay), dateText(kLastDay)}, [&](const bench::RawRow& row) {
                  std::array<QString, 16> r;
                  for (int c = 0; c < 16; ++c)
                      r[size_t(c)] = QString::fromUtf8(row.text(c));
                  rows.push_back(std::move(r));
              });
    // Ends the transaction before the painting, so none is held open while the pages are made.
    raw.commit();
    if (rows.size() != size_t(kLines))
        throw std::runtime_error("the baseline report read the wrong lines");

    QPdfWriter writer(pdf);
    // The page is set up before the painter is made, because the painter starts the first page
    // with the layout it finds.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QPainter painter(&writer);
    const double dot = writer.resolution() / 25.4; // dots a millimetre
    painter.setFont(QFont(u"標楷體"_qs, 9));
    constexpr int kRowsPerPage = 28;
    // Rounded up: 62,000 rows at 28 a page give 2,215 pages, the last with 8 rows.
    const int pages = (kLines + kRowsPerPage - 1) / kRowsPerPage;
    for (int page = 0; page < pages; ++page) {
        // The painter has already begun the first page; a break before it would leave a blank one.
        if (page > 0)
            writer.newPage();
        // Three lines of nine: text 10 stands in the second column of the second line, at 30 mm
        // and 9 mm. The last line ends at 24 mm, above the first row at 29.5 mm.
        for (int h = 0; h < 27; ++h)
            painter.drawText(QRectF((h % 9) * 30 * dot, (h / 9) * 9 * dot, 29 * dot, 6 * dot), u"表頭%1"_qs.arg(h));
        for (int i = 0; i < kRowsPerPage; ++i) {
            const size_t at = size_t(page * kRowsPerPage + i);
            // Met on the last page only: with page 2,214, counted from 0, the ninth row would be
            // number 62,000, one past the end.
            if (at >= rows.size())
                break;
            // The 28th row begins at 29.5 + 27 x 5.5 = 178 mm and ends at 183 mm, just above the
            // footer at 184 mm. More or taller rows would run into it.
            const double y = (29.5 + i * 5.5) * dot;
            for (int c = 0; c < 16; ++c)
                painter.drawText(QRectF(c * 17 * dot, y, 16 * dot, 5 * dot), rows[at][size_t(c)]);
        }
        painter.drawText(QRectF(0, 184 * dot, 100 * dot, 5 * dot), u"第 %1 頁"_qs.arg(page + 1));
        painter.drawText(QRectF(180 * dot, 184 * dot, 90 * dot, 5 * dot), u"共 %1 頁"_qs.arg(pages));
    }
}

void baseline(benchmark::State& state)
{
    bench::month::Company& c = company();
    StepClock clock;
    for (auto _ : state) {
        state.PauseTiming();
        c.undoClose();
        QFile::remove(reportFile("baseline"));
        state.ResumeTiming();
        // A new connection each round, opened while the round is timed but before the first step's
        // clock, so it counts in the whole and in no step.
        std::unique_ptr<bench::RawStatements> raw = bench::rawStatements(engine, c.dir.path());
        clock.step(0, [&] { baselineImport(*raw, c.clockFile); });
        clock.step(1, [&] { baselineEdit(*raw); });
        clock.step(2, [&] { baselineTransfer(*raw); });
        clock.step(3, [&] { baselineReport(*raw, reportFile("baseline")); });
        state.PauseTiming();
        // Closed before the next round undoes the rows through the company's own connection, and
        // with the clock paused so that closing is not counted.
        raw.reset();
        state.ResumeTiming();
    }
    clock.report(state);
}

} // namespace

int main(int argc, char** argv)
{
    // Lets the program run without a display, unless the caller chose a platform. It has to come
    // before the application object, which reads the variable when it is made.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the report's printer and the baseline's writer are paint devices
    // Before company() below, which builds its database on the engine chosen here.
    engine = bench::takeEngineOption(argc, argv);
    bench::IterationTimes collector;
    // Stopped by a failure, the program still removes its files and stops its server.
    try {
        company(); // made before the clock runs
        // These names are the keys for the collector's figures below.
        bench::registerFastestOf("baseline", baseline, kRepetitions);
        bench::registerFastestOf("close", close, kRepetitions);
        bench::runInterleaved(argc, argv, collector);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_month_close: %s\n", e.what());
        return 1;
    }
    std::printf("engine: %s\n", bench::engineName(engine));
    std::printf("company: %d employees, %d days, %d lines, %d punches\n", kEmployees, kDays, kLines,
                kEmployees * kDays * kPunchesPerDay);
    for (size_t i = 0; i < kSteps.size(); ++i) {
        const double close = collector.counters["close"][kSteps[i]], base = collector.counters["baseline"][kSteps[i]];
        // A step without a baseline time prints a ratio of 0 instead of dividing by zero.
        std::printf("step %zu, %s: close %.1f ms, baseline %.1f ms, ratio %.2f\n", i + 1, kStepTexts[i], close, base,
                    base > 0 ? close / base : 0);
    }
    std::printf("whole close: %s\n", bench::describe(collector.spread("close")).c_str());
    std::printf("whole baseline: %s\n", bench::describe(collector.spread("baseline")).c_str());
    // Taken from the times of whole rounds and not from the sums of the steps, so it also holds
    // what lies between them, such as opening the baseline's connection.
    std::printf("ratio: %.2f\n", collector.ms["close"] / collector.ms["baseline"]);
    return 0;
}
