// The outside-work document's rules on its two views, on each engine: the cells (the line number,
// the shift's times, the fraction against the day's shift of the line's or the header's employee),
// the save's preparation, and the two work tables of its windows (the search's lines, the print).
#include "outside_fixture.h"

#include "absence/outside_print.h"
#include "absence/outside_searches.h"
#include "output/whole_pages.h"

namespace deruriro::absence::testing {
namespace {

using deruriro::testing::TestEngine;

// Runs the outside-work document through its cells, its save, its search and its print, once on
// each database engine. The cell tests open the views, fill a new document, call a method of the
// rule object and read the line buffer. The save tests go on to read the stored rows by SQL, and
// the search and print tests store whole documents first and read the work table built from them.
// Options are set before open(), and changing one is followed by another open().
class OutsideDocumentTest : public OutsideData {};

// The days are the hours between the two times divided by those of the shift scheduled for the
// employee that day, so the same two hours give E1 0.25 and E2 0.5. A missing schedule row gives
// 0, whereas a missing time or date leaves the days alone.
TEST_P(OutsideDocumentTest, LeavingATimeCellGivesTheDaysOfTheDaysShift)
{
    open();
    newDocument("", {{"E1", kDay, "0900", "1100"}, {"E2", kDay, "0900", "1100"}, {"E3", kDay, "0900", "1100"},
                     {"E1", kDay, "0900", ""}, {"E1", QDate(), "0900", "1100"}, {"E1", kDay, "8", "1100"}});
    // None of these times would work out to 0.7, so finding it afterwards proves the cell was not
    // written.
    setLine(3, "srday", N(0.7)); // typed before the end time was
    setLine(4, "srday", N(0.7));
    setLine(5, "srday", N(0.7));
    const struct {
        int row;
        double days;
        bool refused;
    } cases[] = {
        {0, 0.25, false}, // shift A, 2 of 8 hours
        {1, 0.5, false},  // shift B, 2 of 4 hours
        {2, 0, false},    // no schedule row
        {3, 0.7, false},  // one time only: the days stay
        {4, 0.7, false},  // no date
        {5, 0.7, true},   // not a time cell's four digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const std::optional<core::Message> said = outside->timeLeft(c.row, OutsideLines::TimeCell::Start, true);
        EXPECT_EQ(said.has_value(), c.refused);
        EXPECT_DOUBLE_EQ(days(c.row), c.days);
    }
    // One hour of eight would change the days if they were computed, so the unchanged 0.25 shows
    // that the false flag stops the calculation.
    setLine(0, "endtime", C("1000"));
    (void)outside->timeLeft(0, OutsideLines::TimeCell::End, false);
    EXPECT_DOUBLE_EQ(days(0), 0.25) << "browsing computes nothing";
}

// Leaving the start cell first fills the blank times and then works out the days from them.
TEST_P(OutsideDocumentTest, TheStartCellFillsTheShiftsTimesAndALineTakesItsNumber)
{
    open();
    newDocument("", {{"E1", kDay}, {"E1", kDay, "", "1000"}, {"E1", kDay}}, false);
    setLine(0, "worktype", C("A"));
    setLine(1, "worktype", C("A"));
    (void)outside->startLeft(0, true);
    (void)outside->startLeft(1, true);
    (void)outside->startLeft(2, true);
    // The nine hours from 08:00 to 17:00 count as exactly one day of the 8-hour shift. In the
    // second line the typed 10:00 stays, leaving 2 of 8 hours, or 0.25.
    EXPECT_EQ(text(0, "sttime") + text(0, "endtime"), "08001700");
    EXPECT_DOUBLE_EQ(days(0), 1);
    EXPECT_EQ(text(1, "sttime") + text(1, "endtime"), "08001000") << "only the blank time is filled";
    EXPECT_DOUBLE_EQ(days(1), 0.25);
    // The times come from the shift on the line itself: E1 has a schedule row that day, yet this
    // line stays blank.
    EXPECT_EQ(text(2, "sttime") + text(2, "endtime"), "") << "no shift on the line";

    // The third line gets 3 from its place, although the lines above it have no number yet. The
    // second call, with false, leaves the first line at 0.
    outside->lineNumberEntered(2, true);
    outside->lineNumberEntered(0, false);
    EXPECT_EQ(lines->valueAt(2, lines->fieldIndex("line_no")).toNumber(), 3);
    EXPECT_EQ(lines->valueAt(0, lines->fieldIndex("line_no")).toNumber(), 0);
}

// The header's employee overrides the lines: the one naming nobody and the one naming E1 are both
// stored under E2. The first would otherwise be dropped for lacking an employee.
TEST_P(OutsideDocumentTest, OneEmployeesDocumentGivesEveryLineHisFractionAndHisNumber)
{
    options.singleEmployee = true;
    open();
    newDocument("E2", {{"", kDay, "0900", "1100"}, {"E1", kDay, "0900", "1000"}});
    (void)outside->timeLeft(0, OutsideLines::TimeCell::End, true);
    EXPECT_DOUBLE_EQ(days(0), 0.5) << "the header's employee works B";
    EXPECT_FALSE(outside->saveRefusal());
    save("O000000001");
    EXPECT_EQ(joined("SELECT outsno, salesno FROM VK.OUTSITEM ORDER BY line_no"),
              (QStringList{"O000000001|E2", "O000000001|E2"}));

    // The line names E1, but under this setting only the header counts, so its blank employee is
    // refused. With the setting off, the same document passes.
    open();
    newDocument("", {{"E1", kDay, "0900", "1100"}});
    const std::optional<core::Message> refused = outside->saveRefusal();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, u"員工代號不可為空白,請重新輸入"_qs);
    options.singleEmployee = false;
    open();
    newDocument("", {{"E1", kDay, "0900", "1100"}});
    EXPECT_FALSE(outside->saveRefusal());
}

TEST_P(OutsideDocumentTest, TheSaveDropsUnnumberedAndUnnamedLinesAndKeepsWhatItNeverShows)
{
    storeDocument("O1", {{"E1", kDay, "0900", "1100", 0.25, "A", 2}, {"E2", kDay, "1300", "1500", 0.5, "B", 2}});
    open("O1");
    setLine(0, "srnote", C(u"送貨"_qs));
    // The appended row becomes the current one, so the setValue after it fills the new line and
    // not a stored one.
    lines->appendRow(); // never numbered
    require(lines->setValue("salesno", C("E1")));
    lines->appendRow(); // no employee
    require(lines->setValue("line_no", N(4)));
    save("O1");
    EXPECT_EQ(joined("SELECT outsno, salesno, worktype, srnote FROM VK.OUTSITEM ORDER BY line_no"),
              (QStringList{u"O1|E1|A|送貨"_qs, "O1|E2|B|"}));
    // The hours are compared as a number, so the check does not depend on how an engine writes 2
    // as text.
    for (const QStringList& r : rows("SELECT oshour, srday FROM VK.OUTSITEM ORDER BY line_no"))
        EXPECT_DOUBLE_EQ(r.at(0).toDouble(), 2);

    open("O1");
    EXPECT_EQ(lines->rowCount(), 2);
    EXPECT_EQ(text(0, "srnote"), u"送貨"_qs);
}

// Both ends of the range are included, so E1's lines of the first and last day are found and that
// of the day before is not. The blanks padding the employee number do not matter. O2 is stored
// first, yet O1 comes first in the result.
TEST_P(OutsideDocumentTest, TheSearchFindsTheLinesOfTheRangeAndTheEmployee)
{
    storeDocument("O2", {{"E2", kDay}, {"E1", kDay.addDays(1)}, {"E9", kDay}});
    storeDocument("O1", {{"E1", kDay}, {"E1", kDay.addDays(-1)}});
    require(searchOutsideLines(*db, "found1", {kDay, kDay.addDays(1), "E1        "}));
    EXPECT_EQ(joined("SELECT outsno, salesno, outdate, salesname FROM " + db->qualifiedTable(db->workContainer(), "found1")),
              (QStringList{u"O1|E1|20240304|王小明"_qs, u"O2|E1|20240305|王小明"_qs}));
    // A blank employee number means no restriction. E9 is not on file, and his line is still
    // listed, with an empty name.
    require(searchOutsideLines(*db, "found2", {kDay, kDay, ""}));
    EXPECT_EQ(joined("SELECT outsno, salesno, salesname FROM " + db->qualifiedTable(db->workContainer(), "found2")),
              (QStringList{u"O1|E1|王小明"_qs, u"O2|E2|李四"_qs, "O2|E9|"}));
}

// The lines are filled up to the next multiple of 30, so 31 lines take 60 rows. An exact 30 adds
// no blank page, and a document without lines prints nothing.
TEST_P(OutsideDocumentTest, ThePrintHoldsWholePagesOfThirtyLines)
{
    const struct {
        int lines;
        int printed;
    } cases[] = {{0, 0}, {1, 30}, {30, 30}, {31, 60}};
    for (const auto& c : cases) {
        // All cases share one database, so each has its own document number and work table.
        const QString number = u"P%1"_qs.arg(c.lines);
        storeDocument(number, std::vector<OutsideLine>(size_t(c.lines), OutsideLine{"E1", kDay}));
        const QString table = u"print"_qs + QString::number(c.lines);
        require(buildOutsidePrint(*db, table, number));
        EXPECT_EQ(output::workTableRows(*db, table).value(), c.printed) << c.lines;
    }
}

TEST_P(OutsideDocumentTest, ThePrintedLinesComeInStoredOrderWithTheirHeaderAndEmployee)
{
    storeDocument("O1", {{"E2", kDay, "0900", "1100"}, {"E9", kDay, "1300", "1400"}, {"E1", kDay}});
    // With line number 9, E2 would print last if the lines were sorted by number; he has to stay
    // first.
    exec("UPDATE VK.OUTSITEM SET line_no = 9 WHERE salesno = 'E2'");
    // A second document shows that the print takes only the lines of the number asked for.
    storeDocument("O2", {{"E1", kDay}});
    require(buildOutsidePrint(*db, "print", "O1"));
    const QString table = db->qualifiedTable(db->workContainer(), "print");
    const QStringList printed =
        joined("SELECT outsno, salesno, sttime, endtime, datadate, rem, salesname, deptno FROM " + table);
    ASSERT_EQ(printed.size(), 30);
    // The date and the remark repeat the header on each filled line. An employee not on file
    // leaves his name and department blank without losing the line.
    EXPECT_EQ(printed.mid(0, 3), (QStringList{u"O1|E2|0900|1100|20240304|拜訪客戶|李四|D20"_qs,
                                              u"O1|E9|1300|1400|20240304|拜訪客戶||"_qs,
                                              u"O1|E1|||20240304|拜訪客戶|王小明|D10"_qs}));
    // From the fourth row on the page is only filled up: the eight selected columns are empty,
    // header fields included, which leaves the seven separators.
    EXPECT_EQ(printed.at(3), "|||||||");
    // The form's 17 fields, each there.
    EXPECT_EQ(rows("SELECT outsno, line_no, salesno, outdate, sttime, endtime, srday, srnote, sender, chkdate, "
                   "worktype, oshour, chkmk, datadate, rem, salesname, deptno FROM " + table).size(), 30u);
}

// Parameterized tests run only through an instantiation, so this one gives each test above a run
// for each engine the list returns, with the engine in the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, OutsideDocumentTest, ::testing::ValuesIn(deruriro::testing::testEngines()),
                         deruriro::testing::engineName);

} // namespace
} // namespace deruriro::absence::testing
