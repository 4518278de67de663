// The batch editor walked through on screen: serial numbering against another workstation, the
// lines a save keeps and their order, the change-log rows of its actions, the cells of the grid
// typed into as a person would (time cells re-evaluating their line, refusals keeping the focus,
// the employee cell, the overtime hours on entry), the no-calculation box, the edit guard, the line
// programs and the registration that reaches the screen from the menu.
#include "daily/screens/dayin_fixture.h"

#include "core/document_number.h"
#include "core/messages.h"
#include "framework/screens/line_grid.h"
#include "support/english_texts.h"

#include <QCheckBox>
#include <QTimer>
#include <QToolButton>
#include <QDir>
#include <QFile>

namespace deruriro::daily::testing {
namespace {

using framework::ToolbarButton;

// The tests of whole actions: new, save, delete and opening from the menu. Those that type into
// cells use GridTest, which adds helpers for it.
class DayinScreenTest : public DayinFixture {};

TEST_F(DayinScreenTest, SerialNumbersTheSavedLinesAndTheirOrderAndTheLogOfSaveAndDelete)
{
    // The counter holds the last number given, so New offers the one after it, A00042.
    setCounter("A00041");
    DayinScreen* s = openScreen();
    press(s, ToolbarButton::New);
    // The tests read the editor's state from this property: 1 after New, 2 while a batch is only
    // shown (also after Save and Undo), 3 after Edit. A refused action is recognised by the value
    // staying as it was.
    EXPECT_EQ(s->property("pCondflag").toInt(), 1);
    EXPECT_EQ(box(s, "Form1.fgetkey1.text1")->text(), "A00042");
    EXPECT_FALSE(s->object(u"Form1.fgetkey1")->property("enabled").toBool());

    // Another workstation saves a batch meanwhile and takes A00042.
    auto other = data.connect(300);
    // The second connection attaches the same two databases from the test's folder, so a number
    // taken on it is taken for the screen as well. With storage of its own, the save below would
    // still find A00042 free.
    for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
        punches::testing::require(other->attach(*def, other->storageLocation(data.folder(), def->name)));
    // New only showed A00042 without reserving it, which is why the same number comes out here.
    // The save must therefore number its batch again.
    EXPECT_EQ(core::getbotno(*other, messages, {"seqno1", "dayseqno", u'A', u'1', {}, {}}).value(), "A00042");

    db::RowSet& lines = s->lineRows();
    // Each time tells its line apart after the save. 0700 is dropped because its line number is 0,
    // and 0705 because it has no employee. The rest are ordered by the typed number, 1, 1, 3, 7,
    // with the two 1s staying in the order typed, and are stored as 1 to 4.
    const struct {
        double line;
        const char* salesno;
        const char* in;
    } typed[] = {{3, "E1", "0703"}, {1, "E1", "0701"}, {0, "E1", "0700"}, {1, "E2", "0702"}, {7, "E2", "0707"}, {5, "", "0705"}};
    for (const auto& t : typed) {
        lines.appendRow();
        ASSERT_TRUE(lines.setValue("line_no", N(t.line)));
        ASSERT_TRUE(lines.setValue("salesno", C(t.salesno)));
        ASSERT_TRUE(lines.setValue("datadate", D(day(4))));
        ASSERT_TRUE(lines.setValue("sttime", C(t.in)));
    }
    press(s, ToolbarButton::Save);
    EXPECT_EQ(s->property("pCondflag").toInt(), 2);
    EXPECT_EQ(rows("SELECT tradeno FROM VK.DAYIN"), QStringList{"A00043"});
    EXPECT_EQ(rows("SELECT tradeno || ' ' || line_no || ' ' || salesno || ' ' || sttime FROM VK.DAYITEM ORDER BY line_no"),
              (QStringList{"A00043 1.0 E1 0701", "A00043 2.0 E2 0702", "A00043 3.0 E1 0703", "A00043 4.0 E2 0707"}));
    // START is logged under the number the screen showed and COMMIT under the one the save really
    // took, so the two rows of one save differ here. The first row comes from opening the screen
    // and carries its text in the tradeno column.
    EXPECT_EQ(logRows("tradeno, cmdname, okmark"),
              (QStringList{"進入處理|Form1|", "A00042|新增|", "A00042|存檔|START", "A00043|存檔|COMMIT"}));

    // Opened again, the screen shows what was saved.
    closeScreen(s);
    DayinScreen* again = openScreen();
    EXPECT_EQ(box(again, "Form1.fgetkey1.text1")->text(), "A00043");
    ASSERT_EQ(again->lineRows().rowCount(), 4);
    EXPECT_EQ(cell(again, 3, "sttime"), "0707");
    EXPECT_EQ(again->lineGrid()->gridModel()->headerData(3, Qt::Horizontal).toString(), "員工名稱");

    // The answer must be waiting before the press, because the question is asked and answered
    // while the press is still running.
    messages.script(core::kNo);
    press(again, ToolbarButton::Delete);
    EXPECT_EQ(messages.boxes().last().text, "是否確定刪除?");
    // The four rows checked above are skipped; reopening the screen added an entry row of its own.
    // A delete answered with No still leaves a pair, START and ABORT.
    EXPECT_EQ(logRows("tradeno, cmdname, okmark").mid(4),
              (QStringList{"進入處理|Form1|", "A00043|刪除|START", "A00043|刪除|ABORT"}));
    EXPECT_EQ(rows("SELECT count(*) FROM VK.DAYITEM"), QStringList{"4"});
}

TEST_F(DayinScreenTest, ATypedNumberMayNotBeBlankNorOneSavedMeanwhile)
{
    // With this mark the person types the number, so the box stays enabled after New; in the
    // serial test above it is disabled.
    settings.setMark(u"1", 255, 1, u"1");
    DayinScreen* s = openScreen();
    press(s, ToolbarButton::New);
    EXPECT_TRUE(s->object(u"Form1.fgetkey1")->property("enabled").toBool());
    s->lineRows().appendRow();
    // The line has a number and an employee, so it is one a save would keep and only the blank
    // batch number stands in the way.
    ASSERT_TRUE(s->lineRows().setValue("line_no", N(1)));
    ASSERT_TRUE(s->lineRows().setValue("salesno", C("E1")));
    press(s, ToolbarButton::Save);
    EXPECT_EQ(messages.boxTexts().last(), "單號不可空白,請輸入單號");
    EXPECT_EQ(s->property("pCondflag").toInt(), 1);

    // The number passes its box; another workstation saves a batch of that number before the save.
    box(s, "Form1.fgetkey1.text1")->setFocus();
    type("T00001");
    key(Qt::Key_Tab);
    storeBatch("T00001", {{"E2", "0800", "1700"}});
    press(s, ToolbarButton::Save);
    EXPECT_EQ(messages.boxTexts().last(), "此編號已存在檔內");
    // The one line is the other workstation's, for E2. Had the refused save stored anything, the
    // screen's line for E1 would make it two.
    EXPECT_EQ(rows("SELECT count(*) FROM VK.DAYITEM WHERE tradeno = 'T00001'"), QStringList{"1"});
    EXPECT_EQ(s->property("pCondflag").toInt(), 1);
    // After the entry row comes the row of New with an empty mark, then a START and ABORT pair for
    // each of the two refused saves.
    EXPECT_EQ(logRows("okmark").mid(1), (QStringList{"", "START", "ABORT", "START", "ABORT"}));
}

class GridTest : public DayinFixture {
protected:
    DayinScreen* editBatch()
    {
        storeBatch("A00001", {{"E1", "0800", "1700"}, {"E2", "0800", "1700"}});
        DayinScreen* s = openScreen();
        press(s, ToolbarButton::Edit);
        return s;
    }
    // Types a value into a cell and leaves it with Tab.
    void typeInto(DayinScreen* s, int row, int column, const QString& text)
    {
        goToCell(s, row, column);
        type(text);
        // key() settles the grid after the Tab, so the cell rules have run when this returns and a
        // caller can check the line at once.
        key(Qt::Key_Tab);
    }
    // Joins a line's computed columns with single spaces. Empty times leave their separators
    // behind: "6 0   0" is 6 late, 0 early, no overtime start, no overtime end and 0 hours.
    QString figures(DayinScreen* s, int row)
    {
        return QStringList{cell(s, row, "lateno"), cell(s, row, "leftno"), cell(s, row, "addtime"),
                           cell(s, row, "outtime"), cell(s, row, "addno")}
            .join(u' ');
    }
};

TEST_F(GridTest, TimeCellsReevaluateTheirLineAndARefusalKeepsTheFocusAndTheOldValue)
{
    DayinScreen* s = editBatch();
    typeInto(s, 0, kInColumn, "0806");
    EXPECT_EQ(figures(s, 0), "6 0   0");
    typeInto(s, 0, kInColumn, "1330");
    // 13:30 is 330 clock minutes after 08:00 but counts as 270, since one hour in between is left
    // out.
    EXPECT_EQ(figures(s, 0), "270 0   0");
    typeInto(s, 0, kInColumn, "0800");
    typeInto(s, 0, kOutColumn, "1649");
    // Back at 08:00 the lateness is gone, and 16:49 is 11 minutes before 17:00.
    EXPECT_EQ(figures(s, 0), "0 11   0");
    typeInto(s, 0, kOutColumn, "2300");
    // Overtime runs from 17:30 and stops at 22:00 although the person left at 23:00, which gives
    // 4.5 hours.
    EXPECT_EQ(figures(s, 0), "0 0 1730 2200 4.5");
    // The column constants count from 1 and the model from 0, hence the subtraction wherever an
    // index is built directly.
    EXPECT_EQ(s->lineGrid()->gridModel()->index(0, kOvertimeHoursColumn - 1).data().toString(), "4.5");

    typeInto(s, 0, kOutColumn, "2500");
    EXPECT_EQ(messages.boxTexts().last(), "時間格式不合請確認(2400)");
    // The refused text lives only in the open editor; the row beneath still holds 2300.
    QWidget* editor = s->lineGrid()->grid()->openEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), "2500");
    EXPECT_EQ(cell(s, 0, "endtime"), "2300");
    // A partial time passes the clock test and would sort wrongly: it is refused the same way.
    qobject_cast<QLineEdit*>(editor)->setText("8");
    key(Qt::Key_Return);
    // Two boxes in the whole test so far, one for 2500 and one for 8, so none of the accepted
    // times above raised a message.
    EXPECT_EQ(messages.boxTexts().size(), 2);
    EXPECT_EQ(cell(s, 0, "endtime"), "2300");

