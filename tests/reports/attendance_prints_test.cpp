// The runs of the per-employee record, the overtime report and the half-month cross-tab over real
// tables: one output per employee with his values and the stop between employees; the tiers of
// each overtime line and the two orders; the cross-tab's empty output; their messages; and no work
// table left behind.
#include "report_print_fixture.h"
#include "reports/employee_attendance_print.h"
#include "reports/month_crosstab.h"
#include "reports/overtime_report.h"

namespace deruriro::reports {
namespace {

using namespace testing;

// A day of March 2024, the month every request and nearly every line here falls in.
QDate day(int d) { return QDate(2024, 3, d); }

// GoogleTest builds a new fixture for every test, so a test may change these requests without
// touching the next one.
class AttendancePrintsTest : public ReportPrintTest {
protected:
    // The range from blank to ten Z's takes in every number used here, so what a test leaves out
    // is left out for some other reason.
    EmployeeAttendanceRequest record{day(1), day(31), u""_qs, u"ZZZZZZZZZZ"_qs, false};
    OvertimeReportRequest overtime{day(1), day(31), u""_qs, u"ZZZZZZZZZZ"_qs, u""_qs, u"ZZZZZZZZZZ"_qs,
                                   OvertimePrintMode::ByDate};
};

TEST_F(AttendancePrintsTest, TheRecordIsOneOutputPerEmployeeUntilTheStopSaysSo)
{
    // With both marks at two hours, the 5 hours of overtime below split into 2, 2 and the
    // remaining 1.
    settings.setMark(core::Mark::OvertimeClass1Hours, u"02");
    settings.setMark(core::Mark::OvertimeClass2Hours, u"02");
    for (const char* e : {"E01", "E02", "E03", "E04", "E05"}) {
        employee(QString::fromLatin1(e), u"D1"_qs);
        line(QString::fromLatin1(e), u"D1"_qs, day(4), u"0815"_qs, u"1700"_qs, 5);
    }
    // The callback turns true on its second call. Two outputs therefore mean that it is asked
    // after an employee has been printed: asked before each one, it would have let only E01
    // through.
    int asked = 0;
    require(printEmployeeAttendance(context, record, {output::kPreviewWindow, 0, 0, u"ex_psalday"_qs},
                                    [&asked] { return ++asked == 2; }));
    // This has to hold before outputs[1] is read below, so it is an ASSERT and not an EXPECT.
    ASSERT_EQ(layouts(), (QStringList{u"rpsalday"_qs, u"rpsalday"_qs}));
    const auto& second = screens.outputs[1];
    // One row for each day from the 1st to the 31st, although the employee has a single line.
    EXPECT_EQ(second.rows.size(), 31u); // whole
    EXPECT_EQ(second.text("lcSalesno"), "E02");
    EXPECT_EQ(second.text("lcSalesname"), u"員工E02"_qs);
    EXPECT_EQ(second.number("lnTlateno"), 15);
    EXPECT_EQ(second.number("lnTHot1"), 2);
    EXPECT_EQ(second.number("lnTHot3"), 1);
    EXPECT_EQ(second.number("lnTcont"), 1);
    // The rows start at the 1st, so index 3 is the 4th, the day of the late punch.
    EXPECT_EQ(second.rows[3].at(u"cardnote"_qs).toText(), u"上班遲到15"_qs);
    EXPECT_EQ(screens.windowPages, (std::vector<int>{1, 1}));
    EXPECT_TRUE(workTables().isEmpty());

    // Without a stop every employee prints; a page range applies to each by itself.
    screens.outputs.clear();
    // The page range 1 to 1 would leave a single output if pages were counted over the whole run;
    // five outputs show that it starts again with each employee.
    require(printEmployeeAttendance(context, record, {output::kPreviewWindow, 1, 1, u"ex_psalday"_qs}));
    EXPECT_EQ(screens.outputs.size(), 5u);
}

TEST_F(AttendancePrintsTest, TheRecordWithoutLinesInTheRangeIsSaid)
{
    employee(u"E01"_qs, u"D1"_qs);
    // The employee exists but his line is dated in April, outside the request, so the message
    // comes from the missing lines and not from a missing employee.
    line(u"E01"_qs, u"D1"_qs, QDate(2024, 4, 2), u"0800"_qs, u"1700"_qs);
    require(printEmployeeAttendance(context, record, {output::kPreviewWindow, 0, 0, {}}));
    EXPECT_TRUE(screens.outputs.empty());
    EXPECT_EQ(messages.boxTexts(), (QStringList{u"無此出勤資料"_qs}));
}

TEST_F(AttendancePrintsTest, EveryOvertimeLineIsSplitIntoItsTiers)
{
    // Hours fill the first tier up to its mark, then the second, and the rest goes to the third:
    // 6.25 gives 2, 2 and 2.25. Blank marks leave both tiers without room, so all 3 hours reach
    // the third. A rest day puts everything in the fourth, and a negative figure stays whole in
    // the tier it starts in.
    const struct {
        const char* first;
        const char* second;
        double hours;
        int rest;
        double t1, t2, t3, t4;
        const char* type;
    } cases[] = {
        {"02", "02", 1.5, 0, 1.5, 0, 0, 0, "平時加班"}, {"02", "02", 3, 0, 2, 1, 0, 0, "平時加班"},
        {"02", "02", 4, 0, 2, 2, 0, 0, "平時加班"},     {"02", "02", 6.25, 0, 2, 2, 2.25, 0, "平時加班"},
        {"", "", 3, 0, 0, 0, 3, 0, "平時加班"},         {"00", "02", 1, 0, 0, 1, 0, 0, "平時加班"},
        {"02", "02", 8, 1, 0, 0, 0, 8, "假日加班"},     {"02", "02", -1, 0, -1, 0, 0, 0, "平時加班"},
        {"02", "02", -1, 1, 0, 0, 0, -1, "假日加班"},
    };
    employee(u"E01"_qs, u"D1"_qs);
    int d = 0;
    // Each case gets a day of its own, in table order, so the row at index d in a report by date
    // belongs to case d.
    for (const auto& c : cases)
        line(u"E01"_qs, u"D1"_qs, day(++d), u"0800"_qs, u"1700"_qs, c.hours, c.rest);
    line(u"E01"_qs, u"D1"_qs, day(20), u"0800"_qs, u"1700"_qs, 0); // no overtime: not listed
    d = 0;
    // The lines stay as stored while the marks change with each pass. All nine rows are therefore
    // split by the current marks, and only the row of the current case is compared.
    for (const auto& c : cases) {
        settings.setMark(core::Mark::OvertimeClass1Hours, QString::fromLatin1(c.first));
        settings.setMark(core::Mark::OvertimeClass2Hours, QString::fromLatin1(c.second));
        db::Result<std::vector<OvertimeReportRow>> rows = overtimeReportRows(*db, overtime, overtimeMaximaFrom(settings));
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), 9u);
        const OvertimeReportRow& r = (*rows)[size_t(d++)];
        EXPECT_EQ(r.tiers, (payroll_transfer::OvertimeTiers{c.t1, c.t2, c.t3, c.t4})) << c.hours << ' ' << c.rest;
        EXPECT_EQ(r.ottype, QString::fromUtf8(c.type)) << c.hours;
        EXPECT_EQ(r.salesname, u"員工E01"_qs);
    }
}

