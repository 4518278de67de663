// The flavour memo, text and extra price as one unit; the toggle on an order line and its
// repricing, on the host's tables and on the server; the flavour-choice screen's toggle; the
// flavour pager; and what a flavour button's refresh draws.
#include "flavour_fixture.h"
#include "support/english_texts.h"
#include "touch/buttons/flavours.h"

#include <gtest/gtest.h>

namespace deruriro::touch::testing {
namespace {

// The names the shown buttons stand for, and "|" when the pager shows.
std::string names(const ButtonPage<FlavourButton>& page)
{
    QStringList out;
    for (const FlavourButton& b : page.buttons)
        if (b.face.visible)
            out << b.pshowname;
    if (page.pagerShown)
        out << u"|"_qs;
    return out.join(u' ').toStdString();
}

std::vector<FlavourRow> rows()
{
    return {{u"T01"_qs, u"少冰 "_qs, 5, {}}, {u"T02"_qs, u"去洋蔥"_qs, 10, {}}, {u"T03"_qs, u"加辣"_qs, 5, {}}};
}

TEST(FlavourMemo, TogglesAndSummaries)
{
    const QString t01 = u",T01       "_qs, t02 = u",T02       "_qs;
    struct Case {
        const char* what;
        QString memo;
        QString code;
        bool chosen;
        QString after;
        QString text;
        double extra;
    } cases[] = {
        {"T02 then T01: 22 characters, names in code order", t02, u"T01"_qs, true, t02 + t01, u"少冰,去洋蔥"_qs, 15},
        {"a flavour already held is not added twice", t01, u"T01"_qs, true, t01, u"少冰"_qs, 5},
        {"removal takes every entry", t01 + t02 + t01, u"T01"_qs, false, t02, u"去洋蔥"_qs, 10},
        {"an 11-character code is compared by its first 10", u",ABCDEFGHIJ"_qs, u"ABCDEFGHIJK"_qs, true,
         u",ABCDEFGHIJ"_qs, QString(), 0},
        {"a flavour gone from the table adds neither name nor price", t01, u"T09"_qs, true,
         t01 + u",T09       "_qs, u"少冰"_qs, 5},
        {"the last flavour taken out leaves no text", t01, u"T01"_qs, false, QString(), QString(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString memo = toggledMemo(c.memo, c.code, c.chosen);
        EXPECT_EQ(memo, c.after);
        const FlavourSummary s = flavourSummary(memo, rows());
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(s.extra, c.extra);
    }
    EXPECT_EQ((t02 + t01).size(), 22);
}

TEST(FlavourMemo, AnAllBlankMemoMarksNoButton)
{
    std::vector<FlavourButton> buttons(3);
    buttons[0].ptasteno = u"T01"_qs; // a blank code would be found in ten blanks
    buttons[2].pselect = true;
    markFlavourButtons(buttons, QString(22, u' '));
    for (const FlavourButton& b : buttons)
        EXPECT_FALSE(b.pselect);
    markFlavourButtons(buttons, u",T01       "_qs);
    EXPECT_TRUE(buttons[0].pselect);
    EXPECT_FALSE(buttons[1].pselect);
}

TEST(FlavourLook, RefreshOfBothClasses)
{
    FlavourButton b;
    b.pshowname = u"去洋蔥"_qs;
    b.paddprice = 10.5;
    b.pselect = true;
    b.pimgmk = true;
    FlavourLook menuLook = flavourLook(b, FlavourClass::MenuButton, 1, false);
    EXPECT_EQ(menuLook.caption, u"去洋蔥"_qs);
    EXPECT_EQ(menuLook.priceText, u"+10.5"_qs);
    EXPECT_TRUE(menuLook.sunken);
    EXPECT_FALSE(menuLook.markShown.has_value()); // without pselmk the mark stays as it is
    EXPECT_TRUE(menuLook.showImage);
    EXPECT_TRUE(menuLook.fontName.isEmpty());
    b.pselmk = true;
    b.pselect = false;
    b.paddprice = 0;
    menuLook = flavourLook(b, FlavourClass::MenuButton, 1, true);
    EXPECT_EQ(menuLook.markShown, std::optional<bool>(false));
    EXPECT_TRUE(menuLook.priceText.isEmpty());
    EXPECT_FALSE(menuLook.sunken);
    EXPECT_EQ(menuLook.fontName, u"Arial"_qs);
    b.pselmk = false;
    b.pselect = true;
    const FlavourLook choiceLook = flavourLook(b, FlavourClass::ChoiceButton, 1, false);
    EXPECT_EQ(choiceLook.markShown, std::optional<bool>(true)); // always by the choice
    EXPECT_FALSE(choiceLook.showImage);
}

// A plain line: T02 then T01 give the memo in touch order, the text in code order and the line
// repriced from its list price; the totals follow at the header's rate.
TEST_P(FlavourTest, APlainLineIsFlavouredAndRepriced)
{
    host->getkey11 = u"三聯"_qs;
    atLine(0);
    ASSERT_TRUE(touchFlavourOnLine(*host, menu, 2));
    ASSERT_TRUE(touchFlavourOnLine(*host, menu, 1));
    EXPECT_EQ(lineText(0, "omemo"), u",T02       ,T01       "_qs);
    EXPECT_EQ(lineText(0, "rem"), u"少冰,去洋蔥"_qs);
    EXPECT_EQ(lineNumber(0, "oaddpri"), 15);
    EXPECT_EQ(lineNumber(0, "saleprice"), 115);
    EXPECT_EQ(menu.lcGnow_omemo, lineText(0, "omemo"));
    EXPECT_TRUE(menu.page.button(1).pselect);
    EXPECT_TRUE(menu.page.button(2).pselect);
    EXPECT_FALSE(menu.page.button(3).pselect);
    EXPECT_EQ(host->getkey6, 115 + 238);
    EXPECT_EQ(host->stextbox3, 353 + 35.3);
    EXPECT_EQ(host->stextbox5, 2); // the components' "-" names are left out
    EXPECT_EQ(host->getkey7, 3);   // never written
    EXPECT_EQ(host->lines->position(), 0);
    EXPECT_EQ(host->focused, 2);

    ASSERT_TRUE(touchFlavourOnLine(*host, menu, 2)); // taken off again
    EXPECT_EQ(lineText(0, "omemo"), u",T01       "_qs);
    EXPECT_EQ(lineNumber(0, "saleprice"), 105);
    EXPECT_TRUE(order->messages.boxTexts().isEmpty());
}

// A component keeps its price and holds its own flavours' extra; the set's main line holds the
// sum over its components, replacing what it held, and is the line shown after.
TEST_P(FlavourTest, AComponentPricesItsSetsMainLine)
{
    atLine(2);
    ASSERT_TRUE(touchFlavourOnLine(*host, menu, 2));
    EXPECT_EQ(lineText(2, "rem"), u"去洋蔥"_qs);
    EXPECT_EQ(lineNumber(2, "oaddpri"), 10);
    EXPECT_EQ(lineNumber(2, "saleprice"), 0);
    EXPECT_EQ(lineNumber(1, "oaddpri"), 10 + 5); // not the 30 it held
    EXPECT_EQ(lineNumber(1, "saleprice"), 200 + 15 + 8);
    EXPECT_EQ(host->lines->position(), 1);
    EXPECT_EQ(host->getkey6, 100 + 223);
    EXPECT_EQ(host->stextbox3, 323 + 3); // not taxed: the box's tax
}

// In English mode a component is told by the host's attachment word, and the tax by "Plus_tax".
TEST_P(FlavourTest, EnglishModeTellsComponentsByTheHostsWords)
{
    deruriro::testing::setEnglishMark(order->settings, true);
    atLine(2);
    ASSERT_TRUE(host->lines->setValue(u"okind", db::Value::character(u"Attach"_qs)));
    host->getkey11 = u"Plus_tax"_qs;
    ASSERT_TRUE(touchFlavourOnLine(*host, menu, 2));
    EXPECT_EQ(lineNumber(2, "saleprice"), 0);
    EXPECT_EQ(lineNumber(1, "oaddpri"), 10); // the "附" component's 5 is not summed in English mode
    EXPECT_EQ(host->stextbox3, 100 + 218 + 31.8);
}

// The server's flavours cannot be read: the buttons are marked and drawn by then, the line and the
// totals stay as they were.
TEST_P(FlavourTest, AFailedFlavourReadLeavesTheLine)
{
    if (GetParam() != Road::Server)
        GTEST_SKIP() << "a failed read is the server's";
    server->faults->failFrom = 0;
    atLine(0);
    host->getkey6 = -1;
    EXPECT_FALSE(touchFlavourOnLine(*host, menu, 1));
    EXPECT_EQ(order->messages.boxTexts(), QStringList{u"無法建立通道,請重新進入系統"_qs});
    EXPECT_TRUE(menu.page.button(1).pselect);
    EXPECT_EQ(menu.refreshes, 1);
    EXPECT_TRUE(lineText(0, "omemo").isEmpty());
    EXPECT_TRUE(lineText(0, "rem").isEmpty());
    EXPECT_EQ(lineNumber(0, "saleprice"), 100);
    EXPECT_EQ(host->getkey6, -1);
    EXPECT_TRUE(menu.lcGnow_omemo.isEmpty());
}

// Five flavours on three buttons: pages of two, the host having filled the first (P 3, C 1).
TEST_P(FlavourTest, ThePagerTurnsTheFlavourPages)
{
    flavours().put(u"taste"_qs, {"tasteno", "taname", "taprice", "vxtfont", "vxtcolor", "vxtbcolor"},
                   {{C("T04"), C(u"去冰"_qs), N(0), C(u"楷書,14,"_qs), N(255), N(0xFF00)},
                    {C("T05"), C(u"微糖"_qs), N(0), C(""), N(0), N(0)}});
    // Style c with the rows' colours and fonts, without their back colours.
    for (auto [position, value] : {std::pair{136, u"1"}, {137, u"0"}, {138, u"1"}})
        ASSERT_EQ(order->settings.setMark(u"8", position, 1, value), core::MarkWrite::Written);
    FakeFlavourMenu pager(3);
    pager.page.pages = 3;
    pager.page.current = 1;
    pager.lcGnow_omemo = u",T04       "_qs;
    struct Step {
        Turn turn;
        const char* shown;
        int current;
    } steps[] = {{Turn::Back, "少冰 去洋蔥 |", 1}, {Turn::Next, "加辣 去冰 |", 2}, {Turn::Next, "微糖 |", 3},
                 {Turn::Next, "微糖 |", 3},     {Turn::Back, "加辣 去冰 |", 2}, {Turn::Back, "少冰 去洋蔥 |", 1}};
    int refreshes = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.shown);
        ASSERT_TRUE(turnFlavourPage(*host, pager, s.turn));
        EXPECT_EQ(names(pager.page), s.shown);
        EXPECT_FALSE(pager.page.buttons.back().face.visible); // N buttons show N − 1 flavours
        EXPECT_EQ(pager.page.current, s.current);
        // Back refreshes the whole screen; next only the flavours.
        refreshes += s.turn == Turn::Back;
        EXPECT_EQ(host->screenRefreshes, refreshes);
    }
    ASSERT_TRUE(turnFlavourPage(*host, pager, Turn::Next));
    const FlavourButton& styled = pager.page.button(2); // 去冰, marked by the memo
    EXPECT_TRUE(styled.pselect);
    EXPECT_EQ(styled.face.caption, u"去冰"_qs); // next captions it; back left it to the refresh
    EXPECT_EQ(styled.face.fontName, u"楷書"_qs);
    EXPECT_EQ(styled.face.fontSize, 14);
    EXPECT_EQ(styled.face.textColour, 255);
    EXPECT_EQ(styled.priceColour, 255);
    EXPECT_EQ(styled.face.backColour, host->stylesValue.menuColour); // 8:137 "0"
    const FlavourButton& plain = pager.page.button(1); // 加辣: the host's string, the default back
    EXPECT_FALSE(plain.pselect);
    EXPECT_EQ(plain.face.fontName, u"細明體"_qs);
    EXPECT_EQ(plain.face.backColour, host->stylesValue.menuColour);
}

TEST(FlavourPager, NoFlavoursShowNothing)
{
    PosData empty(Road::Local);
    OrderingHost host(empty);
    FakeFlavourMenu pager(3);
    pager.page.button(1).face.visible = true;
    for (Turn turn : {Turn::Next, Turn::Back}) {
        ASSERT_TRUE(turnFlavourPage(host, pager, turn));
        EXPECT_EQ(names(pager.page), "");
    }
}

// A failed read on a page turn leaves the buttons cleared.
TEST_P(FlavourTest, AFailedPageReadLeavesTheButtonsCleared)
{
    if (GetParam() != Road::Server)
        GTEST_SKIP() << "a failed read is the server's";
    menu.page.pages = menu.page.current = 1;
    ASSERT_TRUE(turnFlavourPage(*host, menu, Turn::Back));
    ASSERT_EQ(names(menu.page), "少冰 去洋蔥 加辣 |");
    server->faults->failFrom = 0;
    EXPECT_FALSE(turnFlavourPage(*host, menu, Turn::Next));
    EXPECT_EQ(names(menu.page), "");
    EXPECT_EQ(order->messages.boxTexts().size(), 1);
}

// The flavour-choice screen reads its own `taste` in either mode: in server mode without a
// server's reads it still answers.
TEST(FlavourChoice, TheScreenKeepsItsOwnChoice)
{
    PosData pos(Road::Local);
    pos.put(u"taste"_qs, kFlavourFields, threeFlavours());
    FakeFlavourChoice choice(pos);
    choice.inServerMode = true;
    for (int k = 1; k <= 3; ++k)
        choice.page.button(k).ptasteno = u"T0%1"_qs.arg(k);
    ASSERT_TRUE(touchFlavourChoice(choice, 2));
    ASSERT_TRUE(touchFlavourChoice(choice, 1));
    EXPECT_EQ(choice.pmemo, u",T02       ,T01       "_qs);
    EXPECT_EQ(choice.prem, u"少冰,去洋蔥"_qs);
    EXPECT_EQ(choice.stextbox2, choice.prem);
    EXPECT_EQ(choice.paddprice, 15);
    ASSERT_TRUE(touchFlavourChoice(choice, 1));
    EXPECT_EQ(choice.prem, u"去洋蔥"_qs);
    EXPECT_EQ(choice.paddprice, 10);
    EXPECT_FALSE(choice.page.button(1).pselect);
    EXPECT_TRUE(choice.page.button(2).pselect);
}

INSTANTIATE_TEST_SUITE_P(Roads, FlavourTest, ::testing::ValuesIn(roads()), roadName);

} // namespace
} // namespace deruriro::touch::testing
