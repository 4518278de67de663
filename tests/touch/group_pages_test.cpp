// The option and set-meal group buttons with their pagers on both roads: a group's touch shows its
// first page of items with their recorded choices, the item pagers page the current group, the
// group pagers page the groups with their two looks, and a pager mode without a container only
// refreshes the screen.
#include "button_hosts_fixture.h"
#include "framework/choice_memo.h"
#include "touch/buttons/button_settings.h"
#include "touch/buttons/group_pages.h"

namespace deruriro::touch::testing {
namespace {

using framework::chosenEntry;
using framework::GroupKind;

// Set-meal groups S6 (six items), Q1 (six) and Q2 (five), and S0 without items; option groups O1
// (named) and O2 (no name row), the latter's items styled by their rows.
class GroupPagesTest : public ::testing::TestWithParam<Road> {
protected:
    // A skip here also keeps the test's body from running, so no test meets a null `pos`.
    void SetUp() override
    {
        if (GetParam() == Road::Server && !deruriro::testing::postgresAvailable())
            GTEST_SKIP() << "the PostgreSQL runs are skipped: " << deruriro::testing::postgresMissing().toStdString();
        pos = std::make_unique<PosData>(GetParam());
        std::vector<std::vector<db::Value>> items;
        // Items are stored from the highest `line_no` down, so a page that reads 1 to 5 proves the
        // order comes from the sort. `addprice` equals the item's number, which lets a drawn "+2"
        // identify item 2.
        for (const auto& [group, count] : {std::pair{"S6", 6}, {"Q1", 6}, {"Q2", 5}})
            for (int i = count; i >= 1; --i)
                items.push_back({C(QString::fromLatin1(group)), N(i), N(i), C(u"%1-%2"_qs.arg(group).arg(i)), N(i)});
        pos->put(u"vxtstgi"_qs, {"gtstno", "pkno", "line_no", "pkgoodname", "addprice"}, items);
        // With three buttons, one of them kept for the pager, these four groups fill two pages: 主餐
        // and 飲料, then 甜點 and 湯品.
        pos->put(u"vxmmgp"_qs, {"vxmno", "kpkno", "gpkno", "gtstno", "pkname", "line_no"},
                 {{C("M1"), N(1), N(1), C("S6"), C(u"主餐"_qs), N(1)},
                  {C("M1"), N(1), N(1), C("Q1"), C(u"飲料"_qs), N(2)},
                  {C("M1"), N(1), N(1), C("Q2"), C(u"甜點"_qs), N(3)},
                  {C("M1"), N(1), N(1), C("S0"), C(u"湯品"_qs), N(4)}});
        pos->put(u"vxmmgt"_qs, {"vxmno", "kpkno", "gpkno", "gtstno", "line_no"},
                 {{C("M1"), N(1), N(1), C("O1"), N(1)}, {C("M1"), N(1), N(1), C("O2"), N(2)}});
        // O2 is left out here although `vxmmgt` lists it, so its button must show without a name.
        pos->put(u"vxtst"_qs, {"gtstno", "gtstname"}, {{C("O1"), C(u"甜度"_qs)}});
        // The two rows differ in each style field: the first has a font without a comma and both
        // colours set, the second a full font string and both colours 0.
        pos->put(u"vxtstm"_qs, {"gtstno", "pkno", "line_no", "vxtname", "bbackcolor", "gfontname", "gfontcolor"},
                 {{C("O2"), N(1), N(1), C(u"細"_qs), N(0xAB), C(u"細明體"_qs), N(0xCD)},
                  {C("O2"), N(2), N(2), C(u"粗"_qs), N(0), C(u"楷書,16,"_qs), N(0)}});
    }

    // Does what touching a group button does. The tiles object lives for one call, so whatever
    // must last between touches is kept in the host, and the settings are read anew each time, so
    // a mark set just before a touch already counts.
    static bool touchGroup(FakeChoice& host, GroupKind kind, const QString& group)
    {
        ChoiceGroupTiles tiles(host, kind);
        return framework::fillItemPage(kind, group, tiles, itemPagerSettings(host.settings()).ownStyles,
                                       host.messages());
    }

