// A site's start program `prg/Scr_<screen>.js` runs when the screen's form starts, before the entry
// log, the placement and the rights: it may rename and hide controls and set the screen's
// properties; a broken or runaway one is reported with its path and the screen opens all the same.
#include "framework/record_fixture.h"
#include "support/english_texts.h"
#include "framework/screens/record_screen.h"
#include "framework/screens/screen_scripts.h"
#include "framework/screens/screen_windows.h"

#include "ui_test_document.h"

#include <QDir>
#include <QLabel>
#include <QMdiArea>

namespace deruriro::framework::testing {
namespace {

// The smallest record screen a start program can act on. The program's name has to be set in the
// constructor, because the program runs when the form starts, inside showMainScreen.
class PlainScreen : public RecordScreen {
public:
    PlainScreen(ScreenHost& host, const QString& scrprg = {}) : RecordScreen(host, u"testdoc"_qs)
    {
        pscrprg = scrprg;
        ui.setupUi(form());
        db::testing::openView(session(), "HDR_V", db::Buffering::Row);
        db::testing::openView(session(), "LN1_V", db::Buffering::Table);
        attachRecordControls();
    }
    Ui::TestDocument ui;
};

class StartProgramTest : public ::testing::Test, public ServicesFixture {
protected:
    QString writeProgram(const QString& name, const QByteArray& text)
    {
        // Answers the full path, which the error message must repeat. A program has to be written
        // before openScreen, or the form starts without it.
        return folder.write(u"prg/"_qs + name, text);
    }
    PlainScreen* openScreen(const QString& scrprg = {})
    {
        auto* screen = new PlainScreen(host, scrprg);
        showMainScreen(screen);
        return screen;
    }

    OpenScreens open;
    QMdiArea area;
    // The time limit is kept short because the runaway test waits it out in full. Declared before
    // `host`, which takes its address.
    HostedScreenScripts scripts{services, std::chrono::milliseconds(300)};
    ScreenHost host{services, open, &scripts, &area};
};

TEST_F(StartProgramTest, AStartProgramRenamesALabelHidesAControlAndSetsTheScreensProperties)
{
    // The file name is in capitals here and mixed case in the other tests, and `label1` and
    // `FGETKEY1` differ in case from the form's names: neither lookup may depend on case.
    writeProgram(u"SCR_TESTDOC.js"_qs, "ooKey.getkey1.label1.Caption = '改名';\n"
                                      "ooKey.FGETKEY1.visible = false;\n"
                                      "ooKey.pxytype = 5;\n");
    PlainScreen* screen = openScreen();
    EXPECT_EQ(screen->ui.getkey1->label()->text(), "改名");
    // isVisibleTo asks whether the control would show if the screen did, so the area need not be
    // shown for this.
    EXPECT_FALSE(screen->ui.fgetkey1->isVisibleTo(screen));
    EXPECT_EQ(screen->pxytype, 5);
    EXPECT_TRUE(messages.boxTexts().isEmpty());
}

TEST_F(StartProgramTest, ABrokenProgramIsReportedWithItsPathAndTheScreenOpensAllTheSame)
{
    // The first statement is sound and the second names a control that does not exist, so the
    // program stops halfway.
    const QString path = writeProgram(u"Scr_testdoc.js"_qs, "ooKey.getkey1.Label1.Caption = 'x';\nooKey.nosuch.visible = false;\n");
    PlainScreen* screen = openScreen();
    EXPECT_EQ(messages.boxTexts(), QStringList{u"調整程式"_qs + QDir::toNativeSeparators(path) + u"有誤,請修正"_qs});
    EXPECT_EQ(messages.boxes()[0].kind, core::MessageKind::Stop);
    EXPECT_EQ(screen->ui.getkey1->label()->text(), "x"); // what ran before the fault stays
    EXPECT_TRUE(screen->toolbar()->button(ToolbarButton::New)->isEnabled());
    // The single log row shows that a failed program does not keep the screen from finishing its
    // start.
    EXPECT_EQ(logRows("tradeno"), QStringList{"進入處理"}); // the entry log after the program
}

TEST_F(StartProgramTest, ARunawayProgramIsStoppedByTheTimeLimit)
{
    // The language is set before the screen opens, since the message is made while it opens. The
    // texts object is named so that it lives to the end of the test.
    deruriro::testing::setEnglishMark(settings, true);
    const deruriro::testing::EnglishTexts installedEnglish;
    const QString path = writeProgram(u"Scr_testdoc.js"_qs, "for (;;) {}\n");
    PlainScreen* screen = openScreen();
    // Running out of time is reported with the same text as a broken program.
    EXPECT_EQ(messages.boxTexts(),
              QStringList{u"Adjustment program "_qs + QDir::toNativeSeparators(path) + u" errors,please modify"_qs});
    EXPECT_TRUE(screen->isVisibleTo(&area));
}

TEST_F(StartProgramTest, TheScreensOwnNameForItsProgramAndNoProgramAtAll)
{
    // Both programs are there at once: a screen with its own name, given without `.js`, must take
    // that one and leave the default alone.
    writeProgram(u"myadj.js"_qs, "ooKey.getkey1.label1.caption = 'mine';\n");
    writeProgram(u"Scr_testdoc.js"_qs, "ooKey.getkey1.label1.caption = 'default';\n");
    EXPECT_EQ(openScreen(u"myadj"_qs)->ui.getkey1->label()->text(), "mine");
    QDir(folder.file(u"prg"_qs)).removeRecursively();
    // The first screen was not released, so the record of open screens is emptied before the same
    // screen is opened again.
    open = OpenScreens{};
    // With no program the caption is the one from the form, and a missing program is no error.
    EXPECT_EQ(openScreen()->ui.getkey1->label()->text(), "備註");
    EXPECT_TRUE(messages.boxTexts().isEmpty());
}

TEST_F(StartProgramTest, ARightClickEntryRunsItsCommandOnTheForm)
{
    PlainScreen* screen = openScreen();
    // The part before the `@` is the menu text, the part after it the command.
    screen->pshortcut1 = u"改標題@ooKey.getkey1.label1.caption = 'from the menu'"_qs;
    screen->pshortcut3 = u"skipped@ooKey.caption = 'never'"_qs; // no entry without the one before it
    EXPECT_EQ(screen->formMenuTexts(), (QStringList{"剪  下", "複  製", "貼 上", "全 選", "改標題"}));
    // A false answer means no failure here: the next check shows that the command took effect.
    EXPECT_FALSE(scripts.runCommand(u"ooKey.getkey1.label1.caption = 'from the menu'"_qs, screen));
    EXPECT_EQ(screen->ui.getkey1->label()->text(), "from the menu");
}

} // namespace
} // namespace deruriro::framework::testing
