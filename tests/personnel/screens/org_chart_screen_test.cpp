// The organisation chart screen as a clerk uses it from the menu: a new node's code refused when it
// is a node already and otherwise taking its department's name and level; the date of an empty box;
// the level rule of a typed line department with the focus kept; the department list of a
// double-click; the save's renumbering; the search dialog, the node browse list and the print
// screen; and, with DERURIRO_SCREENSHOTS, the screen and its windows drawn in both languages.
#include "personnel/screens/node_search_screen.h"
#include "personnel/screens/org_chart_print_screen.h"
#include "personnel/screens/org_chart_screen.h"
#include "personnel/screens/org_chart_windows.h"
#include "personnel/screens/org_inputs.h"
#include "personnel/screens/screens_fixture.h"

#include "framework/screens/show_grid.h"
#include "output/screens/report_output.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace deruriro::personnel::testing {
namespace {

using framework::ToolbarButton;
using S = framework::ScreenState;

// Drives the chart screen through its toolbar, navigator, boxes and grid cells, then checks the
// messages, the focus, the screen's rows and what reached the database. Tests open the screen with
// `openScreen` or `newNode`, and the typing helpers send keys to whatever widget has the focus, so
// a box or cell must be entered first. An action for a window is registered with `whenShown` or
// `whenOpen` before the click that opens it. Message texts pile up in `messages` until a test
// resets them.
class OrgChartScreenTest : public ::testing::Test, public ScreensFixture {
protected:
    OrgChartScreenTest()
    {
        // The levels decide which departments a line may take. Under A100 (level 1) those are
        // A110, A111, A115, A120 and B300; under A110 (level 2) only A111, A115 and B300 are
        // deeper.
        const std::tuple<const char*, int, const char*> depts[] = {
            {"A100", 1, "總管理處"}, {"A110", 2, "人資部"}, {"A111", 3, "招募組"}, {"A115", 5, "專案組"},
            {"A120", 2, "財務部"},   {"B100", 1, "生產處"}, {"B300", 3, "品管課"}};
        for (const auto& [no, level, name] : depts)
            put("DEPT", {{{"deptno", C(QString::fromLatin1(no))}, {"deptname", C(QString::fromUtf8(name))},
                          {"deptleve", N(level)}}});
        put("DEPTORG", {{{"orgno", C("A100")}, {"orgname", C("總管理處")}, {"deptleve", N(1)}, {"datadate", D(2023, 3, 1)}},
                        {{"orgno", C("A110")}, {"orgname", C("人資部")}, {"deptleve", N(2)}, {"datadate", D(2023, 3, 2)}}});
        // Both lines belong to A100. A110 has none, which gives the tests a node with an empty
        // grid.
        put("DORGITEM", {{{"orgno", C("A100")}, {"line_no", N(1)}, {"deptno", C("A110")}, {"datadate", D(2023, 3, 1)}},
                         {{"orgno", C("A100")}, {"line_no", N(2)}, {"deptno", C("A120")}, {"datadate", D(2023, 3, 1)}}});
    }
    OrgChartScreen* openScreen()
    {
        area.resize(1000, 640);
        // The pair 4, 3 is also the cell of the rights table that the print test fills for this
        // screen.
        framework::StdScreen* s = catalogue.openMain(host, u"deptorg"_qs, {4, 3});
        area.show();
        // Without an active window `QApplication::focusWidget()` gives null, and the helpers that
        // type would have no target.
        QApplication::setActiveWindow(&area);
        auto* screen = qobject_cast<OrgChartScreen*>(s);
        if (!screen)
            throw std::runtime_error("the menu opens no chart screen");
        return screen;
    }
    static void settle()
    {
        // Work queued by one round gets its turn in the next, so focus changes and posted updates
        // have run before the caller checks anything.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    static void press(OrgChartScreen* s, ToolbarButton b)
    {
        QTest::mouseClick(s->toolbar()->button(b), Qt::LeftButton);
        settle();
    }
    static QLineEdit* box(OrgChartScreen* s, const char* path)
    {
        // Gives null when the object at the path is not a line edit.
        return qobject_cast<QLineEdit*>(s->object(QString::fromLatin1(path)));
    }
    static void type(const QString& text)
    {
        // Each character is cut to one byte, so the text must be plain ASCII. The focus widget is
        // asked for again at each key, and events are not settled here; `key` does that.
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
    }
    static void key(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget(), k);
        settle();
    }
    static void goToCell(OrgChartScreen* s, int row, int column)
    {
        framework::RowSetGrid* g = s->lineGrid()->grid();
        // The grid takes the focus before the cell is made current, and settling lets the work
        // done on entering a cell, such as numbering a line, finish first.
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, column));
        settle();
    }
    // Opens the cell's editor as F2 does and types the text into it.
    static QLineEdit* typeInCell(OrgChartScreen* s, int row, int column, const QString& text)
    {
        goToCell(s, row, column);
        key(Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor)
            throw std::runtime_error("the cell opens no editor");
        // F2 opens the editor on the cell's present text, which would otherwise mix with the typed
        // one.
        editor->clear();
        type(text);
        // The editor is still open here. The caller decides how to leave it: Tab has the text
        // checked, Escape drops it, and a double-click asks for the list.
        return editor;
    }
    QStringList stored(const char* sql)
    {
        QStringList out;
        auto stmt = db->prepare(QString::fromUtf8(sql));
        require(stmt ? db::Status() : db::Status(stmt.error()));
        // Only the first column is kept, so a query that needs several joins them in its SQL.
        while (stmt->next().value())
            out << stmt->text(0);
        return out;
    }
    static void closeScreen(framework::StdScreen* s)
    {
        s->release();
        // Objects handed to `deleteLater` normally wait for control to return to the event loop.
        // Sending their events here destroys them before the next screen is opened.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Runs `act` on the window of type S once it is the modal window: looked for until it shows, as
    // a window may take the events of its own opening first.
    template <class S> static void whenOpen(std::function<void(S&)> act)
    {
        // A timer is used because the call that opens the window blocks in its own event loop,
        // where timers still fire. Inside this template `S` is the window type and not the screen
        // state named above.
        auto* poll = new QTimer;
        // Shared, because the count must survive after `whenOpen` has returned and its locals are
        // gone.
        auto tries = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, [poll, tries, act] {
            QWidget* dialog = QApplication::activeModalWidget();
            S* screen = dialog ? dialog->findChild<S*>() : nullptr;
            // Looks again every 10 ms. The 200th miss, after about two seconds, falls through and
            // is reported as a failure.
            if (!screen && ++*tries < 200)
                return;
            // Stopped before the action runs: an action that processes events would otherwise let
            // the timer fire again and run it twice.
            poll->stop();
            poll->deleteLater();
            if (!screen) {
                ADD_FAILURE() << "no such window is open";
                return;
            }
            QApplication::setActiveWindow(dialog);
            act(*screen);
        });
        poll->start(10);
    }
    // A double-click in the box, as the platform delivers it.
    static void doubleClick(QWidget* box)
    {
        const QPointF at(4, 4);
        QMouseEvent click(QEvent::MouseButtonDblClick, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // `sendEvent` returns only after the box has handled the click, including the whole life
        // of a modal list it opens. The action for that list must therefore be registered
        // beforehand.
        QApplication::sendEvent(box, &click);
        settle();
    }
    // A new node with the code typed and left, as a clerk enters it.
    OrgChartScreen* newNode(const char* code)
    {
        OrgChartScreen* s = openScreen();
        press(s, ToolbarButton::New);
        box(s, "Form1.fgetkey1.text1")->setFocus();
        type(QString::fromLatin1(code));
        // Tab leaves the box, and leaving it is what sets off the check of the code.
        key(Qt::Key_Tab);
        return s;
    }
};

