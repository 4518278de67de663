// The flexible-hours report's run over the tables with the output road's recording fakes: a fresh
// screen's choice prints by task group in (line, day) order without the days outside every group,
// an expired membership, the exceptions of flexible shifts only, one export per department, the
// decimals as report variables, and an empty range said.
#include "core/mark_catalogue.h"
#include "output/output_fixture.h"
#include "platform/report/row_source.h"
#include "platform/text/big5_width.h"
#include "reports/flexible_report_print.h"
#include "schema/schema_parser.h"

namespace deruriro::reports {
namespace {

using db::Value;
using output::testing::FakeOpener;
using output::testing::FakePrograms;
using output::testing::FakeScreens;

Value C(const QString& s) { return Value::character(s); }
Value N(double v) { return Value::numeric(v); }
Value D(const QDate& d) { return Value::date(d); }
Value L(bool v) { return Value::logical(v); }
QDate day(int d) { return QDate(2024, 3, d); }

void require(const db::Status& s)
{
    if (!s)
        throw std::runtime_error((s.error().message + u' ' + s.error().detail).toStdString());
}

// Each output as the preview window receives it: its layout, variables and the rows of its table.
class RecordingScreens : public FakeScreens {
public:
    explicit RecordingScreens(db::Database& db) : db_(db) {}

    struct Output {
        QString layout;
        QString firstPage; // the texts of the first page rendered
        std::vector<std::map<QString, Value>> rows;
        QString column(const char* field) const
        {
            QStringList values;
            for (const auto& row : rows) {
                const Value& v = row.at(QString::fromLatin1(field));
                if (v.type() == db::FieldType::Numeric)
                    values << QString::number(v.toNumber());
                else if (v.type() == db::FieldType::Date)
                    values << v.toDate().toString(u"yyyyMMdd"_qs);
                else
                    values << text::trimRight(v.toText());
            }
            return values.join(u',');
        }
    };
    std::vector<Output> outputs;

    void showPreviewWindow(const output::ReportJob& job) override
    {
        FakeScreens::showPreviewWindow(job);
        Output out{job.layoutName(), {}, {}};
        if (const db::Result<report::Document> document = job.render(); document && !document->pages.empty())
            out.firstPage = output::testing::texts(document->pages.front()).join(u' ');
        auto source = report::TableRowSource::open(db_, job.table().container, job.table().table);
        std::vector<Value> row;
        while (source) {
            const db::Result<bool> more = (*source)->next(row);
            if (!more || !*more)
                break;
            std::map<QString, Value> named;
            for (size_t i = 0; i < row.size(); ++i)
                named[(*source)->fields()[i].name] = row[i];
            out.rows.push_back(std::move(named));
        }
        outputs.push_back(std::move(out));
    }

private:
    db::Database& db_;
};

class FlexibleReportPrintTest : public ::testing::Test {
protected:
    FlexibleReportPrintTest()
    {
        (void)environment.init(1, settings);
        settings.setMark(core::Mark::HourDecimals, u"2");
        settings.setMark(core::Mark::ShiftMode, u"0");
        QDir(folder.path()).mkpath(u"rpt"_qs);
        QDir(folder.path()).mkpath(u"prg"_qs);
        for (const QString& name : QDir(QStringLiteral(DERURIRO_SHIPPED_LAYOUTS)).entryList({u"rpwork*.json"_qs}))
            QFile::copy(QStringLiteral(DERURIRO_SHIPPED_LAYOUTS "/") + name, folder.file(u"rpt/"_qs + name));
        for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
            require(db->attach(*def, folder.file(def->name + u".db"_qs)));
        auto tx = db->begin();
        for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
            for (const db::TableDef& t : def->tables)
                require(db->createTable(def->name, t));
        require(tx->commit());
        // A fixed day shift and a flexible one: latest start 09:30 charging 1 hour.
        put("RZ", "WITEM", {"worktype", "sttime", "endtime", "lbtime", "letime", "eattime", "worktime", "lasttime",
                            "unchk", "untime", "unhour"},
            {{C("A"), C("0800"), C("1700"), C("1200"), C("1300"), N(1), N(8), C("0500"), N(0), C(""), N(0)},
             {C("F"), C("0830"), C("1800"), C("1200"), C("1300"), N(1), N(8), C("0500"), N(1), C("0930"), N(1)}});
        // The screen's defaults: by task group, employee then day.
        print.print.request = {day(1), day(31), u""_qs, u"ZZZZZZZZZZ"_qs, u""_qs, u"ZZZZZZZZZZ"_qs, false};
        print.print.mode = DailyPrintMode::ByGroup;
        print.print.order = DailyOrder::EmployeeDay;
        print.print.groupFrom = u""_qs;
        print.print.groupTo = u"ZZZZZZZZZZ"_qs;
    }

