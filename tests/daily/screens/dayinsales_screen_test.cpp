// The quick adjust walked through on screen: choosing and loading, the grid of one employee's lines
// (entering an empty one, insert and delete that keep the numbers, the save's numbering and its
// dropped lines), the cells re-evaluated under its own switches and the batch's nosum, the totals,
// the round trip from the batch editor, the adjust picture; and the day window.
#include "daily/screens/dayin_fixture.h"
#include "daily/screens/day_window.h"
#include "daily/screens/dayinsales_screen.h"

#include "core/settings_value.h"
#include "daily/employee_lines.h"
#include "schema/schema_parser.h"
#include "framework/screens/screen_windows.h"
#include "support/english_texts.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QToolButton>

namespace deruriro::daily::testing {
namespace {

// Fixture for the tests below, which run in one pattern: store batches, open the screen, choose a
// batch and employee, move or type in the grid, then read back the row set, the totals and the
// database. Its own press and cell hide the DayinFixture functions of the same names, which is why
// calls on other buttons and on the batch editor are written out as DayinFixture::press and
// DayinFixture::cell.
class QuickAdjustTest : public DayinFixture {
protected:
    // The area is shown before the screen goes into it and made the active window afterwards: Qt
    // gives keyboard focus only inside an active window, and the grid reacts to focus and to moves
    // between cells.
    DayinsalesScreen* openQuick(const QString& number = "A00001")
    {
        area.resize(1100, 600);
        area.show();
        auto* s = new DayinsalesScreen(host, number);
        framework::showMainScreen(s);
        QApplication::setActiveWindow(&area);
        return s;
    }
    static void press(DayinsalesScreen* s, const char* name)
    {
        DayinFixture::press(qobject_cast<QAbstractButton*>(s->button(name)));
        settle();
    }
    // Works only while the screen is choosing. Once an employee is loaded, the load button and the
    // number box are disabled, so a test saves or abandons before it chooses again.
    static void choose(DayinsalesScreen* s, const QString& tradeno, const QString& salesno)
    {
        qobject_cast<QLineEdit*>(s->numberBox())->setText(tradeno);
        qobject_cast<QLineEdit*>(s->employeeBox())->setText(salesno);
        press(s, "cmdload");
    }
    // Rows count from 0 but columns from 1, as the k...Column constants do, hence the column - 1
    // for the model. Focus comes first, and on a loaded grid without lines that alone adds a line.
    static void goToCell(DayinsalesScreen* s, int row, int column)
    {
        framework::RowSetGrid* g = s->lineGrid()->grid();
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, column - 1));
        settle();
    }
    // The closing Tab leaves the cell, so the typed text is taken over and the cell's rule has run
    // before the caller reads any field.
    static void typeInto(DayinsalesScreen* s, int row, int column, const QString& text)
    {
        goToCell(s, row, column);
        type(text);
        key(Qt::Key_Tab);
    }
    // Reads the row set behind the grid, not the text on display. Dates come out as 20240305,
    // character fields as they stand, numbers without trailing zeros (6, 1.5).
    static QString cell(DayinsalesScreen* s, int row, const char* field)
    {
        const db::RowSet& lines = s->lineRows();
        const db::Value& v = lines.valueAt(row, lines.fieldIndex(field));
        if (v.type() == db::FieldType::Date)
            return v.toDate().toString(u"yyyyMMdd");
        return v.type() == db::FieldType::Character ? v.toText() : QString::number(v.toNumber());
    }
    // Goes by position in the row set, not by line number, so an inserted line shows up where it
    // was put.
    static QString column(DayinsalesScreen* s, const char* field)
    {
        QStringList out;
        for (int p = 0; p < s->lineRows().rowCount(); ++p)
            out << cell(s, p, field);
        return out.join(u' ');
    }
    static QString totals(DayinsalesScreen* s)
    {
        QStringList out;
        for (int i = 1; i <= 9; ++i)
            out << s->totalText(i);
        return out.join(u' ');
    }
    static bool enabled(DayinsalesScreen* s, const char* name) { return s->button(name)->isEnabled(); }
};

