// The punch record screen's leave and outside-work hours: the end time on leaving an hours cell,
// and the save that turns the lines into leave and outside-work documents in its one transaction.
#include "import_fixture.h"
#include "support/english_texts.h"

#include "core/settings_value.h"

#include "framework/screens/line_grid.h"
#include "framework/screens/record_toolbar.h"
#include "framework/screens/show_grid.h"
#include "punches/screens/brcard_screen.h"

#include <QScrollBar>

namespace deruriro::punches::testing {
namespace {

using framework::ToolbarButton;

// Grouping goes by employee, day and type, so a line with this type and a line with a blank one
// lead to separate leave documents.
const QString kLeave = u"事假"_qs;

class BrcardConversionTest : public ImportFixture {
protected:
    // These marks come on top of those the base fixture sets, since the base constructor has
    // already run. The letters B, L and O return as the first character of the document numbers,
    // so changing one here changes the expected rows in the tests below.
    BrcardConversionTest()
    {
        settings.setMark(u"1", 243, 1, u"0");
        settings.setMark(u"1", 244, 1, u"B");
        settings.setMark(u"1", 272, 1, u"L");
        settings.setMark(u"1", 248, 1, u"O");
        settings.setMark(u"1", 273, 1, u"2");
    }
    // Settings have to be in place before this call in the tests that change them. The pause hook
    // is swapped for one that returns at once, so a wait made through it costs the test no time.
    BrcardScreen* openBrcard()
    {
        auto* s = openScreen<BrcardScreen>(framework::MenuPosition{3, 1});
        s->pause = [](std::chrono::milliseconds) {};
        return s;
    }
    // A function of this name hides the fixture's press for plain buttons inside this class, which
    // is why the call has to name ImportFixture.
    static void press(BrcardScreen* s, ToolbarButton b) { ImportFixture::press(s->toolbar()->button(b)); }
    // Writes the fields straight into the row set, without passing through the grid cells. Nothing
    // works out an end time on this path, so a test that expects one in the documents must pass it
    // in.
    static void addLine(BrcardScreen* s, double no, const char* employee, const QDate& date, const char* time,
                        const QString& type, double leave, double outside = 0, const char* end = "")
    {
        db::RowSet& lines = s->lineRows();
        lines.appendRow();
        require(lines.setValue("line_no", N(no)));
        require(lines.setValue("salesno", C(employee)));
        require(lines.setValue("datadate", D(date)));
        require(lines.setValue("brtime", C(time)));
        require(lines.setValue("srtype", C(type)));
        require(lines.setValue("srhour", N(leave)));
        require(lines.setValue("oshour", N(outside)));
        require(lines.setValue("outtime", C(end)));
    }
    // The result shows which lines were converted: "1.0|L00001|" has a leave document and no
    // outside one, and "1.0||" has neither. ORDER BY keeps the comparison independent of the
    // storage order.
    QStringList links() { return rows("SELECT line_no, srno, outsno FROM VK.BRCITEM ORDER BY line_no"); }
    // This reads 2 after a stored save and also after a refused one, so it cannot tell the two
    // apart. The tests pair it with the message text and the stored rows.
    int pCondflag(BrcardScreen* s) { return s->property("pCondflag").toInt(); }
};

// Four lines become two leave documents and one outside document. Days are hours over eight,
// rounded to two places: 2 hours give 0.25, 3 give 0.38 and 1 gives 0.13. The first header carries
// 0.63 for its 5 hours.
TEST_F(BrcardConversionTest, TheSaveMakesOneLeaveDocumentPerGroupAndOneOutsideDocumentPerDay)
{
    // The number is already taken, so the first document made by the save must be L00002. The row
    // has no employee, which lets the header query below leave it out with salesno <> ''.
    exec("INSERT INTO VK.SREST (srno) VALUES ('L00001')"); // typed by hand on the leave screen
    BrcardScreen* s = openBrcard();
    press(s, ToolbarButton::New);
    addLine(s, 1, "E001", nov(3), "0800", kLeave, 2, 0, "1000");
    addLine(s, 2, "E001", nov(3), "1300", kLeave, 3, 0, "1600");
    addLine(s, 3, "E003", nov(3), "0900", {}, 1, 2, "1100"); // both kinds, a blank type
    addLine(s, 4, "E003", nov(3), "1500", {}, 0);            // no hours: linked with its day's blank type
    press(s, ToolbarButton::Save);
    EXPECT_EQ(texts().last(), "資料已存檔");
    EXPECT_EQ(pCondflag(s), 2);

    EXPECT_EQ(rows("SELECT srno, salesno, deptno, srtype, srtday, datadate, srbdate, sredate, chkmk FROM VK.SREST "
                   "WHERE salesno <> '' ORDER BY srno"),
              (QStringList{u"L00002|E001|D01|事假|0.63|20261103|20261103|20261103|0.0"_qs,
                           "L00003|E003|D02||0.13|20261103|20261103|20261103|0.0"}));
    // Line numbers restart at 1 within each leave document. The fourth line has no row here
    // because it has no hours, although it does receive the document's number.
    EXPECT_EQ(rows("SELECT srno, line_no, salesno, tradedate, worktype, sttime, endtime, srday, srhour FROM VK.SRITEM "
                   "ORDER BY srno, line_no"),
              (QStringList{"L00002|1.0|E001|20261103|A|0800|1000|0.25|2.0",
                           "L00002|2.0|E001|20261103|A|1300|1600|0.38|3.0",
                           "L00003|1.0|E003|20261103|A|0900|1100|0.13|1.0"}));
    // The outside header keeps employee and date blank; both stand on its detail row, which the
    // next query reads.
    EXPECT_EQ(rows("SELECT outsno, salesno, datadate FROM VK.OUTSIDE"), QStringList{"O00001||"});
    EXPECT_EQ(rows("SELECT outsno, line_no, salesno, outdate, sttime, endtime, srday, oshour FROM VK.OUTSITEM"),
              QStringList{"O00001|1.0|E003|20261103|0900|1100|0.25|2.0"});
    // The third line had both kinds of hours and so holds two numbers. The fourth shares L00003
    // through its employee, day and blank type.
    EXPECT_EQ(links(), (QStringList{"1.0|L00002|", "2.0|L00002|", "3.0|L00003|O00001", "4.0|L00003|"}));
    closeScreen(s);
}

// The line belongs to E001, yet the route comes from the USERMARK row of CLERK, the user set as
// logged on. This tells the saver's route from anything kept for the employee.
TEST_F(BrcardConversionTest, TheDocumentsTakeTheRouteOfTheUserWhoSaves)
{
    settings.setMark(u"1", 40, 1, u"1"); // password control
    settings.setMark(u"5", 2, 1, u"1");  // the approval module
    // The cell filled is row 3, column 1, the same pair openBrcard passes as the menu position. If
    // one of them changes, the other must follow.
    core::SettingTable rights(60, 200);
    rights.setCell(3, 1, u"1111111111"_qs);
    settings.set(u"_xur", rights);
    settings.set(u"_xnowuser", u"CLERK"_qs);
    // The r columns feed the leave document and the o column the outside one. The third leave step
    // and the second outside step are not given, and the documents show them blank.
    exec("INSERT INTO VK.USERMARK (logno, rsalesno1, rsalesno2, osalesno1) VALUES ('CLERK', 'E002', 'E003', 'E004')");
    BrcardScreen* s = openBrcard();
    press(s, ToolbarButton::New);
    addLine(s, 1, "E001", nov(3), "0800", kLeave, 2, 1, "1000");
    press(s, ToolbarButton::Save);
    EXPECT_EQ(texts().last(), "資料已存檔");
    EXPECT_EQ(rows("SELECT rsalesno1, rsalesno2, rsalesno3, chkmk FROM VK.SREST"), QStringList{"E002|E003||0.0"});
    EXPECT_EQ(rows("SELECT osalesno1, osalesno2 FROM VK.OUTSIDE"), QStringList{"E004|"});
    closeScreen(s);
}

// Both lines share employee, day and type, so in a single save they would form one document. The
// first already has L00001 when the second save runs, so it is passed over and the new line gets
// L00002, with its own detail numbering from 1.
TEST_F(BrcardConversionTest, ALineConvertedAtAnEarlierSaveKeepsItsNumber)
{
    BrcardScreen* s = openBrcard();
    press(s, ToolbarButton::New);
    addLine(s, 1, "E001", nov(3), "0800", kLeave, 2);
    press(s, ToolbarButton::Save);
    press(s, ToolbarButton::Edit);
    addLine(s, 2, "E001", nov(3), "1300", kLeave, 1);
    press(s, ToolbarButton::Save);
    EXPECT_EQ(links(), (QStringList{"1.0|L00001|", "2.0|L00002|"}));
    EXPECT_EQ(rows("SELECT srno, line_no, srhour FROM VK.SRITEM ORDER BY srno"),
              (QStringList{"L00001|1.0|2.0", "L00002|1.0|1.0"}));
    closeScreen(s);
}

// The sample schedule is written for November, so a line on 3 December finds no row. The punch
// document is still stored and the save reports success; just the two conversions are left out,
// despite 4 leave hours and 1 outside hour.
TEST_F(BrcardConversionTest, MultiShiftWithoutAScheduleRowConvertsNothing)
{
    settings.setMark(u"1", 257, 1, u"0");
    BrcardScreen* s = openBrcard();
    press(s, ToolbarButton::New);
    addLine(s, 1, "E001", QDate(2026, 12, 3), "0830", kLeave, 4, 1);
    press(s, ToolbarButton::Save);
    EXPECT_EQ(texts().last(), "資料已存檔");
    EXPECT_EQ(rows("SELECT count(*) FROM VK.SREST"), QStringList{"0"});
    EXPECT_EQ(rows("SELECT count(*) FROM VK.OUTSIDE"), QStringList{"0"});
    EXPECT_EQ(links(), QStringList{"1.0||"});
    closeScreen(s);
}

// The refusal hits the leave header alone, but the punch document and the outside document must
// vanish with it. That is how the test proves that they share one transaction.
TEST_F(BrcardConversionTest, AFailedWriteStoresNothingAndTheNextSaveConvertsAnew)
{
    // RAISE(ABORT) makes the insert fail with an error and undoes that statement alone. Undoing
    // the earlier writes is left to the screen's own rollback.
    exec("CREATE TRIGGER VK.refuse_srest BEFORE INSERT ON SREST BEGIN SELECT RAISE(ABORT, 'refused'); END");
    BrcardScreen* s = openBrcard();
    press(s, ToolbarButton::New);
    addLine(s, 1, "E001", nov(3), "0800", kLeave, 2, 1, "1000");
    press(s, ToolbarButton::Save);
    EXPECT_EQ(texts().last(), "存檔不成功,請重存110111");
    EXPECT_EQ(pCondflag(s), 2);
    for (const char* table : {"BRCARD", "BRCITEM", "SREST", "SRITEM", "OUTSIDE", "OUTSITEM"})
        EXPECT_EQ(rows(u"SELECT count(*) FROM VK."_qs + QLatin1String(table)), QStringList{"0"}) << table;
    // The numbers survive the rollback, so they are taken outside the document's transaction. A
    // failed save therefore leaves a gap, and the next one goes on with L00002 and O00002.
    EXPECT_EQ(rows("SELECT srnoseqno, outseqno FROM VK.SEQNO1 WHERE srnoseqno <> ''"), QStringList{"L00001|O00001"});

    exec("DROP TRIGGER VK.refuse_srest");
    press(s, ToolbarButton::New);
    addLine(s, 1, "E001", nov(3), "0800", kLeave, 2, 1, "1000");
    press(s, ToolbarButton::Save);
    EXPECT_EQ(texts().last(), "資料已存檔");
    EXPECT_EQ(links(), QStringList{"1.0|L00002|O00002"});
    closeScreen(s);
}

// Here the hours go through the grid, because the end time is worked out when the focus leaves an
// hours cell. The window must be active for those focus changes to happen.
TEST_F(BrcardConversionTest, LeavingTheHoursCellShowsTheEndAndTheSavedNumbersShowOnReopening)
{
    BrcardScreen* s = openBrcard();
    QApplication::setActiveWindow(&area);
    press(s, ToolbarButton::New);
    addLine(s, 1, "E001", nov(3), "0830", kLeave, 0);
    addLine(s, 2, "E001", nov(3), "2460", kLeave, 0);
    framework::RowSetGrid* g = s->lineGrid()->grid();
    // Column constants count from 1 and the model from 0, hence the subtraction. The event loop is
    // turned a few times so that work posted by the cell change is finished before the test reads
    // the row.
    const auto goToCell = [g](int row, int column) {
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, column - 1));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    // setValue works on the current row, so the row set is moved first. Without goTo the value
    // could land on the other line.
    const auto set = [s](int row, const char* field, const db::Value& v) {
        s->lineRows().goTo(row);
        require(s->lineRows().setValue(field, v));
    };
    const auto end = [s](int row) { return s->lineRows().valueAt(row, s->lineRows().fieldIndex("outtime")).toText().trimmed(); };

