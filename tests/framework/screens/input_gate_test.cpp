// A record screen laid out in a .ui form with every kind of input, driven by the mouse and the
// keyboard: entry only while adding or editing (the record key only while adding), the framework
// keys, refused values that keep the focus, the lookup inputs' pick through a stand-in pick window
// in its own data session, the phrase picker, and what entering selects.
#include "platform/text/language.h"
#include "framework/record_fixture.h"
#include "support/english_texts.h"
#include "framework/row_set_model.h"
#include "framework/screens/choice_inputs.h"
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/record_screen.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/text_inputs.h"

#include "ui_test_inputs.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMenu>
#include <QTimer>
#include <QTest>
#include <QWheelEvent>

namespace deruriro::framework::testing {
namespace {

class TestInputsScreen : public RecordScreen {
public:
    explicit TestInputsScreen(ScreenHost& host) : RecordScreen(host, u"testinputs"_qs)
    {
        ui.setupUi(form());
        if (text::englishInstalled()) {
            form()->setWindowTitle(u"Input test"_qs);
            ui.fgetkey1->setCaption(u"Number"_qs);
            ui.fgetkey2->setCaption(u"Approver"_qs);
            ui.getkey1->setCaption(u"Note"_qs);
            ui.getkey2->setCaption(u"Amount"_qs);
            ui.datelabel->setText(u"Date"_qs);
            ui.saleslabel->setText(u"Employee"_qs);
            ui.shiftlabel->setText(u"Shift"_qs);
            ui.countlabel->setText(u"Times"_qs);
            ui.memolabel->setText(u"Remark"_qs);
            ui.chkbox1->setText(u"Overtime"_qs);
            ui.opkey1->option(1)->setText(u"Male"_qs);
            ui.opkey1->option(2)->setText(u"Female"_qs);
            ui.scmdbtn1->setText(u"Details"_qs);
            ui.combo1->addItems({u"Day shift"_qs, u"Night shift"_qs});
        } else {
            ui.chkbox1->setText(u"加班"_qs);
            ui.opkey1->option(1)->setText(u"男"_qs);
            ui.opkey1->option(2)->setText(u"女"_qs);
            ui.scmdbtn1->setText(u"明細"_qs);
            ui.combo1->addItems({u"早班"_qs, u"晚班"_qs});
        }
        db::testing::openView(session(), "HDR_V", db::Buffering::Row);
        db::RowSet& lines = db::testing::openView(session(), "LN1_V", db::Buffering::Table);
        ui.xbrowse1->setModel(new RowSetModel(lines, services().environment.dateFormat(), this));
        ui.bgetkey1->setGridRows(&lines);
        attachRecordControls();
    }

    Ui::TestInputs ui;
};

// What a pick window was asked, and what the caller's screen looked like while it was open.
struct Asked {
    QString window;
    PickRequest request;
    QString mark;
};

class InputGateTest : public ::testing::Test, public ServicesFixture {
protected:
    InputGateTest()
    {
        store({"A00001", "A00002"});
        exec(u"INSERT INTO RZ.PERS (salesno, salesname) VALUES ('S001', '王小明'), ('S002', '李大華')"_qs);
        // The header's pick window, as the pick windows are built: its own data session, its view
        // queried from the typed value, the first key it lists chosen.
        picks.add(u"seekhdr"_qs, [this](const PickRequest& r) -> std::optional<QString> {
            record(u"seekhdr"_qs, r);
            db::DataSession own{*db};
            own.pKeyvalue = r.value;
            db::RowSet& list = db::testing::openView(own, "HDR_SV", db::Buffering::Row);
            if (!pickAnswer || list.rowCount() == 0)
                return std::nullopt;
            return list.value("tradeno").toText();
        });
        for (const QString& name : {u"seeksales"_qs, u"seekphra"_qs})
            picks.add(name, [this, name](const PickRequest& r) -> std::optional<QString> {
                record(name, r);
                if (moveGrid)
                    moveGrid();
                return pickAnswer;
            });
    }

    void record(const QString& name, const PickRequest& r)
    {
        auto* screen = qobject_cast<StdScreen*>(r.caller);
        asked.push_back({name, r, screen ? screen->pFuture2 : u"(no caller)"_qs});
    }

