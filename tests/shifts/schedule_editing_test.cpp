// A schedule document while it is written: its lifted serial number, row ids that never come back,
// the grid's row operations, the save's preparation and the checks of its rows.
#include "shifts/schedule_editing.h"

#include "core/scripted_messages.h"
#include "punches/store_fixture.h"

#include <gtest/gtest.h>

namespace deruriro::shifts {
namespace {

using punches::testing::C;
using punches::testing::D;
using punches::testing::I;
using punches::testing::N;

ScheduleRow row(const QString& salesno, const QString& worktype, const QDate& date = {}, double line = 1, int pkno = 0)
{
    ScheduleRow r;
    r.salesno = salesno;
    r.worktype = worktype;
    r.datadate = date;
    r.line_no = line;
    r.pkno = pkno;
    return r;
}

// Gives line_no:pkno pairs in the order the rows are held, without sorting, so one compare checks
// row order, numbering and ids together.
QString ids(const ScheduleDraft& draft)
{
    QStringList out;
    for (const ScheduleRow& r : draft.rows)
        out << u"%1:%2"_qs.arg(r.line_no).arg(r.pkno);
    return out.join(' ');
}

TEST(ScheduleRows, InsertCopyAndDeleteKeepIdsUniqueAndRenumberAsTheGridSays)
{
    // The 3 after the rows is imaxno, the highest id handed out so far; a new row takes the next
    // one up, wherever it lands.
    ScheduleDraft draft{{row("E1", "A", {}, 1, 1), row("E2", "A", {}, 2, 2), row("E3", "B", {}, 3, 3)}, 3};
    EXPECT_EQ(insertRow(draft, 0), 1); // after the current row
    EXPECT_EQ(ids(draft), "1:1 2:4 3:2 4:3");
    EXPECT_EQ(insertRow(draft, -1), 4); // no current row: at the end
    EXPECT_EQ(ids(draft), "1:1 2:4 3:2 4:3 5:5");

    deleteRow(draft, 1, false); // 1:26 not '0': numbers stay, with their gap
    EXPECT_EQ(ids(draft), "1:1 3:2 4:3 5:5");
    draft.rows[3].line_no = 9; // typed by hand
    // The largest line number is 9, so the copy gets 10. Its id is 5 + 1 = 6, not the id of the
    // row it was copied from.
    EXPECT_EQ(copyRow(draft, 0), 4); // at the end, the last line number plus one, every field
    EXPECT_EQ(ids(draft), "1:1 3:2 4:3 9:5 10:6");
    EXPECT_EQ(draft.rows[4].salesno, "E1");
    // With true the remaining lines are counted again from 1: 3, 4, 9 and 10 become 1, 2, 3 and 4.
    // The ids stay as they are.
    deleteRow(draft, 0, true);
    EXPECT_EQ(ids(draft), "1:2 2:3 3:5 4:6");
    EXPECT_EQ(draft.imaxno, 6);

    // Entering the line-number cell of a row added by the grid: its position, and the next id.
    draft.rows.push_back(row("E4", "A", {}, 0, 0));
    enterLineNumber(draft, 4);
    EXPECT_EQ(ids(draft), "1:2 2:3 3:5 4:6 5:7");
}

TEST(ScheduleRows, RowsReplacedByACopyGetIdsAboveEveryOneEverUsed)
{
    // The ids present are 1 and 7 while imaxno is 9, as after rows 8 and 9 were deleted. Numbering
    // must go on from 9; counting from the highest id still present would hand out 8 a second
    // time.
    ScheduleDraft draft{{row("E1", "A", {}, 1, 1), row("E2", "A", {}, 2, 7)}, 9};
    replaceByCopy(draft, {row("E5", "B", {}, 1), row("E6", "B", {}, 2)});
    prepareForSave(draft, "S00001", {}, false);
    EXPECT_EQ(ids(draft), "1:10 2:11");
    EXPECT_EQ(draft.imaxno, 11);
}

TEST(ScheduleRows, TheSavePreparationDropsStampsDatesNumbersAndGivesIds)
{
    const QDate day(2024, 3, 4);
    ScheduleDraft draft{{row("E1", "A", QDate(2024, 3, 9), 5, 3), row("E2", "A", {}, 0, 0), row("  ", "A", {}, 2, 0),
                         row("E3", "B", {}, 7, 0)},
                        3};
    // The preparation changes the draft in place, so the second mode needs a copy taken
    // beforehand.
    ScheduleDraft oneDay = draft;
    prepareForSave(draft, "S00007", day, false);
    ASSERT_EQ(draft.rows.size(), 2u); // line number 0 and a blank employee dropped
    EXPECT_EQ(ids(draft), "1:3 2:4");
    EXPECT_EQ(draft.rows[0].tradeno, "S00007");
    EXPECT_EQ(draft.rows[1].tradeno, "S00007");
    EXPECT_EQ(draft.rows[0].datadate, QDate(2024, 3, 9)); // each keeps its own date
    EXPECT_FALSE(draft.rows[1].datadate.isValid());

    // With true the document's date replaces E1's own 9 March as well as E3's empty date.
    prepareForSave(oneDay, "S00007", day, true);
    EXPECT_EQ(oneDay.rows[0].datadate, day);
    EXPECT_EQ(oneDay.rows[1].datadate, day);
    ScheduleDraft noDate{{row("E1", "A", QDate(2024, 3, 9))}, 0};
    prepareForSave(noDate, "S00008", {}, true); // an empty document date is not refused: the rows take it
    EXPECT_FALSE(noDate.rows[0].datadate.isValid());
}

TEST(ScheduleRows, LeavingTheCellsFillsOnlyWhatIsBlank)
{
    ScheduleReferences refs;
    refs.departmentOf = {{"E1", "D20"}};
    refs.shiftTimes = {{"A", {"0800", "1700", "1730", "2000"}}, {"B", {"0900", "1800", "1830", "2100"}}};

    // The trailing blanks must not keep E1 from being found in the references.
    ScheduleRow r = row("E1  ", "A");
    employeeLeft(r, refs);
    EXPECT_EQ(r.deptno, "D20");
    r.deptno = "D10";
    employeeLeft(r, refs); // a department already there stays
    EXPECT_EQ(r.deptno, "D10");

    // Each time is judged by itself: this 1600 stays while the other three come from shift A.
    r.endtime2 = "1600";
    fillBlankTimes(r, refs);
    EXPECT_EQ(QStringList({r.sttime2, r.endtime2, r.addtime2, r.outtime2}), QStringList({"0800", "1600", "1730", "2000"}));
    r.worktype = "B"; // a changed shift keeps the filled times ...
    fillBlankTimes(r, refs);
    EXPECT_EQ(r.sttime2, "0800");
    r.sttime2 = "    "; // ... and a cleared one is refilled from the new shift
    fillBlankTimes(r, refs);
    EXPECT_EQ(r.sttime2, "0900");

    ScheduleRow unknown = row("E9", "Z");
    employeeLeft(unknown, refs);
    fillBlankTimes(unknown, refs);
    EXPECT_EQ(unknown.deptno, "");
    EXPECT_EQ(unknown.sttime2, "");
}

class ScheduleStoreTest : public punches::testing::StoreTest {
protected:
    ScheduleStoreTest()
    {
        put("RZ", "WITEM", {"worktype", "sttime", "endtime", "addtime", "outtime"},
            {{C("A"), C("0800"), C("1700"), C("1730"), C("2000")}});
        put("RZ", "SALES", {"salesno", "deptno", "leftdate"},
            {{C("E01"), C("D20"), D({})}, {C("E02"), C("D10"), D(QDate(2020, 1, 1))}});
    }
    // Stores the rows of one document. Department D99, time 0700 and restmark 1 differ from what
    // the employee table or a new row gives, so a test can tell which fields a copy took over. The
    // pkno equals the line number.
    void storeRows(const QString& tradeno, const std::vector<std::tuple<int, const char*, const char*, QDate>>& rows)
    {
        std::vector<std::vector<db::Value>> values;
        for (const auto& [line, salesno, worktype, date] : rows)
            values.push_back({C(tradeno), N(line), C(salesno), C("D99"), C(worktype), D(date), I(line), C("0700"), I(1)});
        put("VK", "STITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "pkno", "sttime2", "restmark"},
            values);
    }
    // Checks the rows as document tradeno against freshly loaded references. A failed check is
    // reported with its detail and answered with an empty ScheduleCheck, so the calling test runs
    // on.
    ScheduleCheck check(const std::vector<ScheduleRow>& rows, const QString& tradeno)
    {
        auto refs = loadScheduleReferences(*db);
        EXPECT_TRUE(refs.ok());
        auto c = checkScheduleRows(*db, *refs, rows, tradeno);
        EXPECT_TRUE(c.ok()) << (c.ok() ? "" : c.error().detail.toStdString());
        return c.ok() ? *c : ScheduleCheck();
    }
    QStringList messages(const std::vector<ScheduleRow>& rows, const QString& tradeno, CheckReport report)
    {
        QStringList texts;
        for (const core::Message& m : checkMessages(check(rows, tradeno), report, core::DateFormat::TaiwanYear)) {
            EXPECT_EQ(m.kind, core::MessageKind::Information);
            texts << m.text;
        }
        return texts;
    }
};

TEST_P(ScheduleStoreTest, MissingEmployeesAndShiftsAreNamedInTheirOrderAndStopTheSave)
{
    const QDate day(2024, 2, 5);
    // E99 comes twice, once with trailing blanks, and so does ZZ; each is named once. The order is
    // that of first appearance, so E99 stands before E98.
    const std::vector<ScheduleRow> rows{row("E01", "A", day), row("E99", "A", day), row("E02", "ZZ", day),
                                        row("E99  ", "ZZ", day), row("E98", "A", day)};
    EXPECT_EQ(messages(rows, "S00001", CheckReport::Save),
              QStringList({"員工編號E99,E98,不存在請檢查", "班別代號ZZ,不存在請檢查"}));
    EXPECT_TRUE(check(rows, "S00001").stopsSave());
    // A leaver is an employee all the same; a header without rows checks nothing.
    EXPECT_TRUE(messages({row("E02", "A", day)}, "S00001", CheckReport::Save).isEmpty());
    EXPECT_TRUE(messages({}, "S00001", CheckReport::Save).isEmpty());
}

TEST_P(ScheduleStoreTest, AnEmployeeDayOfAnotherDocumentIsReportedAndDoesNotStopTheSave)
{
    const QDate day(2024, 2, 5);
    storeRows("S00001", {{1, "E01", "A", day}, {2, "E02", "A", QDate(2024, 2, 6)}});
    storeRows("S00002", {{1, "E02", "A", {}}});
    // The document's own stored rows and two rows of one employee-day inside it are no duplicates.
    const std::vector<ScheduleRow> own{row("E01", "A", day), row("E01", "A", day)};
    EXPECT_TRUE(messages(own, "S00001", CheckReport::Save).isEmpty());

    // Two employee-days are hits: E01 on the 5th, named once although it is here twice, and E02
    // without a date, which matches the stored row without one. E02 on the 5th is free, since
    // S00001 has it on the 6th.
    const std::vector<ScheduleRow> rows{row("E01", "A", day), row("E02", "A", day), row("E01", "A", day),
                                        row("E02", "A", {})};
    const ScheduleCheck found = check(rows, "S00003");
    EXPECT_FALSE(found.stopsSave());
    EXPECT_EQ(messages(rows, "S00003", CheckReport::Save), QStringList{"當月份已匯入過，請確認"});
    EXPECT_EQ(messages(rows, "S00003", CheckReport::MonthImport), QStringList{"當月份已匯入過，請確認"});
    // The day import names each pair where the other two reports give one general sentence. An
    // empty date is written as ten blanks, the width of 0113.02.05.
    EXPECT_EQ(messages(rows, "S00003", CheckReport::DayImport),
              QStringList{"已重覆排班(E01,0113.02.05),(E02,          ),請檢查"});
}

TEST_P(ScheduleStoreTest, CopiedRowsCarryLineEmployeeDepartmentAndShiftOnly)
{
    storeRows("S00001", {{2, "E02", "A", QDate(2024, 2, 6)}, {1, "E01", "A", QDate(2024, 2, 5)}});
    auto copied = rowsToCopy(*db, "S00001");
    ASSERT_TRUE(copied.ok());
    ASSERT_EQ(copied->size(), 2u);
    const ScheduleRow& first = copied->front();
    // D99 comes from the stored row; the employee table has D20 for E01.
    EXPECT_EQ(QStringList({first.salesno, first.deptno, first.worktype}), QStringList({"E01", "D99", "A"}));
    EXPECT_EQ(first.line_no, 1);
    EXPECT_FALSE(first.datadate.isValid());
    EXPECT_EQ(first.pkno, 0);
    EXPECT_EQ(first.sttime2, "");
    EXPECT_EQ(first.restmark, 0);
    EXPECT_TRUE(rowsToCopy(*db, "S00009")->empty());
}

TEST_P(ScheduleStoreTest, NewAndTheSaveTakeTheScheduleCounterLiftedAboveTypedNumbers)
{
    core::ScriptedMessages boxes;
    ASSERT_EQ(*scheduleNumber(*db, boxes, u'S', u'1'), "S00001");
    exec("UPDATE VK.SEQNO1 SET setseqno = 'S00042'");
    // S0130 is a digit short and X00500 begins with another letter. Neither lifts the counter, so
    // the next number is 120 + 1 = 121 and not 43 from the counter itself.
    put("VK", "SETTIME", {"tradeno"}, {{C("S00120")}, {C("S0130")}, {C("X00500")}});
    // The call with '0' does not use the number up: the call with '1' after it returns S00121
    // again, which is then what the counter holds.
    EXPECT_EQ(*scheduleNumber(*db, boxes, u'S', u'0'), "S00121");
    EXPECT_EQ(*scheduleNumber(*db, boxes, u'S', u'1'), "S00121");
    EXPECT_EQ(rows("SELECT setseqno FROM VK.SEQNO1").at(0).at(0), "S00121");
}

TEST_P(ScheduleStoreTest, TheSavesNumberIsTakenAnewOrTheTypedOneWhichMustBeNewAndNotBlank)
{
    core::ScriptedMessages boxes;
    put("VK", "SETTIME", {"tradeno"}, {{C("S00120")}});
    const auto saveNumber = [&](bool serial, bool adding, const QString& shown) {
        auto r = numberForSave(*db, boxes, serial, u'S', adding, shown);
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : SaveNumber{};
    };
    // New showed S00121; another station saved it meanwhile: the save takes the next one.
    put("VK", "SETTIME", {"tradeno"}, {{C("S00121")}});
    EXPECT_EQ(saveNumber(true, true, "S00121").number, "S00122");
    EXPECT_EQ(saveNumber(true, false, "S00003").number, "S00003"); // editing keeps its number

    EXPECT_EQ(saveNumber(false, true, "   ").verdict, SaveNumberVerdict::Blank);
    EXPECT_EQ(saveNumber(false, true, "S00120").verdict, SaveNumberVerdict::InUse);
    // Without serial numbers the typed text is taken as it is, so T1 needs neither the letter S
    // nor five digits.
    const SaveNumber typed = saveNumber(false, true, "T1");
    EXPECT_EQ(typed.verdict, SaveNumberVerdict::Ready);
    EXPECT_EQ(typed.number, "T1");
}

// GoogleTest runs a TEST_P body only for an instantiated suite; without this line the store tests
// above would not run.
DERURIRO_ON_EVERY_ENGINE(ScheduleStoreTest);

} // namespace
} // namespace deruriro::shifts
