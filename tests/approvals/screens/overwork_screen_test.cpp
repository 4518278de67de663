// The overtime application screen walked through as a clerk uses it: a new application with its
// number and route, the employee's department, two lines whose hours the schedule's window gives,
// the save, and the application found again through the search, the browse list and the day window;
// the numbers on two workstations and typed by hand; the continuous transfer from its button.
#include "overwork_fixture.h"

#include "approvals/overtime_search.h"
#include "approvals/screens/overtime_search.h"
#include "approvals/screens/overtime_windows.h"
#include "core/document_kinds.h"
#include "daily/screens/day_window.h"
#include "framework/screens/adjust_window.h"
#include "framework/screens/name_column_delegate.h"
#include "framework/screens/show_grid.h"
#include "personnel/screens/code_list_box.h"
#include "schema/schema_parser.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>

namespace deruriro::approvals::testing {
namespace {

using framework::ToolbarButton;
using Col = OverworkScreen::Column;

// Drives the overtime application screen through its own boxes, grid and buttons, then checks the
// result in the widgets, in the line rows and by SQL on the stored tables. An application that the
// screen must find is stored before the screen opens. Lines are typed by moving from cell to cell,
// because leaving a cell is what makes the screen work out the shift, its window and the hours. A
// modal window gets its handler through onModal before the press that opens it, since the press
// returns only after the window has closed.
class OverworkScreenTest : public OverworkFixture {
protected:
    // Line `row` typed on 4 March: the date and shift cells left, then the times, each cell left.
    void typeLine(OverworkScreen* s, int row, const char* start, const char* end)
    {
        db::RowSet& lines = s->lineRows();
        goToCell(s, row, Col::kLineNoColumn);
        // A fatal assertion returns from this helper only, so the calling test would go on with an
        // untyped line. The caller appends the row first for any line after the first.
        ASSERT_LT(row, lines.rowCount());
        // setValue takes no row and writes to the current one. The row is therefore chosen here,
        // and once more before the times, because the cell moves in between run the screen's own
        // handling.
        lines.goTo(row);
        punches::testing::require(lines.setValue("tradedate", D(day(4))));
        goToCell(s, row, Col::kDateColumn);
        goToCell(s, row, Col::kShiftColumn); // the date left: the scheduled shift
        goToCell(s, row, Col::kStartColumn); // the shift left: its window
        lines.goTo(row);
        // The times go in only after the shift cell has been left, since leaving it fills in the
        // scheduled window and could replace times written earlier.
        punches::testing::require(lines.setValue("sttime", C(QString::fromLatin1(start))));
        punches::testing::require(lines.setValue("endtime", C(QString::fromLatin1(end))));
        goToCell(s, row, Col::kEndColumn); // the start left: the hours
        goToCell(s, row, Col::kNoteColumn);
    }
};

// One long sequence on a single screen: each part relies on the application saved or the position
// reached by the part before it.
TEST_F(OverworkScreenTest, ANewApplicationIsNumberedRoutedTotalledSavedAndFoundAgain)
{
    storeApplication(u"W00009"_qs, u"E2"_qs);
    OverworkScreen* s = openScreen();
    EXPECT_EQ(static_cast<framework::StdScreen*>(s)->caption(), "加班登錄管理系統");
    EXPECT_FALSE(s->toolbar()->button(ToolbarButton::Print)->isVisibleTo(s));
    EXPECT_EQ(box(s, "fgetkey1")->text(), "W00009");

    press(s, ToolbarButton::New);
    // The number comes from the counter and not from the highest number on file, so W00009 does
    // not push the proposal to W00010.
    EXPECT_EQ(box(s, "fgetkey1")->text(), "W00001");
    EXPECT_FALSE(s->object(u"Form1.fgetkey1"_qs)->property("enabled").toBool());
    EXPECT_EQ(box(s, "fgetkey3")->text(), "E2"); // the clerk's route
    EXPECT_EQ(box(s, "fgetkey4")->text(), "E9");
    // Only the employee number is typed; the department code and both labels have to follow from
    // E1.
    typeInto(s, "fgetkey2", u"E1"_qs, "getkey1");
    EXPECT_EQ(s->header().value("deptno").toText(), "D10");
    EXPECT_EQ(qobject_cast<QLabel*>(s->object(u"Form1.deptname"_qs))->text(), "管理部");
    EXPECT_EQ(qobject_cast<QLabel*>(s->object(u"Form1.salesname"_qs))->text(), "王小明");

    typeLine(s, 0, "1800", "2030");
    EXPECT_EQ(s->lineRows().valueAt(0, s->lineRows().fieldIndex("worktype")).toText(), "A");
    // 18:00 to 20:30 is two and a half hours, kept as a decimal number and not as hours and
    // minutes.
    EXPECT_EQ(s->lineRows().valueAt(0, s->lineRows().fieldIndex("srday")).toNumber(), 2.5);
    EXPECT_EQ(box(s, "getkey4")->text(), "2.50");
    s->lineRows().appendRow();
    typeLine(s, 1, "1900", "2200");
    // 19:00 to 22:00 adds 3 hours to the 2.5 of the first line. The two lines overlap between
    // 19:00 and 20:30 on the same day, and the total still counts both in full.
    EXPECT_EQ(box(s, "getkey4")->text(), "5.50");

    press(s, ToolbarButton::Save);
    // State 2 is where the screen rests once the record is saved; the boxes shown so far are
    // printed with a failure because they tell why a save was refused.
    EXPECT_EQ(s->condflag(), 2) << messages.boxTexts().join(u'/').toStdString();
    EXPECT_EQ(rows("SELECT srno, salesno, deptno, srtday, srbdate, sredate, asalesno1, asalesno2 FROM VK.OVERWORK "
                   "WHERE srno = 'W00001'"),
              QStringList{"W00001|E1|D10|5.5|||E2|E9"}); // a total already worked out keeps the period
    EXPECT_EQ(rows("SELECT srno, salesno, line_no, worktype, sttime, endtime, srday FROM VK.OVERITEM ORDER BY line_no"),
              (QStringList{"W00001|E1|1.0|A|1800|2030|2.5", "W00001|E1|2.0|A|1900|2200|3.0"}));
    EXPECT_EQ(rows("SELECT overseqno FROM VK.SEQNO1"), QStringList{"W00001"});

    // Found again through the search by number, then through the browse list by name.
    press(s->navigatorBar()->button(framework::NavigatorButton::Top));
    // Top lands on W00009, which was stored first, although W00001 sorts lower. It also moves the
    // screen off the new application, so that the search has something to prove.
    EXPECT_EQ(box(s, "fgetkey1")->text(), "W00009");
    onModal<OvertimeSearch>([](OvertimeSearch& search) {
        search.numberBox()->setText(u"W00001"_qs);
        EXPECT_FALSE(search.employeeBox()->isEnabled()); // the criteria exclude each other
        EXPECT_FALSE(search.departmentList()->isEnabled());
        search.ok();
    });
    press(s, ToolbarButton::Query);
    EXPECT_EQ(box(s, "fgetkey1")->text(), "W00001");
    EXPECT_EQ(s->lineRows().rowCount(), 2);

    press(s->navigatorBar()->button(framework::NavigatorButton::Top));
    onModal<framework::SortedBrowseList>([](framework::SortedBrowseList& list) {
        // Only E1's name starts with the typed character, and W00009 belongs to E2, so the find
        // can stop on one row only. The key handed back is the document number, not the name that
        // was searched.
        list.sortBy(3);
        list.quickFindBox()->setText(u"王"_qs);
        list.findTyped();
        EXPECT_EQ(list.currentKey(), std::optional<QString>(u"W00001"_qs));
        list.choose();
    });
    press(s->navigatorBar()->button(framework::NavigatorButton::Browse));
    EXPECT_EQ(box(s, "fgetkey1")->text(), "W00001");

    // A date's double-click shows the employee's punches of that day, in any state.
    storeBatch(u"D00001"_qs, {{"E1", "0805", "1930"}});
    QStringList seen;
    // The handler only collects and the comparison comes after the click, so a window that never
    // opened shows up as an empty list.
    onModal<daily::DayWindow>([&seen](daily::DayWindow& w) {
        seen << w.caption() << w.box(0)->text() << w.box(1)->text();
        w.closeButton()->click();
    });
    framework::RowSetGrid* g = s->lineGrid()->grid();
    // The Column constants count from one and the model from zero, hence the minus one. The click
    // goes to the viewport, which is the widget that receives a Qt item view's mouse events.
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, Col::kDateColumn - 1)).center());
    settle();
    // The caption writes the year in the Taiwan calendar: 2024 less 1911 is 113, padded to four
    // digits.
    EXPECT_EQ(seen, (QStringList{"0113.03.04刷卡出勤資料視窗", "0805", "1930"}));
    EXPECT_EQ(s->condflag(), 2);
    closeScreen(s);
}