    // Left unchanged, the cell re-evaluates all the same: the schedule moved the day meanwhile.
    qobject_cast<QLineEdit*>(s->lineGrid()->grid()->openEditor())->setText("2300");
    key(Qt::Key_Tab);
    exec("UPDATE VK.STITEM SET worktype = 'W' WHERE salesno = 'E1'");
    // Entering the cell and moving on without a key is enough to run the rule. Under W the
    // overtime starts at 22:00 and the out time of 23:00 ends it, so 1 hour results.
    goToCell(s, 0, kOutColumn);
    goToCell(s, 0, kOvertimeInColumn);
    EXPECT_EQ(figures(s, 0), "0 0 2200 2300 1"); // the window of W, 22:00 to 02:00

    // An undo while a cell is being typed in takes the typing with everything else.
    goToCell(s, 1, kInColumn);
    // No Tab follows, so 0915 is only in the editor and not yet in the row. Undo has to close that
    // editor as well as restore the rows.
    type("0915");
    ASSERT_NE(s->lineGrid()->grid()->openEditor(), nullptr);
    press(s, ToolbarButton::Undo);
    settle();
    EXPECT_EQ(s->lineGrid()->grid()->openEditor(), nullptr);
    EXPECT_EQ(s->property("pCondflag").toInt(), 2);
    EXPECT_EQ(cell(s, 0, "endtime"), "1700");
    EXPECT_EQ(cell(s, 1, "sttime"), "0800");
    EXPECT_FALSE(s->lineRows().hasChanges());
}

