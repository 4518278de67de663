// The backup and restore screens from the menu: modal, in the editing state, the real data and
// backup folders as defaults, and a cancelled folder picker leaving its box empty.
#include "admin/screens/admin_screens.h"
#include "admin/screens/folder_copy_screen.h"
#include "framework/record_fixture.h"
#include "framework/screens/get_key.h"
#include "framework/screens/screen_windows.h"
#include "shell/screens/main_menu.h"
#include "support/english_texts.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

namespace deruriro::admin {
namespace {

using framework::testing::ServicesFixture;

// Holds what both screens need to open from the menu or directly; the folder paths the tests
// expect are built from the fixture's temporary folder.
class FolderCopyScreenTest : public ::testing::Test, public ServicesFixture {
protected:
    // The body runs once the members are built, so the catalogue can be filled here although it is
    // declared last.
    FolderCopyScreenTest() { registerScreens(host, catalogue); }

    framework::OpenScreens open;
    QMdiArea area;
    framework::ScreenHost host{services, open, nullptr, &area, nullptr};
    framework::ScreenCatalogue catalogue;
};

TEST_F(FolderCopyScreenTest, MenuItemsOpenThemModallyWithTheRealFolders)
{
    QMenuBar bar;
    shell::MainMenu menu{&bar, host, catalogue, {}};
    menu.refresh();
    struct Case {
        const char* item;
        const char* screen;
        QString caption, first, second;
    };
    const QString data = QDir::toNativeSeparators(folder.path() + u"/data/"_qs);
    const QString bak = QDir::toNativeSeparators(folder.path() + u"/bak/"_qs);
    // Restore is the mirror of backup: the same two folders with source and target exchanged.
    for (const Case& c : {Case{"07.08", "pbackup", u"資料庫備份"_qs, data, bak},
                          Case{"07.09", "preduce", u"資料庫還原"_qs, bak, data}}) {
        SCOPED_TRACE(c.screen);
        bool modal = false;
        QString caption, first, second;
        int state = 0;
        // trigger() doesn't return while a modal window is up, so the look at the screen is queued
        // beforehand and runs inside the window's own loop. It copies the values out for the
        // checks below, and release() closes the window so that trigger() can return.
        QTimer::singleShot(0, [&] {
            auto* s = qobject_cast<FolderCopyScreen*>(open.find(QString::fromLatin1(c.screen)));
            ASSERT_TRUE(s);
            modal = s->window()->isModal();
            caption = s->form()->windowTitle();
            first = s->firstBox()->textBox()->text();
            second = s->secondBox()->textBox()->text();
            state = s->condflag();
            s->release();
        });
        QAction* item = menu.action(QString::fromUtf8(c.item));
        ASSERT_TRUE(item);
        item->trigger();
        EXPECT_TRUE(modal);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
        EXPECT_EQ(state, int(framework::ScreenState::Editing));
    }
}

TEST_F(FolderCopyScreenTest, CancelledPickerEmptiesTheBox)
{
    QString prompt, start;
    // An empty string is what a cancelled picker returns. The two captured texts show what it was
    // asked and where it started.
    auto* s = new FolderCopyScreen(host, FolderCopyKind::Backup, [&](QWidget*, const QString& p, const QString& at) {
        prompt = p;
        start = at;
        return QString();
    });
    s->open();
    // Asks for the second box, which the screen had filled with its default folder on opening; the
    // cancel replaces that with nothing.
    s->browse(2);
    EXPECT_EQ(prompt, u"請選擇一磁碟目錄");
    EXPECT_EQ(start, folder.path());
    EXPECT_TRUE(s->secondBox()->textBox()->text().isEmpty());
    // The yes answers the question confirm() puts first. The refusal over the empty folder is
    // therefore the second message, and value(1) gives an empty text instead of failing hard if it
    // never came.
    messages.script(core::kYes);
    EXPECT_FALSE(s->confirm());
    EXPECT_EQ(messages.boxTexts().value(1), u"目錄不可為空白，請輸入");
    s->release();
}

TEST_F(FolderCopyScreenTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        const deruriro::testing::EnglishTexts installed(english);
        for (const FolderCopyKind kind : {FolderCopyKind::Backup, FolderCopyKind::Restore}) {
            auto* s = new FolderCopyScreen(host, kind);
            // Puts the screen in the dialog frame it has when opened modally, without exec(), so
            // the loop can go on to take the picture.
            framework::ScreenDialog dialog(s, nullptr);
            s->open();
            dialog.setWindowTitle(s->form()->windowTitle());
            dialog.adjustSize();
            dialog.show();
            QTest::qWait(200);
            // One picture per screen and language: pbackup.png and preduce.png, with _en before
            // the ending for English.
            const QString name = (kind == FolderCopyKind::Backup ? u"pbackup"_qs : u"preduce"_qs)
                                 + (english ? u"_en.png"_qs : u".png"_qs);
            dialog.grab().save(QDir(folderName).filePath(name));
            s->release();
        }
    }
}

} // namespace
} // namespace deruriro::admin