TEST_F(AttendancePrintsTest, TheOvertimeReportByDateOrByDepartment)
{
    // This mark is checked as the output's nOt3max below; the overtime lines of two hours do not
    // depend on it.
    settings.setMark(core::Mark::OvertimeClass3Hours, u"07");
    employee(u"E01"_qs, u"D1"_qs);
    // D1 alone gets a department record, so the lines of D2 and D3 print a blank department name.
    put("RZ", "DEPT", {"deptno", "deptname"}, {{C(u"D1"_qs), C(u"業務部"_qs)}});
    line(u"E02"_qs, u"D2"_qs, day(3), u"0800"_qs, u"1900"_qs, 2); // no records: names blank
    line(u"E01"_qs, u"D1"_qs, day(5), u"0800"_qs, u"1900"_qs, 2);
    line(u"E01"_qs, u"D1"_qs, day(3), u"0800"_qs, u"1900"_qs, 2);
    line(u"E01"_qs, u"D3"_qs, day(4), u"0800"_qs, u"1900"_qs, 2);
    // By date, the two lines of the 3rd come first. E02 precedes E01 there as it was stored, so
    // the employee number does not order the lines of a day.
    require(printOvertimeReport(context, overtime, {output::kPreviewWindow, 0, 0, u"ex_psalot"_qs}));
    overtime.mode = OvertimePrintMode::ByDepartment;
    // E01 belongs to D1 by his record, yet his line under D3 drops out: the range is compared with
    // the department on the line. Three of the four lines remain.
    overtime.deptTo = u"D2"_qs; // the line's own department
    require(printOvertimeReport(context, overtime, {output::kPreviewWindow, 0, 0, u"ex_psalot"_qs}));
    ASSERT_EQ(layouts(), (QStringList{u"rpsalot"_qs, u"rpsalot1"_qs}));
    EXPECT_EQ(screens.outputs[0].column("salesno"), "E02,E01,E01,E01");
    EXPECT_EQ(screens.outputs[0].column("deptname"), u",業務部,,業務部"_qs);
    EXPECT_EQ(screens.outputs[1].column("deptno"), "D1,D1,D2");
    EXPECT_EQ(screens.outputs[1].column("salesname"), u"員工E01,員工E01,"_qs);
    EXPECT_EQ(screens.outputs[0].number("nOt3max"), 7);
    EXPECT_EQ(screens.windowPages, (std::vector<int>{1, 1})); // both layouts render

    // A range that ends before it starts matches no line; the run still succeeds, says so in a box
    // and adds no output.
    overtime.from = day(20);
    overtime.to = day(1);
    require(printOvertimeReport(context, overtime, {output::kPreviewWindow, 0, 0, {}}));
    EXPECT_EQ(screens.outputs.size(), 2u);
    EXPECT_EQ(messages.boxTexts(), (QStringList{u"無此期間資料!!"_qs}));
    EXPECT_TRUE(workTables().isEmpty());
}

