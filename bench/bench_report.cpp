// The report writer against a bare PDF loop on the same output in the same run: a layout with a
// group band and a detail band over a work table of 20,000 rows (about 500 pages) read from SQLite,
// bound, paginated and written to PDF, against a loop that paints the same texts, lines and boxes at
// the same places straight onto a QPdfWriter. The last line printed is the time ratio.
#include "platform/db/database.h"
#include "platform/report/layout.h"
#include "platform/report/renderer.h"
#include "platform/report/row_source.h"
#include "platform/report/targets.h"

#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "bench_checks.h"
#include "iteration_times.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

using namespace deruriro;
using namespace deruriro::report;

namespace {

// Measures the report writer against direct painting of its own result. The Fixture holds the work
// table and the parsed layout, both made once before timing. reportToPdf renders the table to a
// Document and writes it in every pass, whereas barePdfLoop renders once untimed, flattens the
// Document into plain vectors and times only the painting of those. main creates the application
// before the fixture, runs both and prints their times with the page count that reportToPdf leaves
// in pages.
constexpr int kRows = 20000;
constexpr int kDepartments = 40;

using deruriro::bench::check;

// The J delimiter is needed because expressions such as "trim(deptname)" contain a parenthesis
// followed by a quote, which would end a plain raw string. Lengths are millimetres: A4 less the
// side margins leaves the 180 the rules and boxes span. In height, 297 - 20 for margins - 18 for
// page header and footer leaves 259, room for 41 detail bands of 6.2 when no group band shares the
// page.
const char* kLayout = R"J({
  "page": {"size": "A4", "margins": {"left": 15, "top": 10, "right": 15, "bottom": 10}},
  "fonts": {"default": {"family": "標楷體", "size": 9}, "head": {"family": "標楷體", "size": 11, "bold": true}},
  "variables": [{"name": "dept_hours", "value": "hours", "calculate": "sum", "reset": "dept"}],
  "pageHeader": {"height": 10, "elements": [
    {"type": "text", "x": 0, "y": 2, "width": 30, "height": 6, "text": "員工代號", "font": "head"},
    {"type": "text", "x": 32, "y": 2, "width": 40, "height": 6, "text": "姓名", "font": "head"},
    {"type": "text", "x": 75, "y": 2, "width": 30, "height": 6, "text": "日期", "font": "head"},
    {"type": "text", "x": 108, "y": 2, "width": 30, "height": 6, "text": "上班", "font": "head"},
    {"type": "text", "x": 140, "y": 2, "width": 38, "height": 6, "text": "工時", "font": "head", "align": "right"},
    {"type": "line", "x1": 0, "y1": 9.5, "x2": 180, "y2": 9.5, "pen": 0.4}
  ]},
  "groups": [{"name": "dept", "expression": "deptno",
    "header": {"height": 7, "elements": [
      {"type": "field", "x": 0, "y": 1, "width": 120, "height": 5, "expression": "'部門: ' + deptno + ' ' + trim(deptname)", "font": "head"}]},
    "footer": {"height": 7, "elements": [
      {"type": "line", "x1": 120, "y1": 0.5, "x2": 180, "y2": 0.5},
      {"type": "text", "x": 108, "y": 1, "width": 30, "height": 5, "text": "小計"},
      {"type": "field", "x": 140, "y": 1, "width": 38, "height": 5, "expression": "dept_hours", "align": "right"}]}
  }],
  "detail": {"height": 6.2, "elements": [
    {"type": "field", "x": 0, "y": 0, "width": 30, "height": 5, "expression": "salesno"},
    {"type": "field", "x": 32, "y": 0, "width": 40, "height": 5, "expression": "name"},
    {"type": "field", "x": 75, "y": 0, "width": 30, "height": 5, "expression": "dtoc(datadate)"},
    {"type": "field", "x": 108, "y": 0, "width": 30, "height": 5, "expression": "left(intime, 2) + ':' + right(intime, 2)"},
    {"type": "field", "x": 140, "y": 0, "width": 38, "height": 5, "expression": "hours", "align": "right"}
  ]},
  "pageFooter": {"height": 8, "elements": [
    {"type": "box", "x": 0, "y": 1, "width": 180, "height": 6, "pen": 0.2},
    {"type": "field", "x": 0, "y": 2, "width": 180, "height": 5, "align": "center",
     "expression": "'第 ' + alltrim(str(_pageno)) + ' 頁 / 共 ' + alltrim(str(nTotpage)) + ' 頁'"}
  ]}
})J";

