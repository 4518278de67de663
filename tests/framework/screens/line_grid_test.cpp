// The line grid as a widget on a screen: typing only in the editing states and the writable
// columns, the buttons and the grid following the rows they rebuild, the blank rows of entering
// and moving down, check cells, the cell's own checks, a lookup cell's editor and its row kept.
#include "framework/grid_fixture.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/screen_windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <QVBoxLayout>

namespace deruriro::framework::testing {
namespace {

using S = ScreenState;

class LineGridTest : public ::testing::Test, public GridFixture {
protected:
    // A screen whose form holds the line grid `xbrowse1` over the lines of A1 (S1, S2, S3).
    LineGrid* openGrid(std::initializer_list<const char*> salesnos = {"S1", "S2", "S3"})
    {
        storeLines("A1", salesnos);
        screen = new StdScreen(host, u"testlines"_qs);
        db::testing::openView(session, "HDR_V", db::Buffering::Row);
        lines = &db::testing::openView(session, "LN7_V", db::Buffering::Table);
        auto* grid = new LineGrid(screen->form());
        grid->setObjectName(u"xbrowse1"_qs);
        grid->pbrowselect = u"ln7_v"_qs;
        auto* layout = new QVBoxLayout(screen->form());
        layout->addWidget(grid);
        grid->attach(session, services);
        showMainScreen(screen);
        area.show();
        return grid;
    }
    QStringList salesnos() const { return columnOf(*lines, "salesno"); }
    static void press(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Types as a person would: each key to the widget that has the focus then.
    static void type(QWidget* start, const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : start, *c);
    }
    void focusGrid(LineGrid* grid)
    {
        QApplication::setActiveWindow(&area);
        grid->grid()->setFocus();
    }
    static bool editable(LineGrid* grid, int row, int column)
    {
        return grid->gridModel()->flags(grid->gridModel()->index(row, column)).testFlag(Qt::ItemIsEditable);
    }

