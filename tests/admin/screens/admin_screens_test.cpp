// The parameter and title screens from the menu: opened in the editing state, the pages as they
// show the settings, a save that stores what was changed and closes, the colour dialog, the
// outside-work option held while the approval module is on, the year-digit box that keeps the
// focus, the counter boxes that write as they are left, and the title boxes cut to their widths.
#include "admin/screens/admin_screens.h"
#include "admin/screens/parameter_screen.h"
#include "admin/screens/title_screen.h"
#include "core/change_log.h"
#include "core/leave_types.h"
#include "framework/record_fixture.h"
#include "framework/screens/choice_inputs.h"
#include "framework/screens/screen_windows.h"
#include "personnel/employee_rules.h"
#include "platform/text/big5_width.h"
#include "schema/schema_parser.h"
#include "shell/screens/main_menu.h"
#include "shifts/shift_entry.h"
#include "support/english_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

namespace deruriro::admin {
namespace {

using framework::testing::ServicesFixture;

// The colour dialog, answered from a script; what it was opened on is kept.
class ScriptedColours : public ColourService {
public:
    // Takes the next scripted answer, or -1 for a cancelled dialog once none is left. The colour
    // passed in is recorded first, so cancelled calls are counted as well.
    int choose(int current, QWidget*) override
    {
        openedOn.push_back(current);
        const int answer = answers.empty() ? -1 : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    std::deque<int> answers;
    std::vector<int> openedOn;
};

// Gives the tests a real main menu, a shown MDI area and a settings file in a temporary
// environment. A screen is reached through fromMenu() when it opens in the area, through
// fromMenuModally() when it blocks, or through openParameters() when the menu does not matter.
// After a save or a quit, closed() has to run before a test relies on the screen being gone.
class AdminScreensTest : public ::testing::Test, public ServicesFixture {
protected:
    AdminScreensTest()
    {
        // The counter boxes of the parameter screen keep their values in this table, and counter()
        // reads them back from it.
        EXPECT_TRUE(db->createTable(u"VK"_qs, *schema::vkSchema().table(u"SEQNO1"_qs)).ok());
        registerScreens(host, catalogue);
        area.resize(1260, 900);
        area.show();
        // The tests click with the mouse and type into the focus widget, which needs a window that
        // is exposed and active.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&area));
        QApplication::setActiveWindow(&area);
    }