TEST_F(GridTest, TheNoCalculationBoxLeavesTheComputedColumnsButTheEmptyFieldsAreFilled)
{
    settings.setMark(u"2", 10, 1, u"1");
    storeBatch("A00001", {{"E1", "0800", "1700"}});
    // The 7 is a value the rules would not give for the 0900 typed below, which is 60 minutes
    // late, so finding it again proves that nothing was calculated. The emptied worktype shows
    // that blanks are still filled.
    exec("UPDATE VK.DAYITEM SET worktype = '', lateno = 7");
    DayinScreen* s = openScreen();
    press(s, ToolbarButton::Edit);
    auto* nosum = qobject_cast<QCheckBox*>(s->noAutoCalcBox());
    ASSERT_TRUE(nosum->isVisibleTo(s));
    press(nosum);
    EXPECT_EQ(s->header().value("nosum").toInteger(), 1);
    typeInto(s, 0, kInColumn, "0900");
    EXPECT_EQ(cell(s, 0, "sttime"), "0900");
    EXPECT_EQ(cell(s, 0, "lateno"), "7");
    EXPECT_EQ(cell(s, 0, "worktype"), "A");
    EXPECT_EQ(cell(s, 0, "deptno"), "D10");

    settings.setMark(u"2", 10, 1, u"0");
    closeScreen(s);
    DayinScreen* system = openScreen();
    EXPECT_FALSE(system->noAutoCalcBox()->isVisibleTo(system)); // the stored flag still governs
}