    goToCell(0, BrcardScreen::kLeaveHoursColumn);
    set(0, "srhour", N(4));
    // Moving on leaves the leave cell with 4 hours: 0830 plus 4 is 1230, and the rest makes it
    // 1330.
    goToCell(0, BrcardScreen::kOutsideHoursColumn);
    EXPECT_EQ(end(0), "1330"); // the noon rest's hour added
    set(0, "oshour", N(1));
    // One outside hour from 0830 gives 0930, which replaces the 1330 although the 4 leave hours
    // are still there. The two kinds of hours are not added together.
    goToCell(0, BrcardScreen::kEndColumn);
    EXPECT_EQ(end(0), "0930"); // the cell left last sets the one end
    set(0, "oshour", N(0));
    set(0, "srhour", N(0));
    goToCell(0, BrcardScreen::kOutsideHoursColumn);
    goToCell(0, BrcardScreen::kEndColumn);
    EXPECT_EQ(end(0), ""); // both hours gone: no end

    // The second line starts at 2460, whose 60 minutes are no valid time. The end of 1000 is put
    // in beforehand to show that a refused calculation leaves the existing end as it was.
    goToCell(1, BrcardScreen::kLeaveHoursColumn);
    set(1, "srhour", N(2));
    set(1, "outtime", C("1000"));
    goToCell(1, BrcardScreen::kEndColumn);
    EXPECT_EQ(texts().last(), "時間格式不合請確認(2400)");
    EXPECT_EQ(end(1), "1000");

