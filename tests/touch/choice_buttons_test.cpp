// The choice buttons on both roads: sizes, one-only and at-most option groups over the shown page,
// set-meal items with their quantities and the two ways a group prices them, the summaries with
// their rounded extra prices, and the price and quantity texts of a button.
#include "button_hosts_fixture.h"
#include "framework/choice_memo.h"
#include "touch/buttons/button_settings.h"
#include "touch/buttons/choice_buttons.h"
#include "touch/buttons/group_pages.h"

namespace deruriro::touch::testing {
namespace {

using framework::chosenEntry;
using framework::GroupKind;

// The entry of one item in a memo. Callers put a comma before it for options and set meals.
QString key(const char* group, qint64 item) { return chosenEntry(QString::fromUtf8(group), item); }
// A set-meal entry is a comma, the key and a quantity of five characters, right-aligned. At 36
// characters in all that leaves 30 for the key, so the quantity passed here has to keep its
// leading blanks or the later entries shift.
QString setMeal(const char* group, qint64 item, const char* quantity)
{
    return u',' + key(group, item) + QString::fromLatin1(quantity);
}

// Menu item (M1, 1, 1): sizes 小杯 and 大杯; option groups O1 (one only) and O2 (at most two);
// set-meal groups P1 (extra prices once), P2 (extra prices per unit) and P3 (a fixed 50).
class ChoiceButtonsTest : public ::testing::TestWithParam<Road> {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp, which leaves pos null. GoogleTest does not run the test
        // body after a skip here, so the tests may use pos without checking it.
        if (GetParam() == Road::Server && !deruriro::testing::postgresAvailable())
            GTEST_SKIP() << "the PostgreSQL runs are skipped: " << deruriro::testing::postgresMissing().toStdString();
        pos = std::make_unique<PosData>(GetParam());
        // 大杯 is stored before 小杯 although its line number is 2, so a page that followed the stored
        // order would fail the size test.
        pos->put(u"vxmmgs"_qs, {"vxmno", "kpkno", "gpkno", "pkno", "sizename", "listprice", "line_no"},
                 {{C("M1"), N(1), N(1), N(2), C(u"大杯"_qs), N(120), N(2)},
                  {C("M1"), N(1), N(1), N(1), C(u"小杯"_qs), N(100), N(1)}});
        pos->put(u"vxmmgt"_qs, {"vxmno", "kpkno", "gpkno", "gtstno", "line_no"},
                 {{C("M1"), N(1), N(1), C("O1"), N(1)}, {C("M1"), N(1), N(1), C("O2"), N(2)}});
        // The flags stand on each item row: oneflag 1 makes O1 one only, maxflag 2 is the limit of
        // O2. The price 12.6 is there to tell a rounded text (+13) from the unrounded sum.
        pos->put(u"vxtstm"_qs, {"gtstno", "pkno", "line_no", "vxtname", "addprice", "oneflag", "maxflag"},
                 {{C("O1"), N(1), N(1), C(u"全糖"_qs), N(0), N(1), N(0)},
                  {C("O1"), N(2), N(2), C(u"半糖"_qs), N(0), N(1), N(0)},
                  {C("O1"), N(3), N(3), C(u"無糖"_qs), N(0), N(1), N(0)},
                  {C("O2"), N(1), N(1), C(u"珍珠"_qs), N(5), N(0), N(2)},
                  {C("O2"), N(2), N(2), C(u"布丁"_qs), N(12.6), N(0), N(2)},
                  {C("O2"), N(3), N(3), C(u"椰果"_qs), N(0), N(0), N(2)},
                  {C("O2"), N(4), N(4), C(u"仙草"_qs), N(0), N(0), N(2)}});
        pos->put(u"vxmmgp"_qs, {"vxmno", "kpkno", "gpkno", "gtstno", "pkname", "line_no"},
                 {{C("M1"), N(1), N(1), C("P1"), C(u"主餐"_qs), N(1)},
                  {C("M1"), N(1), N(1), C("P2"), C(u"加點"_qs), N(2)},
                  {C("M1"), N(1), N(1), C("P3"), C(u"飲料"_qs), N(3)}});
        // qtyflag 1 makes the touch ask for a quantity, as 牛排 and 薯條 do. Items with 0 are taken
        // with quantity 1 and no question.
        pos->put(u"vxtstgi"_qs, {"gtstno", "pkno", "line_no", "pkgoodname", "addprice", "qtyflag"},
                 {{C("P1"), N(1), N(1), C(u"牛排"_qs), N(10), N(1)},
                  {C("P1"), N(2), N(2), C(u"雞排"_qs), N(0), N(0)},
                  {C("P2"), N(1), N(1), C(u"薯條"_qs), N(10), N(1)},
                  {C("P3"), N(1), N(1), C(u"紅茶"_qs), N(5), N(0)}});
        // addmark 0 counts an item's extra price once, 1 counts it per unit. A taddpri other than
        // 0, here 50, is the group's fixed price and takes the place of the items' extra prices.
        pos->put(u"vxtstg"_qs, {"gtstno", "addmark", "taddpri"},
                 {{C("P1"), N(0), N(0)}, {C("P2"), N(1), N(0)}, {C("P3"), N(0), N(50)}});
    }

