// The daily attendance report over one month of a company working several shifts a day (2,000
// employees x 31 days = 62,000 schedule rows and attendance lines, leave on 5% and outside work on
// 2% of the days): the run end to end as the export button starts it (the records read, every
// employee-day evaluated, the 88-field work table made, filled, handed to the export program and
// dropped; rendering pages is measured by bench_report), and the flexible-hours daily report's run
// over the same month (a tenth of the employees on a flexible shift). The baseline reads the lines with one raw
// SELECT and inserts one raw 88-column row per line in one transaction. The per-employee record's
// evaluation of the month and the half-month cross-tab's tables (both without output) are measured
// against the same baseline. Each measure is printed, and last the worst ratio.
#include "output/output_services.h"
#include "reports/daily_report_print.h"
#include "reports/daily_report_row.h"
#include "reports/employee_attendance.h"
#include "reports/flexible_report_print.h"
#include "reports/month_crosstab.h"
#include "reports/options_from_settings.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include "bench_checks.h"
#include "iteration_times.h"
#include "serviced_company.h"
#include "raw_connection.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

using namespace deruriro;

namespace {

using deruriro::bench::check;
using deruriro::bench::take;
using namespace deruriro::bench::month;

constexpr int kLines = kEmployees * kDays;

// Counts the work tables handed over, so a run that output nothing is noticed.
class CountingExport : public output::ExportPrograms {
public:
    std::optional<QString> run(const QString&, const output::WorkTable&) override
    {
        ++runs;
        return std::nullopt;
    }
    int runs = 0;
};

class NoScreens : public output::OutputScreens {
public:
    void showPreview(const report::Document&) override {}
    void showPreviewWindow(const output::ReportJob&) override {}
    std::pair<int, int> askPages(int, int first, int last) override { return {first, last}; }
};

class NoOpener : public output::FileOpener {
public:
    bool open(const QString&) override { return true; }
};

struct Company : bench::month::ServicedCompany {
    Company() : ServicedCompany(bench::EngineChoice::Sqlite)
    {
        fillTables([this](db::Transaction& tx) { fill(tx); });
        // The export program the run hands its table to; the fake above stands in for running it.
        QDir(environment.folders().prg).mkpath(u"."_qs);
        for (const char* name : {"/ex_pdaywk.js", "/ex_pwork.js"}) {
            QFile program(environment.folders().prg + QString::fromLatin1(name));
            if (!program.open(QIODevice::WriteOnly) || program.write("// export\n") < 0)
                throw std::runtime_error("cannot write the export program");
        }
    }

    void fill(db::Transaction& tx)
    {
        using db::Value;
        TableFiller filler(*db, tx);
        fillEmployees(filler, {true, false});
        fillDepartments(filler);
        filler.insert("RZ", "WITEM",
                      {"worktype", "sttime", "endtime", "lbtime", "letime", "eattime", "worktime", "lasttime", "chklate",
                       "chkpre", "lateno", "ablate", "about"},
                      {Value::character("A"), Value::character("0800"), Value::character("1700"),
                       Value::character("1200"), Value::character("1300"), Value::numeric(1), Value::numeric(8),
                       Value::character("0500"), Value::numeric(1), Value::numeric(1), Value::numeric(5),
                       Value::numeric(30), Value::numeric(30)});
        filler.insert("RZ", "WITEM",
                      {"worktype", "sttime", "endtime", "lbtime", "letime", "eattime", "worktime", "lasttime", "unchk",
                       "untime", "unhour"},
                      {Value::character("F"), Value::character("0800"), Value::character("1800"),
                       Value::character("1200"), Value::character("1300"), Value::numeric(1), Value::numeric(8),
                       Value::character("0500"), Value::numeric(1), Value::character("0830"), Value::numeric(1)});
        int n = 0;
        for (int e = 1; e <= kEmployees; ++e)
            for (int d = 0; d < kDays; ++d) {
                ++n;
                const Value who = Value::character(employeeNumber(e));
                const Value dept = Value::character(department(e));
                const Value date = Value::date(kFirstDay.addDays(d));
                const char* shift = e % 10 == 0 ? "F" : "A";
                insertScheduleRow(filler, {true, false}, n, e, d, shift);
                // Some arrive late, some leave early, most keep the shift.
                const char* in = n % 7 == 0 ? "0845" : "0758";
                const char* out = n % 11 == 0 ? "1600" : "1702";
                filler.insert("VK", "DAYITEM",
                              {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "sttime", "endtime"},
                              {Value::character("D00001"), Value::numeric(n), who, dept, Value::character(shift), date,
                               Value::character(in), Value::character(out)});
                if (n % 20 == 0) {
                    const Value srno = Value::character(QString::asprintf("L%05d", n / 20));
                    filler.insert("VK", "SREST", {"srno", "salesno", "chkmk"}, {srno, who, Value::numeric(1)});
                    filler.insert("VK", "SRITEM",
                                  {"srno", "salesno", "line_no", "tradedate", "worktype", "sttime", "endtime", "srday",
                                   "srtype"},
                                  {srno, who, Value::numeric(1), date, Value::character("A"), Value::character("1300"),
                                   Value::character("1700"), Value::numeric(0.5), Value::character("事假")});
                }
                if (n % 50 == 7) {
                    const Value outsno = Value::character(QString::asprintf("O%05d", n / 50));
                    filler.insert("VK", "OUTSIDE", {"outsno", "salesno", "chkmk"}, {outsno, who, Value::integer(1)});
                    filler.insert("VK", "OUTSITEM",
                                  {"outsno", "line_no", "salesno", "outdate", "sttime", "endtime", "srday"},
                                  {outsno, Value::numeric(1), who, date, Value::character("1500"),
                                   Value::character("1900"), Value::numeric(0.5)});
                }
            }
    }
};

Company& company()
{
    static std::unique_ptr<Company> c;
    if (!c)
        c = std::make_unique<Company>();
    return *c;
}

sqlite3_stmt* prepare(RawConnection& raw, const std::string& sql)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(raw.db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(raw.db));
    return s;
}