    template <class Screen>
    Screen* fromMenu(const char* funno, const char* name)
    {
        // Brings the item's enabled state up to date: it is disabled while its screen is open and
        // must be enabled again for a second opening.
        menu.refresh();
        QAction* item = menu.action(QString::fromLatin1(funno));
        EXPECT_TRUE(item && item->isEnabled());
        item->trigger();
        // The menu finds the item by `funno`, the open screens by `name`. A screen of another type
        // or none gives null, which callers assert on.
        auto* screen = qobject_cast<Screen*>(open.find(QString::fromLatin1(name)));
        EXPECT_TRUE(screen);
        if (screen)
            fit(screen);
        return screen;
    }
    // Chooses a menu item whose screen runs modally and acts on the screen while it waits; the
    // action must close it. False when no such screen came.
    template <class Screen>
    bool fromMenuModally(const char* funno, const char* name, const std::function<void(Screen*)>& act)
    {
        bool came = false;
        // Queued before trigger(), which blocks until the modal screen closes, so this runs in
        // that screen's event loop. The captured references stay valid because trigger() returns
        // within this function.
        QTimer::singleShot(0, [&] {
            auto* screen = qobject_cast<Screen*>(open.find(QString::fromLatin1(name)));
            // Read before `act`, since `act` closes the screen.
            came = screen && screen->window()->isModal();
            if (screen)
                act(screen);
        });
        menu.refresh();
        QAction* item = menu.action(QString::fromLatin1(funno));
        EXPECT_TRUE(item && item->isEnabled());
        item->trigger();
        closed();
        return came;
    }
    ParameterScreen* openParameters()
    {
        // Built directly and not through the menu, so that the scripted colour dialog can be
        // handed in.
        auto* screen = new ParameterScreen(host, colours);
        framework::showMainScreen(screen);
        fit(screen);
        return screen;
    }
    void fit(framework::StdScreen* screen)
    {
        // A screen in the area has a sub-window as its parent; it is sized to its contents and
        // moved to the corner so that its controls lie within reach of the mouse. A modal screen
        // has no such parent and just gets its pending events.
        if (auto* window = qobject_cast<QMdiSubWindow*>(screen->parentWidget())) {
            window->adjustSize();
            window->move(0, 0);
        }
        QCoreApplication::processEvents();
    }
    static QTabWidget* pages(framework::StdScreen* s) { return qobject_cast<QTabWidget*>(s->object(u"Form1.Pageframe1")); }
    template <class Control>
    static Control* control(ParameterScreen* s, const char* name)
    {
        auto* c = qobject_cast<Control*>(s->control(QString::fromLatin1(name)));
        EXPECT_TRUE(c) << name;
        return c;
    }
    // Four pixels from the left edge, half-way down, hits the mark of an option or a check box;
    // the middle of a wide one could lie beyond its label.
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2)); }
    static void press(ParameterScreen* s, const char* button)
    {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(s->object(QString::fromLatin1(button))), Qt::LeftButton);
    }
    // Sends each character as the text of an unknown key, so Chinese can be typed without an input
    // method. The characters go to whatever has the focus at that moment, so the box must be
    // clicked first, and they pass through its own key handling, unlike setText().
    static void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void closed()
    {
        // processEvents() does not carry out deferred deletions by itself, so they are sent
        // explicitly; without this a closed screen could still be found among the open ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    QString file() const { return environment.settingsFilePath(); }
    QByteArray fileBytes() const
    {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Gives an empty text when the table has no row. `field` goes into the statement as it stands,
    // so it must be a plain column name.
    QString counter(const char* field)
    {
        const QStringList rows =
            db::testing::texts(*db, u"SELECT %1 FROM VK.SEQNO1"_qs.arg(QLatin1String(field)));
        return rows.value(0);
    }

    framework::OpenScreens open;
    QMdiArea area;
    framework::PickWindows picks;
    // Declared after `open`, `area` and `picks`, which it refers to; `menu` below needs the host,
    // the catalogue and the bar in turn.
    framework::ScreenHost host{services, open, nullptr, &area, &picks};
    framework::ScreenCatalogue catalogue;
    QMenuBar bar;
    shell::MainMenu menu{&bar, host, catalogue, {}};
    ScriptedColours colours;
};

TEST_F(AdminScreensTest, FromTheMenuASaveStoresTheChangedPagesAndTheReopenedScreenShowsThem)
{
    auto* s = fromMenu<ParameterScreen>("07.04", "setmark");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->condflag(), 3);
    EXPECT_EQ(s->caption(), "系統參數設定處理");
    menu.refresh();
    EXPECT_FALSE(menu.action(u"07.04"_qs)->isEnabled()); // one copy

    click(control<OptionGroup>(s, "m1_31")->option(2)); // 年月日
    auto* temp = control<ParamTextBox>(s, "temppath");
    EXPECT_EQ(temp->text(), QString()); // blank in a new company: its program folder
    click(temp);
    temp->selectAll();
    type(u"C:\\TEMP"_qs);
    pages(s)->setCurrentIndex(1);
    click(control<OptionGroup>(s, "m1_253")->option(1)); // 自行輸入
    click(control<ParamTextBox>(s, "m1_254"));
    type(u"X"_qs);
    press(s, "Form1.cmdok");
    EXPECT_EQ(messages.boxTexts(), QStringList{"系統參數更新完成,請關閉本系統,重新進入"});
    closed();
    EXPECT_FALSE(open.find(u"setmark"));

    const core::SettingsReadResult read = core::readSettingsFile(file());
    ASSERT_TRUE(read.ok());
    // Typed without a trailing backslash and stored with one.
    EXPECT_EQ(read.entries.value(u"_xtemppath"_qs).toText(), "C:\\TEMP\\");
    const QString set1 = read.entries.value(u"_xsysmark"_qs).toText();
    // The number in a control's name counts characters from one, while mid() counts from zero:
    // m1_31 is mid(30, 1). The neighbours m1_253 and m1_254 are read together as mid(252, 2), the
    // option's "1" followed by the typed "X".
    EXPECT_EQ(set1.mid(30, 1), "2");
    EXPECT_EQ(set1.mid(252, 2), "1X");

    auto* again = fromMenu<ParameterScreen>("07.04", "setmark");
    ASSERT_TRUE(again);
    EXPECT_EQ(control<OptionGroup>(again, "m1_31")->value(), 2);
    EXPECT_EQ(control<ParamTextBox>(again, "temppath")->text().trimmed(), "C:\\TEMP\\");
    EXPECT_EQ(control<OptionGroup>(again, "m1_253")->value(), 1);
    EXPECT_EQ(control<ParamTextBox>(again, "m1_254")->text(), "X");
}