    // The touch of a group tile as the tile makes it.
    static bool touchGroup(FakeChoice& host, GroupKind kind, const QString& group)
    {
        // The tiles object lives for this call alone. What the touch leaves behind is in the host:
        // its item page is filled and its buttons are marked from the memo, which is why tests
        // call this again after changing the memo by hand.
        ChoiceGroupTiles tiles(host, kind);
        return framework::fillItemPage(kind, group, tiles, false, host.messages());
    }

    std::unique_ptr<PosData> pos;
};

TEST_P(ChoiceButtonsTest, OneSizeAtMostItsNameAndPriceShown)
{
    FakeChoice host(*pos, 4);
    ASSERT_TRUE(showSizes(host));
    EXPECT_EQ(shown(host.sizePage), "小杯 大杯");
    EXPECT_EQ(host.sizePage.button(2).priceText, u"NT$120"_qs);
    // The steps run in order on one host, so each starts from what the one before left. The third
    // touches 大杯 again while it is chosen, which takes the choice away.
    const struct {
        int button;
        const char* memo;
        const char* summary;
        double shownPrice, sizePrice;
        bool first, second;
    } steps[] = {
        {1, "         1", "小杯", 100, 100, true, false},
        {2, "         2", "大杯", 120, 120, false, true},
        {2, "", "", 0, 120, false, false}, // unchosen: no name, price 0, the last size's price kept
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.memo);
        ASSERT_TRUE(touchSize(host, step.button));
        EXPECT_EQ(host.state.sizeMemo, QString::fromLatin1(step.memo));
        EXPECT_EQ(host.state.sizeName, QString::fromUtf8(step.summary));
        EXPECT_EQ(host.stextbox1, QString::fromUtf8(step.summary));
        // The shown price and the kept price are separate values: after the last step the text box
        // holds 0 while sizePrice still holds 120.
        EXPECT_EQ(host.stextbox3, step.shownPrice);
        EXPECT_EQ(host.state.sizePrice, step.sizePrice);
        EXPECT_EQ(host.sizePage.button(1).item.selected, step.first);
        EXPECT_EQ(host.sizePage.button(2).item.selected, step.second);
    }
}

TEST_P(ChoiceButtonsTest, OneOnlyReplacesTheChoiceOnTheShownPageAndKeepsOtherPages)
{
    FakeChoice host(*pos, 3); // two items a page
    ASSERT_TRUE(touchGroup(host, GroupKind::Flavours, u"O1"_qs));
    EXPECT_EQ(shown(host.optionItemPage), "全糖 半糖 |");
    // The 3 is the number the host was built with. Page 1 holds items 1 and 2, page 2 holds item
    // 3, so button 1 means 無糖 here and 全糖 after turning back.
    ASSERT_TRUE(turnOptionPage(host, 3, Turn::Next));
    ASSERT_TRUE(touchOptionItem(host, 1)); // 無糖, on page 2
    ASSERT_TRUE(turnOptionPage(host, 3, Turn::Back));
    ASSERT_TRUE(touchOptionItem(host, 1)); // 全糖
    // Both entries stand although O1 is one only: the touch clears other choices among the shown
    // buttons, and 無糖 is on the page not shown. The memo keeps the order of the touches, 3 before
    // 1.
    EXPECT_EQ(host.state.optionMemo, u',' + key("O1", 3) + u',' + key("O1", 1));
    ASSERT_TRUE(touchOptionItem(host, 2)); // 半糖 replaces 全糖 only
    // The entry of 全糖 is taken out and 半糖 is appended, so the entry of page 2 stays in front.
    EXPECT_EQ(host.state.optionMemo, u',' + key("O1", 3) + u',' + key("O1", 2));
    EXPECT_FALSE(host.optionItemPage.button(1).item.selected);
    EXPECT_TRUE(host.optionItemPage.button(2).item.selected);
    // The summary follows the group's item order and not the memo's: the memo has 3 then 2, the
    // text has 半糖 (2) before 無糖 (3). It also names the choice of the page not shown.
    EXPECT_EQ(host.state.optionSummary, u"半糖,無糖"_qs);
    EXPECT_EQ(host.stextbox2, u"半糖,無糖"_qs);
    EXPECT_EQ(host.state.optionPrice, 0);
}