    TestInputsScreen* openScreen()
    {
        auto* screen = new TestInputsScreen(host);
        showMainScreen(screen);
        area.resize(900, 660);
        area.subWindowList().constLast()->resize(880, 640);
        area.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&area));
        QApplication::setActiveWindow(&area);
        EXPECT_TRUE(area.isActiveWindow());
        screen->ui.scmdbtn1->setFocus(); // a control that takes the focus in every state
        return screen;
    }

    static void press(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2)); }
    static void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    static void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // A refusal is told once the focus is back in its input.
    static void settle() { QCoreApplication::processEvents(); }
    static bool inAnInput() { return InputGate::inputOf(QApplication::focusWidget()) != nullptr; }

    static QLineEdit* box(GetKey* input) { return input->textBox(); }

    OpenScreens open;
    QMdiArea area;
    PickWindows picks;
    ScreenHost host{services, open, nullptr, &area, &picks};
    std::vector<Asked> asked;
    std::optional<QString> pickAnswer;
    std::function<void()> moveGrid;
};

TEST_F(InputGateTest, WhileBrowsingNoInputTakesTheFocusByMouseOrTabNorAnyChange)
{
    TestInputsScreen* s = openScreen();
    Ui::TestInputs& ui = s->ui;
    ASSERT_EQ(s->condflag(), 2);
    ASSERT_EQ(QApplication::focusWidget(), ui.scmdbtn1);

    QWidget* const inputs[] = {box(ui.fgetkey1), box(ui.fgetkey2), box(ui.getkey1), box(ui.getkey2), ui.stextbox1,
                               ui.bgetkey1,      ui.combo1,         ui.spin1,         ui.chkbox1,      ui.opkey1->option(2),
                               ui.textget1};
    for (QWidget* w : inputs) {
        click(w);
        EXPECT_EQ(QApplication::focusWidget(), ui.scmdbtn1) << w->objectName().toStdString();
    }
    EXPECT_FALSE(ui.chkbox1->isChecked());
    EXPECT_EQ(ui.opkey1->value(), 1);
    QWheelEvent wheel(QPointF(5, 5), ui.spin1->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(ui.spin1, &wheel);
    EXPECT_EQ(ui.spin1->value(), 0);

    // Tab walks the toolbar, the grid, the navigator and the button, never an input.
    QStringList visited;
    for (int i = 0; i < 40; ++i) {
        key(Qt::Key_Tab);
        ASSERT_FALSE(inAnInput()) << QApplication::focusWidget()->objectName().toStdString();
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_TRUE(visited.contains(u"scmdbtn1"_qs)) << visited.join(u' ').toStdString();
    EXPECT_TRUE(visited.contains(u"xbrowse1"_qs));
    for (int i = 0; i < 10; ++i) {
        key(Qt::Key_Backtab);
        ASSERT_FALSE(inAnInput());
    }
    // The screen's start program or own code sets the state: the inputs follow.
    s->setProperty("pCondflag", 3);
    click(box(ui.getkey1));
    EXPECT_EQ(QApplication::focusWidget(), box(ui.getkey1));
    s->setProperty("pCondflag", 2);
    EXPECT_FALSE(inAnInput());
}

TEST_F(InputGateTest, AddingEveryInputTakesTheFocusEditingAllButTheRecordKey)
{
    TestInputsScreen* s = openScreen();
    Ui::TestInputs& ui = s->ui;
    press(s->toolbar()->button(ToolbarButton::New));
    ASSERT_EQ(s->condflag(), 1);
    EXPECT_EQ(QApplication::focusWidget(), box(ui.fgetkey1)); // the toolbar's key input
    click(ui.chkbox1);
    EXPECT_TRUE(ui.chkbox1->isChecked());
    click(ui.opkey1->option(2));
    EXPECT_EQ(ui.opkey1->value(), 2);
    click(ui.spin1);
    EXPECT_EQ(InputGate::inputOf(QApplication::focusWidget()), static_cast<FrameworkInput*>(ui.spin1));
    click(box(ui.fgetkey2));
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box(ui.getkey1)); // inputs in their order

    press(s->toolbar()->button(ToolbarButton::Undo));
    EXPECT_EQ(s->condflag(), 2);
    EXPECT_FALSE(inAnInput()); // the state changed under the input: it gave up the focus
    press(s->toolbar()->button(ToolbarButton::Edit));
    ASSERT_EQ(s->condflag(), 3);
    click(box(ui.fgetkey1));
    EXPECT_NE(QApplication::focusWidget(), box(ui.fgetkey1)); // an edited record keeps its key
    click(box(ui.fgetkey2));
    EXPECT_EQ(QApplication::focusWidget(), box(ui.fgetkey2));
    key(Qt::Key_Backtab);
    EXPECT_NE(QApplication::focusWidget(), box(ui.fgetkey1));
}

TEST_F(InputGateTest, F3SavesAndF4UndoesOnlyWhileTheToolbarAllowsIt)
{
    TestInputsScreen* s = openScreen();
    Ui::TestInputs& ui = s->ui;
    QList<ToolbarButton> pressed;
    QObject::connect(s->toolbar(), &RecordToolbar::pressed, [&](ToolbarButton b) { pressed << b; });

    // Browsing: the keys reach an input only when sent to it, and save is disabled anyway.
    QTest::keyClick(box(ui.getkey1), Qt::Key_F3);
    QTest::keyClick(box(ui.getkey1), Qt::Key_F4);
    EXPECT_TRUE(pressed.isEmpty());

    press(s->toolbar()->button(ToolbarButton::New));
    type(u"A00009"_qs);
    click(box(ui.getkey1));
    type(u"新的"_qs);
    s->pcmdmenu = u"Form1.nosuch"_qs; // names no object: the key does nothing
    key(Qt::Key_F3);
    EXPECT_EQ(pressed, QList{ToolbarButton::New});
    s->pcmdmenu = u"Form1.cmdmenu1"_qs;
    messages.script(core::kNo);
    key(Qt::Key_F3);
    EXPECT_EQ(pressed, (QList{ToolbarButton::New, ToolbarButton::Save}));
    EXPECT_EQ(s->condflag(), 2);
    EXPECT_EQ(count("VK.HDR WHERE tradeno = 'A00009' AND note = '新的'"), 1);

    press(s->toolbar()->button(ToolbarButton::Edit));
    click(box(ui.getkey1));
    type(u"改"_qs);
    key(Qt::Key_F4);
    EXPECT_EQ(pressed.last(), ToolbarButton::Undo);
    EXPECT_EQ(s->condflag(), 2);
    EXPECT_EQ(box(ui.getkey1)->text(), "新的");
}

TEST_F(InputGateTest, F5ToF12FocusWhatTheScreenNames)
{
    TestInputsScreen* s = openScreen();
    Ui::TestInputs& ui = s->ui;
    press(s->toolbar()->button(ToolbarButton::New));
    click(box(ui.getkey2));
    key(Qt::Key_F5); // Form1.fgetkey1: its text box
    EXPECT_EQ(QApplication::focusWidget(), box(ui.fgetkey1));
    key(Qt::Key_F6); // Form1.xbrowse1.grid1: no such object on this form
    EXPECT_EQ(QApplication::focusWidget(), box(ui.fgetkey1));
    key(Qt::Key_F7); // Form1.getkey1
    EXPECT_EQ(QApplication::focusWidget(), box(ui.getkey1));
    s->pfocus_f9 = u"Form1.TEXTGET1"_qs;
    key(Qt::Key_F9);
    EXPECT_EQ(QApplication::focusWidget(), ui.textget1);
    key(Qt::Key_F8); // blank: nothing
    EXPECT_EQ(QApplication::focusWidget(), ui.textget1);
}

TEST_F(InputGateTest, ARefusedValueKeepsTheFocusAndIsSaidOnce)
{
    TestInputsScreen* s = openScreen();
    Ui::TestInputs& ui = s->ui;
    press(s->toolbar()->button(ToolbarButton::Edit));
    click(box(ui.fgetkey2));
    type(u"S009"_qs);
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box(ui.fgetkey2));
    settle();
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].text, "此資料不在檔內");
    EXPECT_EQ(messages.boxes()[0].title, "訊息視窗");
    EXPECT_EQ(messages.boxes()[0].icon, core::MessageIcon::Stop);

    // A click elsewhere is refused too, and reaches nothing: the box stays unticked.
    click(ui.chkbox1);
    EXPECT_EQ(QApplication::focusWidget(), box(ui.fgetkey2));
    settle();
    EXPECT_FALSE(ui.chkbox1->isChecked());
    EXPECT_EQ(messages.boxes().size(), 2);
    click(ui.scmdbtn1);
    EXPECT_EQ(QApplication::focusWidget(), box(ui.fgetkey2));
    settle();

    box(ui.fgetkey2)->clear();
    type(u"s001"_qs); // another code than S001 while letters are typed as they come (1:80)
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box(ui.fgetkey2));
    settle();
    box(ui.fgetkey2)->clear();
    type(u"S001"_qs);
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box(ui.getkey1));
    settle();
    EXPECT_EQ(messages.boxes().size(), 4);

    // A text its field cannot hold is refused by the field before any lookup.
    click(box(ui.getkey2)); // amt N(8,2)
    settle();
    type(u"12.345"_qs);
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box(ui.getkey2));
    settle();
    EXPECT_EQ(messages.boxTexts().mid(4), QStringList{"小數位數不可超過 2 位"});
    EXPECT_EQ(box(ui.getkey2)->text(), "12.345");
}

