// The about screen from the menu: modal, its texts under the two markers of the program folder, and
// its adjust picture, which edits and then compiles the screen's program or says it is missing.
#include "admin/screens/about_screen.h"
#include "admin/screens/admin_screens.h"
#include "framework/record_fixture.h"
#include "framework/screens/screen_scripts.h"
#include "framework/screens/screen_windows.h"
#include "shell/screens/main_menu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace deruriro::admin {
namespace {

using framework::testing::ServicesFixture;

// Opens the about screen on a temporary program folder and checks what it shows and what its
// adjust picture does. Tests lay marker files with mark() before they build a screen, and build a
// new screen for each combination of markers. make() hands the screen an edit function that
// records the call in `edited` and can overwrite the program with `rewrite`, so the compile that
// follows works on text chosen by the test. The screens from make() are ended with release().
class AboutScreenTest : public ::testing::Test, public ServicesFixture {
protected:
    AboutScreenTest()
    {
        settings.set(u"_xverno", u"2.15"_qs);
        settings.set(u"_xversion", u"20261201"_qs);
        registerScreens(host, catalogue);
    }
    // The file is left empty: its presence alone is what the screen goes by.
    void mark(const char* name)
    {
        QFile f(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    AboutScreen* make()
    {
        auto* s = new AboutScreen(host, tools.path(), [this](framework::StdScreen&, const QString& file, const QString& shown) {
            // The folder part is dropped because it is temporary; what remains can be compared
            // with a fixed text, as in "SCR_VERSVIEW.JS|prg/SCR_VERSVIEW.JS".
            edited << QFileInfo(file).fileName() + u'|' + shown;
            // Plays the user's change to the program; with `rewrite` empty the file stays as it
            // was.
            if (!rewrite.isEmpty()) {
                QFile f(file);
                EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(rewrite.toUtf8());
            }
            return true;
        });
        s->open();
        return s;
    }
    void writeProgram(const char* name, const char* text)
    {
        QFile f(QDir(environment.folders().prg).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    deruriro::testing::TempFolder tools;
    framework::OpenScreens open;
    QMdiArea area;
    framework::HostedScreenScripts scripts{services};
    // Declared after `open`, `scripts` and `area`, which it is given, and therefore destroyed
    // before them.
    framework::ScreenHost host{services, open, &scripts, &area, nullptr};
    framework::ScreenCatalogue catalogue;
    QStringList edited;
    QString rewrite;
};

TEST_F(AboutScreenTest, TheMenuItemOpensItModally)
{
    QMenuBar bar;
    shell::MainMenu menu{&bar, host, catalogue, {}};
    bool modal = false;
    QString version;
    // Queued before the item is triggered, because trigger() does not return while the modal
    // screen is open. The timer fires inside that screen's event loop, and the click on the exit
    // button lets trigger() return.
    QTimer::singleShot(0, [&] {
        auto* s = qobject_cast<AboutScreen*>(open.find(u"versview"));
        ASSERT_TRUE(s);
        modal = s->window()->isModal();
        version = s->version()->text();
        s->exitButton()->click();
    });
    menu.refresh();
    QAction* item = menu.action(u"軟體版本說明"_qs);
    ASSERT_TRUE(item);
    item->trigger();
    EXPECT_TRUE(modal);
    EXPECT_EQ(version, "2.15_20261201");
}

TEST_F(AboutScreenTest, TheMarkersChooseTheBrandAndTheAdjustPicture)
{
    struct Case {
        bool partner;
        bool adjust;
        const char* caption;
        const char* name;
    };
    // The four combinations show that the markers are independent: ODM.INI settles the caption and
    // the name, sysinit.set settles the adjust picture.
    for (const Case c : {Case{false, false, "關於OrvaneERP管理系統", "Orvanederuriro"},
                         Case{false, true, "關於OrvaneERP管理系統", "Orvanederuriro"},
                         Case{true, false, "關於ERP系統", "deruriro"}, Case{true, true, "關於ERP系統", "deruriro"}}) {
        // The folder lasts for the whole test, so markers from the round before must go; removing
        // one that is not there does no harm.
        QFile::remove(QDir(folder.path()).filePath(u"ODM.INI"_qs));
        QFile::remove(QDir(folder.path()).filePath(u"sysinit.set"_qs));
        if (c.partner)
            mark("ODM.INI");
        if (c.adjust)
            mark("sysinit.set");
        AboutScreen* s = make();
        EXPECT_EQ(s->caption(), c.caption);
        EXPECT_EQ(s->softwareName()->text(), c.name);
        // isVisibleTo() tells whether the button would show if the screen did, so the screen
        // itself need not be on display.
        EXPECT_EQ(s->adjustButton()->isVisibleTo(s), c.adjust) << c.partner;
        s->release();
    }
}

TEST_F(AboutScreenTest, ThePictureIsTheToolsFoldersOwnForEachBrand)
{
    QDir(tools.path()).mkpath(u"jpg"_qs);
    QImage red(8, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Just the ODM.INI brand's picture is laid down, so the plain screen finds none and shows an
    // empty pixmap.
    ASSERT_TRUE(red.save(QDir(tools.path()).filePath(u"jpg/odm_setup01.bmp"_qs)));
    AboutScreen* plain = make();
    EXPECT_TRUE(plain->picture()->pixmap().isNull()); // its picture is not there
    plain->release();
    mark("ODM.INI");
    AboutScreen* partner = make();
    EXPECT_FALSE(partner->picture()->pixmap().isNull());
    partner->release();
}

TEST_F(AboutScreenTest, TheAdjustPictureEditsAndCompilesTheProgramOrSaysItIsMissing)
{
    mark("sysinit.set");
    AboutScreen* s = make();
    s->adjustButton()->click();
    EXPECT_EQ(messages.boxTexts(), QStringList{"欄位名稱調整檔(prg/scr_versview.js),不存在"});
    EXPECT_TRUE(edited.isEmpty());

    messages.reset();
    // The name on disk is in capitals while the message above has it in small letters: the lookup
    // must match either, and the path shown keeps the spelling on disk.
    writeProgram("SCR_VERSVIEW.JS", "var a = 1;\n");
    // The second line is a syntax error, so the compile message has to name the file with ":2".
    rewrite = u"var a = 1;\nvar = 2;\n"_qs;
    s->adjustButton()->click();
    EXPECT_EQ(edited, QStringList{"SCR_VERSVIEW.JS|prg/SCR_VERSVIEW.JS"});
    const QStringList said = messages.boxTexts();
    ASSERT_EQ(said.size(), 2);
    EXPECT_EQ(said[0], "請按確定鈕開始編譯程式!");
    EXPECT_TRUE(said[1].contains(u"prg/SCR_VERSVIEW.JS:2"_qs)) << said[1].toStdString();
    s->release();
}

} // namespace
} // namespace deruriro::admin

namespace deruriro::admin {
namespace {

TEST_F(AboutScreenTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    mark("sysinit.set");
    // The plain round comes first because ODM.INI is not removed again; in the other order both
    // pictures would show the partner brand.
    for (const bool partner : {false, true}) {
        if (partner)
            mark("ODM.INI");
        // Built without make(), as the pictures are to come from the real tools folder.
        auto* s = new AboutScreen(host, QDir(QString::fromUtf8(DERURIRO_TOOLS)).path());
        framework::ScreenDialog dialog(s, nullptr);
        s->open();
        dialog.setWindowTitle(s->caption());
        dialog.adjustSize();
        dialog.show();
        // Gives the window time to be painted before it is grabbed.
        QTest::qWait(200);
        dialog.grab().save(QDir(folderName).filePath(partner ? u"versview_odm.png"_qs : u"versview.png"_qs));
        s->release();
    }
}

} // namespace
} // namespace deruriro::admin