// One control of each kind, set on its page and saved: what the rules read back through the
// settings catalogue is what the page stored.
TEST_F(AdminScreensTest, WhatEachKindOfControlStoresIsWhatTheRulesReadBack)
{
    // Each row sets a control through the screen, saves, and asks a rule of the program for the
    // value, so a control tied to the wrong place in the settings shows up even when the screen
    // would read its own value back correctly.
    const struct {
        const char* kind;
        int page;
        std::function<void(ParameterScreen*)> set;
        std::function<QString()> readBack; // by a rule of the program
        QString expected;
    } cases[] = {
        {"option group", 0, [](ParameterScreen* s) { click(control<OptionGroup>(s, "m1_104")->option(0)); },
         [this] { return QString::number(core::changeLogOn(settings)); }, u"0"_qs},
        {"spinner", 0, [](ParameterScreen* s) { control<framework::Spin>(s, "m1_274")->setValue(2); },
         [this] { return QString::number(shifts::hourDecimals(settings)); }, u"2"_qs},
        {"text", 0,
         [](ParameterScreen* s) {
             auto* box = control<ParamTextBox>(s, "m1_275");
             click(box);
             box->selectAll();
             type(u"颱風假"_qs);
         },
         [this] { return personnel::otherNames(settings).other1; }, u"颱風假"_qs},
        {"check and its name", 3,
         [](ParameterScreen* s) {
             auto* name = control<ParamTextBox>(s, "m3_8");
             click(name);
             name->selectAll();
             type(u"家庭"_qs);
             // Both parts are needed: the box supplies the name and the check puts it in the list,
             // where it is expected behind the fixed leave types.
             click(control<framework::ChkBox>(s, "m3_14"));
         },
         [this] { return core::leaveTypeList(settings).join(u','); },
         (core::fixedLeaveTypes() + QStringList{u"家庭"_qs}).join(u',')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ParameterScreen* s = openParameters();
        const QString before = c.readBack();
        // Without this, a save that stored nothing would pass whenever the expected value was
        // already in force.
        ASSERT_NE(before, c.expected);
        // The page must be in front before its controls can be clicked; pages count from zero, so
        // 3 is the fourth.
        pages(s)->setCurrentIndex(c.page);
        c.set(s);
        press(s, "Form1.cmdok");
        closed();
        EXPECT_EQ(c.readBack(), c.expected);
    }
}

TEST_F(AdminScreensTest, ACancelledColourDialogGoesBackToTheColourInForce)
{
    settings.set(u"_xformrgb", 14215660);
    ParameterScreen* s = openParameters();
    // The first press gets 255 and the second is cancelled. The swatch then returns to the colour
    // in the settings, 14215660, and not to the 255 picked a moment before.
    colours.answers = {255, -1};
    press(s, "Form1.Pageframe1.Page1.formrgb.cmdcolor");
    EXPECT_EQ(s->swatchColour(), 255);
    press(s, "Form1.Pageframe1.Page1.formrgb.cmdcolor");
    EXPECT_EQ(s->swatchColour(), 14215660);
    // The dialog opens both times on the colour in force, even while the swatch shows 255.
    EXPECT_EQ(colours.openedOn, (std::vector<int>{14215660, 14215660}));
    press(s, "Form1.cmdok");
    EXPECT_EQ(settings.number(u"_xformrgb"), 14215660);

    // The same choice without a cancel: saving now moves 255 from the swatch into the settings.
    ParameterScreen* chosen = openParameters();
    colours.answers = {255};
    press(chosen, "Form1.Pageframe1.Page1.formrgb.cmdcolor");
    press(chosen, "Form1.cmdok");
    EXPECT_EQ(settings.number(u"_xformrgb"), 255);
}

TEST_F(AdminScreensTest, TheOutsideWorkOptionStaysOnOneEmployeeWhileTheApprovalModuleIsOn)
{
    const struct {
        char approval; // 5:2
        char stored;   // 3:45
        // The option to click, or -1 for none; `shown` is the option expected afterwards, and
        // `messages` counts the refusal text alone.
        int clicked;
        int shown;
        int messages;
    } cases[] = {
        {'1', '1', 0, 1, 1}, // "否" chosen: "是" stays, with the message
        {'1', '0', 1, 1, 1}, // loaded "否": choosing "是" says it too
        {'1', '0', -1, 0, 0}, // loaded as stored, whatever the module
        {'0', '1', 0, 0, 0}, // the module off: either option, silently
        {'0', '0', 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("approval ") + c.approval + " stored " + c.stored + " clicked " + std::to_string(c.clicked));
        // The marks are set before the screen is opened, because it loads its options from them.
        settings.setMark(u"5", 2, 1, QString(QLatin1Char(c.approval)));
        settings.setMark(u"3", 45, 1, QString(QLatin1Char(c.stored)));
        messages.reset();
        ParameterScreen* s = openParameters();
        auto* group = control<OptionGroup>(s, "m3_45");
        if (c.clicked >= 0)
            click(group->option(c.clicked));
        // In the second case "0" is loaded and option 1 is clicked: the group moves to 1, yet the
        // message still comes. The third case, with no click, shows that loading by itself neither
        // changes the option nor speaks.
        EXPECT_EQ(group->value(), c.shown);
        EXPECT_EQ(messages.boxTexts().count(u"已啟動審核精靈，故外出單無法更換為非單一員工"_qs), c.messages);
        // Quits instead of saving, so the round's choice is not stored.
        press(s, "Form1.cmdquit");
        closed();
    }
}

TEST_F(AdminScreensTest, TheYearDigitBoxKeepsTheFocusUntilItHoldsTwoOrFour)
{
    ParameterScreen* s = openParameters();
    pages(s)->setCurrentIndex(2);
    auto* digits = control<ParamTextBox>(s, "m1_316");
    click(digits);
    ASSERT_EQ(QApplication::focusWidget(), digits);
    digits->selectAll();
    type(u"3"_qs);
    QTest::keyClick(digits, Qt::Key_Tab);
    // Lets pending events run, so that a focus change still in the queue has happened before the
    // focus is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), digits);
    EXPECT_EQ(messages.boxTexts(), QStringList{"年只可取兩位或四位數字!!!"});
    // The save leaves the box first, so it is refused the same way.
    press(s, "Form1.cmdok");
    EXPECT_EQ(messages.boxTexts().size(), 2);
    // The refused save must leave the screen open, with the box still to be put right.
    EXPECT_FALSE(s->releasing());

    digits->selectAll();
    type(u"4"_qs);
    QTest::keyClick(digits, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), digits);
    // A valid 4 lets the focus go and adds no third message.
    EXPECT_EQ(messages.boxTexts().size(), 2);
}