TEST_F(InputGateTest, TheRecordKeyOfANewRecordMustBeNewAlsoWhenPickedAndAtTheSave)
{
    TestInputsScreen* s = openScreen();
    Ui::TestInputs& ui = s->ui;
    press(s->toolbar()->button(ToolbarButton::New));
    db::RowSet& lines = *s->session().find(u"LN1_V");
    const int linesBefore = lines.rowCount();

    pickAnswer = u"chosen"_qs; // the window chooses the first key it lists
    type(u"A00002"_qs);
    key(Qt::Key_F2);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].request.value, "A00002");
    EXPECT_EQ(asked[0].mark, "WINDOWS");
    EXPECT_EQ(s->pFuture2, "");
    EXPECT_EQ(box(ui.fgetkey1)->text(), "A00002");
    EXPECT_EQ(QApplication::focusWidget(), box(ui.fgetkey1));
    // The window's own session queried its list: the caller's lines are as they were.
    EXPECT_EQ(lines.rowCount(), linesBefore);
    EXPECT_EQ(s->session().find(u"HDR_V")->value("tradeno").toText(), "");

    key(Qt::Key_Tab); // leaving checks the picked key like a typed one
    EXPECT_EQ(QApplication::focusWidget(), box(ui.fgetkey1));
    settle();
    EXPECT_EQ(messages.boxTexts(), QStringList{"此編號已存在檔內"});

    // The toolbar's save takes no focus: it checks the input first and saves nothing.
    press(s->toolbar()->button(ToolbarButton::Save));
    EXPECT_EQ(messages.boxTexts(), (QStringList{"此編號已存在檔內", "此編號已存在檔內"}));
    EXPECT_EQ(s->condflag(), 1);

    // Touch mode empties the refused value after the message.
    settings.set(u"_xtouchmode", u"!"_qs);
    key(Qt::Key_Tab);
    settle();
    EXPECT_EQ(box(ui.fgetkey1)->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), box(ui.fgetkey1));
    type(u"A00007"_qs);
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box(ui.fgetkey2));
    // Undo leaves an input whatever it holds.
    type(u"S009"_qs);
    press(s->toolbar()->button(ToolbarButton::Undo));
    settle();
    EXPECT_EQ(s->condflag(), 2);
    EXPECT_EQ(messages.boxes().size(), 3);
}