TEST_P(ChoiceButtonsTest, AtMostTwoCountsTheShownPageBothWays)
{
    const QString limit = u"最多只能選2項"_qs;
    FakeChoice host(*pos, 6);
    ASSERT_TRUE(touchGroup(host, GroupKind::Flavours, u"O2"_qs));
    ASSERT_TRUE(touchOptionItem(host, 2)); // 布丁, 12.6
    // The summary rounds 12.6 to 13 with no decimals, while the price kept for the sum and the
    // text box stays 12.6.
    EXPECT_EQ(host.state.optionSummary, u"布丁(+13)"_qs);
    EXPECT_EQ(host.state.optionPrice, 12.6);
    EXPECT_EQ(host.stextbox4, 12.6);
    ASSERT_TRUE(touchOptionItem(host, 1)); // 珍珠, 5
    EXPECT_EQ(host.state.optionSummary, u"珍珠(+5),布丁(+13)"_qs);
    // 12.6 + 5 is a binary floating-point sum, so it is compared with a tolerance. Adding the
    // shown 13 and 5 would give 18.
    EXPECT_DOUBLE_EQ(host.state.optionPrice, 17.6);

    const QString before = host.state.optionMemo;
    // With two chosen, a third is refused before anything changes: the touch returns false, one
    // message is shown, and memo and button stay as they were.
    EXPECT_FALSE(touchOptionItem(host, 3));
    EXPECT_EQ(pos->messages.boxTexts(), QStringList{limit});
    EXPECT_EQ(host.state.optionMemo, before);
    EXPECT_FALSE(host.optionItemPage.button(3).item.selected);

    // Three recorded, two others on the page: unchoosing is refused too.
    host.state.optionMemo += u',' + key("O2", 3);
    // Filling the page again marks button 3 from the memo, which now exceeds the limit. Touching
    // the chosen button 1 finds two other marked buttons, 2 and 3. Two reaches the limit of 2, so
    // even this touch, which would lower the number, is refused.
    ASSERT_TRUE(touchGroup(host, GroupKind::Flavours, u"O2"_qs));
    EXPECT_FALSE(touchOptionItem(host, 1));
    EXPECT_EQ(pos->messages.boxTexts(), (QStringList{limit, limit}));
    EXPECT_TRUE(host.optionItemPage.button(1).item.selected);

    // Chosen items of another page are not counted.
    FakeChoice paged(*pos, 3);
    // The memo starts with items 1 and 2, both on page 1. Page 2 shows items 3 and 4 with none
    // marked, so the count there is 0 and the touch of item 3 goes through, leaving three entries
    // for a group of at most two.
    paged.state.optionMemo = u',' + key("O2", 1) + u',' + key("O2", 2);
    ASSERT_TRUE(touchGroup(paged, GroupKind::Flavours, u"O2"_qs));
    ASSERT_TRUE(turnOptionPage(paged, 3, Turn::Next));
    EXPECT_TRUE(touchOptionItem(paged, 1));
    EXPECT_TRUE(framework::memoHolds(paged.state.optionMemo, key("O2", 3)));
}