TEST_F(OrgChartScreenTest, ANewNodesCodeIsRefusedWhenItIsANodeAndElseTakesItsDepartment)
{
    // A100 is a node already. B100 is a department without a node, so its name and level 1 are
    // taken over. Z999 is neither and is still accepted.
    const struct {
        const char* code;
        const char* message; // nothing when taken
        const char* name;
        const char* level;
    } cases[] = {
        {"A100", "此編號已存在檔內", "", "0"},
        {"B100", nullptr, "生產處", "1"},
        {"Z999", nullptr, "", "0"}, // no such department: a blank name and level 0
    };
    for (const auto& c : cases) {
        OrgChartScreen* s = newNode(c.code);
        EXPECT_EQ(messages.boxTexts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList()) << c.code;
        // A refused code keeps the focus in its box and an accepted one lets it go, so both sides
        // of the comparison are true or both are false.
        EXPECT_EQ(QApplication::focusWidget() == box(s, "Form1.fgetkey1.text1"), c.message != nullptr) << c.code;
        if (!c.message) {
            EXPECT_EQ(box(s, "Form1.getkey1.text1")->text(), QString::fromUtf8(c.name));
            EXPECT_EQ(box(s, "Form1.getkey3.text1")->text().trimmed(), c.level);
            EXPECT_EQ(s->header().value("deptleve").toNumber(), QString::fromLatin1(c.level).toDouble());
            // The date box takes the working date as it is entered empty.
            key(Qt::Key_Tab); // to the date
            EXPECT_EQ(QApplication::focusWidget(), box(s, "Form1.getkey2.text1"));
            key(Qt::Key_Tab);
            EXPECT_EQ(s->header().value("datadate").toDate(), QDate(2024, 1, 5)) << c.code;
        }
        // Undo ends the entry before the screen closes, so no case leaves a new node for the next
        // one to meet.
        press(s, ToolbarButton::Undo);
        closeScreen(s);
        messages.reset();
    }
}