TEST_F(InputGateTest, APickReturnsTheKeyIntoTheInputOrNothingAndTheGridStaysOnItsRow)
{
    TestInputsScreen* s = openScreen();
    Ui::TestInputs& ui = s->ui;
    db::RowSet& lines = *s->session().find(u"LN1_V");
    press(s->toolbar()->button(ToolbarButton::Edit));
    lines.goTo(1);

    click(box(ui.fgetkey2));
    type(u"S0"_qs);
    pickAnswer = u"S002"_qs;
    QTest::mouseDClick(box(ui.fgetkey2), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].window, "seeksales");
    EXPECT_EQ(asked[0].request.value, "S0");
    EXPECT_EQ(asked[0].request.row, 8);
    EXPECT_EQ(asked[0].request.column, 30);
    EXPECT_EQ(asked[0].request.caller, s);
    EXPECT_EQ(box(ui.fgetkey2)->text(), "S002");
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box(ui.getkey1));

    click(ui.bgetkey1);
    type(u"S001"_qs);
    pickAnswer = std::nullopt;
    moveGrid = [&] { lines.top(); }; // a window that moves the caller's grid
    key(Qt::Key_F2);
    EXPECT_EQ(asked.back().request.column, 5); // the lookup text box's own default
    EXPECT_EQ(ui.bgetkey1->text(), "S001"); // cancelled: as it was
    EXPECT_EQ(lines.position(), 1);
    pickAnswer = u"S002"_qs;
    key(Qt::Key_F2);
    EXPECT_EQ(ui.bgetkey1->text(), "S002");
    EXPECT_EQ(lines.position(), 1);
    EXPECT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(lines.value("salesno").toText(), "A00001-2");
    EXPECT_EQ(QApplication::focusWidget(), ui.bgetkey1);

    // Other inputs have no pick on F2, and a browsing screen opens none.
    const size_t before = asked.size();
    click(box(ui.getkey2));
    key(Qt::Key_F2);
    press(s->toolbar()->button(ToolbarButton::Undo));
    QTest::mouseDClick(box(ui.fgetkey2), Qt::LeftButton);
    QTest::keyClick(ui.bgetkey1, Qt::Key_F2);
    EXPECT_EQ(asked.size(), before);
}