TEST_P(ChoiceButtonsTest, SetMealItemsKeepTheirQuantitiesInTheMemo)
{
    FakeChoice host(*pos, 6);
    ASSERT_TRUE(touchGroup(host, GroupKind::SetMeals, u"P1"_qs));
    // No quantity rule: quantity 1, one entry of 36 characters.
    ASSERT_TRUE(touchSetMealItem(host, 2));
    EXPECT_EQ(host.state.setMealMemo, setMeal("P1", 2, "    1"));
    // An item without a quantity rule must not open the question at all; the host records each
    // question it is asked.
    EXPECT_TRUE(host.quantityAsked.empty());
    EXPECT_EQ(host.state.setMealSummary, u"雞排"_qs);

    // The quantity asked from the button's quantity; a cancel changes nothing.
    EXPECT_FALSE(touchSetMealItem(host, 1));
    // No answer was prepared, which the host treats as a cancel. The question itself is still
    // recorded, so its starting value can be checked: 0, as the button was not chosen yet.
    ASSERT_EQ(host.quantityAsked.size(), 1u);
    EXPECT_EQ(host.quantityAsked.front().start, 0);
    EXPECT_EQ(host.state.setMealMemo, setMeal("P1", 2, "    1"));
    EXPECT_FALSE(host.setMealItemPage.button(1).item.selected);

    // With an answer ready the same touch goes through. The new entry is appended after 雞排, and
    // the answer reaches three places: the memo as five characters, the host's quantity and the
    // button with its X3 note.
    host.quantityAnswers = {3};
    ASSERT_TRUE(touchSetMealItem(host, 1));
    EXPECT_EQ(host.state.setMealMemo, setMeal("P1", 2, "    1") + setMeal("P1", 1, "    3"));
    EXPECT_EQ(host.state.quantity, 3);
    EXPECT_EQ(host.setMealItemPage.button(1).item.quantity, 3);
    EXPECT_EQ(host.setMealItemPage.button(1).noteText, u"X3"_qs);
    // Extra prices once (addmark 0): (+10), and 10 added.
    EXPECT_EQ(host.state.setMealSummary, u"牛排(+10),雞排"_qs);
    // Quantity 3 at an extra price of 10 still adds 10 and not 30, because P1 has addmark 0.
    EXPECT_EQ(host.state.setMealPrice, 10);
    EXPECT_EQ(host.stextbox3, 10);

    // In the memo while its button is unmarked: only its quantity is rewritten, in place.
    host.setMealItemPage.button(2).item.selected = false;
    // The touch looks the item up in the memo, not just at the button's mark. Finding it there, it
    // writes quantity 1 over the old one and adds no second entry, so the memo reads the same as
    // before.
    ASSERT_TRUE(touchSetMealItem(host, 2));
    EXPECT_EQ(host.state.setMealMemo, setMeal("P1", 2, "    1") + setMeal("P1", 1, "    3"));
    host.setMealItemPage.button(1).item.selected = false;
    host.quantityAnswers = {4};
    ASSERT_TRUE(touchSetMealItem(host, 1));
    // The question starts from 3, the quantity the button kept although its mark was cleared. The
    // answer 4 then replaces the five quantity characters and the entry stays in second place.
    EXPECT_EQ(host.quantityAsked.back().start, 3);
    EXPECT_EQ(host.state.setMealMemo, setMeal("P1", 2, "    1") + setMeal("P1", 1, "    4"));

    // Unchoosing the first entry leaves the second, its comma first.
    ASSERT_TRUE(touchSetMealItem(host, 2));
    // Unchoosing takes out the whole 36 characters with the entry's own comma. Since each entry
    // begins with its comma, what is left is again a valid memo whichever entry goes.
    EXPECT_EQ(host.state.setMealMemo, setMeal("P1", 1, "    4"));
    EXPECT_EQ(host.state.setMealMemo.size(), 36);
    EXPECT_FALSE(host.setMealItemPage.button(2).item.selected);
    // The quantity goes back to 0 with the choice, so a later question for this button would not
    // start from an old number.
    EXPECT_EQ(host.setMealItemPage.button(2).item.quantity, 0);
}