TEST_F(OrgChartScreenTest, ALineTakesOnlyADepartmentDeeperThanTheNodeAndTheSaveRenumbersTheLines)
{
    OrgChartScreen* s = openScreen();
    ASSERT_EQ(s->header().value("orgno").toText(), "A100");
    QTest::mouseClick(s->navigatorBar()->button(framework::NavigatorButton::Next), Qt::LeftButton); // A110, level 2
    settle();
    ASSERT_EQ(s->header().value("orgno").toText(), "A110");
    press(s, ToolbarButton::Edit);

    // A110 has level 2. A111 (3) and A115 (5) are deeper, so a gap in the levels does not matter;
    // A120 (2) is equal, A100 (1) is higher and NONE does not exist. All three refusals give the
    // same message.
    const struct {
        const char* typed;
        bool taken;
    } cases[] = {{"A111", true}, {"A115", true}, {"A120", false}, {"A100", false}, {"NONE", false}};
    goToCell(s, 0, 0); // the empty grid takes a blank row, numbered as its number cell is entered
    EXPECT_EQ(s->lineRows().valueAt(0, s->lineRows().fieldIndex("line_no")).toNumber(), 1);
    for (const auto& c : cases) {
        QLineEdit* editor = typeInCell(s, 0, 1, QString::fromLatin1(c.typed));
        key(Qt::Key_Tab);
        EXPECT_EQ(messages.boxTexts(), c.taken ? QStringList() : QStringList{u"無此部門代號，請重新輸入"_qs}) << c.typed;
        EXPECT_EQ(QApplication::focusWidget() == editor, !c.taken) << c.typed;
        // A refused text keeps its editor open. Escape closes it so that the next case can open
        // the cell afresh.
        if (!c.taken)
            key(Qt::Key_Escape);
        messages.reset();
    }
    // A115 was the last code taken; the three refused ones after it left no trace in the row.
    EXPECT_EQ(s->lineRows().valueAt(0, s->lineRows().fieldIndex("deptno")).toText(), "A115");

    // More lines: an unnumbered one whose number cell is entered (2), 2.5, one never entered (0).
    const auto line = [&](double number, const char* dept) {
        s->lineRows().appendRow();
        (void)s->lineRows().setValue("line_no", N(number));
        (void)s->lineRows().setValue("deptno", C(QString::fromLatin1(dept)));
    };
    // With the first line these make numbers 1, 0, 2.5 and 0. Entering the number cell of row 1
    // below turns its 0 into 2, while the B300 line keeps its 0.
    line(0, "");
    line(2.5, "A111");
    line(0, "B300");
    settle();
    goToCell(s, 1, 0);
    box(s, "Form1.getkey2.text1")->setFocus();
    // Year 113 of the Republic of China calendar is 2024 (113 + 1911), a leap year, so 29 February
    // is a valid date.
    box(s, "Form1.getkey2.text1")->setText(u"113.02.29"_qs); // and the node's date changed
    press(s, ToolbarButton::Save);
    EXPECT_EQ(messages.boxTexts().join(u'|').toStdString(), "存檔完畢!是否繼續");
    // Numbers 1, 2 and 2.5 become 1, 2 and 3, and the line numbered 0 is not stored. The cast
    // would turn an unchanged 2.5 into 2, so the 3 proves the renumbering. A numbered line with a
    // blank department stays, and every line takes the node's new date.
    EXPECT_EQ(stored("SELECT CAST(line_no AS INTEGER) || '|' || deptno || '|' || orgno || '|' || datadate "
                     "FROM RZ.DORGITEM WHERE orgno = 'A110' ORDER BY line_no")
                  .join(u' ')
                  .toStdString(),
              "1|A115|A110|20240229 2||A110|20240229 3|A111|A110|20240229");
}