TEST_F(AdminScreensTest, ACounterIsWrittenAsItsBoxIsLeftAndQuittingKeepsIt)
{
    ParameterScreen* s = openParameters();
    pages(s)->setCurrentIndex(1);
    auto* schedules = control<ParamTextBox>(s, "setseqno");
    auto* batches = control<ParamTextBox>(s, "dayseqno");
    // The table was created without rows, so the box starts blank; the first write still has to
    // leave a row that counter() can find.
    EXPECT_EQ(schedules->text(), QString());
    click(schedules);
    schedules->selectAll();
    type(u"S00120"_qs);
    // Moving to the other box is what triggers the write: the counter is in the table before any
    // save or quit.
    click(batches); // the schedule counter's box is left
    EXPECT_EQ(counter("setseqno"), "S00120");
    batches->selectAll();
    type(u"D00007"_qs);
    // Pressed without the box losing the focus (a picture button takes none): still kept.
    qobject_cast<QAbstractButton*>(s->object(u"Form1.cmdquit"))->click();
    closed();
    EXPECT_EQ(counter("dayseqno"), "D00007");
    // The counters live in the database, so they survive a quit although no settings file appears.
    EXPECT_FALSE(QFile::exists(file())); // quitting writes no settings

    ParameterScreen* again = openParameters();
    EXPECT_EQ(control<ParamTextBox>(again, "setseqno")->text(), "S00120");
}