TEST_F(QuickAdjustTest, ChoosingLoadingAndAnEmployeeWithoutLines)
{
    storeBatch("A00001", {{"E1", "0800", "1700"}});
    DayinsalesScreen* s = openQuick();
    EXPECT_EQ(s->property("pCondflag").toInt(), 3);
    EXPECT_EQ(s->caption(), "出勤記錄管理速調");
    EXPECT_EQ(qobject_cast<QLineEdit*>(s->numberBox())->text(), "A00001");
    EXPECT_EQ(s->lineRows().rowCount(), 0);
    EXPECT_TRUE(enabled(s, "cmdload") && enabled(s, "cmdexit"));
    EXPECT_FALSE(enabled(s, "cmdsave") || enabled(s, "cmdabort") || enabled(s, "udf_dayin_1"));
    EXPECT_FALSE(s->lineGrid()->isEnabled());
    EXPECT_FALSE(s->lineGrid()->button(framework::LineButton::Copy)->isVisibleTo(s));

    // The batch box already holds A00001, so it is the blank employee box that stops the load.
    press(s, "cmdload");
    EXPECT_EQ(messages.boxTexts().last(), "出勤序號與員工代號不可為空白,請重新輸入");
    EXPECT_FALSE(s->loaded());

    // E2 has no line in this batch. That is no error: the load succeeds with an empty row set and
    // the grid opens for entry.
    choose(s, "A00001", "E2");
    ASSERT_TRUE(s->loaded());
    EXPECT_EQ(s->lineRows().rowCount(), 0);
    EXPECT_FALSE(s->numberBox()->isEnabled() || enabled(s, "cmdload") || enabled(s, "cmdexit"));
    EXPECT_TRUE(enabled(s, "cmdsave") && s->lineGrid()->isEnabled());
    // Insert on the empty grid does nothing; entering it adds a blank line.
    DayinFixture::press(s->lineGrid()->button(framework::LineButton::Insert));
    EXPECT_EQ(s->lineRows().rowCount(), 0);
    // Focus alone adds the line; no key is pressed.
    s->lineGrid()->grid()->setFocus();
    settle();
    ASSERT_EQ(s->lineRows().rowCount(), 1);

    // Saved without a date, the line is dropped; the screen goes back to choosing.
    press(s, "cmdsave");
    EXPECT_EQ(messages.boxTexts().last(), "存檔完成");
    EXPECT_EQ(rows("SELECT salesno FROM VK.DAYITEM"), QStringList{"E1"});
    EXPECT_FALSE(s->loaded());
    EXPECT_TRUE(enabled(s, "cmdload"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(s->employeeBox())->text(), "E2");
    // The key is left as ten blanks, not as an empty string.
    EXPECT_EQ(s->pKeyvalue, "          ");

    // The end hands back whatever the batch box holds then.
    qobject_cast<QLineEdit*>(s->numberBox())->setText("A00007");
    press(s, "cmdexit");
    EXPECT_EQ(s->answer(), "A00007");
}

TEST_F(QuickAdjustTest, InsertedLinesStayWhereTheyArePutAndAreNumberedAfterTheBatchsHighest)
{
    std::vector<std::array<const char*, 3>> l(11, {"E1", "0800", "1700"});
    l.push_back({"E2", "0800", "1700"});
    storeBatch("A00001", l);
    exec("UPDATE VK.DAYITEM SET addno = 1.5, lateno = 2, leftno = 1, pnote1 = 0.25");
    DayinsalesScreen* s = openQuick();
    choose(s, "A00001", "E1");
    ASSERT_EQ(s->lineRows().rowCount(), 11);
    // Sums over E1's eleven lines only: 11 x 1.5 = 16.50, 11 x 2 = 22, 11 x 1 = 11, 11 x 0.25 =
    // 2.75. E2's line would have made the first 18.00.
    EXPECT_EQ(totals(s), "16.50 22 11 2.7500 0.0000 0.0000 0.0000 0.0000 0.0000");

    constexpr int kRemColumn = 17; // a cell with no rule of its own
    goToCell(s, 2, kRemColumn);
    s->lineGrid()->insertAction();
    settle();
    // The new line stands right after position 2 and carries number 0 until the save; the lines
    // below it keep 4, 5 and so on. Eleven characters cover the first six numbers.
    EXPECT_EQ(column(s, "line_no").left(11), "1 2 3 0 4 5");
    goToCell(s, 3, kDateColumn);
    EXPECT_EQ(cell(s, 3, "datadate"), "20240305"); // the working date
    EXPECT_EQ(cell(s, 3, "salesno"), "E1");
    // The date is set directly in the row set, moving the line from the working date to the 4th,
    // the date its stored row is checked against below.
    ASSERT_TRUE(s->lineRows().goTo(3));
    ASSERT_TRUE(s->lineRows().setValue("datadate", D(day(4))));
    typeInto(s, 3, kOutColumn, "1700");
    typeInto(s, 3, kInColumn, "0806");
    // 08:06 against the shift's 08:00 start gives 6 minutes.
    EXPECT_EQ(cell(s, 3, "lateno"), "6");
    EXPECT_EQ(cell(s, 3, "worktype"), "A");
    goToCell(s, 0, kRemColumn);
    s->lineGrid()->deleteAction();
    settle();
    EXPECT_EQ(column(s, "line_no").left(9), "2 3 0 4 5");
    press(s, "cmdtotal");
    // Ten of the old lines remain, giving 15.00, 20, 10 and 2.50; the new line adds only its 6
    // minutes of lateness, hence 26.
    EXPECT_EQ(totals(s), "15.00 26 10 2.5000 0.0000 0.0000 0.0000 0.0000 0.0000");

    press(s, "cmdsave");
    EXPECT_EQ(totals(s), "0.00 0 0 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000");
    // Number 1 is gone and not given out again, 12 is still E2's, and the inserted line got 13.
    // Numbering from E1's own highest, 11, would have collided with E2's line.
    EXPECT_EQ(rows("SELECT line_no || ' ' || salesno || ' ' || datadate FROM VK.DAYITEM WHERE line_no IN (1, 12, 13)"),
              (QStringList{"12.0 E2 20240304", "13.0 E1 20240304"}));
    choose(s, "A00001", "E1");
    // Loaded afresh, the lines come in number order, so the inserted one has moved from its place
    // after 3 to the end.
    EXPECT_EQ(column(s, "line_no"), "2 3 4 5 6 7 8 9 10 11 13");
    EXPECT_EQ(totals(s), "15.00 26 10 2.5000 0.0000 0.0000 0.0000 0.0000 0.0000");

    // Abandoned, a change is gone and the totals are those of nothing loaded.
    goToCell(s, 0, kRemColumn);
    s->lineGrid()->deleteAction();
    press(s, "cmdabort");
    EXPECT_FALSE(s->loaded());
    EXPECT_EQ(totals(s), "0.00 0 0 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000");
    // Twelve again: the save took one line out and put one in, and the abandoned deletion never
    // reached the table.
    EXPECT_EQ(rows("SELECT count(*) FROM VK.DAYITEM"), QStringList{"12"});
}

TEST_F(QuickAdjustTest, AFailedSaveLosesTheChangesAndKeepsWhatIsStored)
{
    storeBatch("A00001", {{"E1", "0800", "1700"}, {"E1", "0900", "1800"}});
    DayinsalesScreen* s = openQuick();
    choose(s, "A00001", "E1");
    // The first line is changed and then deleted, so the failed save has pending work whose loss
    // can be seen both on screen and in the table.
    ASSERT_TRUE(s->lineRows().goTo(0));
    ASSERT_TRUE(s->lineRows().setValue("rem", C("changed")));
    ASSERT_TRUE(deleteCurrentLine(s->lineRows()));
    // Another workstation holds the tables longer than this one waits.
    auto other = data.connect(300);
    // The second connection needs both containers attached before it begins the transaction that
    // blocks the save.
    for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
        punches::testing::require(other->attach(*def, other->storageLocation(data.folder(), def->name)));
    db::Result<db::Transaction> held = other->begin();
    ASSERT_TRUE(held);
    press(s, "cmdsave");
    // Released only after the save has given up, and before the table is queried and the employee
    // loaded again.
    held->rollback();
    EXPECT_EQ(messages.boxTexts().last(), "存檔不成功,請重存!");
    // After a failed save the screen is back to choosing with no pending changes, so another
    // attempt starts with a load and the edits have to be entered again.
    EXPECT_FALSE(s->loaded());
    EXPECT_FALSE(s->lineRows().hasChanges());
    EXPECT_EQ(rows("SELECT line_no || ' ' || rem FROM VK.DAYITEM ORDER BY line_no"), (QStringList{"1.0 ", "2.0 "}));
    choose(s, "A00001", "E1");
    EXPECT_EQ(s->lineRows().rowCount(), 2);
}

TEST_F(QuickAdjustTest, CellsFollowTheirOwnSwitchesAndTheBatchsFlag)
{
    settings.setMark(u"2", 42, 1, u"1"); // the batch editor would take the schedule row's times
    // The schedule row's 09:00 start differs from the shift's 08:00, so the result tells which was
    // used: an arrival at 08:30 is 30 minutes late by the shift and not late by the schedule row.
    exec("UPDATE VK.STITEM SET sttime2 = '0900', endtime2 = '1800'");
    put("VK", "RSTITEM", {"rstno", "line_no", "holdate", "worktype"}, {{C("R1"), N(1), D(day(4)), C("A")}});
    storeBatch("A00001", {{"E1", "0800", "1700"}});
    // The last argument sets the batch's nosum flag; A00001 is stored without it.
    storeBatch("A00002", {{"E1", "0800", "1700"}}, 1);
    // 17:30 to 19:30 is two hours while addno holds 1, so a recalculated overtime cell would not
    // go unnoticed.
    exec("UPDATE VK.DAYITEM SET addtime = '1730', outtime = '1930', addno = 1");
    DayinsalesScreen* s = openQuick();
    EXPECT_FALSE(s->noAutoCalcBox()->isVisibleTo(s)); // 2:10 '0'
    choose(s, "A00001", "E1");
    typeInto(s, 0, kInColumn, "0830");
    EXPECT_EQ(cell(s, 0, "lateno"), "30"); // from the shift's 08:00
    // Nothing is typed here: the employee cell is entered and left, and only then are the holiday
    // mark and the department read.
    goToCell(s, 0, kEmployeeColumn);
    goToCell(s, 0, kDeptColumn);
    EXPECT_EQ(cell(s, 0, "holdchk"), "1"); // the calendar's, though 2:43 '1' names the row's flag
    EXPECT_EQ(cell(s, 0, "deptno"), "D10");
    press(s, "cmdabort");

    // The batch computes nothing: neither the time cells nor the overtime hours.
    choose(s, "A00002", "E1");
    // The box follows the loaded batch even while it is hidden, and the abort further down clears
    // it again.
    EXPECT_TRUE(qobject_cast<QCheckBox*>(s->noAutoCalcBox())->isChecked());
    typeInto(s, 0, kInColumn, "0830");
    // The typed time itself is still stored; only the lateness derived from it is left alone.
    EXPECT_EQ(cell(s, 0, "sttime"), "0830");
    EXPECT_EQ(cell(s, 0, "lateno"), "0");
    goToCell(s, 0, kOvertimeHoursColumn);
    EXPECT_EQ(cell(s, 0, "addno"), "1");
    press(s, "cmdabort");
    EXPECT_FALSE(qobject_cast<QCheckBox*>(s->noAutoCalcBox())->isChecked());
}

TEST_F(QuickAdjustTest, ANightShiftsLatenessIsNotCutByItsRestAfterMidnight)
{
    // The shift runs from 22:00 to 06:00 with its rest from 02:00 to 03:00 on the next day. As
    // bare clock times the rest lies before the start, so lateness must not be shortened by it.
    put("RZ", "WITEM",
        {"worktype", "sttime", "endtime", "lbtime", "letime", "eattime", "lateno", "preoutno", "lasttime", "dayout"},
        {{C("N"), C("2200"), C("0600"), C("0200"), C("0300"), N(1), N(5), N(5), C("0800"), N(1)}});
    exec("UPDATE VK.STITEM SET worktype = 'N' WHERE salesno = 'E1'");
    storeBatch("A00001", {{"E1", "2200", "0600"}});
    DayinsalesScreen* s = openQuick();
    choose(s, "A00001", "E1");
    QStringList late;
    // Each time overwrites the one before on the same line, so a lateness has to be worked out
    // afresh and not added up.
    for (const char* in : {"2205", "2206", "2210", "2230", "2300", "2335"}) {
        typeInto(s, 0, kInColumn, QString::fromLatin1(in));
        late << cell(s, 0, "lateno");
    }
    // 22:05 still counts as on time; from 22:06 the full distance from 22:00 counts, so 6 and not
    // 1. 23:35 gives 95 minutes with no rest hour taken off.
    EXPECT_EQ(late, (QStringList{"0", "6", "10", "30", "60", "95"}));
    press(s, "cmdabort");
}

TEST_F(QuickAdjustTest, ALineProgramSeesTheEmployeesLinesAndTheTotalsFollow)
{
    storeBatch("A00001", {{"E1", "0800", "1700"}, {"E2", "0800", "1700"}});
    QDir().mkpath(folder.file("prg"));
    QFile f(QDir(folder.file("prg")).filePath("udfdayin2.js"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The result depends on how many lines the program sees: E1's single line gives 1 + 2.5 =
    // 3.50, while E2's line as well would give 4.50.
    f.write("var v = this[lcSelect]; v.recno = 1; v.addno = v.reccount + 2.5;\n");
    f.close();
    DayinsalesScreen* s = openQuick();
    choose(s, "A00001", "E1");
    press(s, "udf_dayin_2");
    EXPECT_EQ(totals(s).left(4), "3.50");
    EXPECT_EQ(logRows("cmdname").mid(1), QStringList{}); // the run writes no change-log row
    press(s, "cmdabort");
    // The program changed only the loaded rows, so the abort leaves the stored hours at zero.
    EXPECT_EQ(rows("SELECT addno FROM VK.DAYITEM"), (QStringList{"0.0", "0.0"}));
}

TEST_F(QuickAdjustTest, TheRoundTripFromTheBatchEditor)
{
    storeBatch("A00001", {{"E1", "0800", "1700"}});
    storeBatch("A00002", {{"E2", "0800", "1700"}});
    DayinScreen* d = openScreen();
    ASSERT_EQ(box(d, "Form1.fgetkey1.text1")->text(), "A00001");
    QString handed;
    // Armed before the button is pressed, because the press opens a modal dialog and does not
    // return until it closes. The callback runs inside the dialog's event loop and has to close it
    // by pressing its exit button.
    QTimer::singleShot(0, [this, &handed] {
        auto* dialog = qobject_cast<framework::ScreenDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* q = qobject_cast<DayinsalesScreen*>(dialog->screen());
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(messages.boxTexts(), QStringList{}); // it opens with nothing loaded and nothing said
        handed = qobject_cast<QLineEdit*>(q->numberBox())->text();
        qobject_cast<QLineEdit*>(q->numberBox())->setText("A00002");
        DayinFixture::press(qobject_cast<QAbstractButton*>(q->button("cmdexit")));
    });
    DayinFixture::press(qobject_cast<QAbstractButton*>(d->quickAdjustButton()));
    EXPECT_EQ(handed, "A00001");
    // The batch number handed back makes the editor move to that batch, and its lines are shown as
    // well.
    EXPECT_EQ(box(d, "Form1.fgetkey1.text1")->text(), "A00002");
    EXPECT_EQ(DayinFixture::cell(d, 0, "salesno"), "E2");
    EXPECT_TRUE(logRows("transnote").last().startsWith(u"20240305/改後OKA0000"_qs)); // cut to its field

    // While the editor is in edit mode the button only gives a message. No dialog opens, so no
    // timer is armed for this press.
    DayinFixture::press(d, framework::ToolbarButton::Edit);
    DayinFixture::press(qobject_cast<QAbstractButton*>(d->quickAdjustButton()));
    EXPECT_EQ(messages.boxTexts().last(), "非修改狀態才能使用此功能");
    EXPECT_TRUE(logRows("transnote").last().startsWith(u"20240305/非修改狀態"_qs)); // the note is cut to its field
    // The run that opened the screen has a Form1 row between its two Scmdbtn7 rows; the refused
    // one has its two side by side after the edit button's row.
    EXPECT_EQ(logRows("cmdname").mid(1), (QStringList{"Scmdbtn7", "Form1", "Scmdbtn7", "修改", "Scmdbtn7", "Scmdbtn7"}));
}

class FakeScripts : public framework::ScreenScripts {
public:
    std::optional<QString> runStartProgram(const QString&, QObject*) override { return std::nullopt; }
    std::optional<QString> runCommand(const QString&, QObject*) override { return std::nullopt; }
    // Any source with an opening brace counts as a syntax error and all else passes, which lets a
    // test pick the outcome by the text it writes.
    std::optional<QString> check(const QString& source, const QString& name) override
    {
        if (source.contains(u"{"))
            return name + u":1: SyntaxError"_qs;
        return std::nullopt;
    }
};

TEST_F(QuickAdjustTest, TheAdjustPictureEditsAndChecksTheStartProgram)
{
    FakeScripts scripts;
    host.scripts = &scripts;
    DayinsalesScreen* s = openQuick();
    QStringList edited;
    // Takes the place of the real editor: it notes which file it was given and under which shown
    // name, then writes a text that FakeScripts refuses.
    s->setProgramEditor([&edited](framework::StdScreen&, const QString& file, const QString& shown) {
        edited << QFileInfo(file).fileName() + u' ' + shown;
        QFile f(file);
        (void)f.open(QIODevice::WriteOnly);
        f.write("if (x) {\n");
        return true;
    });
    ASSERT_TRUE(s->adjustPicture()->isVisibleTo(s));
    // Without a program file the message comes first and the editor is never called.
    DayinFixture::press(qobject_cast<QAbstractButton*>(s->adjustPicture()));
    EXPECT_EQ(messages.boxTexts().last(), "欄位名稱及程式調整檔(prg/Scr_dayinsales.js),不存在");
    EXPECT_TRUE(edited.isEmpty());

    QDir().mkpath(folder.file("prg"));
    // The file on disk starts with a small s while the messages say Scr_. The editor must get the
    // name as it stands on disk, together with the name to show.
    QFile f(QDir(folder.file("prg")).filePath("scr_dayinsales.js"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    DayinFixture::press(qobject_cast<QAbstractButton*>(s->adjustPicture()));
    EXPECT_EQ(edited, QStringList{"scr_dayinsales.js prg/Scr_dayinsales.js"});
    // The prompt to compile comes after the editor returns, followed by the error with the
    // checker's own text on a second line.
    EXPECT_EQ(messages.boxTexts().last(2), (QStringList{"按確定編譯程式prg/Scr_dayinsales.js",
                                                       "程式prg/Scr_dayinsales.js編寫錯誤,請修正\nprg/Scr_dayinsales.js:1: SyntaxError"}));
    closeScreen(s);

    // It follows the batch editor's adjust right and setting 1:111.
    settings.setMark(u"1", 40, 1, u"1");
    core::SettingTable rights(60, 200);
    // Only the seventh digit is 0. Granting it again further down leaves setting 1:111 as the only
    // reason for the picture to stay hidden.
    rights.setCell(3, 3, u"1111110111"_qs);
    settings.set(u"_xur", rights);
    s = openQuick();
    EXPECT_FALSE(s->adjustPicture()->isVisibleTo(s));
    closeScreen(s);
    rights.setCell(3, 3, u"1111111111"_qs);
    settings.set(u"_xur", rights);
    settings.setMark(u"1", 111, 1, u"1");
    s = openQuick();
    EXPECT_FALSE(s->adjustPicture()->isVisibleTo(s));
}

TEST_F(QuickAdjustTest, TheDayWindowShowsTheLineStoredFirstOrNothing)
{
    // B00009 is stored before A00001 for the same employee and day, so the window has to go by
    // storing order and not by batch number.
    storeBatch("B00009", {{"E1", "0805", "1700"}});
    storeBatch("A00001", {{"E1", "0810", "1720"}});
    exec("UPDATE VK.DAYITEM SET lateno = 5, leftno = 0, addtime = '1730', outtime = '1900' WHERE tradeno = 'B00009'");
    DayinScreen* opener = openScreen();
    // Returns caption, condflag and the six box texts joined by bars. As the window is modal, the
    // timer that reads and closes it is set before it opens, and the list is full once
    // showDayPunches returns.
    const auto show = [opener](const QDate& date) {
        QStringList seen;
        QTimer::singleShot(0, [&seen] {
            auto* dialog = qobject_cast<framework::ScreenDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* w = qobject_cast<DayWindow*>(dialog->screen());
            ASSERT_NE(w, nullptr);
            seen << w->caption() << QString::number(w->condflag());
            // An editable box would add an exclamation mark to its text; the expected strings have
            // none, so all six must be read-only.
            for (int i = 0; i < 6; ++i)
                seen << w->box(i)->text() + (w->box(i)->isReadOnly() ? "" : "!");
            DayinFixture::press(w->closeButton());
        });
        showDayPunches(*opener, date, "E1   ");
        return seen.join(u'|');
    };
    // The caption counts years from 1911: 2024 - 1911 = 113.
    EXPECT_EQ(show(day(4)), "0113.03.04刷卡出勤資料視窗|2|0805|1700|1730|1900|5|0");
    // No line on that day still opens the window, with six empty boxes and no message in their
    // place.
    EXPECT_EQ(show(day(6)), "0113.03.06刷卡出勤資料視窗|2||||||");
}

TEST_F(QuickAdjustTest, Screenshots)
{
    // Without the variable the test is skipped before it stores anything.
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    settings.setMark(u"2", 10, 1, u"1");
    storeBatch("A00012", {{"E1", "0806", "1649"}, {"E2", "0800", "2300"}, {"E1", "0800", "1930"}});
    exec("UPDATE VK.DAYITEM SET deptno = 'D10', incardno = 'C1', lateno = 6, leftno = 11 WHERE line_no = 1");
    exec("UPDATE VK.DAYITEM SET addtime = '1730', outtime = '1930', addno = 2 WHERE line_no = 3");
    // Each language gets its own round: screens are opened after the texts are installed and
    // closed before the next round begins.
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        const deruriro::testing::EnglishTexts installed(english);
        DayinsalesScreen* s = openQuick("A00012");
        qobject_cast<QWidget*>(s->parent())->resize(1080, 520);
        choose(s, "A00012", "E1");
        goToCell(s, 1, kOutColumn);
        QTest::qWait(300);
        area.grab().save(QDir(folderName).filePath(english ? u"dayinsales_en.png"_qs : u"dayinsales_zh.png"_qs));
        press(s, "cmdabort");
        closeScreen(s);
        DayinScreen* opener = openScreen();
        // The delay gives the dialog time to paint before it is grabbed. The close at the end of
        // the callback is what lets showDayPunches return and the next picture begin.
        QTimer::singleShot(300, [&folderName, english] {
            auto* dialog = qobject_cast<framework::ScreenDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->grab().save(QDir(folderName).filePath(english ? u"getdayin_en.png"_qs : u"getdayin_zh.png"_qs));
            DayinFixture::press(qobject_cast<DayWindow*>(dialog->screen())->closeButton());
        });
        showDayPunches(*opener, day(4), "E1");
        // The quick adjust as the batch editor opens it.
        QTimer::singleShot(300, [&folderName, english] {
            auto* dialog = qobject_cast<framework::ScreenDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->grab().save(QDir(folderName).filePath(english ? u"dayinsales_modal_en.png"_qs : u"dayinsales_modal_zh.png"_qs));
            DayinFixture::press(qobject_cast<QAbstractButton*>(qobject_cast<DayinsalesScreen*>(dialog->screen())->button("cmdexit")));
        });
        DayinFixture::press(qobject_cast<QAbstractButton*>(opener->quickAdjustButton()));
        closeScreen(opener);
    }
}

} // namespace
} // namespace deruriro::daily::testing
