// The menu bar on a real QMenuBar: an item greyed while the screen it opened is open and enabled
// again once it closes, a screen still to come said plainly, and the re-index item that ends the run
// with its change-log row.
#include "framework/record_fixture.h"
#include "support/english_texts.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/start_form.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <gtest/gtest.h>

namespace deruriro::shell {
namespace {

using framework::testing::ServicesFixture;

class MainMenuTest : public ::testing::Test, public ServicesFixture {
protected:
    MainMenuTest()
    {
        catalogue.add(u"witem"_qs, [this](framework::ScreenHost& h, const std::vector<int>& values) {
            openedWith = values;
            auto* s = new framework::StdScreen(h, u"witem"_qs);
            s->form()->setWindowTitle(u"班別資料管理系統"_qs);
            return s;
        });
        catalogue.add(u"autondx"_qs, [this](framework::ScreenHost& h, const std::vector<int>&) {
            startFormGoneAtOpen = startForm.isNull();
            auto* s = new framework::StdScreen(h, u"autondx"_qs);
            // Queued so that the release comes once the event loop runs; the re-index action waits
            // in a modal loop that nothing else here would end.
            QMetaObject::invokeMethod(s, [s] { s->release(); }, Qt::QueuedConnection); // closed at once
            return s;
        });
    }

    // Left to its parent, the form would be deleted with area, after the host and the catalogue it
    // was built from. Deleting it here comes before any member goes, and does nothing if the
    // re-index item has closed it already.
    ~MainMenuTest() override { delete startForm.data(); }

    framework::OpenScreens open;
    QMdiArea area;
    framework::ScreenHost host{services, open, nullptr, &area};
    framework::ScreenCatalogue catalogue;
    QMenuBar bar;
    int runsEnded = 0;
    int startFormsClosed = 0;
    std::vector<int> openedWith;
    // The start form as the program keeps it: behind the screens, closed by the re-index item.
    QPointer<StartForm> startForm = new StartForm(host, catalogue, {}, {}, area.viewport());
    bool startFormGoneAtOpen = false;
    // Declared last because it is built from the bar, the host and the catalogue, and so it is
    // also destroyed before them.
    MainMenu menu{&bar, host, catalogue, {[this] { ++runsEnded; }, [this] { ++startFormsClosed; closeStartForm(startForm); }, {}}};
};

TEST_F(MainMenuTest, SevenPadsWithAccessKeysAndTheirItems)
{
    QStringList pads;
    for (QAction* a : bar.actions())
        pads << a->text();
    EXPECT_EQ(pads, (QStringList{"班別設定(&1)", "請假異動(&2)", "匯入結轉(&3)", "基本資料(&4)", "各式報表(&5)", "精靈模組(&6)", "系統維護(&7)"}));
    ASSERT_TRUE(menu.action(u"06.03"_qs));
    EXPECT_EQ(menu.action(u"06.03"_qs)->text(), "軟體卡鐘參數設定");
    EXPECT_TRUE(menu.action(u"06.02"_qs)->menu()); // a sub-menu head
    // The exit has no function number and is found by its caption.
    EXPECT_TRUE(menu.action(u"結束系統作業"_qs));
}

TEST_F(MainMenuTest, AnItemIsGreyedWhileItsScreenIsOpenAndEnabledAgainOnceItCloses)
{
    menu.refresh();
    QAction* shifts = menu.action(u"01.01"_qs);
    ASSERT_TRUE(shifts->isEnabled());
    shifts->trigger();
    // Item 01.01 passes its pad and item numbers to the screen.
    EXPECT_EQ(openedWith, (std::vector<int>{1, 1}));
    menu.refresh();
    EXPECT_FALSE(shifts->isEnabled());
    auto* screen = static_cast<framework::StdScreen*>(open.find(u"witem"));
    ASSERT_TRUE(screen);
    screen->release();
    // A released screen is deleted later, and no event loop runs in this test to do it, so the
    // pending deletion is carried out by hand before the state is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    menu.refresh();
    EXPECT_TRUE(shifts->isEnabled());
}

TEST_F(MainMenuTest, AScreenStillToComeIsSaidPlainly)
{
    // 03.02 has no entry in this catalogue, which is what leads to the message.
    menu.action(u"03.02"_qs)->trigger();
    EXPECT_EQ(messages.boxTexts(), QStringList{"「出勤匯入處理系統」功能尚未建立"});
    deruriro::testing::setEnglishMark(settings, true);
    // Stays in force until the test ends. The sentence around the caption turns English while the
    // caption keeps its Chinese text.
    const deruriro::testing::EnglishTexts installedEnglish;
    menu.action(u"03.02"_qs)->trigger();
    EXPECT_EQ(messages.boxTexts().last(), "The function 出勤匯入處理系統 is not built yet");
}

TEST_F(MainMenuTest, ReindexClosesTheStartFormRunsItsScreenLogsAndEndsTheRun)
{
    // The log row carries this value in its tradeno column.
    settings.set(u"_xsysidkey", u"_RUN000001"_qs);
    menu.action(u"07.01"_qs)->trigger();
    EXPECT_EQ(startFormsClosed, 1);
    // Noted at the moment the re-index screen was made, so it proves the order: first the form is
    // deleted, then the screen opens.
    EXPECT_TRUE(startFormGoneAtOpen) << "the modal screen's loop never deletes a form left for later";
    EXPECT_EQ(runsEnded, 1);
    QStringList rows = logRows("sysname || '|' || tradeno");
    rows.removeAll(u"Form1|進入處理"_qs); // the re-index screen's own entry row
    EXPECT_EQ(rows, QStringList{"索引離開|_RUN000001"});
    const qsizetype logged = logRows("sysname").size();
    menu.action(u"結束系統作業"_qs)->trigger();
    // The second end of the run comes from the exit item, which only calls the callback.
    EXPECT_EQ(runsEnded, 2);
    EXPECT_EQ(logRows("sysname").size(), logged); // the exit logs nothing
}

TEST_F(MainMenuTest, ADeniedFunctionAndASwitchedOffModuleGreyTheirItems)
{
    // Turns password control on; without it the denied right set below would not be tested.
    settings.setMark(u"1", 40, 1, u"1");
    core::SettingTable rights(60, 200);
    rights.setCell(1, 2, u"0111111111"_qs);
    settings.set(u"_xur", rights);
    settings.setMark(u"5", 2, 1, u"0");
    menu.refresh();
    EXPECT_FALSE(menu.action(u"01.02"_qs)->isEnabled());
    // Its rights cell is empty, and an empty cell denies nothing.
    EXPECT_TRUE(menu.action(u"01.03"_qs)->isEnabled());
    // With the module off the head stays enabled, while 06.09 inside its sub-menu is greyed.
    EXPECT_TRUE(menu.action(u"06.05"_qs)->isEnabled());
    EXPECT_FALSE(menu.action(u"06.09"_qs)->isEnabled());
    EXPECT_TRUE(menu.action(u"結束系統作業"_qs)->isEnabled());
}

} // namespace
} // namespace deruriro::shell