TEST_F(AdminScreensTest, TheTitleBoxesAreCutToTheirWidthsAndGivingUpStoresNothing)
{
    // The first character takes two bytes and the 59 letters one each, which is one byte over the
    // box's width of 60. left(59) counts characters: the Chinese one and 58 letters, exactly 60
    // bytes.
    const QString name = u"大"_qs + QString(59, u'N'); // 61 bytes
    settings.set(u"_xtitle", name);
    settings.set(u"_xtel", u"02-2345-6789"_qs);
    ASSERT_TRUE(core::writeSettingsFile(file(), settings).ok());
    // Taken after a first write, so that giving up can be checked against the whole file, byte for
    // byte.
    const QByteArray bytes = fileBytes();

    EXPECT_TRUE(fromMenuModally<TitleScreen>("07.05", "settitle", [&](TitleScreen* s) {
        EXPECT_EQ(s->condflag(), 3);
        EXPECT_EQ(s->boxes()[0]->textBox()->text(), name.left(59)); // 60 bytes: the last N does not fit
        EXPECT_EQ(s->boxes()[5]->textBox()->text(), u"02-2345-6789"_qs); // its stored blanks not shown
        s->boxes()[6]->textBox()->setText(u"02-2345-0000"_qs);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(s->object(u"Form1.cmdcancel")), Qt::LeftButton);
    }));
    EXPECT_EQ(fileBytes(), bytes);
    EXPECT_EQ(settings.text(u"_xfax"), "");

    // Opened again and saved without touching a box: the title, shown cut, is now stored cut as
    // well.
    EXPECT_TRUE(fromMenuModally<TitleScreen>("07.05", "settitle", [](TitleScreen* s) {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(s->object(u"Form1.cmdok")), Qt::LeftButton);
    }));
    EXPECT_EQ(messages.boxTexts(), QStringList{"更新完成"});
    EXPECT_EQ(settings.text(u"_xtitle"), name.left(59));
    // The number has 12 characters and is stored with 18 blanks, making its width of 30. The box
    // showed it without them, so the padding is added by the save.
    EXPECT_EQ(settings.text(u"_xtel"), u"02-2345-6789"_qs + QString(18, u' ')); // at its full width
    const core::SettingsReadResult read = core::readSettingsFile(file());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.entries.value(u"_xtitle"_qs).toText(), name.left(59));
    // A box never filled in is stored as blanks over its full width, here 70.
    EXPECT_EQ(read.entries.value(u"_xeaddress2"_qs).toText(), QString(70, u' '));
}

TEST_F(AdminScreensTest, ATitleBoxTakesTypingAfterItsTextUpToItsWidth)
{
    // The stored title is filled up to 60 bytes. Were those blanks shown, the box would be full
    // and nothing could be typed after the name.
    settings.set(u"_xtitle", text::padToWidth(u"樣本公司股份有限公司"_qs, 60)); // as a save stores it
    EXPECT_TRUE(fromMenuModally<TitleScreen>("07.05", "settitle", [](TitleScreen* s) {
        QLineEdit* name = s->boxes()[0]->textBox();
        EXPECT_EQ(name->text(), u"樣本公司股份有限公司"_qs);
        // type() sends to the focus widget, so the dialog must be the active window before the box
        // is clicked.
        QApplication::setActiveWindow(name->window());
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClick(name, Qt::Key_End);
        type(u"台北分公司"_qs + QString(30, u'N')); // 20 + 10 + 30 bytes: the width
        // The text now fills the 60 bytes exactly, so this further letter must be refused.
        type(u"X"_qs);
        EXPECT_EQ(name->text(), u"樣本公司股份有限公司台北分公司"_qs + QString(30, u'N'));
        QTest::mouseClick(qobject_cast<QAbstractButton*>(s->object(u"Form1.cmdcancel")), Qt::LeftButton);
    }));
}

TEST_F(AdminScreensTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    settings.set(u"_xformrgb", 14215660);
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        // Stands before the screens are made and lasts to the end of the round, so both screens of
        // a round are built in the same language.
        const deruriro::testing::EnglishTexts installed(english);
        const QString language = english ? u"en"_qs : u"zh"_qs;
        ParameterScreen* s = openParameters();
        for (int page = 0; page < 4; ++page) {
            pages(s)->setCurrentIndex(page);
            fit(s);
            QTest::qWait(100);
            // Named by page and language, such as setmark_page1_zh.png; the pictures are for
            // looking at and nothing is compared.
            area.grab().save(QDir(folderName).filePath(u"setmark_page%1_%2.png"_qs.arg(page + 1).arg(language)));
        }
        press(s, "Form1.cmdquit");
        closed();
        // Shown in the area here and not modally from the menu, so that grabbing the area captures
        // it without a blocking loop.
        auto* t = new TitleScreen(host);
        framework::showMainScreen(t);
        fit(t);
        QTest::qWait(100);
        area.grab().save(QDir(folderName).filePath(u"settitle_%1.png"_qs.arg(language)));
        t->giveUp();
        closed();
    }
}

} // namespace
} // namespace deruriro::admin
