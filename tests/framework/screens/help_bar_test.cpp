// The help bar on a screen: its buttons and pictures, the calculator started without waiting, the
// help topic from the program folder's help table, and the calendar window that blocks the screen
// in every state.
#include "framework/help_table_file.h"
#include "framework/screens/help_bar.h"
#include "tools_screen.h"

#include <QCalendarWidget>
#include <QFile>
#include <QTest>
#include <QTextBrowser>

namespace deruriro::framework::testing {
namespace {

class HelpBarTest : public ToolsScreenTest {
protected:
    HelpBar* bar(ToolsScreen* screen) { return screen->ui.fhelp1; }
    // Clicks the middle of the widget, which serves buttons and picture labels alike.
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }
    // The bulletin screen's topic and another, as a site's help table holds them.
    void writeHelpTable()
    {
        // Two topics are stored so that a lookup has to go by the key and cannot just take the
        // first row. The memo file holds the long texts and has to stand beside the table under
        // the same name.
        const HelpTableFile file = helpTableFile({{"CH01", "系統簡介", "簡介", 1}, {"CH07", "公告欄", "公告欄的用法\n第二行", 7}});
        folder.write("helpzv.dbf", file.table);
        folder.write("helpzv.fpt", file.memo);
    }
};

TEST_F(HelpBarTest, ButtonsAndPicturesStandAsTheBarShowsThemInBothLanguages)
{
    for (const bool english : {false, true}) {
        // The language is set before the screen is opened, since the controls are built then.
        setEnglish(english);
        open = OpenScreens{};
        ToolsScreen* screen = openScreen();
        const HelpBar* b = bar(screen);
        EXPECT_EQ(b->frameShape(), QFrame::Box);
        EXPECT_EQ(b->lineWidth(), 1);
        struct Expected {
            HelpTool tool;
            const char* path;
            const char* text;
            const char* tip;
            const char* picture;
        };
        // The same Chinese texts are expected in both turns, so English mode leaves the bar as it
        // is. The picture numbers do not follow the order of the buttons: the topic has Image3 and
        // the calendar Image2.
        const Expected expected[] = {
            {HelpTool::Calculator, "Form1.fhelp1.cacul", "計算&X", "計算機", "Form1.fhelp1.Image1"},
            {HelpTool::Topic, "Form1.fhelp1.zvhelp", "說明&Z", "操作說明", "Form1.fhelp1.Image3"},
            {HelpTool::Calendar, "Form1.fhelp1.cale", "日曆&Y", "萬年曆", "Form1.fhelp1.Image2"},
        };
        for (const Expected& e : expected) {
            auto* button = qobject_cast<QToolButton*>(screen->object(QString::fromLatin1(e.path)));
            ASSERT_NE(button, nullptr) << e.path;
            // The path lookup and the accessor must give the same widget, so callers may use
            // either one.
            EXPECT_EQ(button, b->button(e.tool));
            EXPECT_EQ(button->text(), QString::fromUtf8(e.text));
            EXPECT_EQ(button->toolTip(), QString::fromUtf8(e.tip));
            auto* picture = qobject_cast<QLabel*>(screen->object(QString::fromLatin1(e.picture)));
            ASSERT_NE(picture, nullptr) << e.picture;
            EXPECT_EQ(picture, b->picture(e.tool));
            EXPECT_FALSE(picture->pixmap().isNull());
        }
        screen->StdScreen::release();
    }
}

TEST_F(HelpBarTest, TheCalculatorStartsWithoutWaitingFromItsButtonAndItsPicture)
{
    deruriro::testing::TempFolder bin;
    ToolsScreen* screen = openScreen();
    // Searching this empty folder alone keeps the result independent of the calculators installed
    // on the machine.
    bar(screen)->calculatorPaths = {bin.path()};

    click(bar(screen)->button(HelpTool::Calculator));
    EXPECT_TRUE(recordingLauncher.started.empty());
    EXPECT_EQ(messages.boxTexts().size(), 1); // none installed, and said so

    const QString calculator = bin.write("gnome-calculator", "#!/bin/sh\n");
    // Adds the owner's right to execute and keeps the rights already there, so that the stub can
    // pass for a program.
    QFile::setPermissions(calculator, QFile::permissions(calculator) | QFile::ExeOwner);
    click(bar(screen)->button(HelpTool::Calculator));
    click(bar(screen)->picture(HelpTool::Calculator));
    // One start from the button and one from the picture. Nothing lands in waited, so the screen
    // is not held up, and the box count stays at the one from the first click.
    ASSERT_EQ(recordingLauncher.started.size(), 2u);
    EXPECT_EQ(recordingLauncher.started[0].program, calculator);
    EXPECT_EQ(recordingLauncher.started[1].program, calculator);
    EXPECT_TRUE(recordingLauncher.waited.empty());
    EXPECT_EQ(messages.boxTexts().size(), 1);
}

TEST_F(HelpBarTest, TheHelpButtonOpensTheScreensTopicOrNothingWhenItNamesNone)
{
    writeHelpTable();
    ToolsScreen* screen = openScreen();
    // Makes sure the help file was found, so that the silence below comes from the missing topic
    // and not from a missing file.
    ASSERT_FALSE(services.environment.helpFile().isEmpty());

    // No topic: no window and no word.
    EXPECT_FALSE(whileModal([&] { click(bar(screen)->button(HelpTool::Topic)); }));
    // A topic of blanks counts as none: no window opens and no message follows.
    bar(screen)->setProperty("ptopic", u"   "_qs);
    EXPECT_FALSE(whileModal([&] { click(bar(screen)->picture(HelpTool::Topic)); }));
    EXPECT_TRUE(messages.boxTexts().isEmpty());

    bar(screen)->setProperty("ptopic", u"CH07"_qs);
    // The casts give both controls one type, which the braced list needs because a button and a
    // label are different classes.
    for (QWidget* control : {static_cast<QWidget*>(bar(screen)->button(HelpTool::Topic)),
                             static_cast<QWidget*>(bar(screen)->picture(HelpTool::Topic))}) {
        QString title, text;
        // The click does not return until the window is closed, so the second function reads the
        // title and text while it is still open and copies them out.
        EXPECT_TRUE(whileModal([&] { click(control); },
                               [&](QWidget* window) {
                                   title = window->windowTitle();
                                   text = window->findChild<QTextBrowser*>(u"details"_qs)->toPlainText();
                               }));
        EXPECT_EQ(title, "公告欄");
        EXPECT_EQ(text, "公告欄的用法\n第二行");
    }

    bar(screen)->setProperty("ptopic", u"CH99"_qs);
    EXPECT_FALSE(whileModal([&] { click(bar(screen)->button(HelpTool::Topic)); }));
    // An unknown key opens no window but is reported by name. The list was empty before, so this
    // is the sole message.
    EXPECT_EQ(messages.boxTexts(), QStringList{"說明檔中沒有說明主題 CH99"});
}

TEST_F(HelpBarTest, WithoutAHelpTableTheTopicIsSaidToBeMissing)
{
    // writeHelpTable is not called here, so the folder has no table. The message names the missing
    // file and not the topic, which sets it apart from the unknown key above.
    ToolsScreen* screen = openScreen();
    bar(screen)->setProperty("ptopic", u"CH07"_qs);
    EXPECT_FALSE(whileModal([&] { click(bar(screen)->button(HelpTool::Topic)); }));
    EXPECT_EQ(messages.boxTexts(), QStringList{"程式目錄中沒有說明檔 helpzv.dbf,無法顯示操作說明"});
}

TEST_F(HelpBarTest, TheCalendarBlocksTheScreenUntilClosedInEveryState)
{
    for (const bool english : {false, true}) {
        setEnglish(english);
        open = OpenScreens{};
        ToolsScreen* screen = openScreen();
        // Four states in two languages make eight openings by the button.
        for (const ScreenState state :
             {ScreenState::Adding, ScreenState::Browsing, ScreenState::Editing, ScreenState::Deleting}) {
            SCOPED_TRACE(int(state));
            screen->setCondflag(int(state));
            QString title;
            QSize calendarSize;
            // These start values would fail the checks below, so a window that was never looked at
            // cannot pass by accident.
            QLocale::Language language = QLocale::AnyLanguage;
            Qt::WindowFlags flags;
            bool modal = false;
            const bool shown = whileModal([&] { click(bar(screen)->button(HelpTool::Calendar)); },
                                          [&](QWidget* window) {
                                              title = window->windowTitle();
                                              flags = window->windowFlags();
                                              modal = window->isModal();
                                              // The calendar belongs to the window and may be gone
                                              // once it closes, so size and language are copied
                                              // here and checked afterwards.
                                              const auto* calendar = window->findChild<QCalendarWidget*>();
                                              calendarSize = calendar->size();
                                              language = calendar->locale().language();
                                          });
            EXPECT_TRUE(shown);
            EXPECT_TRUE(modal);
            EXPECT_EQ(title, english ? "Calendar" : "萬年曆");
            EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
            EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
            // Lower bounds and not exact sizes, because the layout may give the calendar more
            // room.
            EXPECT_GE(calendarSize.width(), 300);
            EXPECT_GE(calendarSize.height(), 192);
            EXPECT_EQ(language, english ? QLocale::English : QLocale::Chinese); // day names as the screens speak
        }
        // The picture is tried once per language, in the state the loop ended on, which is
        // Deleting.
        EXPECT_TRUE(whileModal([&] { click(bar(screen)->picture(HelpTool::Calendar)); }));
        EXPECT_TRUE(messages.boxTexts().isEmpty());
        screen->StdScreen::release();
    }
}

} // namespace
} // namespace deruriro::framework::testing
