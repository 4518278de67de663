// The task-group screen as a clerk uses it: a blank number refused at save, members typed in the
// grid (a blank department taking the employee's, a line never numbered dropped), the period copied
// into every member, the search cancelled on its group, and the print window of the group.
#include "shifts/screens/group_print_screen.h"
#include "shifts/screens/jobgp_screen.h"
#include "shifts/screens/key_search_dialog.h"
#include "shifts/screens/screens_fixture.h"

#include "core/date_format.h"
#include "framework/screens/record_toolbar.h"
#include "framework/screens/show_grid.h"

#include <QLineEdit>

namespace deruriro::shifts::testing {
namespace {

using framework::ToolbarButton;

class JobgpScreenTest : public ::testing::Test, public ScreensFixture {
protected:
    JobgpScreenTest()
    {
        settings.setMark(u"1", 113, 1, u"1"_qs); // no question after a save
        employees({{"E1", "王小明", "D1"}, {"E2", "李四", "D2"}});
        put("RZ", "DEPT", {{{u"deptno"_qs, C(u"D1"_qs)}}, {{u"deptno"_qs, C(u"D2"_qs)}}, {{u"deptno"_qs, C(u"D9"_qs)}}});
    }
    JobgpScreen* openScreen() { return openMain(new JobgpScreen(host), 1, 4); }
    // Ends the screen and has it deleted at once. Qt carries out deferred deletes when control
    // returns to the event loop, which a test does not do by itself, so they are sent by hand once
    // the release has settled.
    static void close(JobgpScreen* s)
    {
        static_cast<framework::StdScreen*>(s)->release();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    using ScreensFixture::press;
    static void press(JobgpScreen* s, ToolbarButton b) { ScreensFixture::press(s->toolbar()->button(b)); }
    // Entering a cell has effects of its own: a row gets its line number when that cell is
    // entered. The grid takes the focus first, and settle lets the events run before the caller
    // goes on.
    static void goToCell(JobgpScreen* s, int row, int column)
    {
        framework::RowSetGrid* g = s->lineGrid()->grid();
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, column));
        settle();
    }
    // Types as a clerk does. Tab leaves the cell, so the grid's handling of the typed value, such
    // as filling the department, has run when this returns.
    static void typeCell(JobgpScreen* s, int row, int column, const QString& text)
    {
        goToCell(s, row, column);
        type(text);
        key(Qt::Key_Tab);
        settle();
    }
    // Reads the members held by the screen, so it also shows what is not saved yet.
    static QString cell(JobgpScreen* s, int row, const char* field)
    {
        const db::RowSet& m = *s->members();
        return ShiftsFixture::text(m.valueAt(row, m.fieldIndex(field)));
    }
};

TEST_F(JobgpScreenTest, AGroupTypedWithItsMembersIsSavedWithThePeriodInEveryMember)
{
    JobgpScreen* s = openScreen();
    EXPECT_EQ(s->form()->windowTitle(), u"任務編組資料建立系統"_qs);
    press(s, ToolbarButton::New);
    // The number is still blank, so the save is refused with a box and the screen stays in the
    // adding state.
    press(s, ToolbarButton::Save);
    EXPECT_EQ(messages.boxTexts().value(0), u"單號不可空白,請輸入單號"_qs);
    EXPECT_EQ(s->condflag(), int(framework::ScreenState::Adding));

    typeInto(s->numberInput()->textBox(), u"G1"_qs);
    // The last day takes today on getting the focus while empty.
    typeInto(s->dateInput("eokdate")->textBox(), QString());
    EXPECT_EQ(s->groups()->value("eokdate").toDate(), QDate(2024, 1, 5));
    goToCell(s, 0, 0);                      // the line number of the first row
    typeCell(s, 0, 1, u"E1"_qs);            // its department taken from the employee
    s->members()->appendRow();              // a row whose line-number cell was never entered
    // Set in the row set directly, past the grid, so the row keeps no line number; the save must
    // leave it out and store E1 alone.
    ASSERT_TRUE(s->members()->setValue("salesno", C(u"E2"_qs)));
    settle();
    EXPECT_EQ(cell(s, 0, "line_no"), u"1"_qs);
    EXPECT_EQ(cell(s, 0, "deptno"), u"D1"_qs);
    press(s, ToolbarButton::Save);
    EXPECT_EQ(s->condflag(), int(framework::ScreenState::Browsing)) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(query(u"SELECT jbgpno, line_no, salesno, deptno, eokdate FROM RZ.JOBGITEM"_qs).size(), 1u);
    EXPECT_EQ(query(u"SELECT jbgpno, salesno, deptno FROM RZ.JOBGITEM"_qs),
              (std::vector<QStringList>{{"G1", "E1", "D1"}}));

    // A new period reaches every member at the next save.
    press(s, ToolbarButton::Edit);
    QLineEdit* last = s->dateInput("eokdate")->textBox();
    last->setFocus();
    settle();
    // The box already holds 5 January; selecting it makes the typed date replace the old text
    // instead of joining it.
    last->selectAll();
    type(core::formatDate(QDate(2024, 12, 31), environment.dateFormat()));
    key(Qt::Key_Tab);
    s->members()->appendRow();
    // This row is also added past the grid, but it is given its line number here, so the save
    // keeps it.
    ASSERT_TRUE(s->members()->setValue("line_no", N(2)));
    ASSERT_TRUE(s->members()->setValue("salesno", C(u"E2"_qs)));
    press(s, ToolbarButton::Save);
    EXPECT_EQ(s->condflag(), int(framework::ScreenState::Browsing)) << messages.boxTexts().join(u'|').toStdString();
    // A session of its own reads what was stored, not the buffers of the screen.
    db::DataSession fresh(*db);
    auto stored = fresh.openTable(u"RZ"_qs, u"JOBGITEM"_qs, db::Buffering::Table);
    ASSERT_TRUE(stored);
    // The group's last day was 5 January at the first save, so the new date in E1's row shows that
    // the save also rewrote a member nobody had touched.
    EXPECT_EQ(columnOf(**stored, "eokdate"), (QStringList{"20241231", "20241231"}));
    close(s);
}

TEST_F(JobgpScreenTest, ACancelledSearchStaysOnItsGroupAndThePrintShowsTheGroupsNumber)
{
    put("RZ", "JOBGP", {{{u"jbgpno"_qs, C(u"G1"_qs)}}, {{u"jbgpno"_qs, C(u"G2"_qs)}}});
    JobgpScreen* s = openScreen();
    press(s->navigatorBar()->button(framework::NavigatorButton::End));
    ASSERT_EQ(s->groups()->value("jbgpno").toText().trimmed(), u"G2"_qs);
    // The handler must be set before the press: the dialog is modal, and the press does not return
    // until it is closed. G1 is typed and then cancelled, so a search that ignored the cancel
    // would leave G2.
    whenShown<KeySearchDialog>([](KeySearchDialog& d) {
        EXPECT_EQ(d.window()->windowTitle(), u"任務編組資料查詢"_qs);
        d.keyInput()->textBox()->setText(u"G1"_qs);
        d.cancel();
    });
    press(s, ToolbarButton::Query);
    EXPECT_EQ(s->groups()->value("jbgpno").toText().trimmed(), u"G2"_qs);

    // Row 0 of the list is G1, so choosing it moves the screen off G2, and the print window below
    // has to show G1.
    whenShown<framework::SortedBrowseList>([](framework::SortedBrowseList& l) {
        EXPECT_EQ(l.window()->windowTitle(), u"任務編組資料瀏覽"_qs);
        l.grid()->setCurrentIndex(l.model()->index(0, 0));
        l.choose();
    });
    press(s->navigatorBar()->button(framework::NavigatorButton::Browse));
    EXPECT_EQ(s->groups()->value("jbgpno").toText().trimmed(), u"G1"_qs);

    QString shown;
    bool readOnly = false;
    // The window is closed inside the handler, so what it showed is kept in the two locals for the
    // checks after the press.
    whenShown<GroupPrintScreen>([&](GroupPrintScreen& p) {
        shown = p.numberInput()->textBox()->text().trimmed();
        readOnly = p.numberInput()->textBox()->isReadOnly();
        static_cast<framework::StdScreen&>(p).release();
    });
    press(s, ToolbarButton::Print);
    EXPECT_EQ(shown, u"G1"_qs);
    EXPECT_TRUE(readOnly);
    close(s);
}

TEST_F(JobgpScreenTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    put("RZ", "JOBGP", {{{u"jbgpno"_qs, C(u"G1"_qs)}, {u"jbgpname"_qs, C(u"稽核小組"_qs)}, {u"bokdate"_qs, D(QDate(2024, 1, 1))}}});
    put("RZ", "JOBGITEM", {{{u"jbgpno"_qs, C(u"G1"_qs)}, {u"line_no"_qs, N(1)}, {u"salesno"_qs, C(u"E1"_qs)},
                            {u"deptno"_qs, C(u"D1"_qs)}, {u"mainjob"_qs, C(u"查核"_qs)}}});
    // Each language gets a screen of its own, opened after the switch and closed at the end of the
    // pass.
    for (const bool english : {false, true}) {
        setEnglish(english);
        JobgpScreen* s = openScreen();
        shoot(s, english ? u"jobgp_en"_qs : u"jobgp_zh"_qs);
        // The window is pictured and released in its handler; left open, it would hold up the
        // press that opened it.
        whenShown<GroupPrintScreen>([&](GroupPrintScreen& p) {
            shoot(&p, english ? u"pjobgp_en"_qs : u"pjobgp_zh"_qs);
            static_cast<framework::StdScreen&>(p).release();
        });
        press(s, ToolbarButton::Print);
        whenShown<framework::SortedBrowseList>([&](framework::SortedBrowseList& l) {
            shoot(&l, english ? u"lookjobbrs_en"_qs : u"lookjobbrs_zh"_qs);
            l.cancel();
        });
        press(s->navigatorBar()->button(framework::NavigatorButton::Browse));
        close(s);
    }
}

} // namespace
} // namespace deruriro::shifts::testing
