// The second screen kept in step by a menu item's touch (line detail on): the main line's row as it
// is written and repriced, the set-meal and add-on lines' rows with their keys, a refused line's row
// taken away, and the summary of the line the touch ends on.
#include "menu_order_fixture.h"
#include "framework/choice_memo.h"
#include "platform/db/query.h"
#include "touch/posdata/second_screen.h"

namespace deruriro::touch::testing {
namespace {

class MenuSecondScreenTest : public MenuOrderTest {
protected:
    void SetUp() override
    {
        MenuOrderTest::SetUp();
        setting(u"3", 91, u"2");
        setting(u"8", 390, u"1");
    }
    QStringList rowsOf(const char* table, const QStringList& fields)
    {
        auto screen = posdata::SecondScreen::open(host->secondScreenFolder());
        EXPECT_TRUE(screen.ok());
        if (!screen)
            return {};
        QStringList out;
        for (const db::Row& row :
             db::Select((*screen)->database(), QString::fromLatin1(posdata::kSecondScreenContainer), QString::fromLatin1(table))
                 .fields(fields)
                 .rows()) {
            QStringList cells;
            for (const db::Value& v : row.values())
                cells << (v.type() == db::FieldType::Character ? v.toText().trimmed() : QString::number(v.toNumber()));
            out << cells.join(u'|');
        }
        return out;
    }
    QStringList lineRows() { return rowsOf("scr2_datai", {"pkno", "bpkno", "goodname2", "okind", "tradeqty", "saleprice"}); }
};

TEST_F(MenuSecondScreenTest, ASetMealsLinesWithTheirKeysAndTheLastLineShown)
{
    host->choose = [](const ChoiceScreenRequest&, ChoiceState& s) {
        s.setMealMemo = u',' + framework::chosenEntry(u"P2"_qs, 1) + u"    2"_qs + u',' + framework::chosenEntry(u"P1"_qs, 2)
                        + u"    0"_qs;
        s.setMealPrice = 15;
    };
    ASSERT_EQ(touch(buttonOf(5, u"套餐")), MenuTouch::Ordered);
    EXPECT_EQ(lineRows(), (QStringList{u"5|3|套餐||1|215"_qs, u"6|3|-雞排|附|1|0"_qs, u"7|3|-可樂|附|2|0"_qs}));
    EXPECT_EQ(host->shownLines(), "3 紅茶 k4 g2 1x30 | 4 套餐 k5 g3 1x215 | 5 -雞排 k6 g3 1x0 附 | 6 -可樂 k7 g3 2x0 附");
    // The summary shows the line the touch ends on, the order's four lines and its amount with the
    // tax box's 3.
    EXPECT_EQ(rowsOf("scr2_data", {"scr_line1", "itemcount", "tamount"}), QStringList{u"-可樂|4|248"_qs});
}

TEST_F(MenuSecondScreenTest, ARepricedLineIsShownAgainAndARefusedOneTakenAway)
{
    setting(u"8", 362, u"1");
    pos->put(u"promotion3"_qs, {"vxmno", "gpkno", "begdate", "enddate", "beghour", "endhour", "endmin", "promdis"},
             {{C("M1"), N(1), D(QDate(2026, 3, 1)), D(QDate(2026, 3, 31)), N(11), N(14), N(0), N(80)}});
    ASSERT_EQ(touch(buttonOf(1, u"牛肉麵")), MenuTouch::Ordered);
    EXPECT_EQ(lineRows(), QStringList{u"5|3|牛肉麵|促|1|80"_qs});

    clock.set(QDateTime(QDate(2026, 3, 2), QTime(14, 1)));
    ASSERT_EQ(touch(buttonOf(1, u"牛肉麵")), MenuTouch::Refused);
    EXPECT_EQ(lineRows(), QStringList{u"5|3|牛肉麵|促|1|80"_qs});
}

TEST_F(MenuSecondScreenTest, AnAddOnLineIsShownWithoutItsKind)
{
    setting(u"8", 364, u"1");
    pos->put(u"vxmmg"_qs, {"vxmno", "kpkno", "pkno", "goodno", "goodname2", "listprice"},
             {{C("M2"), N(7), N(1), C("A1"), C(u"飲料"_qs), N(40)}});
    pos->put(u"promotion2"_qs, {"vxmno", "gpkno", "begdate", "enddate", "endhour", "endmin", "promprice", "vxmno2",
                                "gpkno2", "tradeqty", "tradeqty2"},
             {{C("M1"), N(1), D(QDate(2026, 3, 1)), D(QDate(2026, 3, 31)), N(23), N(59), N(10), C("M2"), N(1), N(1),
               N(1)}});
    host->picker = [](const tiles::AddOnOffer&) { return tiles::AddOnAnswer{1, 1}; };
    ASSERT_EQ(touch(buttonOf(1, u"牛肉麵")), MenuTouch::Ordered);
    EXPECT_EQ(lineRows(), (QStringList{u"5|3|牛肉麵||1|100"_qs, u"6|4|飲料||1|10"_qs}));
}

} // namespace
} // namespace deruriro::touch::testing
