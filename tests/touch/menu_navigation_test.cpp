// The first layout's containers on both roads: the page rule over groups of every size, the menu
// and kind touches with what they leave on the host, the items' prices and looks, and a failed
// server read leaving the container cleared with the message.
#include "button_hosts_fixture.h"
#include "core/scripted_sql_server.h"
#include "touch/buttons/menu_navigation.h"

namespace deruriro::touch::testing {
namespace {

const QString kNoConnection = u"無法建立通道,請重新進入系統"_qs;

class MenuNavigationTest : public ::testing::TestWithParam<Road> {
protected:
    void SetUp() override
    {
        if (GetParam() == Road::Server && !deruriro::testing::postgresAvailable())
            GTEST_SKIP() << "the PostgreSQL runs are skipped: " << deruriro::testing::postgresMissing().toStdString();
        pos = std::make_unique<PosData>(GetParam());
    }

    // Menus "E<n>" with n kinds k1 … kn, entered in reverse so only their line numbers order them.
    void putKindGroups()
    {
        std::vector<std::vector<db::Value>> kinds;
        for (int n : {4, 5, 9})
            for (int k = n; k >= 1; --k)
                kinds.push_back({C(u"E%1"_qs.arg(n)), N(100 * n + k), C(u"k%1"_qs.arg(k)), N(k)});
        pos->put(u"vxmmk"_qs, {"vxmno", "pkno", "mkdname", "line_no"}, kinds);
    }

    // Touches menu button 1 standing for `menu`.
    bool touch(FakeRestaurant& host, const QString& menu)
    {
        host.menuPage.button(1).pvxmenuno = menu;
        return touchMenu(host, 1);
    }

