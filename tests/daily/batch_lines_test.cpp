// The cell rules over the editor's own views of a stored batch: a time cell re-evaluates its line
// through the import's engine with the employee's schedule read for that line (a schedule saved
// meanwhile counts), refusals change nothing, the batch's nosum and setting 2:10 leave the computed
// columns alone, and the save's work drops unnumbered and employee-less lines and renumbers.
#include "daily/batch_fixture.h"
#include "daily/batch_lines.h"

#include <gtest/gtest.h>

namespace deruriro::daily::testing {
namespace {

// Each test writes a batch straight into the tables, opens the editor's two views over it and
// calls the cell methods a grid would call, with row positions counted from 0. Results are read
// back from the lines view, not from the tables, so what is checked is the edited view before any
// save. Settings marks and stored lines have to be in place before open(), which reads both.
// Schedule rows may still change afterwards, because a time cell looks them up when it is left.
class BatchLinesTest : public ::testing::Test, public BatchFixture {
protected:
    // The editor's views over the batch, on its first line.
    BatchLines& open(const QString& number = "A00001")
    {
        header = session.open("DAYIN_V", db::Buffering::Row).value();
        lines = session.open("DAYITEM_V", db::Buffering::Table).value();
        header->seek({C(number)});
        punches::testing::require(lines->requery());
        // The options are taken from the settings at this point, so a test sets its marks first.
        // Replacing the editor lets one test open the batch more than once.
        editor = std::make_unique<BatchLines>(*db, *header, *lines, editorOptionsFrom(settings));
        return *editor;
    }
    QString field(int position, const char* name) const
    {
        // Character columns come back as text and the others as the shortest number, so a stored
        // 3.5 reads "3.5" and a zero reads "0".
        const db::Value& v = lines->valueAt(position, lines->fieldIndex(name));
        return v.type() == db::FieldType::Character ? v.toText() : QString::number(v.toNumber());
    }
    // Late, early, overtime in, overtime out and hours of a line.
    QString figures(int position) const
    {
        // Empty overtime times still take their place in the join: 6 minutes late without overtime
        // reads "6 0   0", with three spaces between the zeros.
        return QStringList{field(position, "lateno"), field(position, "leftno"), field(position, "addtime"),
                           field(position, "outtime"), field(position, "addno")}
            .join(u' ');
    }

