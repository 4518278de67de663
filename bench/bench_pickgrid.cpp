// The cost of a pick window over 50,000 employees against the plain query it shows: the window
// opens (its view queried from a blank value, the grid shown), scrolls to the last row and
// quick-finds a name near the end by typing, then is cancelled; the baseline runs the same query
// into a vector of rows. The grid builds no widget and no copy per row, so the window should cost
// little more than its query. The last line printed is the time ratio.
#include "core/change_log.h"
#include "core/clock.h"
#include "core/environment.h"
#include "core/scripted_messages.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/temp_names.h"
#include "framework/open_screens.h"
#include "framework/screens/pick_window.h"
#include "platform/db/database.h"
#include "platform/os/launcher.h"
#include "platform/text/big5_collation.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "bench_checks.h"
#include "iteration_times.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

using namespace deruriro;

namespace {

constexpr int kEmployees = 50000;

using deruriro::bench::check;

QString employeeNumber(int i) { return QString::asprintf("E%06d", i); }
QString employeeName(int i) { return u"員工%1"_qs.arg(i, 5, 10, QLatin1Char('0')); }

// The name the quick find types: one near the end of the list.
const QString& soughtName()
{
    static const QString name = employeeName(kEmployees - 7);
    return name;
}

db::ContainerDef container()
{
    auto c = [](const char* n, int w) { return db::FieldDef{n, db::FieldType::Character, w, 0}; };
    db::TableDef sales{"SALES", {c("salesno", 10), c("salesname", 12), c("deptno", 10), {"indate", db::FieldType::Date, 0, 0}}, {}};
    db::ViewDef pick;
    pick.name = "SALES_SV";
    pick.baseTable = "SALES";
    for (const char* f : {"salesno", "salesname", "deptno", "indate"})
        pick.columns.push_back({f, f, false, false, std::nullopt});
    pick.filter = "salesno >= ?pKeyvalue";
    pick.order = {{"salesno"}};
    db::ContainerDef out;
    out.name = "VK";
    out.tables = {sales};
    out.views = {pick};
    return out;
}

// A program folder with VK holding the employees, and the services of a run over it.
struct Company {
    QTemporaryDir dir;
    core::Settings settings;
    core::FixedClock clock{QDateTime(QDate(2024, 1, 5), QTime(9, 0))};
    core::Environment environment{dir.path(), clock};
    std::unique_ptr<db::Database> db;
    core::ScriptedMessages messages;
    core::ChangeLog changeLog{dir.path(), settings, clock, messages, core::Workstation{"PC01", "bench"}};
    core::TempNames tempNames{dir.path()};
    os::ProcessLauncher launcher;
    std::unique_ptr<core::Services> services;
    framework::OpenScreens open;
    std::unique_ptr<framework::ScreenHost> host;

    Company()
    {
        (void)environment.init(1, settings);
        auto opened = db::Database::openSqlite({dir.path()});
        if (!opened)
            throw std::runtime_error(opened.error().message.toStdString());
        db = std::move(opened).value();
        const db::ContainerDef def = container();
        check(db->attach(def, file()));
        check(db->createTable("VK", def.tables.front()));
        auto insert = db->prepareInsert("VK", "SALES");
        auto tx = db->begin();
        // Stored out of order, so the list's order is the query's work.
        for (int k = 0; k < kEmployees; ++k) {
            const int i = (k * 7919) % kEmployees;
            const db::Value row[] = {db::Value::character(employeeNumber(i)), db::Value::character(employeeName(i)),
                                     db::Value::character(QString::asprintf("D%02d", i % 40)),
                                     db::Value::date(QDate(2020, 1, 1).addDays(i % 1500))};
            auto r = insert->insert(*tx, row);
            check(r ? db::Status() : db::Status(r.error()));
        }
        check(tx->commit());
        services = std::make_unique<core::Services>(
            core::Services{settings, environment, *db, messages, changeLog, clock, tempNames, launcher});
        host = std::make_unique<framework::ScreenHost>(framework::ScreenHost{*services, open, nullptr, nullptr});
    }
    QString file() const { return dir.filePath("VK.db"); }
};

Company& company()
{
    static Company c;
    return c;
}

class SeekSales : public framework::PickWindow {
public:
    explicit SeekSales(framework::ScreenHost& host) : PickWindow(host, u"seeksales"_qs, u"SALES_SV"_qs)
    {
        framework::ShowGrid* grid = placeShowGrid();
        grid->setCaptions({u"員工編號"_qs, u"姓名"_qs, u"部門"_qs, u"到職日"_qs});
    }
};

void pickWindow(benchmark::State& state)
{
    Company& c = company();
    for (auto _ : state) {
        auto* window = new SeekSales(*c.host);
        QString found;
        QTimer::singleShot(0, window, [window, &found] {
            framework::RowSetGrid* grid = window->showGrid()->grid();
            grid->scrollToBottom();
            grid->viewport()->repaint();
            grid->setCurrentIndex(grid->model()->index(0, 1)); // the name column
            grid->keyboardSearch(soughtName());
            found = window->showGrid()->grid()->model()->index(grid->currentIndex().row(), 1).data().toString();
            grid->viewport()->repaint();
            window->showGrid()->cancel();
        });
        const std::optional<QString> answer = framework::openPickWindow(window, nullptr, QString(), 5, 20);
        state.PauseTiming();
        if (answer || found != soughtName())
            throw std::runtime_error("the pick window did not find the name");
        state.ResumeTiming();
    }
}

// The same query as the pick view's, into a vector: what the list would cost as plain rows.
struct Row {
    qint64 rowId;
    QString salesno;
    QString salesname;
    QString deptno;
    QString indate;
};

QString text(sqlite3_stmt* s, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
}

void rawQuery(benchmark::State& state)
{
    const QString file = company().file();
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_create_collation_v2(
        db, text::kBig5CollationName, SQLITE_UTF8, nullptr,
        [](void*, int na, const void* a, int nb, const void* b) {
            return text::compareBig5Utf8({static_cast<const char*>(a), size_t(na)}, {static_cast<const char*>(b), size_t(nb)});
        },
        nullptr);
    std::vector<Row> rows;
    for (auto _ : state) {
        rows.clear();
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT _rid, salesno, salesname, deptno, indate FROM SALES WHERE salesno >= ? "
                           "ORDER BY salesno, _rid",
                           -1, &s, nullptr);
        sqlite3_bind_text(s, 1, "", 0, SQLITE_STATIC);
        while (sqlite3_step(s) == SQLITE_ROW)
            rows.push_back({sqlite3_column_int64(s, 0), text(s, 1), text(s, 2), text(s, 3), text(s, 4)});
        sqlite3_finalize(s);
        benchmark::DoNotOptimize(rows.data());
        if (rows.size() != size_t(kEmployees))
            throw std::runtime_error("the raw query did not read every row");
    }
    sqlite3_close_v2(db);
}

} // namespace

BENCHMARK(pickWindow)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(rawQuery)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    company(); // the employees are stored before anything is timed
    deruriro::bench::IterationTimes collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    auto& ms = collector.ms;
    std::printf("pick window over %d employees (open, scroll to the end, quick find, cancel): %.1f ms\n", kEmployees,
                ms["pickWindow"]);
    std::printf("the same query into a vector: %.1f ms\n", ms["rawQuery"]);
    std::printf("ratio: %.2f\n", ms["pickWindow"] / ms["rawQuery"]);
    return 0;
}
