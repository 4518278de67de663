// The software clock walked through on the sample company: a card typed and left punches with the
// time shown in the tick, shows the employee and month figures, and the screen clears ten seconds
// later; an unknown card writes nothing; the time 23:59:59 punches as 2359 with that tick's date;
// the three buttons open their screens without a position, and the clock keeps its decimals.
#include "punches/screens/import_fixture.h"

#include "modules/screens/addcard_screen.h"
#include "punches/screens/clock_import_screen.h"
#include "support/when_shown.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

namespace deruriro::modules {
namespace {

class AddcardScreenTest : public punches::testing::ImportFixture {
protected:
    AddcardScreen* openClock()
    {
        settings.setMark(u"1", 244, 1, u"B");
        return openScreen<AddcardScreen>(framework::MenuPosition{6, 4});
    }
    static QPushButton* button(AddcardScreen* s, const char* name)
    {
        return s->findChild<QPushButton*>(QLatin1String(name));
    }
    static QLineEdit* box(AddcardScreen* s, const char* name) { return s->findChild<QLineEdit*>(QLatin1String(name)); }
    static void enter(AddcardScreen* s, const QString& card)
    {
        box(s, "cardEntry")->setText(card);
        s->enterCard();
    }
};

TEST_F(AddcardScreenTest, ACardPunchesShowsTheEmployeeAndClearsTenSecondsLater)
{
    AddcardScreen* s = openClock();
    EXPECT_EQ(box(s, "timeBox")->text(), "09:41:00");
    enter(s, u"10001"_qs);
    EXPECT_EQ(box(s, "salesnoBox")->text(), "E001");
    EXPECT_EQ(box(s, "nameBox")->text(), u"王小明"_qs);
    EXPECT_EQ(box(s, "cardEntry")->text(), "");
    EXPECT_TRUE(s->clearPending());
    EXPECT_EQ(rows("SELECT brcno, line_no, incardno, salesno, brtime FROM VK.BRCITEM"),
              QStringList{"B00001|1.0|10001|E001|0941"});
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'/').toStdString();

    s->clearShown();
    EXPECT_EQ(box(s, "salesnoBox")->text(), "");
    EXPECT_EQ(box(s, "daysBox")->text(), "0");

    // An unknown card: told, nothing written, and the clear still follows.
    enter(s, u"77777"_qs);
    EXPECT_EQ(texts(), QStringList{"無此門禁卡號!!!"});
    EXPECT_EQ(rows("SELECT count(*) FROM VK.BRCITEM"), QStringList{"1"});
    EXPECT_TRUE(s->clearPending());
    enter(s, u"   "_qs); // a blank entry does nothing at all
    EXPECT_EQ(rows("SELECT count(*) FROM VK.BRCITEM"), QStringList{"1"});
    closeScreen(s);
}

TEST_F(AddcardScreenTest, TheTimeJustBeforeMidnightPunchesWithItsTicksDate)
{
    clock.set(QDateTime(punches::testing::nov(30), QTime(23, 59, 59)));
    AddcardScreen* s = openClock();
    clock.set(QDateTime(punches::testing::nov(30).addDays(1), QTime(0, 0, 1))); // the next tick has not come
    enter(s, u"10002"_qs);
    EXPECT_EQ(rows("SELECT datadate, brtime FROM VK.BRCITEM"), QStringList{"20261130|2359"});
    closeScreen(s);
}

// The two reports stand in: what each was opened with, and whether it ran modally.
struct Opened {
    QString name;
    std::vector<int> values;
    bool modal = false;
};

TEST_F(AddcardScreenTest, TheReportButtonsOpenTheirScreensByNameWithoutAPosition)
{
    std::vector<Opened> opened;
    for (const char* name : {"pdayios", "pdaywk"}) {
        const QString screenName = QString::fromLatin1(name);
        auto factory = [&opened, screenName](framework::ScreenHost& h, const std::vector<int>& values) {
            opened.push_back({screenName, values, false});
            return new framework::StdScreen(h, screenName);
        };
        if (screenName == u"pdayios"_qs)
            catalogue.addModal(screenName, factory);
        else
            catalogue.add(screenName, factory);
    }
    AddcardScreen* s = openClock();
    deruriro::testing::whenShownLater<framework::StdScreen>([&opened](framework::StdScreen& shown) {
        opened.back().modal = shown.screenName() == u"pdayios"_qs;
        shown.release();
    });
    button(s, "cmdDayStatus")->click();
    button(s, "cmdDailyReport")->click();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].name, "pdayios");
    EXPECT_TRUE(opened[0].modal);
    EXPECT_TRUE(opened[0].values.empty());
    EXPECT_EQ(opened[1].name, "pdaywk");
    EXPECT_TRUE(opened[1].values.empty());
    QStringList modeless;
    for (QMdiSubWindow* w : area.subWindowList())
        if (auto* screen = qobject_cast<framework::StdScreen*>(w->widget()))
            modeless << screen->screenName();
    EXPECT_TRUE(modeless.contains(u"pdaywk"_qs)) << modeless.join(u',').toStdString();
    closeScreen(s);
}

TEST_F(AddcardScreenTest, TheClockKeepsItsDecimalsAfterTheImportItOpenedCloses)
{
    settings.setMark(u"1", 273, 1, u"2");
    settings.setMark(u"1", 274, 1, u"1");
    AddcardScreen* s = openClock();
    button(s, "cmdDownload")->click();
    punches::ClockImportScreen* import = nullptr;
    for (QMdiSubWindow* w : area.subWindowList())
        if (auto* found = qobject_cast<punches::ClockImportScreen*>(w->widget()))
            import = found;
    ASSERT_NE(import, nullptr);
    // Whatever the settings hold by the time the import closes, the clock counts as it opened.
    settings.setMark(u"1", 273, 1, u"0");
    settings.setMark(u"1", 274, 1, u"0");
    press(import->quitButton());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    enter(s, u"10001"_qs);
    EXPECT_EQ(box(s, "salesnoBox")->text(), "E001");
    EXPECT_EQ(box(s, "daysBox")->text(), "0.00");
    EXPECT_EQ(box(s, "leave0Box")->text(), "0.00");
    EXPECT_EQ(box(s, "overtimeBox")->text(), "0.0");
    closeScreen(s);
}

} // namespace
} // namespace deruriro::modules
