// A pick window over the employees: it lists from the typed value, every way of choosing gives the
// same key, cancel gives nothing, an empty list gives a blank key, typing finds in Big5 order, and
// the views of the screen that opened it are untouched.
#include "framework/grid_fixture.h"
#include "framework/screens/pick_window.h"
#include "framework/screens/screen_windows.h"

#include <QApplication>
#include <QMdiArea>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace deruriro::framework::testing {
namespace {

// The employee pick window, as a subsystem's `seeksales` would be.
class SeekSales : public PickWindow {
public:
    // The host handed in stays the opener's; the window name `seeksales` and the view name
    // SALES_SV go to PickWindow, and this class adds nothing but the form's title, columns and
    // size.
    explicit SeekSales(ScreenHost& host) : PickWindow(host, u"seeksales"_qs, u"SALES_SV"_qs)
    {
        form()->setWindowTitle(u"員工資料瀏覽"_qs);
        ShowGrid* grid = placeShowGrid();
        // Sources and captions pair by position: salesno under 員工編號 in column 0, salesname under
        // 姓名 in column 1. The tests address cells by these column numbers.
        grid->setColumnSources({"salesno", "salesname"});
        grid->setCaptions({"員工編號", "姓名"});
        form()->resize(360, 300);
    }
};

class PickWindowTest : public ::testing::Test, public GridFixture {
protected:
    // The rows are stored in the order the window lists them, so with an empty start value row 1
    // is B01, row 2 is B02 and row 3 is 乙01. The row numbers in the tests rest on this.
    PickWindowTest() { storeSales({{"A01", "王小明"}, {"B01", "李四"}, {"B02", "王大同"}, {"乙01", "乙二"}, {"丁01", "丁一"}}); }

    // Opens the window with `value`; `act` runs on it once it shows.
    std::optional<QString> pick(const QString& value, const std::function<void(SeekSales&)>& act)
    {
        auto* window = new SeekSales(host);
        // Both timers are set before the window opens, because openPickWindow returns only once
        // the window is closed. The window is their context object, so a timer still waiting dies
        // with it.
        QTimer::singleShot(0, window, [window, act] { act(*window); });
        // Without this limit an `act` that leaves the window open would hang the whole run; after
        // five seconds it becomes a failure and the window is released.
        QTimer::singleShot(5000, window, [window] {
            ADD_FAILURE() << "the pick window was never closed";
            window->release();
        });
        return openPickWindow(window, &area, value, 5, 20);
    }
    static QModelIndex cell(SeekSales& w, int row, int column) { return w.showGrid()->grid()->model()->index(row, column); }
    // A double-click as the window system delivers it: a click, then the double-click event.
    static void doubleClick(SeekSales& w, int row, int column)
    {
        // An item view gets its mouse events on the viewport, and visualRect answers in viewport
        // coordinates, so the point needs no mapping except for the global position.
        QWidget* viewport = w.showGrid()->grid()->viewport();
        const QPoint at = w.showGrid()->grid()->visualRect(cell(w, row, column)).center();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &twice);
    }

    // Declared before `host`, which is built from `open` and `area`; members are constructed in
    // the order of declaration.
    OpenScreens open;
    QMdiArea area;
    ScreenHost host{services, open, nullptr, &area};
};

