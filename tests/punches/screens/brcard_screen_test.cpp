// The punch record screen walked through: a serial document filled from a clock file and by hand,
// saved and opened again; typed numbering keeps the typed number and refuses a blank one.
#include "import_fixture.h"
#include "support/english_texts.h"

#include "framework/screens/line_grid.h"
#include "framework/screens/show_grid.h"
#include "framework/screens/record_toolbar.h"
#include "punches/attendance_store.h"
#include "punches/screens/brcard_screen.h"

#include <QLineEdit>

namespace deruriro::punches::testing {
namespace {

using framework::ToolbarButton;

// Builds one record in the layout the constructor below sets up. The card is padded to ten places
// and a space follows, so the twelve-digit stamp starts at position 12 and the closing 01 at
// position 25. leftJustified does not cut, so a card longer than ten characters would shift
// everything after it.
QByteArray clockLine(const char* card, const char* stamp)
{
    return QByteArray(card).leftJustified(10, ' ') + " " + stamp + " 01\r\n";
}

// Adds a custom clock layout to the sample company, so that the lines made by clockLine can be
// read by the screen's import button.
class BrcardScreenTest : public ImportFixture {
protected:
    BrcardScreenTest()
    {
        // The custom layout of the clock: card 1-10, year 12, month 16, day 18, hour 20, minute 22,
        // position 25 (2); the settings keep the fixed layout for the attendance import.
        const std::pair<int, const char16_t*> marks[] = {{243, u"0"}, {244, u"B"}, {301, u"01"}, {303, u"10"},
                                                         {305, u"12"}, {307, u"16"}, {309, u"18"}, {311, u"20"},
                                                         {313, u"22"}, {316, u"4"}, {317, u"1"}};
        // The width passed is the length of the value, so one-character and two-character marks
        // can share the table.
        for (const auto& [position, value] : marks)
            settings.setMark(u"1", position, int(QStringView(value).size()), QStringView(value));
        settings.setMark(u"2", 1, 2, u"25");
        settings.setMark(u"2", 3, 1, u"2");
    }
    // The menu position is the one the catalogue test uses too. The pause hook returns at once, so
    // tests do not wait in real time.
    BrcardScreen* openBrcard()
    {
        auto* s = openScreen<BrcardScreen>(framework::MenuPosition{3, 1});
        s->pause = [](std::chrono::milliseconds) {};
        return s;
    }
    static void press(BrcardScreen* s, ToolbarButton b) { ImportFixture::press(s->toolbar()->button(b)); }
    // Finds the input by its object path. The cast gives null if the path leads to something other
    // than a line edit, and the tests use the result without checking it.
    static QLineEdit* numberBox(BrcardScreen* s) { return qobject_cast<QLineEdit*>(s->object(u"Form1.fgetkey1.text1"_qs)); }
};

// Follows one document from clock file to import: read from the file, completed by hand, saved,
// reopened, and lastly read through AttendanceStore. The stages build on each other, so their
// order matters.
TEST_F(BrcardScreenTest, ANewDocumentFromAClockFileAndTypedLinesIsSavedAndReadByTheStoredPunchImport)
{
    // Card 99999 belongs to none of the three sample employees. Its record is passed over, which
    // is why three records give two lines.
    const QString file = folder.write(u"clock.txt"_qs, clockLine("10001", "202611020758") + clockLine("99999", "202611020801")
                                                           + clockLine("10002", "202611021731"));
    BrcardScreen* s = openBrcard();
    // Stands in for the file dialog, which would otherwise hold up the test. It has to be set
    // before the import button is pressed.
    s->chooseFile = [file] { return std::optional<QString>(file); };
    press(s, ToolbarButton::New);
    EXPECT_EQ(numberBox(s)->text(), "B00001");
    EXPECT_FALSE(s->object(u"Form1.fgetkey1"_qs)->property("enabled").toBool());
    // New shows the next number without using it up. The counter moves at the save, as the SEQNO1
    // check after it shows, so a document given up beforehand costs no number.
    EXPECT_EQ(rows("SELECT count(*) FROM VK.SEQNO1 WHERE bcrseqno = 'B00001'"), QStringList{"0"}); // peeked only

    ImportFixture::press(qobject_cast<QAbstractButton*>(s->importButton()));
    db::RowSet& lines = s->lineRows();
    ASSERT_EQ(lines.rowCount(), 2) << texts().join(u'/').toStdString();
    // Typed by hand: one whose number cell was never entered, one that was.
    for (const double no : {0.0, 3.0}) {
        // The two rows differ in their line number alone. The one left at 0 is not stored, and the
        // one with 3 becomes the third saved line, so four rows on the screen give three in the
        // table.
        lines.appendRow();
        require(lines.setValue("line_no", N(no)));
        require(lines.setValue("salesno", C("E003")));
        require(lines.setValue("datadate", D(nov(3))));
        require(lines.setValue("brtime", C("0900")));
    }
    press(s, ToolbarButton::Save);
    EXPECT_EQ(s->property("pCondflag").toInt(), 2) << texts().join(u'/').toStdString();
    EXPECT_EQ(rows("SELECT brcno FROM VK.BRCARD"), QStringList{"B00001"});
    // Imported lines carry the card, the name and the fixture's current date of 30 November. The
    // typed line has these blank because its values were set directly, without leaving the
    // employee cell.
    const QStringList saved{"B00001|1.0|10001|E001|王小明|20261130|20261102|0758|01",
                            "B00001|2.0|10002|E002|李大同|20261130|20261102|1731|01",
                            "B00001|3.0||E003|||20261103|0900|"};
    const QString query = u"SELECT brcno, line_no, incardno, salesno, salesname, brdate, datadate, brtime, brushad "
                          "FROM VK.BRCITEM ORDER BY line_no"_qs;
    EXPECT_EQ(rows(query), saved);
    EXPECT_EQ(rows("SELECT bcrseqno FROM VK.SEQNO1"), QStringList{"B00001"});

    closeScreen(s);
    // A new screen comes up on the stored document, which shows that number and lines were read
    // back from the database.
    BrcardScreen* again = openBrcard();
    EXPECT_EQ(numberBox(again)->text(), "B00001");
    EXPECT_EQ(again->lineRows().rowCount(), 3);
    closeScreen(again);

    AttendanceStore store(*db);
    // The range covers the whole month, so the typed line of 3 November is found after the two of
    // 2 November. This ties the screen's output to what the attendance import takes as input.
    const std::vector<StoredPunch> stored = store.storedPunches(nov(1), nov(30));
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].salesno, "E001");
    EXPECT_EQ(stored[2].brtime, "0900");
}