    std::unique_ptr<PosData> pos;
};

TEST_P(MenuNavigationTest, PagesHoldNMinusOneRowsOnceAGroupIsPaged)
{
    putKindGroups();
    struct Case {
        const char* menu;
        const char* turns; // B back, N next
        const char* shown;
        int pages, current;
    };
    const Case cases[] = {
        {"E0", "", "", 0, 1},
        {"E4", "", "k1 k2 k3 k4", 1, 1},
        {"E5", "", "k1 k2 k3 k4 |", 2, 1},
        {"E5", "N", "k5 |", 2, 2},
        {"E9", "", "k1 k2 k3 k4 |", 3, 1},
        {"E9", "N", "k5 k6 k7 k8 |", 3, 2},
        {"E9", "NN", "k9 |", 3, 3},
        {"E9", "NNN", "k9 |", 3, 3},   // next on the last page
        {"E9", "B", "k1 k2 k3 k4 |", 3, 1}, // back on the first page
        {"E9", "NB", "k1 k2 k3 k4 |", 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.menu << " " << c.turns);
        FakeRestaurant host(*pos, 5, 5, 5);
        ASSERT_TRUE(touch(host, QString::fromLatin1(c.menu)));
        for (const char* t = c.turns; *t; ++t)
            ASSERT_TRUE(turnMenuPage(host, host.kindPage.pagerMode, *t == 'B' ? Turn::Back : Turn::Next));
        EXPECT_EQ(shown(host.kindPage), c.shown);
        EXPECT_EQ(host.kindPage.pages, c.pages);
        EXPECT_EQ(host.kindPage.current, c.current);
        EXPECT_EQ(host.kindPage.pagerMode, c.pages > 1 ? 2 : 0);
    }
    EXPECT_TRUE(pos->messages.boxTexts().isEmpty());
}

TEST_P(MenuNavigationTest, TheMenusPagerPagesTheHostsFirstFill)
{
    std::vector<std::vector<db::Value>> menus;
    for (int m = 10; m >= 1; --m)
        menus.push_back({C(u"M%1"_qs.arg(m, 2, 10, QChar(u'0'))), C(u"menu%1"_qs.arg(m))});
    pos->put(u"vxmenu"_qs, {"vxmno", "vxmname"}, menus);
    FakeRestaurant host(*pos, 5, 5, 5);
    ASSERT_TRUE(showMenus(host));
    EXPECT_EQ(shown(host.menuPage), "menu1 menu2 menu3 menu4 |");
    EXPECT_EQ(host.menuPage.pagerMode, 1);
    EXPECT_EQ(host.menuPage.button(2).pvxmenuno, u"M02"_qs);
    ASSERT_TRUE(turnMenuPage(host, 1, Turn::Next));
    ASSERT_TRUE(turnMenuPage(host, 1, Turn::Next));
    EXPECT_EQ(shown(host.menuPage), "menu9 menu10 |");
    ASSERT_TRUE(turnMenuPage(host, 1, Turn::Back));
    EXPECT_EQ(shown(host.menuPage), "menu5 menu6 menu7 menu8 |");
    EXPECT_EQ(host.menuPage.current, 2);
    EXPECT_EQ(host.screenRefreshes, 3);
    EXPECT_EQ(host.pvxmenuno, QString()) << "a page turn leaves the current menu";
}

// Style a on the kinds: a font string without a comma keeps the cleared font, a colour of 0 the
// cleared colours.
TEST_P(MenuNavigationTest, ARowsFontWithoutACommaAndItsColoursOfZeroKeepTheClearedLook)
{
    pos->put(u"vxmmk"_qs, {"vxmno", "pkno", "mkdname", "line_no", "vxkcolor", "vxkbcolor", "vxkfont"},
             {{C("M1"), N(1), C(u"主餐"_qs), N(1), N(0), N(0), C(u"細明體"_qs)},
              {C("M1"), N(2), C(u"甜點"_qs), N(2), N(0xAA), N(0xBB), C(u"細明體,"_qs)}});
    FakeRestaurant host(*pos, 5, 5, 5);
    ASSERT_TRUE(touch(host, u"M1"_qs));
    const ButtonFace& plain = host.kindPage.button(1).face;
    EXPECT_EQ(plain.fontName, u"標楷體"_qs);
    EXPECT_EQ(plain.fontSize, 12);
    EXPECT_EQ(plain.textColour, 0);
    EXPECT_EQ(plain.backColour, 0x202020);
    const ButtonFace& own = host.kindPage.button(2).face;
    EXPECT_EQ(own.fontName, u"細明體"_qs);
    EXPECT_EQ(own.fontSize, 12) << "one comma: the name only";
    EXPECT_EQ(own.textColour, 0xAA);
    EXPECT_EQ(own.backColour, 0xBB);
}

// Menu M1: kind 1 (coloured, with its own font) holds five items, kind 2 none, kind 3 thirteen
// plain ones; menu M2 has no kinds but an item filed under kind 2.
class MenuItemsTest : public MenuNavigationTest {
protected:
    void SetUp() override
    {
        MenuNavigationTest::SetUp();
        if (!pos)
            return;
        pos->put(u"vxmmk"_qs, {"vxmno", "pkno", "mkdname", "line_no", "vxkcolor", "vxkbcolor", "vxkfont"},
                 {{C("M1"), N(3), C(u"湯品"_qs), N(3), N(0), N(0), C("")},
                  {C("M1"), N(1), C(u"主餐"_qs), N(1), N(0xAA), N(0xBB), C(u"楷書,14,"_qs)},
                  {C("M1"), N(2), C(u"甜點"_qs), N(2), N(0), N(0), C("")}});
        pos->put(u"vxmmg"_qs, {"vxmno", "kpkno", "pkno", "goodno", "goodname2", "listprice", "line_no", "vxgcolor", "vxgbcolor", "vxgfont"},
                 {{C("M1"), N(1), N(11), C("A1"), C(u"牛排"_qs), N(30), N(1), N(0), N(0), C("")},
                  {C("M1"), N(1), N(12), C("A2"), C(u"雞排"_qs), N(20), N(2), N(0xCC), N(0xDD), C(u"明體,9,"_qs)},
                  {C("M1"), N(1), N(13), C("ZZ"), C(u"豬排"_qs), N(15), N(3), N(0), N(0), C("")},
                  {C("M1"), N(1), N(14), C("A4"), C(u"魚排"_qs), N(0), N(4), N(0), N(0), C("")},
                  {C("M1"), N(1), N(15), C("A1"), C(u"套餐"_qs), N(35), N(5), N(0), N(0), C("")},
                  {C("M2"), N(2), N(21), C("A1"), C(u"別單"_qs), N(5), N(1), N(0), N(0), C("")}});
        std::vector<std::vector<db::Value>> soups;
        for (int i = 1; i <= 13; ++i)
            soups.push_back({C("M1"), N(3), N(300 + i), C("A1"), C(u"湯%1"_qs.arg(i)), N(1), N(i)});
        pos->put(u"vxmmg"_qs, {"vxmno", "kpkno", "pkno", "goodno", "goodname2", "listprice", "line_no"}, soups);
        pos->put(u"goods"_qs, {"goodno", "listprice"}, {{C("A1"), N(45)}, {C("A2"), N(0)}, {C("A4"), N(0)}});
    }