TEST_F(GridTest, TheEmployeeCellFillsTheLineAndAnUnknownNumberIsSaidAndStays)
{
    storeBatch("A00001", {{"E1", "0800", "1700"}, {"E2", "0800", "1700"}});
    // Values are put in beforehand so that what a new employee number overwrites (holdchk) can be
    // told from what it leaves alone (deptno, incardno).
    exec("UPDATE VK.DAYITEM SET deptno = 'D10', incardno = 'C1', holdchk = 0");
    DayinScreen* s = openScreen();
    press(s, ToolbarButton::Edit);
    typeInto(s, 0, kEmployeeColumn, "E2");
    EXPECT_EQ(cell(s, 0, "salesno"), "E2");
    EXPECT_EQ(cell(s, 0, "holdchk"), "1"); // E2's day is a rest day in the schedule
    EXPECT_EQ(cell(s, 0, "deptno"), "D10"); // a filled line keeps its department, card and shift
    EXPECT_EQ(cell(s, 0, "incardno"), "C1");
    EXPECT_EQ(cell(s, 0, "worktype"), "A");

    // Unlike a refused time, an unknown employee number goes into the row: the message is shown
    // and E9 stays.
    typeInto(s, 1, kEmployeeColumn, "E9");
    settle();
    EXPECT_EQ(messages.boxTexts().last(), "此資料不在檔內");
    EXPECT_EQ(cell(s, 1, "salesno"), "E9");
    auto* names = s->lineGrid()->grid()->itemDelegateForColumn(kNameColumn - 1);
    ASSERT_NE(names, nullptr);
}

TEST_F(GridTest, EnteringTheOvertimeHoursTakesThemFromTheTimesAlsoWhenReadOnly)
{
    // This mark gives the hours two decimals on screen, 3.50, where the same column shows 4.5
    // without it. The stored value is 3.5 either way.
    settings.setMark(u"1", 274, 1, u"2");
    storeBatch("A00001", {{"E1", "0800", "1700"}});
    // The times go straight into the table, so no cell rule has worked out the hours yet. They
    // cross midnight: 22:00 to 01:30 is 3.5 hours.
    exec("UPDATE VK.DAYITEM SET addtime = '2200', outtime = '0130'");
    DayinScreen* s = openScreen();
    press(s, ToolbarButton::Edit);
    const QModelIndex hours = s->lineGrid()->gridModel()->index(0, kOvertimeHoursColumn - 1);
    EXPECT_FALSE(hours.flags() & Qt::ItemIsEditable); // 2:10 '0': the system's column
    goToCell(s, 0, kOvertimeHoursColumn);
    EXPECT_EQ(cell(s, 0, "addno"), "3.5");
    EXPECT_EQ(hours.data().toString(), "3.50");
}

TEST_F(GridTest, ANewLineIsNumberedAsItsFirstColumnIsEnteredAndALineNeverThereIsDropped)
{
    setCounter("A00001");
    DayinScreen* s = openScreen();
    press(s, ToolbarButton::New);
    goToCell(s, 0, kLineNoColumn); // entering the empty grid gives a blank line
    ASSERT_EQ(s->lineRows().rowCount(), 1);
    EXPECT_EQ(cell(s, 0, "line_no"), "1");
    key(Qt::Key_Tab);
    EXPECT_EQ(s->lineRows().valueAt(0, s->lineRows().fieldIndex("datadate")).toDate(), day(5)); // today on entry
    typeInto(s, 0, kEmployeeColumn, "E1");
    key(Qt::Key_Down); // a second line, never numbered
    typeInto(s, 1, kEmployeeColumn, "E2");
    press(s, ToolbarButton::Save);
    // Only the first line is stored. The second was entered at its employee cell, so it never got
    // a number and the save drops it as it drops a line numbered 0.
    EXPECT_EQ(rows("SELECT line_no || ' ' || salesno || ' ' || deptno FROM VK.DAYITEM"), QStringList{"1.0 E1 D10"});
}

