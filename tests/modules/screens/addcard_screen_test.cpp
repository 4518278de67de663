// The software clock walked through on the sample company: a card typed and left punches with the
// time shown in the tick, shows the employee and month figures, and the screen clears ten seconds
// later; an unknown card writes nothing; the time 23:59:59 punches as 2359 with that tick's date.
#include "punches/screens/import_fixture.h"

#include "modules/screens/addcard_screen.h"

#include <QLineEdit>

namespace deruriro::modules {
namespace {

class AddcardScreenTest : public punches::testing::ImportFixture {
protected:
    AddcardScreen* openClock()
    {
        settings.setMark(u"1", 244, 1, u"B");
        return openScreen<AddcardScreen>(framework::MenuPosition{6, 4});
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

} // namespace
} // namespace deruriro::modules