    set(1, "brtime", C("0830"));
    // With a valid start the same 2 hours now give 0830 to 1030, replacing the 1000. This span
    // does not reach the noon rest, so nothing is added.
    goToCell(1, BrcardScreen::kLeaveHoursColumn);
    goToCell(1, BrcardScreen::kEndColumn);
    EXPECT_EQ(end(1), "1030");
    press(s, ToolbarButton::Save);
    closeScreen(s);

    // A fresh screen reads the lines from the database, so the number seen here was really stored.
    // Row 1 is the second line; the first has no hours and adds no detail row.
    BrcardScreen* again = openBrcard();
    EXPECT_EQ(again->lineRows().valueAt(1, again->lineRows().fieldIndex("srno")).toText().trimmed(), "L00001");
    EXPECT_EQ(rows("SELECT srno, sttime, endtime FROM VK.SRITEM"), QStringList{"L00001|0830|1030"});
    closeScreen(again);
}

// Makes pictures for people to look at and checks nothing. It is skipped unless the environment
// variable names a folder, so ordinary runs write no files.
TEST_F(BrcardConversionTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    area.resize(1200, 600);
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        // Lives until the end of the pass and is made before the screen, so the texts are in place
        // while the screen is built and until it is closed.
        const deruriro::testing::EnglishTexts installed(english); // as the start installs it
        BrcardScreen* s = openBrcard();
        s->window()->resize(1150, 540);
        press(s, ToolbarButton::New);
        addLine(s, 1, "E001", nov(3), "0830", kLeave, 4, 0, "1330");
        addLine(s, 2, "E003", nov(3), "0900", {}, 1, 2, "1100");
        press(s, ToolbarButton::Save);
        // Scrolled fully to the right so that the picture shows the last columns of the grid.
        s->lineGrid()->grid()->horizontalScrollBar()->setValue(s->lineGrid()->grid()->horizontalScrollBar()->maximum());
        QTest::qWait(100);
        area.grab().save(QDir(folderName).filePath(u"brcard_converted_%1.png"_qs.arg(english ? u"en"_qs : u"zh"_qs)));
        closeScreen(s);
    }
}

} // namespace
} // namespace deruriro::punches::testing