// The work table of the run, 500 rows per department, in a fresh connection.
struct Fixture {
    // Declared before db and so destroyed after it, which keeps the folder in place while the
    // database is open.
    QTemporaryDir dir;
    std::unique_ptr<db::Database> db;
    Layout layout;

    Fixture()
    {
        auto opened = db::Database::openSqlite({dir.path()});
        if (!opened)
            throw std::runtime_error(opened.error().message.toStdString());
        db = std::move(opened).value();
        auto c = [](const char* n, int w) { return db::FieldDef{n, db::FieldType::Character, w, 0}; };
        const db::TableDef def{"RPWORK",
                               {c("salesno", 10), c("name", 12), c("deptno", 4), c("deptname", 20),
                                {"datadate", db::FieldType::Date, 0, 0}, c("intime", 4),
                                {"hours", db::FieldType::Numeric, 6, 2}},
                               {}};
        check(db->createTable(db->workContainer(), def));
        static const char* names[] = {"王小明", "李美玲", "陳大同", "林志豪", "張雅婷", "黃建國", "吳淑芬"};
        auto ins = db->prepareInsert(db->workContainer(), "RPWORK");
        auto tx = db->begin();
        for (int i = 0; i < kRows; ++i) {
            // Integer division gives consecutive blocks: rows 0 to 499 are department 0, row 500
            // starts department 1 and row 19999 falls in 39. Rows are thus stored already grouped,
            // and deptno changes only at block ends, where the group bands belong.
            const int dept = i * kDepartments / kRows;
            // Values cycle with i to vary the texts. intime must be four digits, since the layout
            // cuts it with left and right: i = 61 gives "0801", shown as 08:01. hours runs from 8
            // to 9.75 in quarters, which fits two decimals exactly.
            const db::Value row[] = {db::Value::character(QString::asprintf("E%05d", i % 3000)),
                                     db::Value::character(QString::fromUtf8(names[i % 7])),
                                     db::Value::character(QString::asprintf("D%03d", dept)),
                                     db::Value::character(u"第%1部門"_qs.arg(dept)),
                                     db::Value::date(QDate(2024, 1, 1).addDays(i % 366)),
                                     db::Value::character(QString::asprintf("%02d%02d", 7 + i % 3, i % 60)),
                                     db::Value::numeric(8 + (i % 8) * 0.25)};
            auto r = ins->insert(*tx, row);
            if (!r)
                throw std::runtime_error(r.error().message.toStdString());
        }
        check(tx->commit());
        // Parsed here once, so the cost of reading the layout is not in the report's time.
        auto l = parseLayout(kLayout, "bench.json", {});
        if (!l)
            throw std::runtime_error(l.error().message.toStdString());
        layout = std::move(l).value();
    }

    // Opens the work table anew on each call, so reading the rows is measured along with binding
    // and paginating. A failure at any step is thrown with its message.
    Document render() const
    {
        auto source = TableRowSource::open(*db, db->workContainer(), "RPWORK");
        if (!source)
            throw std::runtime_error(source.error().message.toStdString());
        Variables vars;
        // The page footer's expression names nTotpage, so the variable is given a value before
        // rendering starts. options keeps only a pointer to vars, which must therefore outlive the
        // render call.
        vars.set("nTotpage", db::Value::numeric(0));
        RenderOptions options;
        options.variables = &vars;
        auto doc = report::render(layout, **source, options);
        if (!doc)
            throw std::runtime_error(doc.error().message.toStdString());
        return std::move(doc).value();
    }

    QString pdf(const char* name) const { return dir.filePath(name); }
};

Fixture& fixture()
{
    // Built on the first call and then shared; main makes that call before the benchmarks run, so
    // neither of them pays for filling the table.
    static Fixture f;
    return f;
}

// Set by reportToPdf in every pass and printed by main; it stays 0 if that benchmark does not run.
int pages = 0;

void reportToPdf(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        const Document doc = f.render();
        check(writePdf(doc, f.pdf("report.pdf")));
        pages = doc.pageTotal();
    }
}

// What the report painted, flattened: the baseline paints exactly this, in a plain loop.
struct Flat {
    struct Text {
        QRectF rect;
        QString text;
        // An index into Flat::fonts, not a size.
        int font;
        int flags;
    };
    // The outer vectors of texts, lines and boxes are indexed by page and have equal length, since
    // flatten adds an entry to each for every page, even an empty one. The double beside a line or
    // box is its pen width, in the same unit as its coordinates.
    std::vector<std::vector<Text>> texts;
    std::vector<std::vector<std::pair<QLineF, double>>> lines;
    std::vector<std::vector<std::pair<QRectF, double>>> boxes;
    std::vector<FontSpec> fonts;
    QSizeF paper;
};