    OpenScreens open;
    QMdiArea area;
    ScreenHost host{services, open, nullptr, &area};
    db::DataSession session{*db};
    StdScreen* screen = nullptr;
    db::RowSet* lines = nullptr;
};

TEST_F(LineGridTest, InBrowseStateNothingTakesTypingAddsARowOrPressesAButton)
{
    LineGrid* grid = openGrid();
    ASSERT_EQ(grid->state(), S::Browsing);
    for (int c = 0; c < grid->gridModel()->columnCount(); ++c)
        EXPECT_FALSE(editable(grid, 0, c)) << c;
    grid->grid()->setCurrentIndex(grid->gridModel()->index(2, 2));
    QTest::keyClick(grid->grid(), Qt::Key_Down);
    QTest::keyClick(grid->grid(), Qt::Key_A);
    for (LineButton b : {LineButton::Insert, LineButton::Delete, LineButton::Copy})
        press(grid->button(b));
    EXPECT_EQ(salesnos(), (QStringList{"S1", "S2", "S3"}));
    EXPECT_FALSE(lines->hasChanges());
    EXPECT_EQ(lines->position(), 2); // the grid still scrolls and moves
}

TEST_F(LineGridTest, TheMaskMakesItsColumnsReadOnlyWhileEditing)
{
    LineGrid* grid = openGrid();
    grid->pbrowmark = u"1111011"_qs;
    screen->setCondflag(int(S::Editing));
    ASSERT_EQ(grid->gridModel()->columnCount(), 7);
    QString shown;
    for (int c = 0; c < 7; ++c)
        shown += grid->gridModel()->flags(grid->gridModel()->index(0, c)) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)
                     ? u'+'
                     : u'-';
    EXPECT_EQ(shown, "++++-++"); // column 5 (hours) read-only; 6 is a check box, 7 a memo
}

TEST_F(LineGridTest, TheButtonsRebuildTheRowsAndTheGridFollowsThem)
{
    settings.setMark(u"1", 26, 1, u"0");
    LineGrid* grid = openGrid();
    screen->setCondflag(int(S::Editing));
    RowSetGrid* g = grid->grid();
    g->setCurrentIndex(grid->gridModel()->index(1, 3));
    EXPECT_EQ(lines->position(), 1);
    EXPECT_EQ(grid->pactiverow, 2);
    EXPECT_EQ(grid->pactivecol, 4);

    press(grid->button(LineButton::Insert));
    EXPECT_EQ(salesnos(), (QStringList{"S1", "S2", "", "S3"}));
    EXPECT_EQ(columnOf(*lines, "line_no"), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(g->currentIndex().row(), 2);
    EXPECT_EQ(g->currentIndex().column(), 0); // the first column has the focus

    // Qt moves its current index while the row goes; the row set is never moved from inside that.
    press(grid->button(LineButton::Delete));
    EXPECT_EQ(salesnos(), (QStringList{"S1", "S2", "S3"}));
    EXPECT_EQ(columnOf(*lines, "line_no"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(lines->position(), 1);
    EXPECT_EQ(g->currentIndex().row(), 1);

    press(grid->button(LineButton::Copy));
    EXPECT_EQ(salesnos(), (QStringList{"S1", "S2", "S3", "S2"}));
    EXPECT_TRUE(lines->eof());
    EXPECT_FALSE(g->currentIndex().isValid());
}

// The focus coming back into the grid while editing (another input, the window activated again)
// keeps the row the clerk was on, so a button acts on that row and not on the first.
TEST_F(LineGridTest, ComingBackIntoTheGridKeepsTheRowTheButtonsActOn)
{
    LineGrid* grid = openGrid();
    screen->setCondflag(int(S::Editing));
    focusGrid(grid);
    grid->grid()->setCurrentIndex(grid->gridModel()->index(1, 1));
    grid->enterGrid(); // what the focus coming in from outside runs
    EXPECT_EQ(grid->grid()->currentIndex().row(), 1);
    EXPECT_EQ(lines->position(), 1);
    press(grid->button(LineButton::Delete));
    EXPECT_EQ(salesnos(), (QStringList{"S1", "S3"}));
}

TEST_F(LineGridTest, EnteringAnEmptyGridWhileAddingShowsOneBlankRow)
{
    LineGrid* grid = openGrid({});
    ASSERT_EQ(grid->gridModel()->rowCount(), 0);
    grid->enterGrid();
    EXPECT_EQ(grid->gridModel()->rowCount(), 0); // browsing: nothing added
    screen->setCondflag(int(S::Adding));
    QWidget outside(screen->form());
    outside.setFocusPolicy(Qt::StrongFocus);
    screen->form()->layout()->addWidget(&outside);
    QApplication::setActiveWindow(&area);
    outside.setFocus();
    grid->grid()->setFocus(); // the grid's When runs as the focus comes in
    EXPECT_EQ(grid->gridModel()->rowCount(), 1);
    EXPECT_EQ(grid->grid()->currentIndex().row(), 0);
    EXPECT_TRUE(editable(grid, 0, 0));
}

TEST_F(LineGridTest, MovingDownPastTheLastRowAddsOneOnlyWhileEditing)
{
    LineGrid* grid = openGrid();
    RowSetGrid* g = grid->grid();
    g->setCurrentIndex(grid->gridModel()->index(2, 1));
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(lines->rowCount(), 3);
    screen->setCondflag(int(S::Editing));
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(lines->rowCount(), 4);
    EXPECT_EQ(g->currentIndex().row(), 3);
    EXPECT_EQ(g->currentIndex().column(), 1);
    EXPECT_EQ(lines->position(), 3);
}

TEST_F(LineGridTest, ACheckCellIsTickedOnlyWhileEditing)
{
    LineGrid* grid = openGrid();
    GridModel* m = grid->gridModel();
    const QModelIndex tick = m->index(0, 5);
    const QPoint at = grid->grid()->visualRect(tick).center();
    QTest::mouseClick(grid->grid()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(columnOf(*lines, "okmk"), (QStringList{"1", "1", "1"}));
    screen->setCondflag(int(S::Editing));
    QTest::mouseClick(grid->grid()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(columnOf(*lines, "okmk"), (QStringList{"0", "1", "1"}));
}

TEST_F(LineGridTest, ATypedValueTheFieldRefusesIsSaidAndStaysInTheCell)
{
    LineGrid* grid = openGrid();
    screen->setCondflag(int(S::Editing));
    RowSetGrid* g = grid->grid();
    focusGrid(grid);
    g->setCurrentIndex(grid->gridModel()->index(0, 4)); // hours, N(5,1)
    type(g, "abc");
    QWidget* editor = g->openEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes().last().kind, core::MessageKind::Stop);
    ASSERT_EQ(g->openEditor(), editor);
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), "abc");
    EXPECT_FALSE(grid->commitEdit()); // as the toolbar's save asks
    EXPECT_EQ(columnOf(*lines, "hours"), (QStringList{"1", "2", "3"}));

    qobject_cast<QLineEdit*>(editor)->setText(u"7.5"_qs);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // Qt writes a cell left by Enter once the key is handled
    EXPECT_EQ(g->openEditor(), nullptr);
    EXPECT_EQ(columnOf(*lines, "hours"), (QStringList{"7.5", "2", "3"}));

    // A text cell takes no more than its field's Big5 width (name is C(8)).
    g->setCurrentIndex(grid->gridModel()->index(1, 3));
    type(g, "ABCDEFGHIJ");
    ASSERT_NE(g->openEditor(), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(g->openEditor())->text(), "ABCDEFGH");
    EXPECT_TRUE(grid->commitEdit());
    EXPECT_EQ(columnOf(*lines, "name"), (QStringList{"n1", "ABCDEFGH", "n3"}));
}

TEST_F(LineGridTest, ACellLeftAsItWasShownWritesNothing)
{
    LineGrid* grid = openGrid();
    exec(u"UPDATE GR.LN7 SET hours = 7.5 WHERE line_no = 1"_qs);
    ASSERT_TRUE(lines->requery());
    // The screen shows the hours whole, as an hours picture without decimals does.
    grid->gridModel()->rowSetModel().setDisplayText([](const db::Value& v, const db::FieldDef& f) {
        return f.type == db::FieldType::Numeric ? QString::number(qRound(v.toNumber())) : v.toText();
    });
    screen->setCondflag(int(S::Editing));
    RowSetGrid* g = grid->grid();
    focusGrid(grid);
    const QModelIndex hours = grid->gridModel()->index(0, 4);
    g->setCurrentIndex(hours);
    g->edit(hours);
    QWidget* editor = g->openEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), "8");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->openEditor(), nullptr);
    EXPECT_EQ(columnOf(*lines, "hours"), (QStringList{"7.5", "2", "3"}));
    EXPECT_FALSE(lines->hasChanges());