TEST_P(ChoiceButtonsTest, AGroupPricesItsItemsOnceOrPerUnitOrAtItsFixedPrice)
{
    FakeChoice host(*pos, 6);
    // P2 has addmark 1, so the three units of 薯條 count as 10 × 3 = 30 in both the summary and the
    // price.
    ASSERT_TRUE(touchGroup(host, GroupKind::SetMeals, u"P2"_qs));
    host.quantityAnswers = {3};
    ASSERT_TRUE(touchSetMealItem(host, 1)); // 薯條 10 × 3, per unit
    EXPECT_EQ(host.state.setMealSummary, u"薯條(+30)"_qs);
    EXPECT_EQ(host.state.setMealPrice, 30);

    // Moving to another group keeps the choice made in P2: 薯條 stays in the memo and in the
    // summaries that follow.
    ASSERT_TRUE(touchGroup(host, GroupKind::SetMeals, u"P3"_qs));
    ASSERT_TRUE(touchSetMealItem(host, 1)); // 紅茶, a group of the fixed price 50
    EXPECT_EQ(host.state.setMealSummary, u"薯條(+10),紅茶(+5)"_qs) << "the touched group's addmark 0 for all";
    // The fixed price replaces the sum: the result is 50, not 10 + 5 and not 50 added to the
    // earlier 30.
    EXPECT_EQ(host.state.setMealPrice, 50);
    EXPECT_EQ(host.stextbox3, 50);
    ASSERT_TRUE(touchSetMealItem(host, 1)); // unchosen, the fixed price stands
    // 薯條 is still chosen from P2 at this point, yet the price does not go back to its extra price:
    // the group touched last sets it, and P3 gives 50 with or without an item.
    EXPECT_EQ(host.state.setMealPrice, 50);
}

// Each test of the fixture runs once for every road that roads() gives, with roadName making the
// test's suffix.
INSTANTIATE_TEST_SUITE_P(Roads, ChoiceButtonsTest, ::testing::ValuesIn(roads()), roadName);

TEST(ChoiceButtonTexts, PriceAndQuantityTextsByModeAndDecimals)
{
    struct Case {
        const char* what;
        int mode;
        double price, quantity;
        int decimals;
        QString currency;
        const char* priceText;
        const char* noteText;
    };
    // Mode 0 writes currency, dollar sign and price, and clears the text at price 0. Modes 1 and 2
    // write a plus sign and the extra price. The X note appears for the set-meal items with
    // quantity 2.
    const Case cases[] = {
        {"a size", 0, 120, 0, 0, u"NT"_qs, "NT$120", ""},
        {"a size of another currency", 0, 120, 0, 0, u"US"_qs, "US$120", ""},
        {"a size without a price", 0, 0, 0, 0, u"NT"_qs, "", ""},
        {"an option item", 1, 5, 0, 0, u"NT"_qs, "+5", ""},
        {"a set-meal item with two", 2, 10, 2, 0, u"NT"_qs, "+10", "X2"},
        {"with decimals", 2, 10, 2, 2, u"NT"_qs, "+10.00", "X2.00"},
        {"another mode keeps its text", 7, 10, 0, 0, u"NT"_qs, "before", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChoiceButton b;
        // The text set beforehand tells a cleared price from an untouched one: mode 0 with price 0
        // must end empty, mode 7 must still say "before".
        b.priceText = u"before"_qs;
        b.item.mode = c.mode;
        b.item.price = c.price;
        b.item.quantity = c.quantity;
        // One number fills the first two decimals, so price and quantity change together: 2 gives
        // +10.00 and X2.00.
        refreshChoiceButton(b, c.currency, {c.decimals, c.decimals, 2, {}, {}, {}});
        EXPECT_EQ(b.priceText, QString::fromUtf8(c.priceText));
        EXPECT_EQ(b.noteText, QString::fromUtf8(c.noteText));
    }
    // The currency: 0:92(3) trimmed with 0:95 "!", else NT.
    core::Settings settings;
    settings.bringMarksToForm();
    settings.setMark(u"0", 92, 3, u"US"_qs);
    // US is already stored here and still NT comes back, since 0:95 does not hold "!" yet.
    EXPECT_EQ(choiceButtonSettings(settings).currency, u"NT"_qs);
    settings.setMark(u"0", 95, 1, u"!"_qs);
    EXPECT_EQ(choiceButtonSettings(settings).currency, u"US"_qs);
}

} // namespace
} // namespace deruriro::touch::testing
