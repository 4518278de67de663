// The daily report's run over the tables with the output road's fakes: one output per department in
// ascending number, one per task group in stored or number order with every member placed, the
// 19th group of a day, an empty period, the employee record linked to every row, and no work table
// left behind.
#include "core/mark_catalogue.h"
#include "output/output_fixture.h"
#include "platform/report/row_source.h"
#include "platform/text/big5_width.h"
#include "reports/daily_report_print.h"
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

// Each output as the preview window receives it: its layout and the rows of its work table.
class RecordingScreens : public FakeScreens {
public:
    explicit RecordingScreens(db::Database& db) : db_(db) {}

    struct Output {
        QString layout;
        std::vector<std::map<QString, Value>> rows;
        QString column(const char* field) const
        {
            QStringList values;
            for (const auto& row : rows) {
                const Value& v = row.at(QString::fromLatin1(field));
                values << (v.type() == db::FieldType::Numeric ? QString::number(v.toNumber()) : text::trimRight(v.toText()));
            }
            return values.join(u',');
        }
    };
    std::vector<Output> outputs;

    void showPreviewWindow(const output::ReportJob& job) override
    {
        FakeScreens::showPreviewWindow(job);
        Output out{job.layoutName(), {}};
        auto source = report::TableRowSource::open(db_, job.table().container, job.table().table);
        std::vector<Value> row;
        for (;;) {
            if (!source)
                break;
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

class DailyReportPrintTest : public ::testing::Test {
protected:
    DailyReportPrintTest()
    {
        (void)environment.init(1, settings);
        settings.setMark(core::Mark::HourDecimals, u"2");
        settings.setMark(core::Mark::ShiftMode, u"0"); // a shift a day
        QDir(folder.path()).mkpath(u"rpt"_qs);
        QDir(folder.path()).mkpath(u"prg"_qs);
        for (const QString& name : QDir(QStringLiteral(DERURIRO_SHIPPED_LAYOUTS)).entryList({u"rpdaywk*.json"_qs}))
            QFile::copy(QStringLiteral(DERURIRO_SHIPPED_LAYOUTS "/") + name, folder.file(u"rpt/"_qs + name));
        for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
            require(db->attach(*def, folder.file(def->name + u".db"_qs)));
        auto tx = db->begin();
        for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
            for (const db::TableDef& t : def->tables)
                require(db->createTable(def->name, t));
        require(tx->commit());
        put("RZ", "WITEM", {"worktype", "sttime", "endtime", "lbtime", "letime", "eattime", "worktime", "lasttime", "chklate",
                            "chkpre", "lateno", "ablate", "about"},
            {{C("A"), C("0800"), C("1700"), C("1200"), C("1300"), N(1), N(8), C("0500"), N(1), N(1), N(5), N(30), N(30)}});
        print.request = {day(1), day(31), u""_qs, u"ZZZZZZZZZZ"_qs, u""_qs, u"ZZZZZZZZZZ"_qs, false};
        print.groupFrom = u""_qs;
        print.groupTo = u"ZZZZZZZZZZ"_qs;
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
    // An employee who punches the clock, scheduled on the 4th, with a full day's line.
    void worked(const QString& salesno, const QString& dept)
    {
        put("RZ", "SALES", {"salesno", "salesname", "deptno", "kclock", "posin"},
            {{C(salesno), C(u"員工"_qs + salesno), C(dept), L(true), C(u"工程師"_qs)}});
        put("VK", "STITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate"},
            {{C("S00001"), N(1), C(salesno), C(dept), C("A"), D(day(4))}});
        put("VK", "DAYITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "sttime", "endtime"},
            {{C("D00001"), N(1), C(salesno), C(dept), C("A"), D(day(4)), C("0800"), C("1700")}});
    }
    void group(const QString& number) { put("RZ", "JOBGP", {"jbgpno"}, {{C(number)}}); }
    void member(const QString& number, double line, const QString& salesno, const QDate& from, const QDate& to)
    {
        put("RZ", "JOBGITEM", {"jbgpno", "line_no", "salesno", "bokdate", "eokdate"},
            {{C(number), N(line), C(salesno), D(from), D(to)}});
    }
    void run(int mode)
    {
        require(printDailyReport(context, print, {mode, 0, 0, u"ex_pdaywk"_qs}));
    }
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
    DailyReportPrint print;
};

TEST_F(DailyReportPrintTest, OneOutputPerDepartmentInAscendingNumber)
{
    worked("E01", "D3");
    worked("E02", "D1");
    worked("E03", "D2");
    print.mode = DailyPrintMode::ByDepartment;
    run(output::kPreviewWindow);
    ASSERT_EQ(layouts(), (QStringList{"rpdaywk1", "rpdaywk1", "rpdaywk1"}));
    EXPECT_EQ((QStringList{screens.outputs[0].column("deptno"), screens.outputs[1].column("deptno"),
                           screens.outputs[2].column("deptno")}),
              (QStringList{"D1", "D2", "D3"}));
    EXPECT_EQ(screens.outputs[0].column("tottime"), "8");
    EXPECT_EQ(screens.windowPages, (std::vector<int>{1, 1, 1}));

    QFile program(folder.file(u"prg/ex_pdaywk.js"_qs));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    run(output::kExport);
    EXPECT_EQ(programs.runs.size(), 3);

    print.order = DailyOrder::EmployeeDay;
    print.mode = DailyPrintMode::Once;
    run(output::kPreviewWindow);
    EXPECT_EQ(layouts().last(), "rpdaywk2");
    EXPECT_EQ(screens.outputs.back().column("salesno"), "E01,E02,E03");
    EXPECT_TRUE(workTables().isEmpty()) << workTables().join(u' ').toStdString();
}

TEST_F(DailyReportPrintTest, EveryGroupPrintsItsMembersOfTheDayByTheirLine)
{
    worked("E01", "D1");
    worked("E02", "D1");
    worked("E03", "D1");
    group("G2");
    group("G1");
    group("G3"); // no member: no output
    member("G2", 3, "E01", day(1), day(31));
    member("G1", 5, "E01", day(1), day(31));
    member("G1", 1, "E02", day(1), day(3)); // ended before the day
    member("G1", 2, "E03", day(1), day(31));
    print.mode = DailyPrintMode::ByGroup;
    run(output::kPreviewWindow);
    ASSERT_EQ(layouts(), (QStringList{"rpdaywk2", "rpdaywk2"}));
    EXPECT_EQ(screens.outputs[0].column("jbgpno"), "G2");
    EXPECT_EQ(screens.outputs[1].column("jbgpno"), "G1,G1");
    EXPECT_EQ(screens.outputs[1].column("salesno"), "E03,E01"); // by line in the group
    EXPECT_EQ(screens.outputs[1].column("line_no"), "2,5");
    EXPECT_EQ(screens.outputs[1].column("remark"), u"G1        ,,G2        ,G1        ,"_qs);

    screens.outputs.clear();
    print.order = DailyOrder::EmployeeDay;
    run(output::kPreviewWindow);
    ASSERT_EQ(layouts(), (QStringList{"rpdaywk2", "rpdaywk2"}));
    EXPECT_EQ(screens.outputs[0].column("jbgpno"), "G1,G1"); // by number
    EXPECT_EQ(screens.outputs[1].column("jbgpno"), "G2");
    EXPECT_TRUE(messages.boxTexts().isEmpty());
    EXPECT_TRUE(workTables().isEmpty());
}

TEST_F(DailyReportPrintTest, ADayOfANineteenthGroupIsPrintedThereAndSaidOnce)
{
    worked("E01", "D1");
    for (int g = 1; g <= 19; ++g) {
        const QString number = u"G%1"_qs.arg(g, 2, 10, QChar(u'0'));
        group(number);
        member(number, 1, "E01", day(1), day(31));
    }
    print.mode = DailyPrintMode::ByGroup;
    run(output::kPreviewWindow);
    ASSERT_EQ(screens.outputs.size(), 19u);
    EXPECT_EQ(screens.outputs.back().column("jbgpno"), "G19");
    EXPECT_EQ(screens.outputs.back().column("salesno"), "E01");
    const QString remark = screens.outputs.back().rows.at(0).at(u"remark"_qs).toText();
    EXPECT_TRUE(remark.startsWith(u"G01       ,G02"_qs));
    EXPECT_FALSE(remark.contains(u"G19"_qs)); // the field holds 18 groups
    ASSERT_EQ(messages.boxTexts().size(), 1);
    EXPECT_TRUE(messages.boxTexts()[0].contains(u"E01"_qs)) << messages.boxTexts()[0].toStdString();
}

TEST_F(DailyReportPrintTest, AnEmptyPeriodIsSaidAndPrintsNothing)
{
    run(output::kPreviewWindow);
    EXPECT_TRUE(screens.outputs.empty());
    EXPECT_EQ(messages.boxTexts(), (QStringList{u"此範圍無任何資料"_qs}));
    EXPECT_TRUE(workTables().isEmpty());
}

TEST_F(DailyReportPrintTest, ALayoutPrintsTheEmployeeRecordLinkedToTheRowAndStopsOnAMisspeltField)
{
    worked("E01", "D1");
    run(output::kPlatformPreview);
    ASSERT_EQ(screens.previews.size(), 1u);
    EXPECT_TRUE(output::testing::texts(screens.previews[0].pages.at(0)).contains(u"工程師"_qs));

    QFile layout(folder.file(u"rpt/rpdaywk.json"_qs));
    ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(layout.readAll()).replace(u"SALES.posin"_qs, u"SALES.posinn"_qs);
    layout.close();
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly | QIODevice::Truncate));
    layout.write(text.toUtf8());
    layout.close();
    run(output::kPlatformPreview);
    EXPECT_EQ(screens.previews.size(), 1u);
    ASSERT_FALSE(messages.boxTexts().isEmpty());
    EXPECT_TRUE(messages.boxTexts().last().contains(u"SALES.posinn"_qs)) << messages.boxTexts().last().toStdString();
    EXPECT_TRUE(workTables().isEmpty());
}

} // namespace
} // namespace deruriro::reports
