// The flexible-hours report's run over the tables with the output road's recording fakes: a fresh
// screen's choice prints by task group in (line, day) order without the days outside every group,
// an expired membership, the exceptions of flexible shifts only, one export per department, the
// decimals as report variables, and an empty range said.
#include "reports/flexible_report_print.h"

#include "report_print_fixture.h"

namespace deruriro::reports {
namespace {

using testing::C;
using testing::D;
using testing::L;
using testing::N;
using testing::require;

QDate day(int d) { return QDate(2024, 3, d); }

class FlexibleReportPrintTest : public testing::ReportPrintTest {
protected:
    FlexibleReportPrintTest() : ReportPrintTest(false)
    {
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
