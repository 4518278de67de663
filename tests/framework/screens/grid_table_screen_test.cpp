// A one-view grid screen laid out in a .ui form (the grid toolbar over the departments, a line grid
// on a page of lines, a range selector, a label and a page frame): edit and save by its buttons,
// the rights that hide its buttons, both languages; the range selector's start values and its
// right click, the page frame's pages; and, with DERURIRO_SCREENSHOTS, the screen and a pick window
// over it drawn for a person to look at.
#include "platform/text/language.h"
#include "framework/grid_fixture.h"
#include "support/english_texts.h"
#include "framework/screens/grid_toolbar_screen.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/pick_window.h"
#include "framework/screens/range_choice.h"
#include "framework/screens/screen_windows.h"

#include "ui_test_grid_table.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMdiArea>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace deruriro::framework::testing {
namespace {

using S = ScreenState;

// The departments screen of the test: one grid over DEPT_V, and the lines of a document on a page.
class TestDeptScreen : public GridTableScreen {
public:
    // The order matters: setupUi creates the controls and openView the views, so both exist when
    // attachGridControls runs. The two grid views are table buffered, which lets several changed
    // rows wait for one save, while the header view buffers a single row.
    explicit TestDeptScreen(ScreenHost& host) : GridTableScreen(host, u"testdept"_qs)
    {
        ui.setupUi(form());
        db::testing::openView(session(), "DEPT_V", db::Buffering::Table);
        db::testing::openView(session(), "HDR_V", db::Buffering::Row);
        db::testing::openView(session(), "LN7_V", db::Buffering::Table);
        attachGridControls();
    }
    Ui::TestGridTable ui;
};

class GridTableScreenTest : public ::testing::Test, public GridFixture {
protected:
    // The row counts and the stored texts expected below start from these two departments and the
    // three lines of document A1.
    GridTableScreenTest()
    {
        storeDepts({"D1", "D2"});
        storeLines("A1", {"S1", "S2", "S3"});
    }
    // Shows the screen inside the area and makes the area the active window; without an active
    // window QApplication::focusWidget() is null and the typed keys would miss the cell editors.
    TestDeptScreen* openScreen(std::optional<MenuPosition> position = std::nullopt)
    {
        auto* screen = new TestDeptScreen(host);
        showMainScreen(screen, position);
        area.show();
        QApplication::setActiveWindow(&area);
        return screen;
    }
    // Gives one character per button in GridButton order, a letter when enabled and "-" when not.
    // "--PCERO" thus means that the first two, save and undo, are off, and "SU----O" that just
    // save, undo and the last one are on.
    static QString enabled(const GridToolbar* bar)
    {
        QString out;
        for (int i = 0; i < kGridButtons; ++i)
            out += bar->button(GridButton(i))->isEnabled() ? QChar("SUPCERO"[i]) : u'-';
        return out;
    }
    static void press(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Looks up the focus widget again for each character, because the first key typed on a grid
    // cell can open an editor that takes the focus. The start widget serves when nothing has it.
    static void type(QWidget* start, const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : start, *c);
    }
    // Reads the table in the database and not the grid, so it shows what was really saved, ordered
    // by row id.
    QStringList stored() { return db::testing::texts(*db, "SELECT deptno || '=' || deptname FROM GR.DEPT ORDER BY _rid"); }

