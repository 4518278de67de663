// The second layout's containers on both roads: the shown menus in their order, a menu's items
// paged by the page rule with the goods pager's mode, the items' looks by style c, and every page
// turn ending on the order grid's next row, also at either end.
#include "second_layout_fixture.h"
#include "touch/buttons/second_layout_navigation.h"

namespace deruriro::touch::testing {
namespace {

class SecondLayoutNavigationTest : public SecondLayoutTest {
protected:
    void SetUp() override
    {
        SecondLayoutTest::SetUp();
        if (IsSkipped())
            return;
        PosData& m = menuData();
        m.put(u"vxmenu"_qs, {"vxmno", "vxmname", "showmk", "tindex"},
              {{C("M1"), C(u"麵食"_qs), N(1), N(2)}, {C("M4"), C(u"冰品"_qs), N(1), N(1)},
               {C("M3"), C(u"隱藏"_qs), N(0), N(0)}, {C("M2"), C(u"飲料"_qs), N(1), N(1)}});
        // Menus "E<n>" of n items a1 … an, indexed against their names; "ST" with one styled item.
        std::vector<std::vector<db::Value>> items;
        for (int n : {4, 5, 9})
            for (int k = 1; k <= n; ++k)
                items.push_back({C(u"E%1"_qs.arg(n)), N(100 * n + k), C(u"a%1"_qs.arg(k)), N(10 - k), N(k), N(0), N(0), C("")});
        items.push_back({C("ST"), N(1), C(u"styled"_qs), N(0), N(30), N(0x0000FF), N(0x00FF00), C(u"Arial,14,B"_qs)});
        items.push_back({C("ST"), N(2), C(u"plain"_qs), N(0), N(40), N(0), N(0), C("")});
        m.put(u"vxmenui"_qs, {"vxmno", "pkno", "goodname", "tiindex", "saleprice", "vxgcolor", "vxgbcolor", "vxgfont"},
              items);
    }

