// One employee's lines of a batch under the quick adjust: the save numbers new lines after the
// batch's highest stored line whoever it belongs to, drops lines without a date, and two
// workstations saving at once never share a number; insert and delete leave the numbers alone; the
// totals count the lines shown; the cell rules take the shift's times and the calendar's rest flag
// whatever the batch editor's switches say. And the day window's line: the one stored first.
#include "daily/batch_fixture.h"
#include "daily/batch_lines.h"
#include "daily/day_punches.h"
#include "daily/employee_lines.h"
#include "platform/text/big5_width.h"
#include "schema/schema_parser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace deruriro::daily::testing {
namespace {

class EmployeeLinesTest : public ::testing::Test, public BatchFixture {
protected:
    db::RowSet& open(const QString& tradeno, const QString& salesno)
    {
        session.pKeyvalue = text::padToWidth(tradeno, 10);
        session.pkeyvalue2 = text::padToWidth(salesno, 10);
        if (!lines)
            lines = session.open("DAYITEM_UV", db::Buffering::Table).value();
        punches::testing::require(lines->requery());
        return *lines;
    }
    QStringList numbers() const
    {
        QStringList out;
        for (int p = 0; p < lines->rowCount(); ++p)
            out << QString::number(lines->valueAt(p, lines->fieldIndex("line_no")).toNumber());
        return out;
    }
    void newLine(int position, const QDate& date, const char* in)
    {
        if (position < 0) {
            lines->appendRow();
        } else {
            ASSERT_TRUE(lines->goTo(position));
            ASSERT_TRUE(insertLineAfterCurrent(*lines));
        }
        if (date.isValid()) {
            ASSERT_TRUE(lines->setValue("datadate", D(date)));
        }
        ASSERT_TRUE(lines->setValue("sttime", C(in)));
    }
    // Eleven lines of E1 and line 12 of E2.
    void storeTwelve()
    {
        std::vector<std::array<const char*, 3>> l(11, {"E1", "0800", "1700"});
        l.push_back({"E2", "0800", "1700"});
        storeBatch("A00001", l);
    }

    db::DataSession session{*db};
    db::RowSet* lines = nullptr;
};

TEST_F(EmployeeLinesTest, NewLinesTakeTheNumbersAfterTheBatchsHighestInGridOrderAndDatelessOnesGo)
{
    storeTwelve();
    open("A00001", "E1");
    ASSERT_EQ(lines->rowCount(), 11);
    newLine(2, day(4), "0701");  // between lines 3 and 4
    newLine(-1, {}, "0702");     // no date: dropped
    newLine(-1, day(4), "0703");
    EXPECT_EQ(numbers().mid(1, 4), (QStringList{"2", "3", "0", "4"}));
    ASSERT_TRUE(saveEmployeeLines(*db, *lines, "A00001", "E1"));
    EXPECT_EQ(rows("SELECT line_no || ' ' || salesno || ' ' || sttime FROM VK.DAYITEM WHERE line_no > 11 ORDER BY line_no"),
              (QStringList{"12.0 E2 0800", "13.0 E1 0701", "14.0 E1 0703"}));
    open("A00001", "E1");
    EXPECT_EQ(numbers().mid(9), (QStringList{"10", "11", "13", "14"}));

    // A batch with no stored line starts at 1.
    put("VK", "DAYIN", {"tradeno"}, {{C("A00002")}});
    open("A00002", "E1");
    newLine(-1, day(4), "0704");
    ASSERT_TRUE(saveEmployeeLines(*db, *lines, "A00002", "E1"));
    EXPECT_EQ(rows("SELECT line_no || ' ' || salesno FROM VK.DAYITEM WHERE tradeno = 'A00002'"), QStringList{"1.0 E1"});
}

TEST_F(EmployeeLinesTest, DeletingEveryLineRemovesTheEmployeesLinesAndLeavesTheRest)
{
    storeBatch("A00001", {{"E1", "0800", "1700"}, {"E2", "0800", "1700"}, {"E1", "0900", "1800"}});
    open("A00001", "E1");
    EXPECT_TRUE(lines->goTo(1));
    EXPECT_TRUE(deleteCurrentLine(*lines));
    EXPECT_EQ(lines->position(), 0);
    EXPECT_TRUE(deleteCurrentLine(*lines));
    EXPECT_FALSE(insertLineAfterCurrent(*lines)); // nothing left to insert after
    ASSERT_TRUE(saveEmployeeLines(*db, *lines, "A00001", "E1"));
    EXPECT_EQ(rows("SELECT line_no || ' ' || salesno FROM VK.DAYITEM"), QStringList{"2.0 E2"});
    EXPECT_EQ(rows("SELECT tradeno FROM VK.DAYIN"), QStringList{"A00001"});
}

TEST_F(EmployeeLinesTest, TheHighestNumberIsReadInsideTheSavesTransaction)
{
    storeTwelve();
    open("A00001", "E1");
    newLine(-1, day(4), "0701");

    // Another workstation is saving a line 13 of the same batch: its transaction holds the tables
    // until it commits, a moment after this save has begun.
    auto other = data.connect(10000);
    for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
        punches::testing::require(other->attach(*def, other->storageLocation(data.folder(), def->name)));
    auto insert = other->prepareInsert("VK", "DAYITEM", {"tradeno", "line_no", "salesno", "datadate"});
    ASSERT_TRUE(insert);
    db::Result<db::Transaction> tx = other->begin();
    ASSERT_TRUE(tx);
    const std::vector<db::Value> line13 = {C("A00001"), N(13), C("E2"), D(day(4))};
    ASSERT_TRUE(insert->insert(*tx, line13));
    std::thread commit([&tx] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        (void)tx->commit();
    });
    const db::Status saved = saveEmployeeLines(*db, *lines, "A00001", "E1");
    commit.join();
    ASSERT_TRUE(saved) << saved.error().message.toStdString();
    EXPECT_EQ(rows("SELECT line_no || ' ' || salesno FROM VK.DAYITEM WHERE line_no > 12 ORDER BY line_no"),
              (QStringList{"13.0 E2", "14.0 E1"}));
}

