// The module settings screen from the menu: the page each item opens on, a save that switches a
// module off and greys its items (the screen's own first item stays), and the weekend colours in
// force as soon as they are chosen, also when the screen is left without saving.
#include "admin/screens/admin_screens.h"
#include "admin/screens/module_settings_screen.h"
#include "admin/screens/parameter_controls.h"
#include "framework/record_fixture.h"
#include "framework/screens/screen_windows.h"
#include "shell/screens/main_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>

#include <deque>

namespace deruriro::admin {
namespace {

// Stands in for the colour dialog. It hands out the prepared answers in order and notes the colour
// each call was opened on; -1, also given once the answers run out, means cancelled.
class ChosenColours : public ColourService {
public:
    int choose(int current, QWidget*) override
    {
        openedOn.push_back(current);
        // Front of the queue first, pop afterwards: popping an empty deque is undefined, so both
        // steps look at empty().
        const int answer = answers.empty() ? -1 : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    std::deque<int> answers;
    std::vector<int> openedOn;
};

class ModuleSettingsScreenTest : public ::testing::Test, public framework::testing::ServicesFixture {
protected:
    ModuleSettingsScreenTest()
    {
        registerScreens(host, catalogue);
        area.resize(1260, 900);
        // The tests click with simulated mouse events on real widgets, so the area is shown and
        // waited for before a screen opens in it.
        area.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&area));
        // Known starting colours, which the weekend test later expects the colour dialog to open
        // on.
        settings.set(u"_xsaturdaycolor", 8421631);
        settings.set(u"_xsundaycolor", 255);
    }
    // Opens the screen through its menu item and finds it by name. With an earlier one still open
    // the lookup could return that, so tests call release() and closed() between two openings. A
    // missing item is reported and gives null.
    ModuleSettingsScreen* fromMenu(const char* funno)
    {
        menu.refresh();
        QAction* item = menu.action(QString::fromLatin1(funno));
        EXPECT_TRUE(item && item->isEnabled()) << funno;
        if (!item)
            return nullptr;
        item->trigger();
        QCoreApplication::processEvents();
        return qobject_cast<ModuleSettingsScreen*>(open.find(u"advmark"));
    }
    // A screen of our own with the scripted colour dialog, as the menu would open it.
    ModuleSettingsScreen* openWith(std::vector<int> values)
    {
        auto* s = new ModuleSettingsScreen(host, colours, values);
        // The first two values are the menu position, so the list needs at least two entries; {6,
        // 16, 4} stands for item 06.16.
        framework::showMainScreen(s, framework::MenuPosition{values[0], values[1]});
        QCoreApplication::processEvents();
        return s;
    }
    // Refreshes before looking, because an item keeps its old state until the menu has read the
    // marks again.
    bool available(const char* funno)
    {
        menu.refresh();
        QAction* item = menu.action(QString::fromLatin1(funno));
        return item && item->isEnabled();
    }
    static void press(framework::StdScreen* s, const char* button)
    {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(s->object(QString::fromLatin1(button))), Qt::LeftButton);
    }
    // Carries out deferred deletes and the events that follow, so that a closed screen is really
    // gone from the list of open ones.
    void closed()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    framework::OpenScreens open;
    QMdiArea area;
    framework::PickWindows picks;
    framework::ScreenHost host{services, open, nullptr, &area, &picks};
    framework::ScreenCatalogue catalogue;
    QMenuBar bar;
    shell::MainMenu menu{&bar, host, catalogue, {}};
    ChosenColours colours;
};

TEST_F(ModuleSettingsScreenTest, EachItemOpensOnItsPageAndASwitchTurnedOffGreysItsItems)
{
    // Both modules are on before the first refresh, so a greyed item at the end can be put down to
    // the switch turned off here.
    settings.setMark(core::Mark::SchedulingWizardModule, u"1");
    settings.setMark(core::Mark::MailModule, u"1");
    ModuleSettingsScreen* s = fromMenu("06.16");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->caption(), "精靈參數設定系統");
    EXPECT_EQ(s->condflag(), 3);
    EXPECT_EQ(s->currentPage(), 4);
    EXPECT_EQ(s->pUserright, "1111111111");
    s->release();
    closed();

    s = fromMenu("06.01");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->currentPage(), 1);
    // The control's name holds the set and the position of its mark: m5_162 is read back below as
    // set 5, position 162.
    auto* mail = qobject_cast<OptionGroup*>(s->control(u"m5_162"));
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->value(), 1);
    // Choosing option 0 changes just the screen; the mark follows with the save.
    QTest::mouseClick(mail->option(0), Qt::LeftButton);
    press(s, "Form1.cmdsave");
    EXPECT_EQ(messages.boxTexts(), QStringList{"進階參數更新完成,請關閉本系統,重新進入"});
    closed();
    EXPECT_FALSE(open.find(u"advmark"));
    EXPECT_EQ(settings.getNmark(u"5", 162, 1), "0");
    // The save also writes the settings file, which the test of giving up finds absent.
    EXPECT_TRUE(QFile::exists(environment.settingsFilePath()));
    // The two mail items are greyed without a restart, while 06.16, whose module was left on, can
    // still be chosen.
    EXPECT_FALSE(available("06.20"));
    EXPECT_FALSE(available("06.21"));
    EXPECT_TRUE(available("06.16"));
    EXPECT_TRUE(available("06.01"));
}

TEST_F(ModuleSettingsScreenTest, AChosenWeekendColourIsInForceAtOnceAndStaysAfterGivingUp)
{
    ModuleSettingsScreen* s = openWith({6, 16, 4});
    // The first click, on Saturday, gets 65280; the second, on Sunday, is cancelled.
    colours.answers = {65280, -1};
    QTest::mouseClick(qobject_cast<QAbstractButton*>(s->findChild<QWidget*>(u"saturdaycolor_change"_qs)), Qt::LeftButton);
    EXPECT_EQ(settings.number(u"_xsaturdaycolor"), 65280);
    auto* sample = s->findChild<QLabel*>(u"sundaycolor_sample"_qs);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->text(), u"週　日");
    // Taken before the click, so that a sample repainted in spite of the cancel would be noticed.
    const QColor sundayShown = sample->palette().color(QPalette::Window);
    QTest::mouseClick(qobject_cast<QAbstractButton*>(s->findChild<QWidget*>(u"sundaycolor_change"_qs)), Qt::LeftButton);
    EXPECT_EQ(colours.openedOn, (std::vector<int>{8421631, 255}));
    EXPECT_EQ(settings.number(u"_xsundaycolor"), 255); // cancelled
    EXPECT_EQ(sample->palette().color(QPalette::Window), sundayShown);
    const QString set5 = settings.text(u"_xsysmark5");
    press(s, "Form1.cmdquit");
    closed();
    // After giving up, the chosen colour remains in the settings in memory, but the marks are as
    // before and no settings file has been written.
    EXPECT_EQ(settings.number(u"_xsaturdaycolor"), 65280);
    EXPECT_EQ(settings.text(u"_xsysmark5"), set5);
    EXPECT_FALSE(QFile::exists(environment.settingsFilePath()));
}

} // namespace
} // namespace deruriro::admin