    OpenScreens open;
    QMdiArea area;
    // Built from open and area, so it has to be declared after them.
    ScreenHost host{services, open, nullptr, &area};
};

TEST_F(GridTableScreenTest, EditAddRowsInTheGridAndSaveByTheButtons)
{
    TestDeptScreen* screen = openScreen();
    GridToolbar* bar = screen->toolbar();
    LineGrid* grid = screen->ui.xbrowse1;
    EXPECT_EQ(screen->property("pCondflag").toInt(), 2);
    EXPECT_EQ(enabled(bar), "--PCERO");
    // Cells refuse editing while the screen browses; the edit button has to be pressed first.
    EXPECT_FALSE(grid->gridModel()->flags(grid->gridModel()->index(0, 0)).testFlag(Qt::ItemIsEditable));

    press(bar->button(GridButton::Edit));
    EXPECT_EQ(screen->property("pCondflag").toInt(), 3);
    EXPECT_EQ(enabled(bar), "SU----O");
    RowSetGrid* g = grid->grid();
    g->setFocus();
    g->setCurrentIndex(grid->gridModel()->index(1, 0));
    QTest::keyClick(g, Qt::Key_Down); // past the last row: a new one
    type(g, "D3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Lets events queued by the Tab key be handled, so that the next keys go to the cell the focus
    // has moved to.
    QCoreApplication::processEvents();
    type(g, "Three");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // and one left blank
    QCoreApplication::processEvents();
    // Two stored rows, the typed D3 and the blank one make four. After the save three are left:
    // the blank row is dropped from the grid and does not reach the table.
    EXPECT_EQ(grid->gridModel()->rowCount(), 4);

    press(bar->button(GridButton::Save));
    EXPECT_EQ(messages.boxTexts(), QStringList{"存檔完畢!"});
    EXPECT_EQ(stored(), (QStringList{"D1=dept D1", "D2=dept D2", "D3=Three"}));
    EXPECT_EQ(screen->property("pCondflag").toInt(), 2);
    EXPECT_EQ(enabled(bar), "--PCERO");
    EXPECT_EQ(grid->gridModel()->rowCount(), 3);
    EXPECT_EQ(screen->lastWord(), db::SaveWord::Commit);

    press(bar->button(GridButton::Close));
    // Opening and closing the screen each leave a row in the log, the second one naming the close
    // button.
    EXPECT_EQ(logRows("tradeno || '|' || cmdname"), (QStringList{"進入處理|Form1", "離開處理|closebtn"}));
}

TEST_F(GridTableScreenTest, ATextTypedInACellIsSavedEvenWhenTheCellWasNotLeft)
{
    TestDeptScreen* screen = openScreen();
    press(screen->toolbar()->button(GridButton::Edit));
    RowSetGrid* g = screen->ui.xbrowse1->grid();
    g->setFocus();
    // Column 1 is the department name. The typed text replaces "dept D1" instead of being added to
    // it, as the stored "D1=renamed" shows.
    g->setCurrentIndex(screen->ui.xbrowse1->gridModel()->index(0, 1));
    type(g, "renamed");
    // No Tab or Enter comes before this click, so the cell editor is still open and the save
    // itself has to take over its text.
    press(screen->toolbar()->button(GridButton::Save)); // the toolbar takes no focus
    EXPECT_EQ(stored(), (QStringList{"D1=renamed", "D2=dept D2"}));
}

TEST_F(GridTableScreenTest, ARightOfZeroHidesTheEditButtonAndTheScreenStaysBrowsing)
{
    settings.setMark(u"1", 40, 1, u"1");
    // The rights are read from the cell that MenuPosition{4, 1} points to, and the fourth digit of
    // "1110111111" is the 0 that forbids editing. Both settings are made before the screen is
    // opened.
    core::SettingTable rights(60, 200);
    rights.setCell(4, 1, u"1110111111"_qs); // edit (position 4) forbidden
    settings.set(u"_xur", rights);
    TestDeptScreen* screen = openScreen(MenuPosition{4, 1});
    GridToolbar* bar = screen->toolbar();
    // isVisibleTo asks whether the button would show if the screen did, so the answer does not
    // depend on the window being on display.
    EXPECT_FALSE(bar->button(GridButton::Edit)->isVisibleTo(screen));
    for (GridButton b : {GridButton::Print, GridButton::Query, GridButton::Adjust, GridButton::Close})
        EXPECT_TRUE(bar->button(b)->isVisibleTo(screen)) << int(b);
    press(bar->button(GridButton::Query)); // the browse set, which would enable edit
    // The click is sent straight to the hidden button, and the state must still be 2 afterwards.
    press(bar->button(GridButton::Edit));
    EXPECT_FALSE(bar->button(GridButton::Edit)->isEnabled());
    EXPECT_FALSE(bar->button(GridButton::Edit)->isVisibleTo(screen));
    EXPECT_EQ(screen->property("pCondflag").toInt(), 2);
}

TEST_F(GridTableScreenTest, EnglishCaptionsAndToolTips)
{
    deruriro::testing::setEnglishMark(settings, true);
    // Keeps the English texts in force until the test ends, and stands before openScreen so that
    // the controls are built with them.
    const deruriro::testing::EnglishTexts installedEnglish;
    settings.setMark(u"1", 111, 1, u"1"); // and the adjust button hidden by setting
    TestDeptScreen* screen = openScreen();
    QStringList captions;
    for (int i = 0; i < kGridButtons; ++i)
        captions << screen->toolbar()->button(GridButton(i))->text();
    // The adjust button is hidden by the setting above, yet it still carries its caption, so the
    // list has seven entries.
    EXPECT_EQ(captions, (QStringList{"&Save", "&Undo", "&Print", "Quit (&C)", "&Edit", "&Read", "M&odi"}));
    EXPECT_FALSE(screen->toolbar()->button(GridButton::Adjust)->isVisibleTo(screen));
    QStringList tips;
    for (LineButton b : {LineButton::Insert, LineButton::Delete, LineButton::Copy})
        tips << screen->ui.xbrowse1->button(b)->toolTip();
    EXPECT_EQ(tips, (QStringList{"Insert a row", "Delete a row", "Copy a row"}));
    EXPECT_TRUE(screen->ui.xbrowse1->button(LineButton::Insert)->text().isEmpty());
}

TEST_F(GridTableScreenTest, TheRangeStartsAtTheSmallestAndLargestDateAndARightClickCopiesTheStart)
{
    exec("DELETE FROM VK.HDR"); // only dated documents
    // arg fills both places marked %1, giving for example number T20240515 with date 20240515. The
    // earliest date is stored second, so a start value taken from the first row would be noticed.
    for (const char* d : {"20240515", "20240303", "20240628"})
        exec(u"INSERT INTO VK.HDR (tradeno, datadate) VALUES ('T%1', '%1')"_qs.arg(d));
    settings.setMark(u"1", 31, 1, u"2"); // yyyy/mm/dd
    (void)environment.init(2, settings);
    auto* screen = new StdScreen(host, u"testrange"_qs);
    auto* layout = new QVBoxLayout(screen->form());
    auto* dated = new RangeChoice(screen->form());
    auto* empty = new RangeChoice(screen->form());
    for (RangeChoice* r : {dated, empty}) {
        layout->addWidget(r);
        // The values 1 and 2 ask for the smallest and the largest entry of the column in pdispkey,
        // read from the table in pdispselect. They are set before showMainScreen, and the texts
        // are looked at after it.
        r->beginInput()->setProperty("pdispvalue", 1);
        r->endInput()->setProperty("pdispvalue", 2);
        for (QLineEdit* input : {r->beginInput(), r->endInput()}) {
            input->setProperty("pdispselect", r == dated ? u"hdr"_qs : u"ln2"_qs); // no second lines
            input->setProperty("pdispkey", r == dated ? u"datadate"_qs : u"line_no"_qs);
        }
    }
    EXPECT_EQ(dated->caption(), "查詢範圍 從");
    EXPECT_EQ(dated->endLabel()->text(), "至");
    showMainScreen(screen);
    area.show();
    EXPECT_EQ(dated->beginInput()->text(), "2024/03/03");
    EXPECT_EQ(dated->endInput()->text(), "2024/06/28");
    EXPECT_EQ(empty->beginInput()->text(), "");
    EXPECT_EQ(empty->endInput()->text(), "");
    // A table without rows gives blank inputs and no message, unlike the missing table in the next
    // test.
    EXPECT_TRUE(messages.boxes().isEmpty());

    // Range inputs stand on report and dialog screens, which take typing from the start.
    screen->setCondflag(int(ScreenState::Editing));
    // The start gets a new date before each right click, so a copy can be told from the one before
    // it. The end's label and the end's input both copy; the start's own input does not.
    dated->beginInput()->setText(u"2024/04/01"_qs);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(2, 2));
    QApplication::sendEvent(dated->endLabel(), &click);
    EXPECT_EQ(dated->endInput()->text(), "2024/04/01");
    dated->beginInput()->setText(u"2024/04/02"_qs);
    QApplication::sendEvent(dated->endInput(), &click);
    EXPECT_EQ(dated->endInput()->text(), "2024/04/02");
    dated->beginInput()->setText(u"2024/04/03"_qs);
    // The start's own edit menu opens (closed again here), and nothing is copied.
    QTimer::singleShot(50, [] {
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
    });
    QApplication::sendEvent(dated->beginInput(), &click);
    EXPECT_EQ(dated->endInput()->text(), "2024/04/02");
}

TEST_F(GridTableScreenTest, ARangeOverATableThatDoesNotExistSaysSo)
{
    auto* screen = new StdScreen(host, u"testrange"_qs);
    auto* range = new RangeChoice(screen->form());
    range->beginInput()->setProperty("pdispvalue", 1); // over the class default "outp"
    (new QVBoxLayout(screen->form()))->addWidget(range);
    showMainScreen(screen);
    area.show();
    // One box is expected because a single input has pdispvalue set. The assertion also guards
    // last(), which must not be called on an empty list.
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes().last().kind, core::MessageKind::Stop);
    EXPECT_EQ(range->beginInput()->text(), "");
}

