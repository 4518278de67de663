// The promotions that add lines of other menu items: the quantity promotion offered once enough
// plain lines of the item are on the order and not again until new ones are, and the combination
// promotion's chooser, its ticked rows only, on the fixture's order and a fixed clock.
#include "menu_order_fixture.h"

namespace deruriro::touch::testing {
namespace {

class MenuAddOnsTest : public MenuOrderTest {
protected:
    void SetUp() override
    {
        MenuOrderTest::SetUp();
        // Two partners on another menu: 飲料 (list 40, goods cost 12) and 甜點 (list 55).
        pos->put(u"vxmmg"_qs, {"vxmno", "kpkno", "pkno", "goodno", "goodname2", "listprice", "mkdname"},
                 {{C("M2"), N(7), N(1), C("A1"), C(u"飲料"_qs), N(40), C(u"飲品"_qs)},
                  {C("M2"), N(8), N(2), C("A2"), C(u"甜點"_qs), N(55), C(u"點心"_qs)}});
        pos->put(u"goods"_qs, {"goodno", "listprice", "cost"}, {{C("A1"), N(40), N(12)}});
    }
    // A row of the item M1/1 valid all of March, every day, with the given price fields.
    void quantityRow(double tradeqty, double tradeqty2, double promprice, double promdis)
    {
        pos->put(u"promotion2"_qs, {"vxmno", "gpkno", "begdate", "enddate", "endhour", "endmin", "promprice", "promdis",
                                    "vxmno2", "gpkno2", "tradeqty", "tradeqty2"},
                 {{C("M1"), N(1), D(QDate(2026, 3, 1)), D(QDate(2026, 3, 31)), N(23), N(59), N(promprice), N(promdis),
                   C("M2"), N(1), N(tradeqty), N(tradeqty2)}});
    }
    void combinationRows(double tradeqty)
    {
        pos->put(u"promotion5"_qs, {"vxmno", "gpkno", "begdate", "enddate", "endhour", "endmin", "promno", "line_no",
                                    "vxmno2", "gpkno2", "tradeqty", "tradeqty2", "promprice", "promdis"},
                 {{C("M1"), N(1), D(QDate(2026, 3, 1)), D(QDate(2026, 3, 31)), N(23), N(59), C("K1"), N(2),
                   C("M2"), N(2), N(tradeqty), N(1), N(50), N(0)},
                  {C("M1"), N(1), D(QDate(2026, 3, 1)), D(QDate(2026, 3, 31)), N(23), N(59), C("K1"), N(1),
                   C("M2"), N(1), N(tradeqty), N(2), N(0), N(75)}});
    }
    std::string used() const
    {
        QStringList out;
        for (int i = 0; i < host->lines->rowCount(); ++i)
            out << host->lines->valueAt(i, host->lines->fieldIndex(u"gnote15")).toText().trimmed();
        return out.join(u',').toStdString();
    }
};

TEST_F(MenuAddOnsTest, QuantityPromotionIsOfferedOnceEnoughPlainLinesAreOrdered)
{
    setting(u"8", 364, u"1");
    quantityRow(2, 1, 0, 50);
    host->picker = [](const tiles::AddOnOffer&) { return tiles::AddOnAnswer{1, 2}; };

    ASSERT_EQ(touch(buttonOf(1, u"牛肉麵")), MenuTouch::Ordered);
    EXPECT_TRUE(host->offers.empty()); // one counted of the two needed

    ASSERT_EQ(touch(buttonOf(1, u"牛肉麵")), MenuTouch::Ordered);
    ASSERT_EQ(host->offers.size(), 1u);
    const tiles::AddOnOffer& o = host->offers.front();
    EXPECT_EQ(o.goodsName, u"牛肉麵"_qs);
    EXPECT_EQ(o.addOnNumber, u"A1"_qs);
    EXPECT_EQ(o.addOnName, u"飲料"_qs);
    EXPECT_EQ(o.addOnListPrice, 40);
    EXPECT_EQ(o.maximum, 1); // whole(2 / 2) × 1
    EXPECT_EQ(o.addOnCost, 0);
    // The add-on line follows the main line: its own keys, half the list price, the goods cost.
    EXPECT_EQ(host->shownLines(),
              "3 紅茶 k4 g2 1x30 | 4 牛肉麵 k5 g3 1x100 | 5 牛肉麵 k6 g4 1x100 | 6 飲料 k7 g5 2x20 促");
    EXPECT_EQ(host->lines->value(u"cost").toNumber(), 12);
    EXPECT_EQ(host->lines->value(u"vxkno").toNumber(), 7);
    EXPECT_EQ(used(), ",Y,Y,Y");
    EXPECT_EQ(host->counter("imaxno"), 7);
    EXPECT_EQ(host->counter("bmaxno"), 5);
    EXPECT_EQ(host->getkey6, 270); // the add-on line is in the totals

    ASSERT_EQ(touch(buttonOf(1, u"牛肉麵")), MenuTouch::Ordered);
    EXPECT_EQ(host->offers.size(), 1u); // the used lines no longer count: one again
}

TEST_F(MenuAddOnsTest, AQuantityOfferDeclinedOrOffItsDaysAddsNothing)
{
    struct Case {
        const char* what;
        int day1; // Monday's flag of a row with day2 set
        tiles::AddOnAnswer answer;
        size_t offers;
    } cases[] = {
        {"declined", 1, {0, 1}, 1},
        {"confirmed with no quantity", 1, {1, 0}, 1},
        {"not on a Monday", 0, {1, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        setting(u"8", 364, u"1");
        pos->put(u"promotion2"_qs, {"vxmno", "gpkno", "begdate", "enddate", "endhour", "endmin", "promprice", "vxmno2",
                                    "gpkno2", "tradeqty", "tradeqty2", "day1", "day2"},
                 {{C("M1"), N(1), D(QDate(2026, 3, 1)), D(QDate(2026, 3, 31)), N(23), N(59), N(10), C("M2"), N(1),
                   N(1), N(1), N(c.day1), N(1)}});
        host->picker = [&](const tiles::AddOnOffer&) { return c.answer; };
        ASSERT_EQ(touch(buttonOf(1, u"牛肉麵")), MenuTouch::Ordered);
        EXPECT_EQ(host->offers.size(), c.offers);
        EXPECT_EQ(host->lines->rowCount(), 2);
        EXPECT_EQ(used(), ",");
    }
}

TEST_F(MenuAddOnsTest, CombinationPromotionAddsTheTickedPartners)
{
    setting(u"8", 366, u"1");
    combinationRows(1);
    host->chooser = [](CombinationChoice& choice) {
        choice.rows[0].chkmark = 1; // 飲料, by line_no first
        choice.rows[0].selqty = 3;
    };
    ASSERT_EQ(touch(buttonOf(1, u"牛肉麵")), MenuTouch::Ordered);
    ASSERT_EQ(host->combinations.size(), 1u);
    const CombinationChoice& offered = host->combinations.front();
    EXPECT_EQ(offered.mainName, u"牛肉麵"_qs);
    ASSERT_EQ(offered.rows.size(), 2u);
    EXPECT_EQ(offered.rows[0].goodname2, u"飲料"_qs);
    EXPECT_EQ(offered.rows[0].mkdname, u"飲品"_qs);
    EXPECT_EQ(offered.rows[0].saleprice, 40);
    EXPECT_EQ(offered.rows[0].promprice, 30); // 75 % of 40 where no price is fixed
    EXPECT_EQ(offered.rows[0].selqty, 2);
    EXPECT_EQ(offered.rows[1].promprice, 50);
    // The unticked 甜點 adds nothing; the ticked partner's line is not itself marked used.
    EXPECT_EQ(host->shownLines(), "3 紅茶 k4 g2 1x30 | 4 牛肉麵 k5 g3 1x100 | 5 飲料 k6 g4 3x30 促");
    EXPECT_EQ(used(), ",Y,");
}

TEST_F(MenuAddOnsTest, ACombinationNeedingNothingNeverOpensItsChooser)
{
    setting(u"8", 366, u"1");
    combinationRows(0);
    ASSERT_EQ(touch(buttonOf(1, u"牛肉麵")), MenuTouch::Ordered);
    EXPECT_TRUE(host->combinations.empty());
    EXPECT_EQ(host->lines->rowCount(), 2);
}

// Both kinds and a set meal in one touch: the add-on lines take the numbers after the main line
// and the set-meal lines those after them.
TEST_F(MenuAddOnsTest, AddOnLinesAreNumberedBeforeTheSetMealLines)
{
    setting(u"8", 364, u"1");
    pos->put(u"promotion2"_qs, {"vxmno", "gpkno", "begdate", "enddate", "endhour", "endmin", "promprice", "vxmno2",
                                "gpkno2", "tradeqty", "tradeqty2"},
             {{C("M1"), N(5), D(QDate(2026, 3, 1)), D(QDate(2026, 3, 31)), N(23), N(59), N(10), C("M2"), N(1), N(1),
               N(1)}});
    host->picker = [](const tiles::AddOnOffer&) { return tiles::AddOnAnswer{1, 1}; };
    host->choose = [](const ChoiceScreenRequest&, ChoiceState& s) {
        s.setMealMemo = u',' + framework::chosenEntry(u"P2"_qs, 1) + u"    1"_qs;
    };
    ASSERT_EQ(touch(buttonOf(5, u"套餐")), MenuTouch::Ordered);
    EXPECT_EQ(host->shownLines(), "3 紅茶 k4 g2 1x30 | 4 套餐 k5 g3 1x200 | 5 飲料 k6 g4 1x10 促 | 6 -可樂 k7 g3 1x0 附");
}

} // namespace
} // namespace deruriro::touch::testing