TEST_F(InputGateTest, ADoubleClickAppendsTheChosenPhrase)
{
    TestInputsScreen* s = openScreen();
    Ui::TestInputs& ui = s->ui;
    press(s->toolbar()->button(ToolbarButton::New));
    QLineEdit* note = box(ui.getkey1);
    click(note);
    pickAnswer = u" 病假 "_qs;
    QTest::mouseDClick(note, Qt::LeftButton);
    EXPECT_EQ(note->text(), "病假");
    pickAnswer = u"事假"_qs;
    QTest::mouseDClick(note, Qt::LeftButton);
    EXPECT_EQ(note->text(), "病假事假");
    EXPECT_EQ(asked.back().request.value, "病假");
    EXPECT_EQ(asked.back().request.row, 5);
    EXPECT_EQ(asked.back().request.column, 20);
    pickAnswer = std::nullopt;
    QTest::mouseDClick(note, Qt::LeftButton);
    EXPECT_EQ(note->text(), "病假事假");
    EXPECT_EQ(QApplication::focusWidget(), note);

    pickAnswer = u" 外出 "_qs;
    QTest::mouseDClick(ui.textget1->viewport(), Qt::LeftButton);
    EXPECT_EQ(ui.textget1->toPlainText(), " 外出 "); // the memo takes the phrase as it came
    const size_t before = asked.size();
    QTest::mouseDClick(box(ui.getkey2), Qt::LeftButton); // no phrases there
    EXPECT_EQ(asked.size(), before);
}

TEST_F(InputGateTest, EnteringAnEmptyValueSelectsItAndLettersMayBeTypedInUpperCase)
{
    TestInputsScreen* s = openScreen();
    Ui::TestInputs& ui = s->ui;
    press(s->toolbar()->button(ToolbarButton::New));
    ASSERT_EQ(box(ui.getkey2)->text(), "0.00");
    click(box(ui.getkey2));
    settle();
    type(u"5"_qs);
    EXPECT_EQ(box(ui.getkey2)->text(), "5");

    settings.setMark(u"1", 80, 1, u"1");
    click(box(ui.fgetkey2));
    type(u"s0"_qs);
    EXPECT_EQ(box(ui.fgetkey2)->text(), "S0");
    EXPECT_EQ(box(ui.fgetkey2)->cursorPosition(), 2);
    QTest::keyClick(box(ui.fgetkey2), Qt::Key_Home);
    type(u"x"_qs);
    EXPECT_EQ(box(ui.fgetkey2)->text(), "XS0");
    EXPECT_EQ(box(ui.fgetkey2)->cursorPosition(), 1);
    EXPECT_EQ(box(ui.fgetkey2)->toolTip(), "按滑鼠二下可瀏覽資料");
}