TEST_F(GridTest, EditShowsTheLinesOfTheBatchInTheBoxFirst)
{
    storeBatch("A00001", {{"E1", "0800", "1700"}});
    storeBatch("A00002", {{"E2", "0800", "1700"}});
    DayinScreen* s = openScreen();
    // The header moved on while the lines stayed: they belong to A00001.
    s->header().skip(1);
    s->binder().refresh();
    ASSERT_EQ(box(s, "Form1.fgetkey1.text1")->text(), "A00002");
    press(s, ToolbarButton::Edit);
    ASSERT_FALSE(messages.statuses().isEmpty());
    // The list keeps past status texts while currentStatus() is the one showing now, so together
    // they prove the notice appeared and was taken away again.
    EXPECT_EQ(messages.statuses().last().text, "網路品質不良,資料重新載入更新中..請稍待!");
    EXPECT_EQ(messages.currentStatus(), std::nullopt);
    EXPECT_EQ(box(s, "Form1.fgetkey1.text1")->text(), "A00001");
    EXPECT_EQ(s->property("pCondflag").toInt(), 3);
    press(s, ToolbarButton::Undo);

    s->header().skip(1);
    s->binder().refresh();
    // Only the header row is deleted, so the batch of the lines on screen can no longer be loaded
    // whole. Edit is refused, and the message names A00001, the batch of the lines, not the A00002
    // in the box.
    exec("DELETE FROM VK.DAYIN WHERE tradeno = 'A00001'");
    press(s, ToolbarButton::Edit);
    ASSERT_FALSE(messages.boxTexts().isEmpty());
    EXPECT_EQ(messages.boxTexts().last(), "網路品質不良,或出勤單號A00001資料不完整,請重新進入或檢核資料!");
    EXPECT_EQ(s->property("pCondflag").toInt(), 2);
}

class LineProgramButtons : public DayinFixture {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it. The file closes as f
    // goes out of scope, so the source is on disk before a button is pressed.
    void write(const QString& name, const QByteArray& source)
    {
        QDir().mkpath(environment.folders().prg);
        QFile f(QDir(environment.folders().prg).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(source);
    }
};

TEST_F(LineProgramButtons, RunOnlyWhileEditingOverTheUnsavedLinesWhichTheSaveStores)
{
    storeBatch("A00001", {{"E1", "0800", "1700"}, {"E2", "0800", "1700"}});
    // The program reaches the form through ooKey and the lines through their alias. Stepping past
    // the last line sets eof, which ends the loop.
    write("udfdayin1.js", "for (dayitem_v.recno = 1; !dayitem_v.eof; dayitem_v.recno += 1)\n"
                          "    dayitem_v.rem = ooKey.fgetkey1.text1.value + ' ' + dayitem_v.salesno;\n");
    DayinScreen* s = openScreen();
    auto* first = qobject_cast<QAbstractButton*>(s->lineProgramButton(0));
    EXPECT_EQ(first->text(), "假日扣午");
    EXPECT_EQ(first->toolTip(), "將假日加班時數扣除班別午休時間");
    press(first);
    EXPECT_EQ(messages.boxTexts().last(), "本功能請於新增或修改狀態下方能執行!");
    EXPECT_EQ(cell(s, 0, "rem"), "");

    press(s, ToolbarButton::Edit);
    press(first);
    EXPECT_EQ(cell(s, 1, "rem"), "A00001 E2");
    EXPECT_EQ(rows("SELECT rem FROM VK.DAYITEM"), (QStringList{"", ""}));
    press(s, ToolbarButton::Save);
    EXPECT_EQ(rows("SELECT rem FROM VK.DAYITEM ORDER BY line_no"), (QStringList{"A00001 E1", "A00001 E2"}));
    // contains() compares whole rows, so the note is cut to its first 11 characters, the date, the
    // slash and 調1, and what follows them is not checked.
    EXPECT_TRUE(logRows("cmdname || ' ' || substr(transnote, 1, 11)").contains(u"udf_dayin_1 20240305/調1"_qs));

    press(s, ToolbarButton::Edit);
    // Counted first, so that the press is shown to add exactly one box and the text read below is
    // its own.
    const int before = messages.boxTexts().size();
    press(qobject_cast<QAbstractButton*>(s->lineProgramButton(1)));
    ASSERT_EQ(messages.boxTexts().size(), before + 1);
    // Start and end are checked apart because the folder between them depends on where the test
    // runs.
    EXPECT_TRUE(messages.boxTexts().last().startsWith(u"加班取位位調整檔("_qs));
    EXPECT_TRUE(messages.boxTexts().last().endsWith(u"udfdayin2.js),不存在"_qs));
    // The first line succeeds and the second calls a function that does not exist. The rem of the
    // last save must come back, not 'half'.
    write("udfdayin3.js", "dayitem_v.recno = 1; dayitem_v.rem = 'half';\nnosuch();\n");
    press(qobject_cast<QAbstractButton*>(s->lineProgramButton(2)));
    EXPECT_TRUE(messages.boxTexts().last().contains(u"udfdayin3.js編寫錯誤,請修正\n第 2 行"_qs));
    EXPECT_EQ(cell(s, 0, "rem"), "A00001 E1");
}

TEST_F(DayinScreenTest, TheMenuReachesTheScreenAndTheNumberBoxesReachThePickWindow)
{
    EXPECT_TRUE(catalogue.has("dayin"));
    EXPECT_TRUE(pickWindows.has(u"seekdayin"));
    framework::StdScreen* s = catalogue.openMain(host, "dayin", {3, 3});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->caption(), "出勤記錄管理系統");
    auto* screen = qobject_cast<DayinScreen*>(s);
    ASSERT_NE(screen, nullptr);
    // isVisibleTo() asks whether the button would show if the screen did. The area is never shown
    // in this test, so isVisible() would be false for every button and prove nothing.
    EXPECT_FALSE(screen->toolbar()->button(ToolbarButton::Print)->isVisibleTo(screen));
    EXPECT_FALSE(screen->navigatorBar()->button(framework::NavigatorButton::Browse)->isVisibleTo(screen));
    EXPECT_FALSE(screen->noAutoCalcBox()->isVisibleTo(screen)); // 2:10 '0'
}

} // namespace
} // namespace deruriro::daily::testing