    void put(const char* container, const char* table, const QStringList& fields, const std::vector<std::vector<Value>>& rows)
    {
        auto ins = db->prepareInsert(QString::fromLatin1(container), QString::fromLatin1(table), fields);
        require(ins ? db::Status() : db::Status(ins.error()));
        auto tx = db->begin();
        for (const auto& row : rows) {
            const db::Result<qint64> r = ins->insert(*tx, row);
            require(r ? db::Status() : db::Status(r.error()));
        }
        require(tx->commit());
    }
    void employee(const QString& salesno, const QString& dept)
    {
        put("RZ", "SALES", {"salesno", "salesname", "deptno", "kclock"},
            {{C(salesno), C(u"員工"_qs + salesno), C(dept), L(true)}});
    }
    // A scheduled, punched day.
    void worked(const QString& salesno, const QString& dept, const QDate& date, const char* in, const char* out,
                const char* shift = "F")
    {
        put("VK", "STITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate"},
            {{C("S00001"), N(1), C(salesno), C(dept), C(shift), D(date)}});
        put("VK", "DAYITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "sttime", "endtime"},
            {{C("D00001"), N(1), C(salesno), C(dept), C(shift), D(date), C(in), C(out)}});
    }
    void group(const QString& number) { put("RZ", "JOBGP", {"jbgpno"}, {{C(number)}}); }
    void member(const QString& number, double line, const QString& salesno, const QDate& from, const QDate& to)
    {
        put("RZ", "JOBGITEM", {"jbgpno", "line_no", "salesno", "bokdate", "eokdate"},
            {{C(number), N(line), C(salesno), D(from), D(to)}});
    }
    void run(int mode) { require(printFlexibleReport(context, print, {mode, 0, 0, u"ex_pwork"_qs})); }
    QStringList layouts() const
    {
        QStringList out;
        for (const auto& o : screens.outputs)
            out << o.layout;
        return out;
    }
    QStringList workTables()
    {
        db::Result<QStringList> names = db->tableNames(db->workContainer());
        return names ? *names : QStringList{u"?"_qs};
    }

    deruriro::testing::TempFolder folder;
    core::Settings settings;
    core::FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(9, 0))};
    core::Environment environment{folder.path(), clock};
    std::unique_ptr<db::Database> db = std::move(db::Database::openSqlite({folder.path()})).value();
    core::ScriptedMessages messages;
    core::ChangeLog changeLog{folder.path(), settings, clock, messages, core::Workstation{"PC01", "mary"}, nullptr, 50};
    core::TempNames tempNames{folder.path()};
    os::ProcessLauncher launcher;
    core::Services services{settings, environment, *db, messages, changeLog, clock, tempNames, launcher};
    QPrinter printer;
    RecordingScreens screens{*db};
    FakePrograms programs;
    FakeOpener opener;
    output::RunScratchFiles scratch;
    output::OutputContext context{services, printer, screens, programs, opener, scratch};
    FlexibleReportPrint print;
};