// First a blank number is refused with no line stored, then the same unsaved line goes through
// once a number is given. The refusal must therefore keep what was typed.
TEST_F(BrcardScreenTest, TypedNumberingKeepsTheTypedNumberAndRefusesABlankOne)
{
    // Replaces the "0" of the constructor, which stands for serial numbering. It comes before the
    // screen is opened.
    settings.setMark(u"1", 243, 1, u"1");
    BrcardScreen* s = openBrcard();
    press(s, ToolbarButton::New);
    EXPECT_TRUE(s->object(u"Form1.fgetkey1"_qs)->property("enabled").toBool());
    EXPECT_EQ(numberBox(s)->text().trimmed(), "");
    s->lineRows().appendRow();
    require(s->lineRows().setValue("line_no", N(1)));
    require(s->lineRows().setValue("salesno", C("E001")));
    press(s, ToolbarButton::Save);
    EXPECT_EQ(texts().last(), "單號不可空白,請輸入單號");
    EXPECT_EQ(rows("SELECT count(*) FROM VK.BRCITEM"), QStringList{"0"});

    // setText does not send the signal Qt gives for typing by a user, so the test fills the header
    // field itself and keeps the box in step with it.
    require(s->header().setValue("brcno", C("X00009")));
    numberBox(s)->setText("X00009");
    press(s, ToolbarButton::Save);
    EXPECT_EQ(rows("SELECT brcno || '/' || salesno FROM VK.BRCITEM"), QStringList{"X00009/E001"});
    // A typed number leaves the serial counter alone, so later serial documents are not pushed on
    // by it.
    EXPECT_EQ(rows("SELECT count(*) FROM VK.SEQNO1 WHERE bcrseqno <> ''"), QStringList{"0"});
}