// The menu a right click shows on a widget: its entries, or nothing when none opens.
QStringList rightClickMenu(QWidget* w)
{
    auto seen = std::make_shared<QStringList>();
    QTimer::singleShot(0, [seen] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* a : menu->actions())
                *seen << a->text();
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(w, &event);
    QCoreApplication::processEvents();
    return *seen;
}

TEST_F(InputGateTest, TheTextInputsOfferTheFourEditCommandsOnARightClick)
{
    TestInputsScreen* s = openScreen();
    Ui::TestInputs& ui = s->ui;
    const QStringList commands{u"剪  下"_qs, u"複  製"_qs, u"貼 上"_qs, u"全 選"_qs};
    EXPECT_EQ(rightClickMenu(box(ui.getkey1)), QStringList()); // browsing: the input is out of reach
    press(s->toolbar()->button(ToolbarButton::New));
    EXPECT_EQ(rightClickMenu(box(ui.getkey1)), commands);
    EXPECT_EQ(rightClickMenu(box(ui.fgetkey2)), commands);
    EXPECT_EQ(rightClickMenu(ui.stextbox1), commands);
    EXPECT_EQ(rightClickMenu(ui.textget1->viewport()), commands);
    EXPECT_EQ(rightClickMenu(ui.bgetkey1), QStringList()); // the lookup text box shows nothing
    EXPECT_EQ(rightClickMenu(ui.combo1), QStringList());
}

// A grid's cell editor is made long after its screen opened: it is behind the gate all the same.
TEST_F(InputGateTest, AnInputMadeAfterTheScreenOpenedIsBehindTheGateToo)
{
    deruriro::testing::setEnglishMark(settings, true);
    const deruriro::testing::EnglishTexts installedEnglish;
    TestInputsScreen* s = openScreen();
    auto* cell = new BGetKey(s->ui.xbrowse1->viewport());
    cell->pshowform = u"seeksales"_qs;
    cell->show();
    EXPECT_EQ(cell->toolTip(), "Browsable data under the mouse two");
    click(cell);
    EXPECT_FALSE(cell->hasFocus());
    press(s->toolbar()->button(ToolbarButton::Edit));
    click(cell);
    EXPECT_TRUE(cell->hasFocus());
    pickAnswer = u"S002"_qs;
    key(Qt::Key_F2);
    EXPECT_EQ(cell->text(), "S002");
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the screen is drawn there in both
// languages while adding a record, for a person to look at (run under a real display server).
TEST_F(InputGateTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        const deruriro::testing::EnglishTexts installedLanguage(english);
        open = OpenScreens{};
        TestInputsScreen* s = openScreen();
        press(s->toolbar()->button(ToolbarButton::New));
        type(u"A00009"_qs);
        key(Qt::Key_Tab);
        type(u"S001"_qs);
        key(Qt::Key_Tab);
        type(english ? u"Sick leave"_qs : u"病假"_qs);
        s->ui.stextbox1->setText(u"113/01/05"_qs);
        s->ui.bgetkey1->setText(u"S002"_qs);
        s->ui.chkbox1->setChecked(true);
        s->ui.spin1->setValue(2);
        s->ui.textget1->setPlainText(english ? u"Leaves at noon."_qs : u"中午外出。"_qs);
        QTest::qWait(200);
        area.grab().save(QDir(folderName).filePath(english ? u"inputs_en.png"_qs : u"inputs_zh.png"_qs));
        press(s->toolbar()->button(ToolbarButton::Undo));
        s->StdScreen::release();
        QTest::qWait(50);
    }
}

} // namespace
} // namespace deruriro::framework::testing