// Splits each page's items by kind. Order within a kind is kept but order between kinds is not:
// the loop paints boxes, then lines, then texts. An item of another kind would be left out.
Flat flatten(const Document& doc)
{
    Flat f;
    f.fonts = doc.fonts;
    f.paper = doc.paper;
    for (const Page& p : doc.pages) {
        f.texts.emplace_back();
        f.lines.emplace_back();
        f.boxes.emplace_back();
        for (const Item& item : p.items) {
            if (const auto* t = std::get_if<TextItem>(&item)) {
                // Anything neither right nor centred is aligned left, and texts start at the top
                // of their rectangle.
                const int align = t->align == HAlign::Right ? Qt::AlignRight : (t->align == HAlign::Center ? Qt::AlignHCenter : Qt::AlignLeft);
                f.texts.back().push_back({t->rect, t->text, t->font, Qt::AlignTop | align});
            } else if (const auto* l = std::get_if<LineItem>(&item)) {
                f.lines.back().push_back({l->line, l->pen});
            } else if (const auto* b = std::get_if<BoxItem>(&item)) {
                f.boxes.back().push_back({b->rect, b->pen});
            }
        }
    }
    return f;
}

void barePdfLoop(benchmark::State& state)
{
    Fixture& f = fixture();
    // Rendered and flattened before the loop, so the baseline's time holds no database or layout
    // work.
    const Flat flat = flatten(f.render());
    for (auto _ : state) {
        QPdfWriter writer(f.pdf("bare.pdf"));
        // Resolution and page layout are set before the painter begins, so they already hold for
        // the first page. The margins are zero, as the items carry their own positions.
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        // Declared after the writer and so destroyed first, which ends the painting and completes
        // the PDF within the same pass.
        QPainter painter(&writer);
        // Dots per millimetre at 600 dpi, about 23.62: a pen of 0.2 becomes 4.7 dots, and a 180
        // wide box 4,252.
        const double dots = 600 / 25.4;
        std::vector<QFont> fonts;
        for (const FontSpec& s : flat.fonts) {
            QFont font;
            font.setFamilies(s.families);
            // Font sizes are in points, which Qt scales by the writer's resolution itself, so they
            // are not multiplied by dots.
            font.setPointSizeF(s.pointSize);
            font.setBold(s.bold);
            fonts.push_back(font);
        }
        for (size_t p = 0; p < flat.texts.size(); ++p) {
            // The painter starts on a first page of its own; a newPage for page 0 would leave a
            // blank sheet in front.
            if (p > 0)
                writer.newPage();
            for (const auto& [rect, pen] : flat.boxes[p]) {
                painter.setPen(QPen(Qt::black, pen * dots));
                painter.drawRect(QRectF(rect.topLeft() * dots, rect.size() * dots));
            }
            for (const auto& [line, pen] : flat.lines[p]) {
                painter.setPen(QPen(Qt::black, pen * dots));
                painter.drawLine(QLineF(line.p1() * dots, line.p2() * dots));
            }
            painter.setPen(Qt::black);
            // No font has index -1, so the first text of each page sets its font; after that
            // setFont is called only when the index changes.
            int current = -1;
            for (const Flat::Text& t : flat.texts[p]) {
                if (t.font != current)
                    painter.setFont(fonts[size_t(t.font)]);
                current = t.font;
                painter.drawText(QRectF(t.rect.topLeft() * dots, t.rect.size() * dots), t.flags, t.text);
            }
        }
    }
}

} // namespace

// Three passes each, fixed here instead of chosen by the library, and timed by the wall clock.
BENCHMARK(reportToPdf)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(barePdfLoop)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is built, so the variable has to be
    // set before that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    deruriro::bench::IterationTimes collector;
    fixture();
    benchmark::RunSpecifiedBenchmarks(&collector);
    auto& ms = collector.ms;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("report of %d rows, %d pages, to PDF: %.1f ms\n", kRows, pages, ms["reportToPdf"]);
    std::printf("bare QPdfWriter loop, same texts at the same places: %.1f ms\n", ms["barePdfLoop"]);
    // Linux gives ru_maxrss in kilobytes, hence the division by 1024. It is the peak of the whole
    // process, fixture and both benchmarks together, not of the report alone.
    std::printf("peak memory: %.0f MB\n", usage.ru_maxrss / 1024.0);
    std::printf("ratio: %.2f\n", ms["reportToPdf"] / ms["barePdfLoop"]);
    return 0;
}