    // The row sets come from this session and the editor works on them. Members are destroyed in
    // reverse order, so the editor goes before the session, and the base's database outlasts both.
    db::DataSession session{*db};
    db::RowSet* header = nullptr;
    db::RowSet* lines = nullptr;
    std::unique_ptr<BatchLines> editor;
};

TEST_F(BatchLinesTest, ATimeCellReevaluatesItsLineAsTheImportWould)
{
    storeBatch("A00001", {{"E1", "0800", "1700"}});
    BatchLines& e = open();
    // The cases run in order on one line, each starting from what the last one left. 0806 is past
    // the 5 minutes of grace and counts all 6. 1330 is 330 minutes after 08:00, less the noon
    // hour, so 270. 0800 clears the lateness before the out times are tried. 2300 is cut back to
    // the window's end, and 17:30 to 22:00 gives 4.5 hours.
    const struct {
        punches::EditedCell cell;
        const char* value;
        const char* figures;
    } cases[] = {
        {punches::EditedCell::InTime, "0806", "6 0   0"},
        {punches::EditedCell::InTime, "1330", "270 0   0"},
        {punches::EditedCell::InTime, "0800", "0 0   0"},
        {punches::EditedCell::OutTime, "1649", "0 11   0"},
        {punches::EditedCell::OutTime, "2300", "0 0 1730 2200 4.5"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(e.timeCellLeft(0, c.cell, c.value, true).accepted) << c.value;
        EXPECT_EQ(figures(0), c.figures) << c.value;
    }
    // Both columns were stored empty; leaving a time cell also filled them from the employee's
    // record.
    EXPECT_EQ(field(0, "deptno"), "D10");
    EXPECT_EQ(field(0, "incardno"), "C1");

    const punches::CellCheck refused = e.timeCellLeft(0, punches::EditedCell::OutTime, "2500", true);
    EXPECT_FALSE(refused.accepted);
    EXPECT_EQ(refused.message.text, "時間格式不合請確認(2400)");
    EXPECT_EQ(field(0, "endtime"), "2300");
    // Outside editing the value is accepted unchecked but not written, so the last case's 2300
    // stays.
    EXPECT_TRUE(e.timeCellLeft(0, punches::EditedCell::OutTime, "2500", false).accepted); // browsing
    EXPECT_EQ(field(0, "endtime"), "2300");
}

TEST_F(BatchLinesTest, AWindowPastMidnightOfASameDayShiftGivesNoOvertime)
{
    exec("UPDATE VK.STITEM SET worktype = 'W' WHERE salesno = 'E1'");
    storeBatch("A00001", {{"E1", "0800", "1700"}});
    // The line starts with overtime of 3 hours, so the blanks and the zero below show that old
    // figures are cleared.
    exec("UPDATE VK.DAYITEM SET worktype = 'W', addtime = '2200', outtime = '0100', addno = 3");
    BatchLines& e = open();
    e.timeCellLeft(0, punches::EditedCell::OutTime, "0100", true);
    EXPECT_EQ(field(0, "addtime") + u'|' + field(0, "outtime") + u'|' + field(0, "addno"), "||0");
}

TEST_F(BatchLinesTest, NosumAndUserColumnsLeaveTheComputedColumnsButFillEmptyFields)
{
    // Each pass turns on one of the two switches alone: first the batch's nosum, then mark 2:10.
    for (const bool nosum : {true, false}) {
        exec("DELETE FROM VK.DAYIN");
        exec("DELETE FROM VK.DAYITEM");
        settings.setMark(u"2", 10, 1, nosum ? u"0" : u"1");
        storeBatch("A00001", {{"E1", "0800", "1700"}}, nosum ? 1 : 0);
        // The 7 is a marker: 0900 would otherwise count as 60 minutes late. The emptied shift code
        // gives the fill something to do.
        exec("UPDATE VK.DAYITEM SET worktype = '', lateno = 7");
        session.close("DAYITEM_V");
        session.close("DAYIN_V");
        BatchLines& e = open();
        EXPECT_TRUE(e.timeCellLeft(0, punches::EditedCell::InTime, "0900", true).accepted);
        EXPECT_EQ(figures(0), "7 0   0") << nosum;
        EXPECT_EQ(field(0, "sttime"), "0900");
        EXPECT_EQ(field(0, "worktype"), "A");
        EXPECT_EQ(field(0, "deptno"), "D10");
    }
}

TEST_F(BatchLinesTest, AScheduleSavedMeanwhileCounts)
{
    storeBatch("A00001", {{"E1", "0800", "1700"}});
    BatchLines& e = open();
    e.timeCellLeft(0, punches::EditedCell::InTime, "0900", true);
    EXPECT_EQ(field(0, "lateno"), "60");
    // Another workstation moves the day to a shift starting at 09:00.
    storeShift("B", "0900", "1800", "1830", "2200", "2359");
    exec("UPDATE VK.STITEM SET worktype = 'B' WHERE salesno = 'E1'");
    // An unchanged value is still evaluated again, now against shift B's 09:00 start, so the 60
    // minutes become 0.
    e.timeCellLeft(0, punches::EditedCell::InTime, "0900", true); // the same value, left again
    EXPECT_EQ(field(0, "lateno"), "0");
    EXPECT_EQ(field(0, "worktype"), "A"); // the line's own shift code stays
}

TEST_F(BatchLinesTest, TheEmployeeCellKeepsTheFillsAndTakesTheNewRestFlag)
{
    storeBatch("A00001", {{"E1", "0800", "1700"}});
    exec("UPDATE VK.DAYITEM SET deptno = 'D10', incardno = 'C1'");
    BatchLines& e = open();
    // setValue writes to the current row, so the row is chosen first.
    lines->goTo(0);
    ASSERT_TRUE(lines->setValue("salesno", C("E2")));
    EXPECT_EQ(e.employeeLeft(0, true).text, "");
    EXPECT_EQ(field(0, "deptno"), "D10");
    EXPECT_EQ(field(0, "incardno"), "C1");
    // E2's schedule row is a rest day, and mark 2:43 '1' takes the flag from that row. The
    // department stays D10 although E2 belongs to D20.
    EXPECT_EQ(field(0, "holdchk"), "1");

    ASSERT_TRUE(lines->setValue("salesno", C("E9"))); // no such employee
    ASSERT_TRUE(lines->setValue("deptno", C("")));
    EXPECT_EQ(e.employeeLeft(0, true).text, "");
    EXPECT_EQ(field(0, "salesno"), "E9");
    EXPECT_EQ(field(0, "deptno"), "");
}

TEST_F(BatchLinesTest, EnteringCellsNumbersNewLinesDatesThemAndTakesTheOvertimeHours)
{
    settings.setMark(u"1", 274, 1, u"2");
    storeBatch("A00001", {{"E1", "0800", "1700"}});
    exec("UPDATE VK.DAYITEM SET addtime = '2200', outtime = '0130'");
    BatchLines& e = open();
    e.overtimeHoursEntered(0, true);
    // The out time is earlier than the in time and so falls on the next day: 22:00 to 01:30 is 3.5
    // hours.
    EXPECT_EQ(field(0, "addno"), "3.5");
    lines->appendRow();
    // Going back to the first row lets the position check below show that entering cells on row 1
    // does not move the current line.
    lines->top();
    e.lineNumberEntered(1, true);
    e.dateEntered(1, true, day(5));
    EXPECT_EQ(field(1, "line_no"), "2");
    EXPECT_EQ(lines->valueAt(1, lines->fieldIndex("datadate")).toDate(), day(5));
    EXPECT_EQ(lines->position(), 0); // the current line stays
    e.lineNumberEntered(0, true);
    EXPECT_EQ(field(0, "line_no"), "1");
}

TEST_F(BatchLinesTest, TheSaveDropsUnnumberedAndEmployeeLessLinesAndRenumbersInOrder)
{
    storeBatch("A00001", {{"E1", "0700", "1700"}, {"E1", "0701", "1700"}, {"E1", "0702", "1700"},
                          {"E1", "0703", "1700"}, {"", "0704", "1700"}, {"E2", "0705", "1700"}});
    BatchLines& e = open();
    // The fifth line has no employee and the sixth has number 0, so both go. The rest hold 3, 1,
    // 1, 7 and are ranked by number, equal ones in row order, which gives 3, 1, 2, 4. The rows
    // themselves are not reordered, and the in times tell them apart.
    const double numbers[] = {3, 1, 1, 7, 2, 0};
    for (int p = 0; p < 6; ++p) {
        lines->goTo(p);
        ASSERT_TRUE(lines->setValue("line_no", N(numbers[p])));
    }
    e.prepareSave("A00009");
    QStringList shown;
    for (int p = 0; p < lines->rowCount(); ++p)
        shown << field(p, "tradeno") + u' ' + field(p, "line_no") + u' ' + field(p, "sttime");
    EXPECT_EQ(shown, (QStringList{"A00009 3 0700", "A00009 1 0701", "A00009 2 0702", "A00009 4 0703"}));
}

} // namespace
} // namespace deruriro::daily::testing