TEST_F(GridTableScreenTest, PagesTakeTheFormColourAndAFrameWithoutPagesHasTwo)
{
    // The colour is packed with red in the lowest byte: 200 + 256 * 220 + 65536 * 240 = 15785160,
    // which the pages must show as QColor(200, 220, 240).
    settings.set(u"_xformrgb", 200.0 + 256.0 * 220 + 65536.0 * 240);
    auto* screen = new StdScreen(host, u"testpages"_qs);
    auto* frame = new StdPage(screen->form());
    auto* label = new SLabel(screen->form());
    auto* layout = new QVBoxLayout(screen->form());
    layout->addWidget(frame);
    layout->addWidget(label);
    showMainScreen(screen);
    area.show();
    // No page was added by hand, so both come from the frame itself. Going on with fewer would
    // make widget(i) null below.
    ASSERT_EQ(frame->count(), 2);
    EXPECT_EQ(frame->tabText(0), "Page1");
    EXPECT_EQ(frame->tabText(1), "Page2");
    EXPECT_FALSE(frame->tabBar()->expanding());
    for (int i = 0; i < 2; ++i) {
        // Without automatic filling a child widget does not paint the window colour of its
        // palette, so the colour alone would prove nothing.
        EXPECT_TRUE(frame->widget(i)->autoFillBackground());
        EXPECT_EQ(frame->widget(i)->palette().color(QPalette::Window), QColor(200, 220, 240));
    }
    // A page added after the screen is shown must take the colour as well. The frame owns the new
    // widget.
    frame->addTab(new QWidget, u"Page3"_qs);
    EXPECT_EQ(frame->widget(2)->palette().color(QPalette::Window), QColor(200, 220, 240));
    EXPECT_EQ(label->text(), "欄位說明");

    TestDeptScreen* dept = openScreen(); // a frame with pages of its own keeps them
    EXPECT_EQ(dept->ui.stdpage1->count(), 2);
    // The count of two would also fit the default pages, so it is the title that shows these are
    // the form's own.
    EXPECT_EQ(dept->ui.stdpage1->tabText(0), "單據明細");
}

