// The work tables of the schedule windows: the rows the search finds, the print of one document
// with its padding to whole pages, and the period report's selection, filters, times and orders.
#include "schedules/schedule_tables.h"
#include "schedules/schedule_fixture.h"
#include "output/whole_pages.h"
#include "personnel/employee_name.h"

#include "core/settings.h"

namespace deruriro::schedules::testing {
namespace {

using deruriro::testing::TestEngine;

// Adds nothing to the base. It gives these tests a suite name of their own, which the
// instantiation at the end needs to run them on each engine.
class ScheduleTablesTest : public ScheduleData {};

TEST_P(ScheduleTablesTest, TheSearchListsTheRowsOfOneEmployeeOrOfEveryoneByDocumentNumber)
{
    // S00002 is stored first and its E2 line stands before E1, so the expected rows tell sorting
    // by document number, then line, apart from entry order and from employee order.
    const QDate d(2024, 3, 4);
    storeDocument("S00002", d, {{"E2", d, "A"}, {"E1", d, "B"}});
    storeDocument("S00001", d, {{"E1", d, "A"}, {"E9", d, "A"}});

    // A blank employee number means everyone. E9 has no employee row, yet its line stays in the
    // result with a blank name.
    require(searchScheduleRows(*db, "found1", ""));
    EXPECT_EQ(workRows("found1", "tradeno, salesno, salesname, worktype"),
              (QStringList{"S00001|E1|王小明|A", "S00001|E9||A", "S00002|E2|李四|A", "S00002|E1|王小明|B"}));
    // The number is padded as a fixed-width field would hold it; the trailing blanks must not stop
    // it matching E1.
    require(searchScheduleRows(*db, "found2", "E1        "));
    EXPECT_EQ(workRows("found2", "tradeno, worktype"), (QStringList{"S00001|A", "S00002|B"}));
    require(searchScheduleRows(*db, "found3", "E3"));
    EXPECT_TRUE(workRows("found3", "tradeno").isEmpty());
    // An unknown number is a successful lookup without a name, not an error, so value() can be
    // taken in both checks.
    EXPECT_EQ(personnel::employeeName(*db, "E2  ").value(), std::optional<QString>(u"李四"_qs));
    EXPECT_EQ(personnel::employeeName(*db, "E9").value(), std::nullopt);
}

TEST_P(ScheduleTablesTest, ThePrintFillsWholePagesOfThirtyRows)
{
    // The count rounds up to a multiple of 30: 1 row gives 30, exactly 30 adds no blank page, 31
    // gives 60, and a document without rows stays at 0.
    const QDate d(2024, 3, 4);
    const struct {
        int rows;
        int printed;
    } cases[] = {{0, 0}, {1, 30}, {30, 30}, {31, 60}};
    for (const auto& c : cases) {
        // The row count goes into both the document number and the table name, S00031 and print31
        // for instance, so the cases don't mix on one database.
        const QString number = u"S%1"_qs.arg(c.rows, 5, 10, QLatin1Char('0'));
        storeDocument(number, d, std::vector<Row>(size_t(c.rows), Row{"E1", d, "A"}));
        const QString table = u"print"_qs + QString::number(c.rows);
        require(buildDocumentPrint(*db, table, number));
        EXPECT_EQ(output::workTableRows(*db, table).value(), c.printed) << c.rows;
    }
}

TEST_P(ScheduleTablesTest, ThePrintHoldsTheRowsInLineOrderWithWhatTheyNameLookedUp)
{
    const QDate d(2024, 3, 4);
    // E9, Z and D99 are in no master table: their looked-up columns must come out blank without
    // losing the row. E1's line keeps the default D10, though the employee is now in D20.
    storeDocument("S00001", d, {{"E1", d, "A"}, {"E9", d, "Z", "D99"}, {"E2", d, "B", "D20"}}, "E2", 1);
    exec("UPDATE VK.STITEM SET line_no = 9 WHERE salesno = 'E1'");
    storeDocument("S00002", d, {{"E2", d, "A"}});

    require(buildDocumentPrint(*db, "print", "S00001"));
    const QStringList printed =
        workRows("print", "tradeno, salesno, salesname, deptname, worktype, sttime, endtime, addtime, outtime, checker, rem");
    // Stops here on a wrong size, because at(3) below needs a fourth row.
    ASSERT_EQ(printed.size(), 30);
    EXPECT_EQ(printed.mid(0, 3), (QStringList{"S00001|E9|||Z|||||E2|說明", "S00001|E2|李四|管理部|B|0900|1800|1830|2100|E2|說明",
                                              "S00001|E1|王小明|業務部|A|0800|1700|1730|2200|E2|說明"}));
    // Eleven columns give ten separators: a filling row is blank throughout, even in the document
    // number, checker and remark that repeat on the real rows.
    EXPECT_EQ(printed.at(3), "||||||||||");
}

class PeriodReportTest : public ScheduleData {
protected:
    PeriodReportTest()
    {
        // Across a year's end, stored out of date order; E1 was in D10 when the first rows were made,
        // E2 in D05 for a day.
        storeDocument("S00001", QDate(2024, 12, 30),
                      {{"E2", QDate(2025, 2, 1), "A", "D20"}, {"E1", QDate(2024, 12, 30), "A", "D10", "0700", "1600"},
                       {"E1", QDate(2025, 1, 2), "B", "D10"}});
        storeDocument("S00002", QDate(2025, 1, 2),
                      {{"E2", QDate(2024, 12, 31), "B", "D20"}, {"E1", QDate(2025, 1, 3), "A", "D20"},
                       {"E2", QDate(2025, 1, 5), "A", "D05"}});
    }
    // Returns each row as document and pkno, so "S00001|2" is the second row given to
    // storeDocument for S00001. The count the builder reports must equal the rows in the table.
    QStringList report(PeriodSelection s)
    {
        // A new table name for each call lets one test run several selections.
        const QString table = u"period"_qs + QString::number(++runs_);
        const db::Result<int> found = buildPeriodReport(*db, table, s);
        require(found ? db::Status() : db::Status(found.error()));
        QStringList out = workRows(table, "tradeno, pkno");
        EXPECT_EQ(*found, out.size());
        return out;
    }
    // Covers both employees and all the constructor's dates, leaving order, department, shift and
    // rowTimes at their defaults; tests then narrow one thing at a time.
    static PeriodSelection everything()
    {
        PeriodSelection s;
        s.from = QDate(2024, 1, 1);
        s.to = QDate(2025, 12, 31);
        s.firstEmployee = u"E1"_qs;
        s.lastEmployee = u"E2"_qs;
        return s;
    }
    int runs_ = 0;
};

// The year's end matters: compared as month and day, 2 January would come before 30 December. In
// D20 the last two orders of keys differ: by date S00002|1 (31 December) leads, by employee first
// S00002|2 (E1) does.
TEST_P(PeriodReportTest, TheFourOrdersCompareCalendarDates)
{
    const struct {
        PeriodOrder order;
        QStringList rows;
    } cases[] = {
        {PeriodOrder::Date, {"S00001|2", "S00002|1", "S00001|3", "S00002|2", "S00002|3", "S00001|1"}},
        {PeriodOrder::DepartmentDate, {"S00002|3", "S00001|2", "S00001|3", "S00002|1", "S00002|2", "S00001|1"}},
        {PeriodOrder::EmployeeDate, {"S00001|2", "S00001|3", "S00002|2", "S00002|1", "S00002|3", "S00001|1"}},
        {PeriodOrder::DepartmentEmployeeDate, {"S00002|3", "S00001|2", "S00001|3", "S00002|2", "S00002|1", "S00001|1"}},
    };
    for (const auto& c : cases) {
        PeriodSelection s = everything();
        s.order = c.order;
        EXPECT_EQ(report(s), c.rows) << int(c.order);
    }
}

TEST_P(PeriodReportTest, DepartmentsComeInBig5OrderOnEveryEngine)
{
    // Big5 puts 乙 before 丁, against their code points; entered the other way round.
    const QDate d(2026, 1, 5);
    storeDocument("S00003", d, {{"E1", d, "A", "丁"}, {"E2", d, "A", "乙"}});
    PeriodSelection s = everything();
    // The single day in 2026 keeps out the constructor's rows, which end in 2025.
    s.from = s.to = d;
    s.order = PeriodOrder::DepartmentDate;
    EXPECT_EQ(report(s), (QStringList{"S00003|2", "S00003|1"}));
}

TEST_P(PeriodReportTest, TheRangesIncludeTheirEndsAndTheFiltersReadTheRowsOwnDepartmentAndShift)
{
    PeriodSelection s = everything();
    // Rows lie exactly on both limits, 31 December and 3 January, and must be kept; those of 30
    // December and 5 January fall out.
    s.from = QDate(2024, 12, 31);
    s.to = QDate(2025, 1, 3);
    EXPECT_EQ(report(s), (QStringList{"S00002|1", "S00001|3", "S00002|2"}));
    s.lastEmployee = u"E1        "_qs;
    EXPECT_EQ(report(s), (QStringList{"S00001|3", "S00002|2"}));

    s = everything();
    s.deptno = u"D10"_qs; // E1 is in D20 now
    EXPECT_EQ(report(s), (QStringList{"S00001|2", "S00001|3"}));
    // The filters combine: of the two D10 rows only the one with shift B, S00001|3, is left, and
    // the padding of the code is ignored.
    s.worktype = u"B   "_qs;
    EXPECT_EQ(report(s), (QStringList{"S00001|3"}));
    s.deptno = u"D30"_qs;
    EXPECT_TRUE(report(s).isEmpty());
}

TEST_P(PeriodReportTest, RowTimesModeTakesTheRowsOwnTimesBlankOrNot)
{
    PeriodSelection s = everything();
    s.firstEmployee = s.lastEmployee = u"E1"_qs;
    // Leaves two rows of E1: 30 December with its own 0700 to 1600, and 2 January with no times of
    // its own.
    s.to = QDate(2025, 1, 2);
    ASSERT_TRUE(buildPeriodReport(*db, "shift", s).ok());
    EXPECT_EQ(workRows("shift", "salesname, sttime, endtime, addtime, outtime"),
              (QStringList{"王小明|0800|1700|1730|2200", "王小明|0900|1800|1830|2100"}));
    // The row's times now replace the shift's entirely. Blank ones stay blank, with no falling
    // back to the shift, so the second row has no times at all.
    s.rowTimes = true;
    ASSERT_TRUE(buildPeriodReport(*db, "own", s).ok());
    EXPECT_EQ(workRows("own", "sttime, endtime, addtime, outtime"), (QStringList{"0700|1600||", "|||"}));

    core::Settings settings;
    const struct {
        const char* mode;
        const char* times;
        bool rowTimes;
    } modes[] = {{"0", "1", true}, {"1", "1", false}, {"0", "0", false}, {" ", "1", false}};
    // The mode needs 1:257 at "0" together with 2:42 at "1"; a blank 1:257 does not count as "0".
    for (const auto& m : modes) {
        settings.setMark(u"1", 257, 1, QString::fromLatin1(m.mode));
        settings.setMark(u"2", 42, 1, QString::fromLatin1(m.times));
        EXPECT_EQ(rowTimesMode(settings), m.rowTimes) << m.mode << m.times;
    }
}

// Each fixture class needs its own instantiation, since a TEST_P suite without one has no engine
// to run on.
INSTANTIATE_TEST_SUITE_P(Engines, ScheduleTablesTest, ::testing::ValuesIn(deruriro::testing::testEngines()),
                         deruriro::testing::engineName);
INSTANTIATE_TEST_SUITE_P(Engines, PeriodReportTest, ::testing::ValuesIn(deruriro::testing::testEngines()),
                         deruriro::testing::engineName);

} // namespace
} // namespace deruriro::schedules::testing