TEST_F(OrgChartScreenTest, ADoubleClickListsTheDeeperDepartmentsBeginningWithTheText)
{
    OrgChartScreen* s = openScreen(); // A100, level 1
    press(s, ToolbarButton::Edit);
    QLineEdit* editor = typeInCell(s, 0, 1, u"A11"_qs);
    QStringList listed;
    whenOpen<ChoiceList>([&listed](ChoiceList& list) {
        const QAbstractItemModel* m = list.showGrid()->grid()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            listed << m->index(r, 0).data().toString().trimmed();
        // Row 1 is A111, a choice that differs from the row a list would start on.
        list.showGrid()->grid()->setCurrentIndex(m->index(1, 0));
        list.showGrid()->choose();
    });
    doubleClick(editor);
    EXPECT_EQ(listed, (QStringList{"A110", "A111", "A115"}));
    EXPECT_EQ(editor->text(), "A111");
    EXPECT_EQ(QApplication::focusWidget(), editor);
    // The chosen code only stands in the open editor so far. Tab sends it through the same check
    // as a typed one, and then it reaches the row.
    key(Qt::Key_Tab);
    EXPECT_TRUE(messages.boxTexts().isEmpty());
    EXPECT_EQ(s->lineRows().valueAt(0, s->lineRows().fieldIndex("deptno")).toText(), "A111");

    listed.clear();
    whenOpen<ChoiceList>([&listed](ChoiceList& list) {
        listed << QString::number(list.showGrid()->grid()->model()->rowCount());
        list.showGrid()->cancel();
    });
    editor = typeInCell(s, 0, 1, u""_qs);
    doubleClick(editor);
    // Empty text filters nothing by name, so the level alone decides: A110, A111, A115, A120 and
    // B300 are listed, A100 and B100 are not.
    EXPECT_EQ(listed, QStringList{"5"}); // every department below level 1
    EXPECT_EQ(s->cDeptno, "NOSHOW");
    EXPECT_EQ(editor->text(), "");
    // No work table is left behind.
    EXPECT_TRUE(db->tableNames(db->workContainer()).value().filter(u"^C"_qs).isEmpty());
}

TEST_F(OrgChartScreenTest, QueryAndBrowseFindANodeAndTheLevelSortsAsRightAlignedText)
{
    OrgChartScreen* s = openScreen();
    whenShown<NodeSearchScreen>([](NodeSearchScreen& d) {
        d.codeInput()->textBox()->setFocus();
        d.codeInput()->textBox()->setText(u"A110"_qs);
        d.ok();
    });
    press(s, ToolbarButton::Query);
    // The code comes back padded to ten characters: A110 and six blanks.
    EXPECT_EQ(s->cOrgno, "A110      ");
    EXPECT_EQ(s->header().value("orgno").toText(), "A110");
    EXPECT_EQ(s->lineRows().rowCount(), 0);

    whenShown<NodeSearchScreen>([](NodeSearchScreen& d) {
        d.codeInput()->textBox()->setFocus();
        d.codeInput()->textBox()->setText(u"X1"_qs); // not a node: refused, the dialog stays
        d.ok();
        // The refused code leaves the dialog open, so it has to be cancelled here or the click on
        // Query would never return.
        d.cancel();
    });
    press(s, ToolbarButton::Query);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"此資料不在檔內"_qs});
    // Cancelling replaces the earlier answer with the marker, and the screen stays on the node it
    // was showing.
    EXPECT_EQ(s->cOrgno, "NOSHOW");
    EXPECT_EQ(s->header().value("orgno").toText(), "A110");

    // Left empty until the action runs, so a list that never opened is not mistaken for a search
    // that found nothing.
    std::optional<QString> passed;
    whenShown<framework::SortedBrowseList>([&passed](framework::SortedBrowseList& list) {
        // Levels are compared as text with blanks in front, and a blank sorts before a digit. A
        // typed "1" therefore lies beyond both the level 1 and the level 2 row.
        list.sortBy(2); // the level
        list.quickFindBox()->setText(u"3"_qs);
        list.findTyped();
        passed = list.currentKey() ? *list.currentKey() : u"none"_qs;
        list.quickFindBox()->setText(u"1"_qs);
        list.findTyped(); // nothing begins with "1" either: past the last row too
        list.sortBy(0);
        // Sorted by code again, "A1" stops at A100, the first code that begins with it. Choosing
        // it moves the screen there from A110.
        list.quickFindBox()->setText(u"A1"_qs);
        list.findTyped();
        list.choose();
    });
    QTest::mouseClick(s->navigatorBar()->button(framework::NavigatorButton::Browse), Qt::LeftButton);
    settle();
    EXPECT_EQ(passed, u"none"_qs);
    EXPECT_EQ(s->header().value("orgno").toText(), "A100");
    EXPECT_EQ(s->lineRows().rowCount(), 2);
}