// The employee pick window of the screenshots.
class SeekSales : public PickWindow {
public:
    // Title and captions are chosen from the language installed at construction, so a new window
    // is needed per language. The captions follow the order of the column sources.
    explicit SeekSales(ScreenHost& host) : PickWindow(host, u"seeksales"_qs, u"SALES_SV"_qs)
    {
        form()->setWindowTitle(text::englishInstalled() ? u"Employees"_qs : u"員工資料瀏覽"_qs);
        ShowGrid* grid = placeShowGrid();
        grid->setColumnSources({"salesno", "salesname", "deptno"});
        grid->setCaptions(text::englishInstalled() ? QStringList{"Number", "Name", "Dept"} : QStringList{"員工編號", "姓名", "部門"});
        form()->resize(380, 300);
    }
};

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the screen (editing, on its line page)
// and a pick window over it are drawn there in both languages, for a person to look at (run under
// a real display server).
TEST_F(GridTableScreenTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    storeSales({{"A0001", "王小明"}, {"A0002", "李四"}, {"A0003", "陳大同"}, {"B0001", "林美玲"}, {"B0002", "張志強"}});
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        const deruriro::testing::EnglishTexts installedLanguage(english);
        const QString suffix = english ? u"_en.png"_qs : u"_zh.png"_qs;
        // Each turn starts with a fresh record of open screens, assigned in place because host was
        // built from this very object.
        open = OpenScreens{};
        TestDeptScreen* screen = openScreen();
        area.resize(640, 720);
        screen->ui.pchoice_x1->beginInput()->setText(u"2024.01.01"_qs);
        screen->ui.pchoice_x1->endInput()->setText(u"2024.12.31"_qs);
        press(screen->toolbar()->button(GridButton::Edit));
        screen->ui.xbrowse2->grid()->setFocus();
        screen->ui.xbrowse2->grid()->setCurrentIndex(screen->ui.xbrowse2->gridModel()->index(1, 1));
        // Runs the event loop for a moment so that the page change, focus and painting are done
        // before the picture is taken.
        QTest::qWait(200);
        area.grab().save(QDir(folderName).filePath(u"grid_table"_qs + suffix));

        auto* pick = new SeekSales(host);
        // Armed before openPickWindow, which does not return until the window is closed: the timer
        // fires inside that wait, draws the window and cancels it. With pick as its context it
        // cannot fire on a deleted window.
        QTimer::singleShot(200, pick, [pick, folderName, suffix] {
            pick->showGrid()->grid()->setCurrentIndex(pick->showGrid()->grid()->model()->index(2, 0));
            QTest::qWait(100);
            pick->window()->grab().save(QDir(folderName).filePath(u"pick_window"_qs + suffix));
            pick->showGrid()->cancel();
        });
        openPickWindow(pick, screen, u"A"_qs, 5, 20);
        // Gives up the editing begun above before the screen is released.
        screen->actions().undo();
        // The qualified name calls the StdScreen version directly, whatever a derived class
        // overrides.
        screen->StdScreen::release();
        // Lets queued events, deferred deletions among them, be handled before the next language
        // is installed.
        QTest::qWait(50);
    }
}

} // namespace
} // namespace deruriro::framework::testing
