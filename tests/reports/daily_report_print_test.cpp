// The daily report's run over the tables with the output road's fakes: one output per department in
// ascending number, one per task group in stored or number order with every member placed, the
// 19th group of a day, an empty period, the employee record linked to every row, and no work table
// left behind.
#include "reports/daily_report_print.h"

#include "report_print_fixture.h"

namespace deruriro::reports {
namespace {

using testing::C;
using testing::D;
using testing::L;
using testing::N;
using testing::require;

// A day of March 2024; the employees made by worked() have their schedule and punches on the 4th.
QDate day(int d) { return QDate(2024, 3, d); }

// Holds a print request that takes in all of March and every number used here, and small writers
// for the tables. Each test fills the tables, sets mode and order, and calls run().
class DailyReportPrintTest : public testing::ReportPrintTest {
protected:
    DailyReportPrintTest()
    {
        print.request = {day(1), day(31), u""_qs, u"ZZZZZZZZZZ"_qs, u""_qs, u"ZZZZZZZZZZ"_qs, false};
        print.groupFrom = u""_qs;
        print.groupTo = u"ZZZZZZZZZZ"_qs;
    }

    // An employee who punches the clock, scheduled on the 4th, with a full day's line.
    void worked(const QString& salesno, const QString& dept)
    {
        put("RZ", "SALES", {"salesno", "salesname", "deptno", "kclock", "posin"},
            {{C(salesno), C(u"員工"_qs + salesno), C(dept), L(true), C(u"工程師"_qs)}});
        // The department goes on the schedule row and the day's line as well as on the employee
        // record, so the three agree whichever of them the report reads.
        put("VK", "STITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate"},
            {{C("S00001"), N(1), C(salesno), C(dept), C("A"), D(day(4))}});
        put("VK", "DAYITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "sttime", "endtime"},
            {{C("D00001"), N(1), C(salesno), C(dept), C("A"), D(day(4)), C("0800"), C("1700")}});
    }
    // Writes the group alone; without a member() row it stays empty.
    void group(const QString& number) { put("RZ", "JOBGP", {"jbgpno"}, {{C(number)}}); }
    // The line number gives the member's place within the group, and the two dates bound his
    // membership, which is compared with the day printed.
    void member(const QString& number, double line, const QString& salesno, const QDate& from, const QDate& to)
    {
        put("RZ", "JOBGITEM", {"jbgpno", "line_no", "salesno", "bokdate", "eokdate"},
            {{C(number), N(line), C(salesno), D(from), D(to)}});
    }
    // Outputs of earlier runs are kept, so a test that runs twice either clears screens.outputs or
    // looks at the last one.
    void run(int mode)
    {
        require(printDailyReport(context, print, {mode, 0, 0, u"ex_pdaywk"_qs}));
    }

    DailyReportPrint print;
};

TEST_F(DailyReportPrintTest, OneOutputPerDepartmentInAscendingNumber)
{
    // The departments are stored as D3, D1, D2, so the ascending outputs checked below cannot come
    // from the stored order.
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

    // The export run gets a program file under the name that run() passes. It may be empty, since
    // the test counts the recorded runs and looks at nothing the program does.
    QFile program(folder.file(u"prg/ex_pdaywk.js"_qs));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    run(output::kExport);
    // Exporting follows the same split as the window: one program run for each of the three
    // departments.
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
    // G2 is stored before G1 so that stored order and number order give different results in the
    // two runs of this test.
    group("G2");
    group("G1");
    group("G3"); // no member: no output
    // E01 belongs to both groups and must appear in the output of each.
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
    // Each group number is padded to ten characters and followed by a comma, and column() joins
    // the rows with another comma. E03's remark is G1 alone, while E01's names G2 and G1, in
    // stored order, even in the output of G1.
    EXPECT_EQ(screens.outputs[1].column("remark"), u"G1        ,,G2        ,G1        ,"_qs);

    screens.outputs.clear();
    // This order sorts the groups by number, so G1 now comes before G2.
    print.order = DailyOrder::EmployeeDay;
    run(output::kPreviewWindow);
    ASSERT_EQ(layouts(), (QStringList{"rpdaywk2", "rpdaywk2"}));
    EXPECT_EQ(screens.outputs[0].column("jbgpno"), "G1,G1"); // by number
    EXPECT_EQ(screens.outputs[1].column("jbgpno"), "G2");
    // The empty G3 is passed over in silence in both runs.
    EXPECT_TRUE(messages.boxTexts().isEmpty());
    EXPECT_TRUE(workTables().isEmpty());
}

TEST_F(DailyReportPrintTest, ADayOfANineteenthGroupIsPrintedThereAndSaidOnce)
{
    worked("E01", "D1");
    for (int g = 1; g <= 19; ++g) {
        // Padding to two digits turns 7 into G07, so the numbers sort as text in the same order as
        // they are stored.
        const QString number = u"G%1"_qs.arg(g, 2, 10, QChar(u'0'));
        group(number);
        member(number, 1, "E01", day(1), day(31));
    }
    print.mode = DailyPrintMode::ByGroup;
    run(output::kPreviewWindow);
    // The 19th group gets its own output although the remark has no room for it: at eleven
    // characters a group, 18 groups take 198.
    ASSERT_EQ(screens.outputs.size(), 19u);
    EXPECT_EQ(screens.outputs.back().column("jbgpno"), "G19");
    EXPECT_EQ(screens.outputs.back().column("salesno"), "E01");
    const QString remark = screens.outputs.back().rows.at(0).at(u"remark"_qs).toText();
    EXPECT_TRUE(remark.startsWith(u"G01       ,G02"_qs));
    EXPECT_FALSE(remark.contains(u"G19"_qs)); // the field holds 18 groups
    // E01 is printed in 19 outputs, but the message about him must not be repeated for each.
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
    // This text is stored nowhere but in the employee record's posin, so finding it on the page
    // proves that the record was linked to the row.
    EXPECT_TRUE(output::testing::texts(screens.previews[0].pages.at(0)).contains(u"工程師"_qs));

    QFile layout(folder.file(u"rpt/rpdaywk.json"_qs));
    ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
    // Changes the field name in the fixture folder's copy of the layout. If the layout did not
    // name this field, nothing would be replaced and the message check below would fail.
    const QString text = QString::fromUtf8(layout.readAll()).replace(u"SALES.posin"_qs, u"SALES.posinn"_qs);
    layout.close();
    // The file was closed first because an open QFile cannot be opened again in another mode;
    // truncating removes the old text before the new is written.
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly | QIODevice::Truncate));
    layout.write(text.toUtf8());
    layout.close();
    run(output::kPlatformPreview);
    // Still the one preview of the first run. The failed layout reaches the user as a message
    // while run() itself succeeds, and the work tables go away on this path too.
    EXPECT_EQ(screens.previews.size(), 1u);
    ASSERT_FALSE(messages.boxTexts().isEmpty());
    EXPECT_TRUE(messages.boxTexts().last().contains(u"SALES.posinn"_qs)) << messages.boxTexts().last().toStdString();
    EXPECT_TRUE(workTables().isEmpty());
}

} // namespace
} // namespace deruriro::reports
