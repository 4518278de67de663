// The department and job-grade screens as a clerk uses them from the menu: the day hours a new
// department takes, what the save drops and keeps, the repeated job-grade code that stops the save,
// and, with DERURIRO_SCREENSHOTS, both screens drawn in both languages.
#include "personnel/screens/department_screen.h"
#include "personnel/screens/job_grade_screen.h"
#include "personnel/screens/screens_fixture.h"

#include "framework/screens/grid_toolbar.h"

#include <QLineEdit>

namespace deruriro::personnel::testing {
namespace {

using framework::GridButton;

// Drives two table screens, departments and job grades, through the same steps: open from the
// menu, press Edit, type into cells, append rows, then save or undo. `typeInto` and `appendBelow`
// act as a user would, because entering a cell can itself change a row, as with the hours of a new
// department. Tests compare the rows held by the screen with those read back by `stored` or
// `departments`, which shows what a save or an undo really did. Most steps depend on where the
// cursor was left by the one before.
class ReferenceGridsTest : public ::testing::Test, public ScreensFixture {
protected:
    template <class S> S* openScreen(const char* name, int item)
    {
        framework::StdScreen* s = catalogue.openMain(host, QString::fromLatin1(name), {4, item});
        area.show();
        // The cell editor is found through the focus widget, which is null while no window is
        // active.
        QApplication::setActiveWindow(&area);
        auto* screen = qobject_cast<S*>(s);
        if (!screen)
            throw std::runtime_error("the menu opens no such screen");
        return screen;
    }
    static void press(framework::GridTableScreen* s, GridButton b)
    {
        QTest::mouseClick(s->toolbar()->button(b), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Moves the cursor to the cell as the arrow keys would, then types the text into it and leaves it.
    static void typeInto(framework::LineGrid* grid, int row, int column, const QString& text)
    {
        grid->grid()->setFocus();
        grid->grid()->setCurrentIndex(grid->gridModel()->index(row, column));
        // Lets the work done on entering the cell finish before an editor opens on it.
        QCoreApplication::processEvents();
        // A null string, as from `QString()`, only moves the cursor. An empty string that is not
        // null would go on and clear the cell.
        if (text.isNull())
            return;
        grid->grid()->edit(grid->grid()->currentIndex());
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!box)
            throw std::runtime_error("the cell takes no typing");
        // The insert replaces the selected old text in one step and, unlike single key presses,
        // also takes Chinese text.
        box->selectAll();
        box->insert(text);
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Down from the last row: a row appended, in the same column.
    static void appendBelow(framework::LineGrid* grid, int column)
    {
        // The grid needs at least one row: with none, `last` would be -1 and there would be no
        // cell to start from.
        const int last = grid->gridModel()->rowCount() - 1;
        typeInto(grid, last, column, QString());
        QTest::keyClick(grid->grid(), Qt::Key_Down);
        QCoreApplication::processEvents();
    }
    QStringList stored(const char* sql)
    {
        QStringList out;
        auto stmt = db->prepare(QString::fromUtf8(sql));
        require(stmt ? db::Status() : db::Status(stmt.error()));
        while (stmt->next().value())
            out << stmt->text(0);
        return out;
    }
    // For statements that return no rows, where a single step runs the whole statement. The result
    // of that step is dropped.
    void exec(const char* sql) { (void)db->prepare(QString::fromUtf8(sql)).value().next(); }
    QStringList departments()
    {
        // Hours are given in hundredths as whole numbers, so 7.5 reads 750 and 8 reads 800.
        // Ordering by `_rid` keeps two rows with the same number in a fixed order.
        return stored("SELECT deptno || '=' || deptname || '=' || CAST(wkhrs * 100 AS INTEGER) FROM RZ.DEPT "
                      "ORDER BY _rid");
    }
};

TEST_F(ReferenceGridsTest, NewDepartmentsTakeTheDayHoursAndTheSaveDropsOnlyRowsWithoutNumber)
{
    put("DEPT", {{{"deptno", C("D1")}, {"deptname", C("業務部")}}});
    settings.setMark(u"1", 330, 5, u"8");
    auto* screen = openScreen<DepartmentScreen>("dept", 2);
    framework::LineGrid* grid = screen->lineGrid();
    EXPECT_FALSE(screen->toolbar()->button(GridButton::Query)->isVisibleTo(screen));
    EXPECT_FALSE(screen->toolbar()->button(GridButton::Print)->isVisibleTo(screen));
    // The cursor is put here before Edit. `appendBelow` then finds it in this cell already, so the
    // cell is not entered again while editing and D1 gets no hours.
    typeInto(grid, 0, 0, QString()); // browsing: the stored row keeps its 0
    press(screen, GridButton::Edit);

    appendBelow(grid, 0); // row 1, entered in its number cell: 8 hours
    EXPECT_EQ(columnOf(screen->actions().rows(), "wkhrs"), (QStringList{"0", "8"}));
    typeInto(grid, 1, 0, u"D1"_qs); // a second D1: both are stored
    typeInto(grid, 1, 4, u"7.5"_qs);
    // The default hours are filled in only for a row that has none yet; otherwise this step would
    // turn 7.5 back into 8.
    typeInto(grid, 1, 0, QString()); // back in the number cell: the typed hours stay
    appendBelow(grid, 1); // row 2, entered in its name only
    typeInto(grid, 2, 1, u"無代號"_qs);
    appendBelow(grid, 1); // row 3, a number typed from the name column
    QTest::keyClick(grid->grid(), Qt::Key_Tab);
    typeInto(grid, 3, 0, u"D3"_qs);
    db::RowSet& rows = screen->actions().rows();
    // Row 2 shows 0 because its number cell was never entered. Row 3 was also appended from the
    // name column but got its 8 once the number cell was reached.
    EXPECT_EQ(columnOf(rows, "wkhrs"), (QStringList{"0", "7.5", "0", "8"}));

    press(screen, GridButton::Save);
    EXPECT_EQ(messages.boxTexts(), QStringList{"存檔完畢!"});
    // D1's number cell was never entered while editing: it keeps its 0.
    EXPECT_EQ(departments(), (QStringList{"D1=業務部=0", "D1==750", "D3==800"}));
    EXPECT_EQ(screen->condflag(), int(framework::ScreenState::Browsing));
}

TEST_F(ReferenceGridsTest, ABlankSettingLeavesZeroAndUndoRestoresEveryRow)
{
    put("DEPT", {{{"deptno", C("D1")}, {"deptname", C("業務部")}, {"wkhrs", N(6)}},
                 {{"deptno", C("D2")}, {"deptname", C("工務部")}}});
    auto* screen = openScreen<DepartmentScreen>("dept", 2);
    framework::LineGrid* grid = screen->lineGrid();
    press(screen, GridButton::Edit);
    appendBelow(grid, 0);
    typeInto(grid, 2, 0, u"D9"_qs);
    typeInto(grid, 0, 1, u"改名"_qs);
    // Moves to D2 without typing, since the delete below takes the row under the cursor.
    typeInto(grid, 1, 0, QString());
    grid->deleteAction();
    // What remains is D1 with 6 and D9 with 0: with no day hours set, entering the number cell of
    // a new row leaves it at 0.
    EXPECT_EQ(columnOf(screen->actions().rows(), "wkhrs"), (QStringList{"6", "0"}));

    press(screen, GridButton::Undo);
    EXPECT_EQ(columnOf(screen->actions().rows(), "deptno"), (QStringList{"D1", "D2"}));
    EXPECT_EQ(columnOf(screen->actions().rows(), "deptname"), (QStringList{"業務部", "工務部"}));
    // The new row, the changed name and the deletion lived only in the screen's rows; the table
    // was never written.
    EXPECT_EQ(departments(), (QStringList{"D1=業務部=600", "D2=工務部=0"}));
}

TEST_F(ReferenceGridsTest, AFailedDepartmentSaveSaysSoInEitherLanguageAndKeepsTheStoredRows)
{
    for (const bool english : {false, true}) {
        setEnglish(english);
        // Put in again on each pass, because the end of the loop empties the table.
        put("DEPT", {{{"deptno", C("D1")}, {"deptname", C("業務部")}}});
        auto* screen = openScreen<DepartmentScreen>("dept", 2);
        press(screen, GridButton::Edit);
        typeInto(screen->lineGrid(), 0, 2, u"3"_qs);
        // The database refuses the write.
        exec("CREATE TRIGGER RZ.nodept BEFORE UPDATE ON DEPT BEGIN SELECT RAISE(ABORT, 'no'); END");
        press(screen, GridButton::Save);
        EXPECT_EQ(messages.boxTexts().value(0), english ? "Save unsuccessful,please check and re-save!"
                                                         : "存檔不成功!請重存!");
        EXPECT_EQ(departments(), QStringList{"D1=業務部=0"});
        // With the trigger gone, the same screen must be able to edit and save again without being
        // reopened.
        exec("DROP TRIGGER RZ.nodept");
        typeInto(screen->lineGrid(), 0, 2, QString());
        press(screen, GridButton::Edit);
        typeInto(screen->lineGrid(), 0, 1, u"新名"_qs);
        press(screen, GridButton::Save);
        // Index 1, because the message of the failed save is still in the list; it is cleared only
        // at the end of the pass.
        EXPECT_EQ(messages.boxTexts().value(1), english ? "Save completed!" : "存檔完畢!");
        screen->StdScreen::release();
        QCoreApplication::processEvents();
        messages.reset();
        exec("DELETE FROM RZ.DEPT");
    }
}

TEST_F(ReferenceGridsTest, ARepeatedJobCodeStopsTheSaveWithEveryRowAsTyped)
{
    auto* screen = openScreen<JobGradeScreen>("jobgrade", 4);
    framework::LineGrid* grid = screen->lineGrid();
    press(screen, GridButton::Edit);
    typeInto(grid, 0, 0, QString()); // the empty grid takes a blank row
    // The repeated B is not next to the first one, so the check has to look beyond neighbouring
    // rows.
    const char* codes[] = {"B", "A", "B"};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            appendBelow(grid, 0);
        typeInto(grid, i, 0, QString::fromLatin1(codes[i]));
        typeInto(grid, i, 1, u"名"_qs + QString::number(i));
    }
    press(screen, GridButton::Save);
    EXPECT_EQ(messages.boxTexts(), QStringList{"職等代號已重複B"});
    EXPECT_EQ(messages.boxes().value(0).kind, core::MessageKind::Information);
    EXPECT_EQ(screen->condflag(), int(framework::ScreenState::Editing));
    // The refused save neither sorts nor drops rows, so the user can correct the third one where
    // it stands.
    EXPECT_EQ(columnOf(screen->actions().rows(), "jobno"), (QStringList{"B", "A", "B"}));
    EXPECT_TRUE(stored("SELECT jobno FROM RZ.JOBGRADE").isEmpty());

    typeInto(grid, 2, 0, u"C"_qs);
    appendBelow(grid, 1); // a blank code alone passes and is dropped
    typeInto(grid, 3, 1, u"無"_qs);
    appendBelow(grid, 1);
    typeInto(grid, 4, 0, u"a"_qs); // and "a" is not "A"
    press(screen, GridButton::Save);
    EXPECT_EQ(messages.boxTexts().value(1), "存檔完畢!");
    // Upper-case letters sort before lower-case ones, so "a" comes last. The row with only a name
    // is gone.
    EXPECT_EQ(stored("SELECT jobno || '=' || jobgrade FROM RZ.JOBGRADE ORDER BY jobno"),
              (QStringList{"A=名1", "B=名0", "C=名2", "a="}));

    press(screen, GridButton::Edit);
    // Row 0 is A now, though B was typed first: after the save the grid stands in order of code.
    typeInto(grid, 0, 0, u"D"_qs); // A renamed
    appendBelow(grid, 0);
    typeInto(grid, 4, 1, u"空白一"_qs);
    appendBelow(grid, 1);
    typeInto(grid, 5, 1, u"空白二"_qs);
    press(screen, GridButton::Save); // two blank codes repeat
    // The message ends with the repeated code, and here that code is blank, so nothing follows the
    // text.
    EXPECT_EQ(messages.boxTexts().value(2), "職等代號已重複"); // a blank code
    // Deleting one of the two blank rows ends the repetition. The other passes the check and is
    // dropped by the save, which leaves the four rows with codes.
    grid->grid()->setCurrentIndex(grid->gridModel()->index(5, 0));
    grid->deleteAction();
    press(screen, GridButton::Save);
    EXPECT_EQ(stored("SELECT jobno FROM RZ.JOBGRADE ORDER BY jobno"), (QStringList{"B", "C", "D", "a"}));
}

TEST_F(ReferenceGridsTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    put("DEPT", {{{"deptno", C("A100")}, {"deptname", C("管理部")}, {"deptleve", N(1)}, {"charger", C("王大明")},
                  {"wkhrs", N(8)}, {"remark", C("總公司")}},
                 {{"deptno", C("A110")}, {"deptname", C("人事課")}, {"deptleve", N(2)}, {"charger", C("李小華")},
                  {"wkhrs", N(8)}},
                 {{"deptno", C("B200")}, {"deptname", C("生產部")}, {"deptleve", N(1)}, {"wkhrs", N(7.5)}}});
    put("JOBGRADE", {{{"jobno", C("J01")}, {"jobgrade", C("專員")}}, {{"jobno", C("J02")}, {"jobgrade", C("課長")}}});
    for (const bool english : {false, true}) {
        setEnglish(english);
        const QString suffix = english ? u"_en"_qs : u"_zh"_qs;
        area.resize(1000, 520);
        auto* dept = openScreen<DepartmentScreen>("dept", 2);
        press(dept, GridButton::Edit);
        typeInto(dept->lineGrid(), 1, 1, QString());
        shoot(&area, u"dept"_qs + suffix);
        // The edit is undone before the screen is released, so it closes from browsing.
        press(dept, GridButton::Undo);
        dept->StdScreen::release();
        auto* grades = openScreen<JobGradeScreen>("jobgrade", 4);
        shoot(&area, u"jobgrade"_qs + suffix);
        grades->StdScreen::release();
        QCoreApplication::processEvents();
    }
}

} // namespace
} // namespace deruriro::personnel::testing
