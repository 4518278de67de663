// The overtime report's one bound read on every engine: the lines with overtime of the period, the
// employee range and the line's own department range (Big5 order), names from the first record of
// each number and blank without one, in the two orders.
#include "punches/store_fixture.h"
#include "reports/overtime_report.h"

namespace deruriro::reports {
namespace {

using punches::testing::C;
using punches::testing::D;
using punches::testing::N;

QDate day(int d) { return QDate(2024, 3, d); }

class OvertimeReportEnginesTest : public punches::testing::StoreTest {};

TEST_P(OvertimeReportEnginesTest, TheLinesWithOvertimeOfTheRangesAndTheirNames)
{
    put("RZ", "SALES", {"salesno", "salesname"}, {{C("E02"), C(u"王小明"_qs)}, {C("E02"), C(u"重複"_qs)}});
    put("RZ", "DEPT", {"deptno", "deptname"}, {{C("D1"), C(u"業務部"_qs)}});
    put("VK", "DAYITEM", {"tradeno", "line_no", "salesno", "deptno", "datadate", "addno", "holdchk"},
        {{C("D1"), N(1), C("E02"), C("D2"), D(day(5)), N(1.5), N(0)},
         {C("D1"), N(2), C("E02"), C("D1"), D(day(6)), N(0), N(0)},     // no overtime
         {C("D1"), N(3), C("E09"), C("D1"), D(day(4)), N(-1), N(1)},    // no records: blank names
         {C("D1"), N(4), C("E01"), C("D1"), D(day(3)), N(2), N(0)},     // E01 lies before E02
         {C("D1"), N(5), C("E03"), C("D3"), D(day(3)), N(2), N(0)},     // department outside
         {C("D1"), N(6), C("E03"), C("D1"), D(QDate(2024, 4, 1)), N(2), N(0)}}); // April
    OvertimeReportRequest request{day(1), day(31), u"E02"_qs, u"E10"_qs, u"D1"_qs, u"D2"_qs, OvertimePrintMode::ByDate};
    db::Result<std::vector<OvertimeReportRow>> rows = overtimeReportRows(*db, request, {2, 2, 0});
    ASSERT_TRUE(rows) << rows.error().message.toStdString();
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].salesno, "E09");
    EXPECT_EQ((*rows)[0].salesname, "");
    EXPECT_EQ((*rows)[0].deptname, u"業務部"_qs);
    EXPECT_EQ((*rows)[0].tiers.tier4, -1);
    EXPECT_EQ((*rows)[1].salesname, u"王小明"_qs);
    EXPECT_EQ((*rows)[1].deptname, "");
    EXPECT_EQ((*rows)[1].tiers.tier1, 1.5);

    request.mode = OvertimePrintMode::ByDepartment;
    rows = overtimeReportRows(*db, request, {2, 2, 0});
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].deptno, "D1");
    EXPECT_EQ((*rows)[1].deptno, "D2");
}

DERURIRO_ON_EVERY_ENGINE(OvertimeReportEnginesTest);

} // namespace
} // namespace deruriro::reports