    static std::string prices(const ButtonPage<GoodsButton>& page)
    {
        QStringList out;
        for (const GoodsButton& b : page.buttons)
            if (b.face.visible)
                out << QString::number(b.pprice);
        return out.join(u' ').toStdString();
    }
};

TEST_P(MenuItemsTest, AMenuTouchFillsItsKindsAndTheFirstKindsItemsAtTheMastersPrice)
{
    FakeRestaurant host(*pos, 5, 5, 5);
    host.pvxkno = 77;
    ASSERT_TRUE(touch(host, u"M1"_qs));
    EXPECT_EQ(host.pvxmenuno, u"M1"_qs);
    EXPECT_EQ(shown(host.kindPage), "主餐 甜點 湯品");
    EXPECT_EQ(host.pvxkno, 1);
    EXPECT_EQ(host.pvxgno, 11);
    EXPECT_EQ(host.kindPage.button(2).pvxkno, 2);
    EXPECT_EQ(shown(host.goodsPage), "牛排 雞排 豬排 魚排 |");
    // The master's price beats the row's; a master price of 0 or no master row leaves the row's.
    EXPECT_EQ(prices(host.goodsPage), "45 20 15 0");
    const GoodsButton& steak = host.goodsPage.button(1);
    EXPECT_EQ(steak.pgoodno, u"A1"_qs);
    EXPECT_EQ(steak.pgoodname, u"牛排"_qs);
    EXPECT_EQ(steak.pvxkno, 1);
    EXPECT_EQ(host.containerRefreshes, 1);

    // Through the pager the rows' own prices, the first page's too.
    ASSERT_TRUE(turnMenuPage(host, 3, Turn::Next));
    EXPECT_EQ(shown(host.goodsPage), "套餐 |");
    EXPECT_EQ(prices(host.goodsPage), "35");
    ASSERT_TRUE(turnMenuPage(host, 3, Turn::Back));
    EXPECT_EQ(prices(host.goodsPage), "30 20 15 0");
    EXPECT_EQ(host.pvxgno, 11) << "a page turn leaves the current item";
}

TEST_P(MenuItemsTest, ItemsTakeTheirKindsColourAndFontButNotItsBackColour)
{
    struct Case {
        const char* what;
        QString mark;
        int item;
        qint64 colour, back;
        const char* font;
        int size;
    };
    const Case cases[] = {
        {"the kind's colour and font", u"1"_qs, 1, 0xAA, 0x303030, "楷書", 14},
        {"the item's own", u"1"_qs, 2, 0xCC, 0xDD, "明體", 9},
        {"another mark: the host's look", u"0"_qs, 2, 0, 0x303030, "標楷體", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeRestaurant host(*pos, 5, 5, 5);
        host.stylesValue.rowsMark = c.mark;
        ASSERT_TRUE(touch(host, u"M1"_qs));
        const GoodsButton& b = host.goodsPage.button(c.item);
        EXPECT_EQ(b.face.textColour, c.colour);
        EXPECT_EQ(b.noteColour, c.colour);
        EXPECT_EQ(b.priceColour, c.colour);
        EXPECT_EQ(b.face.backColour, c.back);
        EXPECT_EQ(b.face.fontName, c.font);
        EXPECT_EQ(b.face.fontSize, c.size);
        const KindButton& kind = host.kindPage.button(1);
        EXPECT_EQ(kind.face.backColour, c.mark == u"1" ? 0xBB : 0x202020);
    }
    // A kind without a font nor its items: the host's font string.
    FakeRestaurant host(*pos, 5, 5, 5);
    ASSERT_TRUE(touch(host, u"M1"_qs));
    ASSERT_TRUE(touchKind(host, 3));
    EXPECT_EQ(host.goodsPage.button(1).face.fontName, u"細明體"_qs);
    EXPECT_EQ(host.goodsPage.button(1).face.fontSize, 10);
    EXPECT_EQ(host.goodsPage.button(1).face.textColour, 0);
}

TEST_P(MenuItemsTest, TouchesLeaveTheCurrentMenuKindAndItemAsTheirTableSays)
{
    FakeRestaurant host(*pos, 5, 5, 5);
    ASSERT_TRUE(touch(host, u"M1"_qs));

    // A kind without items: empty, no pager, P 0, the current item kept.
    ASSERT_TRUE(touchKind(host, 2));
    EXPECT_EQ(host.pvxkno, 2);
    EXPECT_EQ(shown(host.goodsPage), "");
    EXPECT_EQ(host.goodsPage.pages, 0);
    EXPECT_EQ(host.pvxgno, 11);

    // A kind touch after the items were paged to page 3 starts again at page 1.
    ASSERT_TRUE(touchKind(host, 3));
    EXPECT_EQ(host.pvxgno, 301);
    ASSERT_TRUE(turnMenuPage(host, 3, Turn::Next));
    ASSERT_TRUE(turnMenuPage(host, 3, Turn::Next));
    EXPECT_EQ(shown(host.goodsPage), "湯9 湯10 湯11 湯12 |");
    ASSERT_TRUE(touchKind(host, 3));
    EXPECT_EQ(host.goodsPage.current, 1);
    EXPECT_EQ(host.goodsPage.pages, 4);
    ASSERT_TRUE(turnMenuPage(host, 3, Turn::Next));
    EXPECT_EQ(shown(host.goodsPage), "湯5 湯6 湯7 湯8 |");
    EXPECT_EQ(host.kindPage.current, 1) << "the kinds are not moved";

    // A menu without kinds: no kinds, P 0, the kind kept, and the new menu's items of that kind.
    ASSERT_TRUE(touchKind(host, 2));
    ASSERT_TRUE(touch(host, u"M2"_qs));
    EXPECT_EQ(shown(host.kindPage), "");
    EXPECT_EQ(host.kindPage.pages, 0);
    EXPECT_EQ(host.pvxkno, 2);
    EXPECT_EQ(shown(host.goodsPage), "別單");
    EXPECT_EQ(host.pvxgno, 21);
    EXPECT_TRUE(pos->messages.boxTexts().isEmpty());
}

// A failure at the count of a server (a scripted one beside the host's own tables, or the test
// server's table gone): the container cleared, its pager hidden, the message; the menu touched
// stays current.
TEST_P(MenuItemsTest, AFailedCountLeavesTheContainerClearedWithTheMessage)
{
    FakeRestaurant host(*pos, 5, 5, 5);
    ASSERT_TRUE(touch(host, u"M1"_qs));
    host.kindPage.pagerShown = true;
    core::ScriptedSqlServer scripted;
    core::SqlPassThrough scriptedSql(pos->settings, pos->messages, &scripted);
    if (GetParam() == Road::Server) {
        auto admin = db::ServerConnection::open(pos->data().server(), {}, u"admin"_qs);
        ASSERT_TRUE(admin.ok());
        ASSERT_TRUE((*admin)->execute(u"DROP TABLE poshost.vx_vxmmk"_qs, {}).ok());
    } else {
        pos->settings.set(u"_xconnectionid", scriptedSql.getcnt(u"host"_qs, u"db"_qs));
        scripted.failures = 1;
        host.useServer(MenuReads::server(scriptedSql));
    }
    host.menuPage.button(2).pvxmenuno = u"M2"_qs;
    EXPECT_FALSE(touchMenu(host, 2));
    if (GetParam() == Road::Local) {
        ASSERT_EQ(scripted.statements.size(), 1);
        EXPECT_TRUE(scripted.statements.front().startsWith(u"SELECT count(mkdname)"_qs));
    }
    EXPECT_EQ(host.pvxmenuno, u"M2"_qs);
    EXPECT_EQ(shown(host.kindPage), "");
    EXPECT_EQ(shown(host.goodsPage), "");
    EXPECT_EQ(pos->messages.boxTexts(), QStringList{kNoConnection});
}

INSTANTIATE_TEST_SUITE_P(Roads, MenuNavigationTest, ::testing::ValuesIn(roads()), roadName);
INSTANTIATE_TEST_SUITE_P(Roads, MenuItemsTest, ::testing::ValuesIn(roads()), roadName);

} // namespace
} // namespace deruriro::touch::testing