// The number shown after New is only a proposal, and the save decides the final one. Here the
// counter stands at A00012 and A00013 is on file, so A00014 is proposed; it is taken elsewhere,
// and the save ends at A00015.
TEST_F(OverworkScreenTest, ASerialNumberTakenElsewhereMeanwhileGivesTheNextAtTheSave)
{
    // With mark 1:263 at A the numbers begin with A instead of the W seen in the first test.
    settings.setMark(u"1", 263, 1, u"A");
    put("VK", "SEQNO1", {"overseqno"}, {{C("A00012")}});
    storeApplication(u"A00013"_qs, u"E2"_qs);
    OverworkScreen* s = openScreen();
    press(s, ToolbarButton::New);
    EXPECT_EQ(box(s, "fgetkey1")->text(), "A00014");
    // Another workstation saves first.
    std::unique_ptr<db::Database> other = data.connect(300);
    for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
        punches::testing::require(other->attach(*def, other->storageLocation(data.folder(), def->name)));
    // This takes a number from the counter without storing an application, so the clash can be
    // noticed only through the counter. That the other connection also gets A00014 shows that New
    // did not reserve it.
    const db::Result<QString> taken =
        core::getbotno(*other, messages, core::counterRequest(core::DocumentKind::Overtime, u'A', u'1'));
    ASSERT_TRUE(taken.ok());
    EXPECT_EQ(*taken, "A00014");
    typeInto(s, "fgetkey2", u"E2"_qs, "getkey1");
    press(s, ToolbarButton::Save);
    EXPECT_EQ(rows("SELECT srno FROM VK.OVERWORK ORDER BY _rid"), (QStringList{"A00013", "A00015"}));
    EXPECT_EQ(box(s, "fgetkey1")->text(), "A00015");
    closeScreen(s);
}

