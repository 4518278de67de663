// The software clock tried as a new user would on a copy of the sample company with the clock's
// module switched on: opened from its menu item, card 0001 typed and Enter punches E001 in and shows
// the employee, the clear empties the screen, the evening's punch goes below the morning's, the
// three buttons open their screens, and the stored-punch import turns the two punches into the
// day's attendance.
#include "framework/screens/screen_windows.h"
#include "modules/screens/addcard_screen.h"
#include "punches/screens/clock_import_screen.h"
#include "sample_program.h"
#include "support/english_texts.h"
#include "support/when_shown.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace deruriro::app {
namespace {

using SampleCompany = testing::SampleProgram;

template <class Screen>
Screen* openIn(QMdiArea* area)
{
    for (QMdiSubWindow* w : area->subWindowList())
        if (auto* s = qobject_cast<Screen*>(w->widget()))
            return s;
    return nullptr;
}

TEST_F(SampleCompany, TheSoftwareClockPunchesFromItsMenuItemAndTheImportTakesThePunches)
{
    clock.set(QDateTime(QDate(2026, 11, 30), QTime(7, 58)));
    settings.setMark(u"5", 1, 1, u"1");
    menu->refresh();
    QAction* item = menu->action(u"06.04"_qs);
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    QApplication::processEvents();
    auto* clockScreen = qobject_cast<modules::AddcardScreen*>(openScreens.find(u"addcard"_qs));
    ASSERT_NE(clockScreen, nullptr);
    const auto box = [clockScreen](const char* name) { return clockScreen->findChild<QLineEdit*>(QLatin1String(name)); };
    const auto button = [clockScreen](const char* name) {
        return clockScreen->findChild<QPushButton*>(QLatin1String(name));
    };

    QLineEdit* entry = box("cardEntry");
    entry->setFocus();
    QTest::keyClicks(entry, u"0001"_qs);
    QTest::keyClick(entry, Qt::Key_Return);
    EXPECT_EQ(box("salesnoBox")->text(), "E001") << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(box("nameBox")->text(), u"王大明"_qs);
    EXPECT_EQ(box("shiftBox")->text(), "A");
    EXPECT_TRUE(clockScreen->clearPending());
    EXPECT_EQ(rows(u"SELECT salesno, incardno, datadate, brtime FROM VK.BRCITEM WHERE datadate = '20261130'"_qs),
              QStringList{u"E001|0001|20261130|0758"_qs});
    clock.set(QDateTime(QDate(2026, 11, 30), QTime(17, 5)));
    clockScreen->clearShown(); // the clear shows the time of the moment
    EXPECT_EQ(box("salesnoBox")->text(), "");
    EXPECT_EQ(box("timeBox")->text(), "17:05:00");
    QTest::keyClicks(entry, u"0001"_qs);
    QTest::keyClick(entry, Qt::Key_Return);
    EXPECT_EQ(rows(u"SELECT line_no, brtime FROM VK.BRCITEM WHERE datadate = '20261130' ORDER BY line_no"_qs),
              (QStringList{u"1.0|0758"_qs, u"2.0|1705"_qs}));

    // The two reports: the day's status modal (closed at once), the daily report in the workspace.
    bool ranModally = false;
    deruriro::testing::whenShownLater<framework::StdScreen>([&ranModally](framework::StdScreen& shown) {
        ranModally = shown.screenName() == u"pdayios"_qs;
        shown.release();
    });
    button("cmdDayStatus")->click();
    EXPECT_TRUE(ranModally);
    button("cmdDailyReport")->click();
    EXPECT_NE(openScreens.find(u"pdaywk"_qs), nullptr);

    button("cmdDownload")->click();
    auto* import = openIn<punches::ClockImportScreen>(window.mdiArea());
    ASSERT_NE(import, nullptr);
    ASSERT_TRUE(import->confirm().has_value()) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(rows(u"SELECT sttime, endtime FROM VK.DAYITEM WHERE salesno = 'E001' AND datadate = '20261130'"_qs),
              QStringList{u"0758|1705"_qs})
        << messages.boxTexts().join(u'|').toStdString();
}

TEST_F(SampleCompany, SoftwareClockScreenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    settings.setMark(u"5", 1, 1, u"1");
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        const deruriro::testing::EnglishTexts installed(english);
        menu->refresh();
        menu->action(u"06.04"_qs)->trigger();
        QApplication::processEvents();
        auto* clockScreen = qobject_cast<modules::AddcardScreen*>(openScreens.find(u"addcard"_qs));
        ASSERT_NE(clockScreen, nullptr);
        auto* entry = clockScreen->findChild<QLineEdit*>(u"cardEntry"_qs);
        entry->setFocus();
        QTest::keyClicks(entry, u"0001"_qs);
        QTest::keyClick(entry, Qt::Key_Return);
        QTest::qWait(300);
        window.grab().save(QDir(folderName).filePath(u"addcard_%1.png"_qs.arg(english ? u"en" : u"zh")));
        clockScreen->release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace deruriro::app