TEST_F(EmployeeLinesTest, TotalsCountTheLinesShown)
{
    storeBatch("A00001", {{"E1", "0800", "1700"}, {"E1", "0800", "1700"}, {"E1", "0800", "1700"}});
    exec("UPDATE VK.DAYITEM SET addno = 1.25, lateno = line_no, leftno = 2, pnote1 = 0.5, pnote6 = line_no * 10");
    open("A00001", "E1");
    ASSERT_TRUE(lines->goTo(1));
    ASSERT_TRUE(deleteCurrentLine(*lines));
    const LineTotals t = lineTotals(*lines);
    EXPECT_DOUBLE_EQ(t.overtimeHours, 2.5);
    EXPECT_DOUBLE_EQ(t.lateMinutes, 4);
    EXPECT_DOUBLE_EQ(t.earlyMinutes, 4);
    EXPECT_DOUBLE_EQ(t.notes[0], 1);
    EXPECT_DOUBLE_EQ(t.notes[5], 40);
}

TEST_F(EmployeeLinesTest, CellRulesTakeTheShiftsTimesAndTheCalendarsRestFlag)
{
    settings.setMark(u"2", 42, 1, u"1"); // the batch editor takes the schedule row's times
    exec("UPDATE VK.STITEM SET sttime2 = '0900', endtime2 = '1800'");
    put("VK", "RSTITEM", {"rstno", "line_no", "holdate", "worktype"}, {{C("R1"), N(1), D(day(4)), C("A")}});
    storeBatch("A00001", {{"E1", "0800", "1700"}, {"E2", "0800", "1700"}});
    open("A00001", "E1");
    const auto noCalc = [] { return false; };
    BatchLines quick(*db, noCalc, *lines, quickAdjustOptionsFrom(settings));
    BatchLines batch(*db, noCalc, *lines, editorOptionsFrom(settings));
    const auto late = [this] { return lines->valueAt(0, lines->fieldIndex("lateno")).toNumber(); };
    ASSERT_TRUE(quick.timeCellLeft(0, punches::EditedCell::InTime, "0830", true).accepted);
    EXPECT_EQ(late(), 30); // from the shift's 08:00
    ASSERT_TRUE(batch.timeCellLeft(0, punches::EditedCell::InTime, "0830", true).accepted);
    EXPECT_EQ(late(), 0); // from the row's 09:00

    // E1's row is no rest day, but the calendar holds 4 March for shift A; E2's row is one, and
    // 2:43 '1' makes the batch editor take the row's flag.
    const auto rest = [this] { return lines->valueAt(0, lines->fieldIndex("holdchk")).toNumber(); };
    EXPECT_EQ(quick.employeeLeft(0, true).text, "");
    EXPECT_EQ(rest(), 1);
    EXPECT_EQ(batch.employeeLeft(0, true).text, "");
    EXPECT_EQ(rest(), 0);
}

TEST_F(EmployeeLinesTest, TheDayWindowsLineIsTheOneStoredFirst)
{
    storeBatch("B00009", {{"E1", "0805", "1700"}});
    storeBatch("A00001", {{"E1", "0810", "1720"}});
    exec("UPDATE VK.DAYITEM SET lateno = 5, addtime = '1730' WHERE tradeno = 'B00009'");
    const std::optional<DayPunches> found = dayPunches(*db, day(4), "E1   ").value();
    ASSERT_TRUE(found);
    EXPECT_EQ(QStringList({found->sttime, found->endtime, found->addtime, QString::number(found->lateno)}),
              (QStringList{"0805", "1700", "1730", "5"}));
    EXPECT_FALSE(dayPunches(*db, day(5), "E1").value());
    EXPECT_FALSE(dayPunches(*db, day(4), "E").value());
}

} // namespace
} // namespace deruriro::daily::testing