// The lines of the month read raw, and a row of the work table's 88 fields inserted raw for each,
// its texts and numbers taken from the line's columns.
void baseline(benchmark::State& state)
{
    Company& c = company();
    const std::vector<db::FieldDef>& fields = reports::dailyReportFields();
    RawConnection raw(c.dir.filePath("VK.db"));
    raw.exec("ATTACH DATABASE ':memory:' AS work");
    std::string create = "CREATE TABLE work.w (", insertSql = "INSERT INTO work.w VALUES (";
    for (size_t i = 0; i < fields.size(); ++i) {
        create += (i ? ", " : "") + fields[i].name.toStdString();
        insertSql += i ? ", ?" : "?";
    }
    raw.exec((create + ")").c_str());
    sqlite3_stmt* select = prepare(raw, "SELECT * FROM DAYITEM WHERE datadate BETWEEN ? AND ?");
    sqlite3_stmt* insert = prepare(raw, insertSql + ")");
    const QByteArray from = kFirstDay.toString(u"yyyyMMdd").toLatin1();
    const QByteArray to = kFirstDay.addDays(kDays - 1).toString(u"yyyyMMdd").toLatin1();
    for (auto _ : state) {
        raw.exec("BEGIN IMMEDIATE");
        sqlite3_bind_text(select, 1, from.constData(), int(from.size()), SQLITE_STATIC);
        sqlite3_bind_text(select, 2, to.constData(), int(to.size()), SQLITE_STATIC);
        int rows = 0;
        const int columns = sqlite3_column_count(select);
        while (sqlite3_step(select) == SQLITE_ROW) {
            ++rows;
            for (size_t i = 0; i < fields.size(); ++i) {
                const int from = int(i) % columns;
                if (fields[i].type == db::FieldType::Numeric || fields[i].type == db::FieldType::Integer)
                    sqlite3_bind_double(insert, int(i + 1), sqlite3_column_double(select, from));
                else
                    sqlite3_bind_text(insert, int(i + 1), reinterpret_cast<const char*>(sqlite3_column_text(select, from)),
                                      sqlite3_column_bytes(select, from), SQLITE_TRANSIENT);
            }
            if (sqlite3_step(insert) != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(raw.db));
            sqlite3_reset(insert);
        }
        sqlite3_reset(select);
        raw.exec("COMMIT");
        state.PauseTiming();
        if (rows != kLines)
            throw std::runtime_error("the baseline read the wrong lines");
        raw.exec("DELETE FROM work.w");
        state.ResumeTiming();
    }
    sqlite3_finalize(select);
    sqlite3_finalize(insert);
}

// Times `run` as the export button starts it, each round required to hand one work table over.
void exportRuns(benchmark::State& state, const char* name,
                const std::function<db::Status(const output::OutputContext&)>& run)
{
    Company& c = company();
    QPrinter printer;
    NoScreens screens;
    CountingExport programs;
    NoOpener opener;
    output::RunScratchFiles scratch;
    const output::OutputContext context{*c.services, printer, screens, programs, opener, scratch};
    for (auto _ : state) {
        check(run(context));
        state.PauseTiming();
        if (programs.runs != 1)
            throw std::runtime_error(std::string("the ") + name + " run handed no work table to the export");
        programs.runs = 0;
        state.ResumeTiming();
    }
}

void reportRun(benchmark::State& state)
{
    reports::DailyReportPrint print;
    print.request = {kFirstDay, kFirstDay.addDays(kDays - 1), u""_qs, u"ZZZZZZZZZZ"_qs, u""_qs, u"ZZZZZZZZZZ"_qs, false};
    exportRuns(state, "daily", [&print](const output::OutputContext& context) {
        return reports::printDailyReport(context, print, {6, 0, 0, u"ex_pdaywk"_qs});
    });
}