TEST_F(PickWindowTest, EveryWayOfChoosingGivesTheKeyOfTheCurrentRow)
{
    const std::function<void(SeekSales&)> ways[] = {
        [](SeekSales& w) {
            // Enter chooses the current row, so row 1 has to be made current first; the
            // double-clicks do that by themselves.
            w.showGrid()->grid()->setCurrentIndex(cell(w, 1, 0));
            QTest::keyClick(w.showGrid()->grid(), Qt::Key_Return);
        },
        [](SeekSales& w) { doubleClick(w, 1, 0); },
        [](SeekSales& w) { doubleClick(w, 1, 1); },
        [](SeekSales& w) {
            // The current cell is the name here, yet the answer must still be the key of its row.
            w.showGrid()->grid()->setCurrentIndex(cell(w, 1, 1));
            QTest::mouseClick(w.showGrid()->okButton(), Qt::LeftButton);
        },
    };
    // Each way gets a new window, so no choice can lean on the one before. From "B" the list is
    // B01, B02, 乙01, 丁01, and row 1 is B02.
    for (const auto& way : ways)
        EXPECT_EQ(pick(u"B"_qs, way), std::optional<QString>(u"B02"_qs)); // the list starts at B01
}

TEST_F(PickWindowTest, TheListStartsAtTheTypedValueAndCancelGivesNothing)
{
    QStringList listed;
    // Starts as true so that the false expected below can only come from the window.
    bool marked = true;
    // The value carries two trailing blanks, and the list must still begin at B02 itself.
    const std::optional<QString> answer = pick(u"B02  "_qs, [&](SeekSales& w) {
        listed = columnOf(*w.list(), "salesno");
        EXPECT_EQ(w.pKeyvalue, "B02  "); // kept as it was given until the user chooses
        EXPECT_EQ(w.showGrid()->grid()->currentIndex().row(), 0);
        QTest::mouseClick(w.showGrid()->cancelButton(), Qt::LeftButton);
        EXPECT_EQ(w.pKeyvalue, "NOSHOW");
        // Copied while the window is still there; nothing here holds it after `pick` returns.
        marked = w.pShowmark;
    });
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_FALSE(marked);
    // 乙 before 丁 is the Big5 order. By Unicode code point it would be the other way round, U+4E01
    // for 丁 and U+4E59 for 乙.
    EXPECT_EQ(listed, (QStringList{"B02", "乙01", "丁01"}));
}

TEST_F(PickWindowTest, OkOnAnEmptyListGivesABlankKey)
{
    // 丁99 lies beyond the last key 丁01, so no row is listed. The answer is a present but blank
    // string, which a caller can tell from the nullopt of a cancel.
    EXPECT_EQ(pick(u"丁99"_qs, [](SeekSales& w) {
                  EXPECT_EQ(w.list()->rowCount(), 0);
                  QTest::keyClick(w.showGrid()->grid(), Qt::Key_Return); // Enter on no row does nothing
                  EXPECT_FALSE(w.releasing());
                  QTest::mouseClick(w.showGrid()->okButton(), Qt::LeftButton);
              }),
              std::optional<QString>(u""_qs));
}

TEST_F(PickWindowTest, TypingGoesToTheFirstKeyNotBelowItInBig5OrderOrToTheNameTyped)
{
    QList<int> rows;
    pick({}, [&](SeekSales& w) {
        RowSetGrid* g = w.showGrid()->grid();
        // The two keys arrive within the keyboard input interval and so count as one search for
        // "B0", which stops at B01, row 1.
        QTest::keyClicks(g, "B0");
        // Both are taken because the grid's current row and the row set's position must move
        // together.
        rows << g->currentIndex().row() << w.list()->position();
        // Past the interval the next key starts a new search; without the wait "C" would be added
        // to "B0".
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(g, "C"); // beyond every letter: the first Chinese key, 乙 before 丁
        rows << g->currentIndex().row();
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        // With the current cell in the name column the typing searches names. Row 0 is 王小明 itself,
        // so the search has to move on to 王大同 in row 2.
        g->setCurrentIndex(cell(w, 0, 1));
        QTest::sendKeyEvent(QTest::Click, g, Qt::Key_unknown, u"王"_qs, Qt::NoModifier);
        rows << g->currentIndex().row(); // the next 王 after the current row
        w.showGrid()->cancel();
    });
    EXPECT_EQ(rows, (QList<int>{1, 1, 3, 2}));
}