TEST_F(AttendancePrintsTest, TheCrossTabIsOutputEvenEmpty)
{
    CrossTabRequest ask{u"011303"_qs, MonthHalf::Second, day(16), day(31), u""_qs, u"ZZZZZZZZZZ"_qs, u""_qs,
                        u"ZZZZZZZZZZ"_qs};
    // This run comes before any schedule row exists, and it must still give an output, unlike the
    // other two reports.
    require(printMonthCrossTab(context, ask, {output::kPreviewWindow, 0, 0, u"ex_pdaywkm"_qs}));
    employee(u"E01"_qs, u"D1"_qs);
    put("VK", "STITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate"},
        {{C(u"S00001"_qs), N(1), C(u"E01"_qs), C(u"D1"_qs), C(u"A"_qs), D(day(18))}});
    require(printMonthCrossTab(context, ask, {output::kPreviewWindow, 0, 0, u"ex_pdaywkm"_qs}));
    ASSERT_EQ(layouts(), (QStringList{u"rpdaywkmdn"_qs, u"rpdaywkmdn"_qs}));
    EXPECT_TRUE(screens.outputs[0].rows.empty());
    EXPECT_EQ(screens.outputs[1].column("wkmemo"), u"1班別,2上班,3下班,4異常代號"_qs);
    // The four values are the day's cells in the order of the wkmemo labels. The shift stands in
    // the first, the in and out cells are blank for want of a punch line, and the last A belongs
    // to the exception code.
    EXPECT_EQ(screens.outputs[1].column("date18"), u"A,,,A"_qs);
    EXPECT_EQ(screens.outputs[1].text("cMonth"), "3");
    EXPECT_EQ(screens.outputs[1].number("nEday"), 31);
    EXPECT_EQ(screens.windowPages, (std::vector<int>{1, 1}));
    EXPECT_TRUE(messages.boxTexts().isEmpty());
    EXPECT_TRUE(workTables().isEmpty());
}

} // namespace
} // namespace deruriro::reports