TEST_F(OverworkScreenTest, TypedNumbersStartFromAProposalNeverMoveTheCounterAndRefuseBlankAndTaken)
{
    // Mark 1:262 opens the number box for typing; in the first test, without it, the box is
    // disabled.
    settings.setMark(u"1", 262, 1, u"1");
    settings.setMark(u"1", 263, 1, u"A");
    put("VK", "SEQNO1", {"overseqno"}, {{C("A00012")}});
    storeApplication(u"A00013"_qs, u"E2"_qs);
    OverworkScreen* s = openScreen();
    press(s, ToolbarButton::New);
    EXPECT_TRUE(s->object(u"Form1.fgetkey1"_qs)->property("enabled").toBool());
    EXPECT_EQ(box(s, "fgetkey1")->text(), "A00014");

    typeInto(s, "fgetkey1", u"A00013"_qs, "getkey1");
    // The taken number is reported when the box is left, before any save. QList::value gives an
    // empty string for an index outside the list, so with no message this fails as a comparison.
    EXPECT_EQ(messages.boxTexts().value(messages.boxTexts().size() - 1), "此編號已存在檔內");
    box(s, "fgetkey1")->clear();
    box(s, "getkey1")->setFocus();
    settle();
    press(s, ToolbarButton::Save);
    EXPECT_EQ(messages.boxTexts().last(), "單號不可空白,請輸入單號");
    EXPECT_EQ(rows("SELECT count(*) FROM VK.OVERWORK"), QStringList{"1"});

    typeInto(s, "fgetkey1", u"A00050"_qs, "getkey1");
    press(s, ToolbarButton::Save);
    EXPECT_EQ(rows("SELECT srno FROM VK.OVERWORK ORDER BY _rid"), (QStringList{"A00013", "A00050"}));
    // The counter stays at A00012 although A00050 was saved, so one high number typed by hand does
    // not make later proposals jump.
    EXPECT_EQ(rows("SELECT overseqno FROM VK.SEQNO1"), QStringList{"A00012"});
    closeScreen(s);
}

