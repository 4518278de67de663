// The output road's fixture: the services of a run in a fresh program folder with the layouts of
// data/ in its rpt/, a work table of 100 rows in four departments, a report printer writing PDF, and
// fakes for the screens, the export programs and the desktop's opener that record what they were
// asked. `PrintRoad` is that road for any print test over its own services.
#pragma once
#include "core/scripted_messages.h"
#include "core/services.h"
#include "output/output_routine.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace deruriro::output::testing {

class FakeScreens : public OutputScreens {
public:
    void showPreview(const report::Document& document) override { previews.push_back(document); }
    void showPreviewWindow(const ReportJob& job) override
    {
        windowLayouts << job.layoutName();
        auto doc = job.render();
        windowPages.push_back(doc ? doc->pageTotal() : -1);
    }
    std::pair<int, int> askPages(int total, int first, int last) override
    {
        asked.push_back({total, first, last});
        return typed;
    }

    std::vector<report::Document> previews;
    QStringList windowLayouts;
    std::vector<int> windowPages;
    struct Asked {
        int total, first, last;
    };
    std::vector<Asked> asked;
    std::pair<int, int> typed{1, 1};
};

class FakePrograms : public ExportPrograms {
public:
    std::optional<QString> run(const QString& file, const WorkTable& table) override
    {
        runs << file;
        tables << table.table;
        return failure;
    }
    QStringList runs;
    QStringList tables;
    std::optional<QString> failure;
};

class FakeOpener : public FileOpener {
public:
    bool open(const QString& path) override
    {
        QFile f(path);
        contents << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)"));
        opened << path;
        return true;
    }
    QStringList opened;
    QList<QByteArray> contents; // as the file stood when it was handed over
};

// A print test's output road over the services of its fixture: the report printer, the fakes of the
// screens (`Screens`: FakeScreens or one recording more), of the export programs and of the opener,
// the run's scratch files and the context over them. A fixture derives from it after the base that
// holds its services, or holds it as a member after them, so the context never names services not
// yet made.
template <class Screens = FakeScreens>
struct PrintRoad {
    template <class... ScreensArgs>
    explicit PrintRoad(core::Services& services, ScreensArgs&&... screensArgs)
        : screens(std::forward<ScreensArgs>(screensArgs)...), context{services, printer, screens, programs, opener, scratch}
    {
    }
    PrintRoad(const PrintRoad&) = delete;
    PrintRoad& operator=(const PrintRoad&) = delete;

    // The printer writes PDF into `file`.
    void printToPdf(const QString& file)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    }

    QPrinter printer;
    Screens screens;
    FakePrograms programs;
    FakeOpener opener;
    RunScratchFiles scratch;
    OutputContext context;
};

// The shipped layouts whose names match `filters` copied into rpt/ of the program folder.
inline void copyShippedLayouts(const QString& programFolder, const QStringList& filters)
{
    const QDir rpt(programFolder + u"/rpt"_qs);
    (void)rpt.mkpath(u"."_qs);
    for (const QString& name : QDir(QStringLiteral(DERURIRO_SHIPPED_LAYOUTS)).entryList(filters, QDir::Files))
        QFile::copy(QStringLiteral(DERURIRO_SHIPPED_LAYOUTS "/") + name, rpt.filePath(name));
}

// The services of a run in a fresh program folder over SQLite.
struct OutputRun {
    deruriro::testing::TempFolder folder;
    core::Settings settings;
    core::FixedClock clock{QDateTime(QDate(2024, 3, 1), QTime(9, 0))};
    core::Environment environment{folder.path(), clock};
    std::unique_ptr<db::Database> db = std::move(db::Database::openSqlite({folder.path()})).value();
    core::ScriptedMessages messages;
    core::ChangeLog changeLog{folder.path(), settings, clock, messages, core::Workstation{"PC01", "mary"}, nullptr, 50};
    core::TempNames tempNames{folder.path()};
    os::ProcessLauncher launcher;
    core::Services services{settings, environment, *db, messages, changeLog, clock, tempNames, launcher};
};

class OutputTest : public ::testing::Test, public OutputRun, public PrintRoad<> {
protected:
    OutputTest() : PrintRoad(services)
    {
        (void)environment.init(1, settings);
        QDir(folder.path()).mkpath(u"rpt"_qs);
        for (const char* name : {"rplist.json", "rpdept.json"})
            QFile::copy(QStringLiteral(DERURIRO_TEST_DATA "/") + QLatin1StringView(name),
                        folder.file(u"rpt/"_qs + QLatin1StringView(name)));
        createWorkTable(100);
        printToPdf(printed());
    }

    void createWorkTable(int rows)
    {
        auto c = [](const char* n, int w) { return db::FieldDef{n, db::FieldType::Character, w, 0}; };
        const db::TableDef def{u"RPWORK"_qs,
                               {c("salesno", 10), c("name", 12), c("deptno", 4), {u"datadate"_qs, db::FieldType::Date, 0, 0},
                                {u"hours"_qs, db::FieldType::Numeric, 6, 2}},
                               {}};
        ASSERT_TRUE(db->createTable(db->workContainer(), def).ok());
        auto ins = db->prepareInsert(db->workContainer(), u"RPWORK"_qs);
        auto tx = db->begin();
        for (int i = 0; i < rows; ++i) {
            const db::Value row[] = {db::Value::character(u"%1"_qs.arg(i + 1, 5, 10, QChar(u'0'))),
                                     db::Value::character(i % 2 ? u"李美玲"_qs : u"王明, \"阿\""_qs),
                                     db::Value::character(u"D0%1"_qs.arg(i / 25 + 1)),
                                     db::Value::date(QDate(2024, 3, 1).addDays(i)), db::Value::numeric(8.5)};
            ASSERT_TRUE(ins->insert(*tx, row).ok());
        }
        ASSERT_TRUE(tx->commit().ok());
    }

    QString printed() const { return folder.file(u"printed.pdf"_qs); }

    // Runs xReport2 with nTotpage as given (nullopt: the caller has none).
    void run(int mode, const char* layout, int first = 0, int last = 0, const QString& program = {})
    {
        xReport2(context, table, variables, mode, QString::fromUtf8(layout), first, last, program);
    }

    double pageTotal() const
    {
        const db::Value* v = variables.find(u"nTotpage");
        return v ? v->toNumber() : -999;
    }

    WorkTable table{db->workContainer(), u"RPWORK"_qs};
    report::Variables variables;
};

// The texts of a page, in painting order.
inline QStringList texts(const report::Page& page)
{
    QStringList out;
    for (const report::Item& item : page.items)
        if (const auto* t = std::get_if<report::TextItem>(&item))
            out << t->text;
    return out;
}

// Pages of a PDF as its page objects count them (Qt writes them uncompressed).
inline int pdfPages(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression(u"/Type\\s*/Page(?![s\\w])"_qs)));
}

} // namespace deruriro::output::testing