TEST_F(FlexibleReportPrintTest, AFreshChoicePrintsEachGroupByLineThenDayWithoutDaysOutsideEveryGroup)
{
    employee(u"E01"_qs, u"D1"_qs);
    employee(u"E02"_qs, u"D1"_qs);
    for (int d : {4, 12}) {
        worked(u"E01"_qs, u"D1"_qs, day(d), "0900", "1800");
        worked(u"E02"_qs, u"D1"_qs, day(d), "1000", "1800");
    }
    group(u"G1"_qs);
    member(u"G1"_qs, 2, u"E01"_qs, day(1), day(10)); // expired before the 12th
    member(u"G1"_qs, 7, u"E01"_qs, day(11), day(31)); // a later row of the group: its line is not used
    member(u"G1"_qs, 1, u"E02"_qs, day(1), day(31));
    member(u"G1"_qs, 3, u"E03"_qs, day(1), day(31)); // no days
    put("RZ", "JOBGP", {"jbgpno"}, {{C("G2")}});
    member(u"G2"_qs, 1, u"E01"_qs, day(1), day(5));
    run(output::kPreviewWindow);

    ASSERT_EQ(layouts(), (QStringList{"rpwork3", "rpwork3"}));
    const auto& g1 = screens.outputs[0];
    EXPECT_EQ(g1.column("jbgpno"), "G1,G1,G1,G1");
    EXPECT_EQ(g1.column("salesno"), "E02,E02,E01,E01");
    EXPECT_EQ(g1.column("line_no"), "1,1,2,2"); // the first row of the group, whatever its dates
    EXPECT_EQ(g1.column("wdate"), u"星期一,星期二,星期一,星期二"_qs);
    EXPECT_EQ(g1.column("latertime"), "1.5,1.5,0,0");
    const auto& g2 = screens.outputs[1];
    EXPECT_EQ(g2.column("salesno"), "E01"); // the 12th lies after his membership
    EXPECT_EQ(g2.column("datadate"), "20240304");
    EXPECT_TRUE(g1.firstPage.contains(u"彈性工時出勤狀況日報表"_qs));
    EXPECT_TRUE(messages.boxTexts().isEmpty());
    EXPECT_TRUE(workTables().isEmpty());
}

TEST_F(FlexibleReportPrintTest, ExceptionsWithoutTheBoxKeepFlexibleDaysWithAnAbsence)
{
    employee(u"E01"_qs, u"D1"_qs);
    worked(u"E01"_qs, u"D1"_qs, day(4), "1000", "1800");      // late: 1.5
    worked(u"E01"_qs, u"D1"_qs, day(5), "0900", "1900");      // full day on time
    worked(u"E01"_qs, u"D1"_qs, day(6), "0800", "1500", "A"); // fixed shift short by 2
    print.print.mode = DailyPrintMode::Once;
    print.exceptionsOnly = true;
    run(output::kPreviewWindow);
    ASSERT_EQ(layouts(), (QStringList{"rpwork"}));
    EXPECT_EQ(screens.outputs[0].column("datadate"), "20240304");
    EXPECT_EQ(screens.outputs[0].column("meno"), u"異常"_qs);

    print.withFixedShifts = true;
    run(output::kPreviewWindow);
    EXPECT_EQ(screens.outputs.back().column("datadate"), "20240304,20240306");

    print.exceptionsOnly = false;
    print.withFixedShifts = false;
    run(output::kPreviewWindow);
    EXPECT_EQ(screens.outputs.back().column("datadate"), "20240304,20240305");
    ASSERT_EQ(screens.outputs.back().rows.front().size(), 60u);
}

TEST_F(FlexibleReportPrintTest, ExportByDepartmentRunsOncePerSetAndAnEmptyRangeIsSaid)
{
    employee(u"E01"_qs, u"D2"_qs);
    employee(u"E02"_qs, u""_qs);
    worked(u"E01"_qs, u"D2"_qs, day(4), "1000", "1800");
    worked(u"E02"_qs, u""_qs, day(4), "1000", "1800");
    print.print.mode = DailyPrintMode::ByDepartment;
    print.print.order = DailyOrder::DayEmployee;
    run(output::kPreviewWindow);
    ASSERT_EQ(layouts(), (QStringList{"rpwork2", "rpwork2"}));
    EXPECT_EQ(screens.outputs[0].column("salesno"), "E02"); // a blank department is a set of its own
    EXPECT_EQ(screens.outputs[1].column("deptno"), "D2");

    QFile program(folder.file(u"prg/ex_pwork.js"_qs));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    run(output::kExport);
    EXPECT_EQ(programs.runs.size(), 2);

    print.print.request.from = day(20);
    print.print.request.to = day(21);
    screens.outputs.clear();
    run(output::kPreviewWindow);
    EXPECT_TRUE(screens.outputs.empty());
    EXPECT_EQ(messages.boxTexts(), (QStringList{u"此範圍無任何資料"_qs}));
    EXPECT_TRUE(workTables().isEmpty());
}

} // namespace
} // namespace deruriro::reports