TEST_F(OrgChartScreenTest, ThePrintStartsOnTheFirstAndLastNodeAndItsAdjustFollowsTheChartsRight)
{
    settings.setMark(u"1", 40, 1, u"1");
    // The two strings differ only at index 6, the character that the check on the Adjust button
    // reads.
    for (const char* right : {"1111111111", "1111110111"}) {
        core::SettingTable rights(60, 200);
        rights.setCell(4, 3, QString::fromLatin1(right));
        settings.set(u"_xur", rights);
        OrgChartScreen* s = openScreen();
        // Starts as true, so the second pass, which expects false, also shows that the action ran.
        bool adjustShown = true;
        whenShown<OrgChartPrintScreen>([&adjustShown](OrgChartPrintScreen& p) {
            EXPECT_EQ(p.range()->beginInput()->text(), "A100");
            EXPECT_EQ(p.range()->endInput()->text(), "A110");
            adjustShown = p.bar()->button(output::ReportButton::Adjust)->isVisibleTo(&p);
            EXPECT_TRUE(p.bar()->button(output::ReportButton::Print)->isVisibleTo(&p));
            // The qualified name calls the base class's `release` directly and passes over any
            // override.
            p.StdScreen::release();
        });
        press(s, ToolbarButton::Print);
        EXPECT_EQ(adjustShown, right[6] == '1') << right;
        EXPECT_EQ(s->condflag(), int(S::Browsing));
        closeScreen(s);
    }
}

TEST_F(OrgChartScreenTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        setEnglish(english);
        const QString suffix = english ? u"_en"_qs : u"_zh"_qs;
        OrgChartScreen* s = openScreen();
        press(s, ToolbarButton::Edit);
        goToCell(s, 1, 1);
        shoot(&area, u"deptorg"_qs + suffix);
        QLineEdit* editor = typeInCell(s, 1, 1, u"A"_qs);
        whenOpen<ChoiceList>([suffix](ChoiceList& list) {
            shoot(&list, u"lookdept"_qs + suffix);
            list.showGrid()->cancel();
        });
        doubleClick(editor);
        key(Qt::Key_Escape);
        // The edit is undone first, so the search and the browse list are opened from a browsing
        // screen.
        press(s, ToolbarButton::Undo);
        whenShown<NodeSearchScreen>([suffix](NodeSearchScreen& d) {
            shoot(&d, u"dorgsfmt"_qs + suffix);
            d.cancel();
        });
        press(s, ToolbarButton::Query);
        whenShown<framework::SortedBrowseList>([suffix](framework::SortedBrowseList& list) {
            list.sortBy(2);
            shoot(&list, u"lookdorgbrs"_qs + suffix);
            list.cancel();
        });
        QTest::mouseClick(s->navigatorBar()->button(framework::NavigatorButton::Browse), Qt::LeftButton);
        settle();
        whenShown<OrgChartPrintScreen>([suffix](OrgChartPrintScreen& p) {
            shoot(&p, u"pdeptorg"_qs + suffix);
            p.StdScreen::release();
        });
        press(s, ToolbarButton::Print);
        closeScreen(s);
    }
}

} // namespace
} // namespace deruriro::personnel::testing