// Opens the screen by its catalogue name, as the menu does, and not through openBrcard. After that
// the cells are entered and left one by one, since filling the line depends on those moves.
TEST_F(BrcardScreenTest, TheMenuReachesTheScreenAndItsCellsFillTheLineTypedByHand)
{
    EXPECT_TRUE(catalogue.has("brcard"));
    EXPECT_TRUE(pickWindows.has(u"seekbrc"));
    framework::StdScreen* opened = catalogue.openMain(host, "brcard", {3, 1});
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->caption(), "刷卡記錄管理系統");
    auto* s = qobject_cast<BrcardScreen*>(opened);
    ASSERT_NE(s, nullptr);
    QApplication::setActiveWindow(&area);
    EXPECT_FALSE(s->navigatorBar()->button(framework::NavigatorButton::Browse)->isVisibleTo(s));
    const QAbstractItemModel* model = s->lineGrid()->gridModel();
    ASSERT_EQ(model->columnCount(), 13);
    // Header sections count from 0, so 6 is the seventh of the 13 columns.
    EXPECT_EQ(model->headerData(6, Qt::Horizontal).toString(), "假別");

    press(s, ToolbarButton::New);
    s->lineRows().appendRow();
    framework::RowSetGrid* g = s->lineGrid()->grid();
    // Takes a column counted from 1 and works on the first row. The event loop runs afterwards
    // because the line is filled in response to the focus change.
    const auto goToCell = [g](int column) {
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, column - 1));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    // Turns a value of any field type into text for one kind of comparison: dates as 2026-11-30,
    // numbers without a decimal part as 1.
    const auto field = [s](const char* name) {
        const db::Value& v = s->lineRows().valueAt(0, s->lineRows().fieldIndex(name));
        return v.type() == db::FieldType::Date ? v.toDate().toString(Qt::ISODate) : v.type() == db::FieldType::Character
                                                                                         ? v.toText()
                                                                                         : QString::number(v.toNumber());
    };
    // Entering the number cell of an empty first line is enough to give it number 1.
    goToCell(BrcardScreen::kLineNoColumn);
    EXPECT_EQ(field("line_no"), "1");
    goToCell(BrcardScreen::kEmployeeColumn);
    require(s->lineRows().setValue("salesno", C("E002")));
    goToCell(BrcardScreen::kDateColumn); // the employee cell left, the date cell entered
    EXPECT_EQ(field("salesname"), "李大同");
    EXPECT_EQ(field("incardno"), "10002");
    EXPECT_EQ(field("datadate"), "2026-11-30");
    goToCell(BrcardScreen::kEmployeeColumn);
    require(s->lineRows().setValue("salesno", C("E999")));
    // Leaving the employee cell sets off the check, whichever cell comes next. E999 is on no
    // employee row, so the field is emptied and one message appears, the first of the whole test.
    goToCell(BrcardScreen::kTimeColumn);
    EXPECT_EQ(field("salesno"), ""); // not on file: refused
    EXPECT_EQ(texts().size(), 1);
}

// Needs a folder in the environment variable and is skipped otherwise. The grid is filled from a
// clock file, with one record for each sample employee.
TEST_F(BrcardScreenTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    const QString file = folder.write(u"clock.txt"_qs, clockLine("10001", "202611020758") + clockLine("10002", "202611021731")
                                                           + clockLine("10003", "202611021802"));
    area.resize(1200, 600);
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        const deruriro::testing::EnglishTexts installed(english); // as the start installs it
        BrcardScreen* s = openBrcard();
        s->window()->resize(1150, 540);
        s->chooseFile = [file] { return std::optional<QString>(file); };
        press(s, ToolbarButton::New);
        ImportFixture::press(qobject_cast<QAbstractButton*>(s->importButton()));
        QTest::qWait(100);
        area.grab().save(QDir(folderName).filePath(u"brcard_%1.png"_qs.arg(english ? u"en"_qs : u"zh"_qs)));
        // The document is given up before closing, so nothing is stored and the second language
        // starts from the same empty table.
        press(s, ToolbarButton::Undo);
        closeScreen(s);
    }
}

} // namespace
} // namespace deruriro::punches::testing