// The flexible-hours report of the same month, every shift kept, as its export button starts it.
void flexibleRun(benchmark::State& state)
{
    reports::FlexibleReportPrint print;
    print.print.request = {kFirstDay, kFirstDay.addDays(kDays - 1), u""_qs, u"ZZZZZZZZZZ"_qs, u""_qs, u"ZZZZZZZZZZ"_qs, false};
    print.print.mode = reports::DailyPrintMode::Once;
    print.withFixedShifts = true;
    exportRuns(state, "flexible", [&print](const output::OutputContext& context) {
        return reports::printFlexibleReport(context, print, {6, 0, 0, u"ex_pwork"_qs});
    });
}

// The per-employee record's evaluation of the month, employee by employee, without its outputs:
// the records read once and every employee's 31 days evaluated.
void employeeRecords(benchmark::State& state)
{
    Company& c = company();
    const reports::EmployeeAttendanceOptions options = reports::employeeAttendanceOptionsFrom(c.services->settings);
    const reports::EmployeeAttendanceRequest request{kFirstDay, kFirstDay.addDays(kDays - 1), u""_qs, u"ZZZZZZZZZZ"_qs,
                                                     false};
    const reports::DailyReportRequest range{request.from, request.to, request.salesFrom, request.salesTo, {}, {}, false};
    for (auto _ : state) {
        db::Result<reports::DailyReportRecords> records =
            reports::loadDailyReportRecords(c.services->database, range, options.schedule.multiShift);
        if (!records)
            throw std::runtime_error("the records could not be read");
        const reports::EmployeeAttendanceEvaluator evaluator(*records, request, options);
        size_t days = 0;
        for (const QString& salesno : evaluator.employees())
            days += evaluator.evaluate(salesno).days.size();
        benchmark::DoNotOptimize(days);
        if (days != size_t(kLines))
            throw std::runtime_error("the record evaluated the wrong days");
    }
}

// The half-month cross-tab's day and month tables over the month's second half, without output.
void crossTab(benchmark::State& state)
{
    Company& c = company();
    const reports::DailyReportOptions daily = reports::dailyReportOptionsFrom(c.services->settings);
    const reports::CrossTabOptions options{daily.schedule, daily.dayDecimals};
    reports::CrossTabRequest request{u""_qs, reports::MonthHalf::Second, kFirstDay.addDays(15), kFirstDay.addDays(kDays - 1),
                                     u""_qs, u"ZZZZZZZZZZ"_qs, u""_qs, u"ZZZZZZZZZZ"_qs};
    const reports::DailyReportRequest range{request.from, request.to, request.salesFrom, request.salesTo,
                                            request.deptFrom, request.deptTo, false};
    for (auto _ : state) {
        db::Result<reports::DailyReportRecords> records =
            reports::loadDailyReportRecords(c.services->database, range, options.schedule.multiShift);
        if (!records)
            throw std::runtime_error("the records could not be read");
        const std::vector<reports::CrossTabRow> month = reports::crossTabMonth(reports::crossTabDays(*records, request, options));
        benchmark::DoNotOptimize(month.data());
        if (month.empty())
            throw std::runtime_error("the cross-tab made no rows");
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the output road's report printer is a paint device
    deruriro::bench::registerFastestOf("baseline", baseline, 3);
    deruriro::bench::registerFastestOf("reportRun", reportRun, 3);
    deruriro::bench::registerFastestOf("flexibleRun", flexibleRun, 3);
    deruriro::bench::registerFastestOf("employeeRecords", employeeRecords, 3);
    deruriro::bench::registerFastestOf("crossTab", crossTab, 3);
    benchmark::Initialize(&argc, argv);
    deruriro::bench::IterationTimes collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    auto& ms = collector.ms;
    std::printf("baseline, read %d lines raw and insert an 88-column row for each: %.1f ms\n", kLines, ms["baseline"]);
    std::printf("daily report run, read, evaluated and its work table filled: %.1f ms\n", ms["reportRun"]);
    std::printf("flexible-hours report run, read, evaluated, filtered and its work table filled: %.1f ms (%.2f)\n",
                ms["flexibleRun"], ms["flexibleRun"] / ms["baseline"]);
    std::printf("per-employee record, the month evaluated employee by employee: %.1f ms\n", ms["employeeRecords"]);
    std::printf("half-month cross-tab, its day and month tables: %.1f ms\n", ms["crossTab"]);
    const double ratios[] = {ms["reportRun"] / ms["baseline"], ms["flexibleRun"] / ms["baseline"],
                             ms["employeeRecords"] / ms["baseline"], ms["crossTab"] / ms["baseline"]};
    std::printf("ratios: daily report %.2f, flexible-hours report %.2f, per-employee record %.2f, cross-tab %.2f\n",
                ratios[0], ratios[1], ratios[2], ratios[3]);
    std::printf("ratio: %.2f\n", *std::max_element(std::begin(ratios), std::end(ratios)));
    return 0;
}