TEST_F(PickWindowTest, TheCurrentRowIsDrawnOnLightCyan)
{
    QColor current, other;
    pick({}, [&](SeekSales& w) {
        RowSetGrid* g = w.showGrid()->grid();
        g->setCurrentIndex(cell(w, 2, 0));
        // The picture and visualRect both use the viewport's coordinates, so a point in a cell can
        // be read straight from the picture.
        const QImage shot = g->viewport()->grab().toImage();
        // Two pixels in from the top right corner of the name cell, clear of the grid line and of
        // the short names.
        const auto inside = [&](int row) { return g->visualRect(cell(w, row, 1)).topRight() + QPoint(-2, 2); };
        current = shot.pixelColor(inside(2));
        other = shot.pixelColor(inside(3));
        w.showGrid()->cancel();
    });
    EXPECT_EQ(current, QColor(128, 255, 255));
    EXPECT_EQ(other, QColor(255, 255, 255));
}

TEST_F(PickWindowTest, TheWindowOpensAtTheGivenTopAndLeft)
{
    // Moved off the screen's origin, so that a position relative to the area cannot pass for a
    // global one.
    area.move(100, 80);
    area.show();
    QPoint at;
    // A placeholder value; the window's own units replace it while the window is open.
    CharUnits units(1, 1);
    pick({}, [&](SeekSales& w) {
        at = w.window()->pos();
        units = w.units();
        w.showGrid()->cancel();
    });
    EXPECT_EQ(at, area.mapToGlobal(QPoint(0, 0)) + units.topLeftToPixels(5, 20));
}

TEST_F(PickWindowTest, TheCallersViewsAreUntouched)
{
    storeLines("A1", {"S1", "S2", "S3"});
    storeLines("A2", {"S4"});
    db::DataSession caller(*db);
    // The caller's own list starts at 乙, while the window below is opened with "A". If the two
    // shared a key or a view, the list would change to start at A01.
    caller.pKeyvalue = u"乙"_qs;
    db::RowSet& hdr = db::testing::openView(caller, "HDR_V", db::Buffering::Row);
    db::RowSet& lines = db::testing::openView(caller, "LN7_V", db::Buffering::Table);
    db::RowSet& list = db::testing::openView(caller, "SALES_SV", db::Buffering::Row); // the caller's own list
    // An unsaved edit on the second line: position, typed text and the pending change must all
    // survive the pick.
    lines.goTo(1);
    ASSERT_TRUE(lines.setValue("name", C("typed")).ok());

    EXPECT_EQ(pick(u"A"_qs, [](SeekSales& w) { doubleClick(w, 0, 0); }), std::optional<QString>(u"A01"_qs));
    EXPECT_EQ(caller.pKeyvalue, "乙");
    EXPECT_EQ(hdr.value("tradeno").toText(), "A1");
    EXPECT_EQ(columnOf(lines, "salesno"), (QStringList{"S1", "S2", "S3"}));
    EXPECT_EQ(columnOf(lines, "name"), (QStringList{"n1", "typed", "n3"}));
    EXPECT_EQ(lines.position(), 1);
    EXPECT_TRUE(lines.hasChanges());
    EXPECT_EQ(columnOf(list, "salesno"), (QStringList{"乙01", "丁01"}));
}

TEST_F(PickWindowTest, AnOpenerForTheRegister)
{
    const auto open = pickWindowOpener(host, [](ScreenHost& h) { return new SeekSales(h); });
    auto* parent = &area;
    // The opener makes the window itself, so `pick` cannot be used; the timer finds the window
    // through the active modal dialog and chooses the first row, 丁01.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (auto* window = dialog ? dialog->findChild<PickWindow*>() : nullptr)
            window->showGrid()->choose();
    });
    EXPECT_EQ(open(parent, u"丁"_qs, 5, 5), std::optional<QString>(u"丁01"_qs));
}

} // namespace
} // namespace deruriro::framework::testing