    type(g, "9");
    ASSERT_TRUE(grid->commitEdit());
    EXPECT_EQ(columnOf(*lines, "hours"), (QStringList{"9", "2", "3"}));
}

TEST_F(LineGridTest, ALookupCellUsesItsOwnEditorAndGetsItsRowBack)
{
    LineGrid* grid = openGrid();
    int made = 0;
    QStringList keys;
    grid->setCellEditor(2, [&](QWidget* parent) {
        ++made;
        auto* box = new QLineEdit(parent);
        box->setObjectName(u"bgetkey1"_qs);
        return box;
    });
    RowSetGrid* g = grid->grid();
    focusGrid(grid);
    g->setCurrentIndex(grid->gridModel()->index(1, 2));
    QTest::keyClick(g, Qt::Key_F2);
    EXPECT_EQ(made, 0); // browsing: the cell does not open
    screen->setCondflag(int(S::Editing));
    QTest::keyClick(g, Qt::Key_F2);
    ASSERT_EQ(made, 1);
    QWidget* editor = g->openEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), "bgetkey1");
    EXPECT_EQ(LineGrid::of(editor), grid);
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), "S2");

    // The lookup box's pick may move the grid's rows; the grid puts them back.
    LineGrid::of(editor)->keepRowDuring([&] {
        lines->top();
        keys << lines->value("salesno").toText();
    });
    EXPECT_EQ(keys, QStringList{"S1"});
    EXPECT_EQ(lines->position(), 1);
    EXPECT_EQ(g->currentIndex().row(), 1);

    qobject_cast<QLineEdit*>(editor)->setText(u"S7"_qs);
    EXPECT_TRUE(grid->commitEdit());
    EXPECT_EQ(salesnos(), (QStringList{"S1", "S7", "S3"}));
}

TEST_F(LineGridTest, ACellBeingTypedInWhenTheRowsMoveAwayIsWrittenIntoItsOwnRow)
{
    LineGrid* grid = openGrid();
    screen->setCondflag(int(S::Editing));
    RowSetGrid* g = grid->grid();
    focusGrid(grid);
    g->setCurrentIndex(grid->gridModel()->index(1, 2));
    type(g, "X");
    ASSERT_NE(g->openEditor(), nullptr);
    lines->goTo(2); // a rule of the screen moves the rows
    QCoreApplication::processEvents();
    EXPECT_EQ(g->openEditor(), nullptr);
    EXPECT_EQ(salesnos(), (QStringList{"S1", "X", "S3"}));
    EXPECT_EQ(lines->position(), 2);
    EXPECT_EQ(g->currentIndex().row(), 2);
}

} // namespace
} // namespace deruriro::framework::testing