TEST_F(OverworkScreenTest, TheTransferButtonCarriesTheApplicationAndShowsItsDocument)
{
    storeApplication(u"W00004"_qs, u"E1"_qs, 1);
    // The single line of 3 hours is what the transfer has to carry; it comes back below as 3.0 in
    // DAYITEM under the new document number.
    put("VK", "OVERITEM", {"srno", "salesno", "line_no", "tradedate", "worktype", "sttime", "endtime", "srday"},
        {{C("W00004"), C("E1"), N(1), D(day(4)), C("A"), C("1800"), C("2100"), N(3)}});
    OverworkScreen* s = openScreen(u"W00004"_qs);
    press(qobject_cast<QAbstractButton*>(s->transferButton()));
    EXPECT_EQ(messages.boxTexts().last(), "連續加班單已結轉!");
    EXPECT_EQ(box(s, "getkey5")->text(), "A00001");
    EXPECT_FALSE(box(s, "getkey5")->isEnabled());
    EXPECT_EQ(rows("SELECT tradeno, salesno, addno, nochk FROM VK.DAYITEM"), QStringList{"A00001|E1|3.0|4"});

    // While adding, the first guard says why.
    press(s, ToolbarButton::New);
    press(qobject_cast<QAbstractButton*>(s->transferButton()));
    EXPECT_EQ(messages.boxTexts().last(), "本功能須於查詢狀態(已存檔)下方能執行!");
    // Undo gives up the unfinished application, so the screen is not closed in the middle of
    // adding.
    press(s, ToolbarButton::Undo);
    closeScreen(s);
}

TEST_F(OverworkScreenTest, TheWindowsStartWhereTheyAreToldAndTheAdjustWindowNamesAMissingProgram)
{
    for (const char* srno : {"A00050", "A00100", "A00150"})
        storeApplication(QString::fromLatin1(srno), u"E1"_qs);
    QStringList listed;
    onModal<SeekOver>([&listed](SeekOver& w) {
        framework::ShowGrid* grid = w.showGrid();
        for (int r = 0; r < grid->grid()->model()->rowCount(); ++r)
            listed << grid->grid()->model()->index(r, 0).data().toString();
        // The cast gives null when the column has another delegate; an empty name is then listed
        // and the comparison fails without a crash.
        auto* names = dynamic_cast<framework::NameColumnDelegate*>(grid->grid()->itemDelegateForColumn(3));
        listed << (names ? names->nameOf(u"E1"_qs) : QString());
        grid->cancel();
    });
    // The start key is included and earlier ones are left out, so A00050 is missing from the list.
    // The result is false because the handler cancelled without choosing.
    EXPECT_FALSE(framework::openPickWindow(new SeekOver(host), &area, u"A00100"_qs, 5, 20));
    EXPECT_EQ(listed, (QStringList{"A00100", "A00150", "王小明"}));

    onModal<framework::AdjustWindow>([](framework::AdjustWindow& w) {
        EXPECT_EQ(w.caption(), "加班登錄資料管理調整劃面");
        w.okButton()->click();
        w.closeButton()->click();
    });
    ASSERT_TRUE(catalogue.execDialog(host, u"Scr_overwork"_qs, {}, &area));
    EXPECT_EQ(messages.boxTexts().last(), "欄位名稱調整檔(prg/scr_overwork.js),不存在");
    // Pressing OK must not create the missing file as a side effect.
    EXPECT_FALSE(QFile::exists(folder.file(u"prg/scr_overwork.js"_qs)));
}

} // namespace
} // namespace deruriro::approvals::testing