    bool choose(const char* menu)
    {
        host->menuPage.button(1).pvxmenuno = QString::fromLatin1(menu);
        return touchSecondLayoutMenu(*host, 1);
    }
};

TEST_P(SecondLayoutNavigationTest, OnlyShownMenusInTheirRoadsOrder)
{
    makeHost(3);
    ASSERT_TRUE(showSecondLayoutMenus(*host));
    // Locally by the index, then the number; on a server by the number alone.
    EXPECT_EQ(shown(host->menuPage), server() ? "麵食 飲料 |" : "飲料 冰品 |");
    EXPECT_EQ(host->menuPage.pages, 2);
    EXPECT_EQ(host->menuPage.pagerMode, 1);
    ASSERT_TRUE(turnSecondLayoutPage(*host, 1, Turn::Next));
    EXPECT_EQ(shown(host->menuPage), server() ? "冰品 |" : "麵食 |");
    EXPECT_EQ(host->menuPage.button(1).pvxmenuno, server() ? u"M4"_qs : u"M1"_qs);
}

TEST_P(SecondLayoutNavigationTest, AMenusItemsPagedWithTheGridMovedOnEveryTurn)
{
    struct Case {
        const char* menu;
        const char* turns; // B back, N next
        std::vector<int> local, server; // the items shown
        int pages, current;
    };
    const Case cases[] = {
        {"E0", "", {}, {}, 0, 1},
        {"E4", "", {4, 3, 2, 1}, {1, 2, 3, 4}, 1, 1},
        {"E5", "", {5, 4, 3, 2}, {1, 2, 3, 4}, 2, 1},
        {"E5", "N", {1}, {5}, 2, 2},
        {"E5", "NN", {1}, {5}, 2, 2}, // next on the last page
        {"E5", "B", {5, 4, 3, 2}, {1, 2, 3, 4}, 2, 1}, // back on the first page
        {"E9", "NNB", {5, 4, 3, 2}, {5, 6, 7, 8}, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.menu << " " << c.turns);
        makeHost();
        ASSERT_TRUE(choose(c.menu));
        const int turns = int(strlen(c.turns));
        for (const char* t = c.turns; *t; ++t)
            ASSERT_TRUE(turnSecondLayoutPage(*host, host->itemPage.pagerMode, *t == 'B' ? Turn::Back : Turn::Next));
        const std::vector<int>& numbers = server() ? c.server : c.local;
        QStringList names;
        for (int k : numbers)
            names << u"a%1"_qs.arg(k);
        if (c.pages > 1)
            names << u"|"_qs;
        EXPECT_EQ(shown(host->itemPage), names.join(u' ').toStdString());
        EXPECT_EQ(host->itemPage.pages, c.pages);
        EXPECT_EQ(host->itemPage.current, c.current);
        EXPECT_EQ(host->itemPage.pagerMode, c.pages > 1 ? 2 : 0);
        EXPECT_EQ(host->pvxmenuno, QString::fromLatin1(c.menu));
        // The first item of the first page; a menu without items leaves it.
        const int first = c.pages == 0 ? -1 : 100 * QString::fromLatin1(c.menu + 1).toInt()
                                                   + (server() ? 1 : QString::fromLatin1(c.menu + 1).toInt());
        EXPECT_EQ(host->pvxgno, first);
        EXPECT_EQ(host->pActiverow, 1 + turns);
        EXPECT_EQ(host->screenRefreshes, turns);
    }
    EXPECT_TRUE(orders->messages.boxTexts().isEmpty());
}

TEST_P(SecondLayoutNavigationTest, ItemsTakeTheirRowsLooksOrTheHostsFontAndColours)
{
    for (int position : {136, 137, 138})
        setting(u"8", position, u"1");
    makeHost();
    ASSERT_TRUE(choose("ST"));
    const SecondGoodsButton& plain = host->itemPage.button(1);
    const SecondGoodsButton& styled = host->itemPage.button(2);
    ASSERT_EQ(styled.pgoodname, u"styled"_qs);
    EXPECT_EQ(styled.face.fontName, u"Arial"_qs);
    EXPECT_EQ(styled.face.fontSize, 14);
    EXPECT_EQ(styled.face.textColour, 0x0000FF);
    EXPECT_EQ(styled.noteColour, 0x0000FF);
    EXPECT_EQ(styled.priceColour, 0x0000FF);
    EXPECT_EQ(styled.face.backColour, 0x00FF00);
    EXPECT_EQ(styled.pprice, 30);
    EXPECT_EQ(styled.pvxgno, 1);
    EXPECT_EQ(styled.pvxmenuno, u"ST"_qs);
    // Without the row's looks: lcFont_Default_String and the default colours.
    EXPECT_EQ(plain.face.fontName, u"細明體"_qs);
    EXPECT_EQ(plain.face.fontSize, 10);
    EXPECT_EQ(plain.face.textColour, 0);
    EXPECT_EQ(plain.priceColour, 0);
    EXPECT_EQ(plain.face.backColour, testStyles().goodsColour);
}

TEST_P(SecondLayoutNavigationTest, AFailedServerReadLeavesTheItemsClearedWithTheMessage)
{
    if (!server())
        GTEST_SKIP() << "the server's reads";
    makeHost();
    ASSERT_TRUE(choose("E9"));
    ASSERT_TRUE(turnSecondLayoutPage(*host, 2, Turn::Next));
    menus->faults->run = 0;
    menus->faults->failFrom = 0;
    EXPECT_FALSE(turnSecondLayoutPage(*host, 2, Turn::Next));
    EXPECT_EQ(shown(host->itemPage), "");
    // The counter moved before the read keeps its value; the grid stays where it was.
    EXPECT_EQ(host->itemPage.current, 3);
    EXPECT_EQ(host->pActiverow, 2);
    EXPECT_FALSE(choose("E4"));
    EXPECT_EQ(shown(host->itemPage), "");
    EXPECT_EQ(orders->messages.boxTexts(), (QStringList{u"無法建立通道,請重新進入系統"_qs, u"無法建立通道,請重新進入系統"_qs}));
    menus->faults->failFrom = -1;
}

INSTANTIATE_TEST_SUITE_P(Roads, SecondLayoutNavigationTest, ::testing::ValuesIn(roads()), roadName);

} // namespace
} // namespace deruriro::touch::testing
