// The period reader and the bound reads the attendance reports take, on every engine: a period's
// lines of an employee range in entry order with every field an attendance line has, leave and
// outside work with their times, notes and their first document's approval, the schedule rows of a
// range, and the employee's title and hobby.
#include "punches/attendance_store.h"
#include "punches/period_lines.h"
#include "store_fixture.h"

namespace deruriro::punches {
namespace {

using testing::C;
using testing::D;
using testing::I;
using testing::L;
using testing::N;

// The day comes first and the month defaults to March, so day(1, 4) is 1 April 2024.
QDate day(int d, int m = 3) { return QDate(2024, m, d); }

// The store is built in a member initialiser, which runs after the base class constructor but
// before SetUp, so db must already be open by then. The period and employee range shared by the
// tests include both ends: rows on 1 and 31 March and rows of E02 and E10 are expected back.
class PeriodLinesTest : public testing::StoreTest {
protected:
    PeriodStore store{*db};
    const PeriodScope march{day(1), day(31), std::pair{u"E02"_qs, u"E10"_qs}};
};

TEST_P(PeriodLinesTest, TheLinesOfThePeriodAndEmployeeRangeWithEveryField)
{
    // The order must match the values of each line below, with the 20 pnote columns added by a
    // loop and nochk last. A column added to one list only would shift all later values.
    QStringList fields{"tradeno", "datadate", "salesno", "incardno", "line_no", "deptno", "worktype", "holdchk",
                       "sttime",  "endtime",  "addtime", "outtime",  "addno",   "lateno", "leftno",   "rem",
                       "clsmark", "rintime"};
    for (int n = 1; n <= 20; ++n)
        fields << u"pnote%1"_qs.arg(n);
    fields << "nochk";
    std::vector<std::vector<db::Value>> lines;
    // E01 and E11 lie outside E02..E10 in Big5 order (E1 inside it), April outside the period.
    for (const auto& [number, employee, date] :
         {std::tuple{"D00002", "E05", day(31)}, {"D00001", "E01", day(4)}, {"D00003", "E02", day(1)},
          {"D00004", "E10", day(1, 4)}, {"D00005", "E11", day(4)}, {"D00006", "E10", day(2)}}) {
        std::vector<db::Value> line{C(number), D(date),  C(employee), C("C05"), N(3),  C("D9"),   C("A"),
                                    N(1),      C("0805"), C("1710"),  C("1730"), C("1900"), N(1.5), N(5),
                                    N(10),     C("rem"), N(1),       C("1300")};
        // Each column gets its own value, so a swapped or skipped one shows up. Quarters are exact
        // in binary, which lets the doubles be compared with EXPECT_EQ.
        for (int n = 1; n <= 20; ++n)
            line.push_back(N(n + 0.25));
        line.push_back(I(2));
        lines.push_back(line);
    }
    put("VK", "DAYITEM", fields, lines);

    const std::vector<PeriodLine> got = store.dayLines(march);
    // Six lines go in and three come back: E01 and E11 fail the range, and the E10 line of 1 April
    // fails the period.
    ASSERT_EQ(got.size(), 3u);
    // Sorting by date would give D00003, D00006, D00002, and sorting by employee D00003, D00002,
    // D00006, so neither can pass for entry order here.
    EXPECT_EQ((QStringList{got[0].tradeno, got[1].tradeno, got[2].tradeno}),
              (QStringList{"D00002", "D00003", "D00006"})); // entry order
    const PeriodLine& l = got[0];
    EXPECT_GT(l.rowId, 0);
    EXPECT_EQ(l.datadate, day(31));
    EXPECT_EQ(l.salesno, "E05");
    EXPECT_EQ(l.incardno, "C05");
    EXPECT_EQ(l.line_no, 3);
    EXPECT_EQ(l.deptno, "D9");
    EXPECT_EQ(l.worktype, "A");
    EXPECT_EQ(l.holdchk, 1);
    EXPECT_EQ((QStringList{l.sttime, l.endtime, l.addtime, l.outtime, l.rintime, l.rem}),
              (QStringList{"0805", "1710", "1730", "1900", "1300", "rem"}));
    EXPECT_EQ(l.addno, 1.5);
    EXPECT_EQ((std::vector<int>{l.lateno, l.leftno, l.clsmark, l.nochk}), (std::vector<int>{5, 10, 1, 2}));
    // The array counts from 0, so pnote1 is at index 0 and pnote20 at index 19.
    EXPECT_EQ(l.pnote[0], 1.25);
    EXPECT_EQ(l.pnote[19], 20.25);
    // Only the line of 1 April drops out, since the period still applies without an employee
    // range.
    EXPECT_EQ(store.dayLines({day(1), day(31), std::nullopt}).size(), 5u); // no range: every employee
    EXPECT_TRUE(store.readFailure().isEmpty());
}

TEST_P(PeriodLinesTest, LeaveAndOutsideLinesCarryTheirTimesNotesAndFirstDocumentsApproval)
{
    // L2 is stored twice with different marks, first 0 and then 1. The first row decides, and a
    // join on the number alone would also return the leave line twice.
    put("VK", "SREST", {"srno", "chkmk"}, {{C("L2"), N(0)}, {C("L2"), N(1)}, {C("L1"), N(1)}});
    // The third row belongs to E01 and must be dropped, although its document L1 is approved.
    put("VK", "SRITEM", {"srno", "line_no", "salesno", "tradedate", "worktype", "sttime", "endtime", "srday", "srnote", "srtype"},
        {{C("L2"), N(1), C("E05"), D(day(4)), C("A"), C("0800"), C("1200"), N(0.5), C("看醫生"), C("病假")},
         {C("L1"), N(1), C("E05"), D(day(5)), C("A"), C("1300"), C("1700"), N(0.5), C(""), C("事假")},
         {C("L1"), N(2), C("E01"), D(day(5)), C("A"), C("1300"), C("1700"), N(0.5), C(""), C("事假")}});
    put("VK", "OUTSIDE", {"outsno", "chkmk"}, {{C("O1"), I(1)}});
    // O9 has no row in OUTSIDE. Its line must still be returned, just not as approved, so a
    // missing document may not remove the line.
    put("VK", "OUTSITEM", {"outsno", "line_no", "salesno", "outdate", "sttime", "endtime", "srday", "srnote", "worktype"},
        {{C("O1"), N(1), C("E06"), D(day(6)), C("1300"), C("1500"), N(0.25), C("拜訪客戶"), C("N")},
         {C("O9"), N(1), C("E06"), D(day(7)), C("0900"), C("1000"), N(0.125), C(""), C("")}});

    const std::vector<LeaveLine> leave = store.leaveLines(march);
    ASSERT_EQ(leave.size(), 2u);
    EXPECT_EQ((QStringList{leave[0].sttime, leave[0].endtime, leave[0].srnote, leave[0].srtype}),
              (QStringList{"0800", "1200", "看醫生", "病假"}));
    EXPECT_EQ(leave[0].srday, 0.5);
    EXPECT_FALSE(leave[0].approved); // the first L2 stored is waiting
    EXPECT_TRUE(leave[1].approved);

    const std::vector<OutsideLine> outside = store.outsideLines(march);
    ASSERT_EQ(outside.size(), 2u);
    EXPECT_EQ((QStringList{outside[0].sttime, outside[0].endtime, outside[0].srnote}),
              (QStringList{"1300", "1500", "拜訪客戶"}));
    EXPECT_EQ(outside[0].line_no, 1);
    EXPECT_EQ(outside[0].worktype, "N");
    EXPECT_EQ(outside[0].srday, 0.25);
    EXPECT_TRUE(outside[0].approved);
    EXPECT_FALSE(outside[1].approved); // no document
    EXPECT_TRUE(store.readFailure().isEmpty());

    // Comes last because the table is gone afterwards. A failed read also returns an empty list,
    // so a caller can tell it from a period without lines only by asking readFailure.
    exec("DROP TABLE VK.OUTSITEM");
    EXPECT_TRUE(store.outsideLines(march).empty());
    EXPECT_TRUE(store.readFailure().contains("OUTSITEM", Qt::CaseInsensitive)) << store.readFailure().toStdString();
}

TEST_P(PeriodLinesTest, TheReportsReadTheScheduleOfARangeAndTheEmployeesTitle)
{
    // These reads belong to AttendanceStore, not to the fixture's PeriodStore, and each store is
    // asked for its own failure.
    AttendanceStore records(*db);
    put("VK", "STITEM", {"tradeno", "line_no", "salesno", "worktype", "datadate", "sttime2", "restmark"},
        {{C("S1"), N(1), C("E05"), C("A"), D(day(4)), C("0900"), I(1)},
         {C("S1"), N(2), C("E05"), C("A"), D(day(1, 4)), C(""), I(0)},
         {C("S1"), N(3), C("E01"), C("A"), D(day(4)), C(""), I(0)}});
    // This local hides the fixture's march, which is a scope and not a list of rows. The period
    // leaves out the E05 row of 1 April, and the employee range leaves out E01.
    const std::vector<shifts::ScheduleRow> march = records.scheduleRowsBetween("E02", "E10", std::pair{day(1), day(31)});
    ASSERT_EQ(march.size(), 1u);
    EXPECT_EQ(march[0].sttime2, "0900");
    EXPECT_EQ(march[0].restmark, 1);
    // Without a period the April row of E05 returns, while E01 is still out of range.
    EXPECT_EQ(records.scheduleRowsBetween("E02", "E10", std::nullopt).size(), 2u); // every date

    put("RZ", "SALES", {"salesno", "posin", "hobby1"}, {{C("E05"), C("工程師"), C("登山")}});
    const std::vector<personnel::EmployeeRecord> employees = records.employees();
    // Asserted before indexing, so a failed read ends the test here instead of reading past an
    // empty vector.
    ASSERT_EQ(employees.size(), 1u);
    EXPECT_EQ(employees[0].posin, "工程師");
    EXPECT_EQ(employees[0].hobby1, "登山");
    EXPECT_TRUE(records.readFailure().isEmpty());
}

// TEST_P only defines the cases; they run once the suite is instantiated, which this does for each
// engine.
DERURIRO_ON_EVERY_ENGINE(PeriodLinesTest);

} // namespace
} // namespace deruriro::punches