namespace deruriro::daily::testing {
namespace {

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the screen is drawn there in both
// languages over a small batch being edited, for a person to look at (run under a real display).
TEST_F(DayinScreenTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    settings.setMark(u"2", 10, 1, u"1");
    storeBatch("A00012", {{"E1", "0806", "1649"}, {"E2", "0800", "2300"}, {"E9", "1330", "1700"}});
    // These figures are written directly and agree with what the cell rules give: 0806 is 6 late,
    // 1649 is 11 early, and 17:30 to 22:00 is 4.5 hours.
    exec("UPDATE VK.DAYITEM SET deptno = 'D10', incardno = 'C1', lateno = 6, leftno = 11 WHERE line_no = 1");
    exec("UPDATE VK.DAYITEM SET deptno = 'D20', incardno = 'C2', holdchk = 1, addtime = '1730', outtime = '2200', "
         "addno = 4.5 WHERE line_no = 2");
    exec("UPDATE VK.DAYIN SET importfile = 'CLOCK0304.TXT'");
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        // Made before the screen opens and destroyed at the end of the pass, after closeScreen, so
        // the texts are in place for as long as the screen exists.
        const deruriro::testing::EnglishTexts installed(english);
        DayinScreen* s = openScreen();
        press(s, ToolbarButton::Edit);
        qobject_cast<QWidget*>(s->parent())->resize(1080, 560);
        goToCell(s, 1, kOutColumn);
        QTest::qWait(300);
        area.grab().save(QDir(folderName).filePath(english ? u"dayin_en.png"_qs : u"dayin_zh.png"_qs));
        press(s, ToolbarButton::Undo);
        // The search dialog over it.
        QTimer::singleShot(300, [&folderName, english] {
            // This runs inside the Query press below, which does not return while the modal dialog
            // is open. The cancel at the end is what lets it return, so the picture must be taken
            // before it.
            auto* dialog = qobject_cast<framework::ScreenDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->grab().save(QDir(folderName).filePath(english ? u"dayinsfmt_en.png"_qs : u"dayinsfmt_zh.png"_qs));
            QTest::mouseClick(dialog->findChild<QToolButton*>("cmdcancel"), Qt::LeftButton);
        });
        press(s, ToolbarButton::Query);
        closeScreen(s);
    }
}

} // namespace
} // namespace deruriro::daily::testing