    std::unique_ptr<PosData> pos;
};

// Six buttons show five items beside the pager, so the six items of S6 need two pages, the second
// holding only S6-6.
TEST_P(GroupPagesTest, AGroupsTouchShowsItsFirstPageAndThePagerTheRest)
{
    FakeChoice host(*pos, 6);
    ASSERT_TRUE(touchGroup(host, GroupKind::SetMeals, u"S6"_qs));
    // The group's code is kept padded to 20 characters, so a comparison with the bare "S6" would
    // fail.
    EXPECT_EQ(host.pvxgsno, u"S6"_qs.leftJustified(20));
    EXPECT_EQ(shown(host.setMealItemPage), "S6-1 S6-2 S6-3 S6-4 S6-5 |");
    EXPECT_EQ(host.setMealItemPage.pages, 2);
    EXPECT_EQ(host.setMealItemPage.current, 1);
    // This is the mode to pass to `turnSetMealPage` to page the items; the groups' own page
    // carries 2.
    EXPECT_EQ(host.setMealItemPage.pagerMode, 3);
    EXPECT_EQ(host.pvxgxno, 1);
    EXPECT_EQ(host.setMealItemPage.button(1).item.mode, 2);
    EXPECT_EQ(host.setMealItemPage.button(2).priceText, u"+2"_qs);
    ASSERT_TRUE(turnSetMealPage(host, 3, Turn::Next));
    EXPECT_EQ(shown(host.setMealItemPage), "S6-6 |");
    EXPECT_EQ(host.setMealItemPage.button(1).item.key, 6);
    EXPECT_EQ(host.setMealItemPage.button(1).item.mode, 2);
    // The touch and the page turn together make one screen refresh.
    EXPECT_EQ(host.screenRefreshes, 1);

    // A group without items: nothing shown, P 0, C 1, the first item's key kept.
    ASSERT_TRUE(touchGroup(host, GroupKind::SetMeals, u"S0"_qs));
    EXPECT_EQ(shown(host.setMealItemPage), "");
    // No pages, yet the current page is 1 and not 0.
    EXPECT_EQ(host.setMealItemPage.pages, 0);
    EXPECT_EQ(host.setMealItemPage.current, 1);
    // Still the key of S6-1 although the page shown before began with item 6: turning a page does
    // not write it, only touching a group that has items.
    EXPECT_EQ(host.pvxgxno, 1);
}

// The item page is shared by all the set-meal groups, so a touch must reset its page number, and
// each fill must look up the recorded choices again.
TEST_P(GroupPagesTest, AnotherGroupStartsAtItsFirstPageAndRecordedQuantitiesShowOnEveryPage)
{
    FakeChoice host(*pos, 3); // two items a page
    // An entry is a comma, the group and item key as `chosenEntry` writes them, and the quantity
    // right-aligned in five characters. Item 3 is chosen because, at two a page, it opens the
    // second page of Q2.
    host.state.setMealMemo = u',' + chosenEntry(u"Q2"_qs, 3) + u"    2"_qs;
    ASSERT_TRUE(touchGroup(host, GroupKind::SetMeals, u"Q1"_qs));
    ASSERT_TRUE(turnSetMealPage(host, 3, Turn::Next));
    ASSERT_TRUE(turnSetMealPage(host, 3, Turn::Next));
    // Q1 is left on its third and last page, so a page number carried over to Q2 would show Q2-5
    // instead of Q2-1.
    EXPECT_EQ(shown(host.setMealItemPage), "Q1-5 Q1-6 |");

    ASSERT_TRUE(touchGroup(host, GroupKind::SetMeals, u"Q2"_qs));
    EXPECT_EQ(shown(host.setMealItemPage), "Q2-1 Q2-2 |");
    EXPECT_EQ(host.setMealItemPage.current, 1);
    ASSERT_TRUE(turnSetMealPage(host, 3, Turn::Next));
    EXPECT_EQ(shown(host.setMealItemPage), "Q2-3 Q2-4 |");
    const ChoiceButton& recorded = host.setMealItemPage.button(1);
    EXPECT_TRUE(recorded.item.selected);
    EXPECT_EQ(recorded.item.quantity, 2);
    // The recorded quantity is also drawn on the button, as "X" and the number.
    EXPECT_EQ(recorded.noteText, u"X2"_qs);
    EXPECT_FALSE(host.setMealItemPage.button(2).item.selected);

    // By a group's touch on the first page as well.
    host.state.setMealMemo = u',' + chosenEntry(u"Q2"_qs, 1) + u"    2"_qs;
    ASSERT_TRUE(touchGroup(host, GroupKind::SetMeals, u"Q2"_qs));
    EXPECT_TRUE(host.setMealItemPage.button(1).item.selected);
    EXPECT_EQ(host.setMealItemPage.button(1).item.quantity, 2);
    // Going forward and back fills the first page a second time; the quantity of 2 must then come
    // from the memo, since the same button stood for Q2-3 in between.
    ASSERT_TRUE(turnSetMealPage(host, 3, Turn::Next));
    ASSERT_TRUE(turnSetMealPage(host, 3, Turn::Back));
    EXPECT_EQ(host.setMealItemPage.button(1).item.quantity, 2);
}

// Going forward, a group button gets the default font and colours; going back, it keeps the look
// it has. The test paints the buttons with values unlike the defaults so that the two can be told
// apart.
TEST_P(GroupPagesTest, GroupPagersGiveTheirButtonsTheClearedLookOnlyGoingForward)
{
    FakeChoice host(*pos, 3);
    ASSERT_TRUE(showSetMealGroups(host));
    EXPECT_EQ(shown(host.setMealGroupPage), "主餐 飲料 |");
    EXPECT_EQ(host.setMealGroupPage.pagerMode, 2);
    EXPECT_EQ(host.setMealGroupPage.button(2).pvxgsno, u"Q1"_qs);
    ButtonFace painted;
    painted.fontName = u"楷書"_qs;
    painted.fontSize = 20;
    painted.textColour = 0xEE;
    painted.backColour = 0xFF;
    for (GroupButton& b : host.setMealGroupPage.buttons) {
        // The caption and visibility are put back after painting, so only the look changes and the
        // page still shows the same groups.
        const QString caption = b.face.caption;
        const bool visible = b.face.visible;
        b.face = painted;
        b.face.caption = caption;
        b.face.visible = visible;
    }
    ASSERT_TRUE(turnSetMealPage(host, 2, Turn::Next));
    EXPECT_EQ(shown(host.setMealGroupPage), "甜點 湯品 |");
    const ButtonFace& next = host.setMealGroupPage.button(1).face;
    EXPECT_EQ(next.fontName, u"標楷體"_qs);
    EXPECT_EQ(next.textColour, 0);
    EXPECT_EQ(next.backColour, 0x202020);

    // Painted again because the turn forward has just cleared the look; without this the turn back
    // would have nothing to keep.
    host.setMealGroupPage.button(1).face = painted;
    ASSERT_TRUE(turnSetMealPage(host, 2, Turn::Back));
    EXPECT_EQ(shown(host.setMealGroupPage), "主餐 飲料 |");
    const ButtonFace& back = host.setMealGroupPage.button(1).face;
    EXPECT_EQ(back.fontName, u"楷書"_qs);
    EXPECT_EQ(back.textColour, 0xEE);
    EXPECT_EQ(back.backColour, 0xFF);

    // The sizes' mode, and one no container has, only refresh the screen.
    const int refreshes = host.screenRefreshes;
    const std::string before = shown(host.setMealGroupPage);
    ASSERT_TRUE(turnOptionPage(host, 1, Turn::Next));
    ASSERT_TRUE(turnSetMealPage(host, 7, Turn::Back));
    EXPECT_EQ(host.screenRefreshes, refreshes + 2);
    EXPECT_EQ(shown(host.setMealGroupPage), before);
}

TEST_P(GroupPagesTest, OptionGroupsAreNamedFromTheirTableAndItemsStyledByTheirRows)
{
    FakeChoice host(*pos, 4);
    ASSERT_TRUE(showOptionGroups(host));
    EXPECT_EQ(host.optionGroupPage.button(1).face.caption, u"甜度"_qs);
    EXPECT_TRUE(host.optionGroupPage.button(2).face.visible);
    // The group still takes a button and can be touched; only its caption is empty.
    EXPECT_EQ(host.optionGroupPage.button(2).face.caption, QString()) << "no name row: an empty caption";

    // Set before the touch because `touchGroup` reads the settings when it runs; an item page
    // already filled would not change.
    pos->settings.setMark(u"6", 55, 1, u"1");
    ASSERT_TRUE(touchGroup(host, GroupKind::Flavours, u"O2"_qs));
    const framework::ItemButton& thin = host.optionItemPage.button(1).item;
    // The row's 細明體 is not used: without a comma the string is not taken as a font and the default
    // stays.
    EXPECT_EQ(thin.fontName, u"標楷體"_qs) << "a font name without a comma";
    EXPECT_EQ(thin.backColour, 0xAB);
    EXPECT_EQ(thin.textColour, 0xCD);
    const framework::ItemButton& thick = host.optionItemPage.button(2).item;
    // "楷書,16," is split at its commas into the name and the size 16.
    EXPECT_EQ(thick.fontName, u"楷書"_qs);
    EXPECT_EQ(thick.fontSize, 16);
    // A back colour of 0 in the row gives way to the default 0x404040, so a row cannot ask for
    // black this way.
    EXPECT_EQ(thick.backColour, 0x404040);
    EXPECT_EQ(thick.textColour, 0);
    // Option items carry mode 1, where the set-meal items above carry 2.
    EXPECT_EQ(thick.mode, 1);
}

// Runs each test above once for each road, with the road's name in the test's name, so a failure
// tells which database it came from.
INSTANTIATE_TEST_SUITE_P(Roads, GroupPagesTest, ::testing::ValuesIn(roads()), roadName);

} // namespace
} // namespace deruriro::touch::testing
