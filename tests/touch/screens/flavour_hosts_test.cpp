// The flavour buttons on their test hosts: the restaurant host lends its `menuctn` to the flavours
// of a line ordered by touch, flavours a plain line and a set-meal component (the set's main line
// repriced) and pages the flavours; the flavour-choice host keeps its choice in its properties.
#include "flavour_choice_test_host.h"
#include "host_fixture.h"
#include "restaurant_flavours.h"

#include "framework/choice_memo.h"
#include "framework/object_path.h"
#include "touch/screens/button_panel.h"
#include "touch/screens/button_tiles.h"
#include "touch/screens/flavour_tiles.h"

#include <QLabel>
#include <QLineEdit>

namespace deruriro::touch::testing {
namespace {

db::Value C(const QString& s) { return db::Value::character(s); }
db::Value N(double v) { return db::Value::numeric(v); }

// Sets up one menu with a set meal and a plain dish, plus seven flavours, and offers helpers that
// work the screens by mouse clicks and read back what they show. The helpers holding ASSERT checks
// return void, as those macros require; a failed check leaves the helper only, and the calling
// test goes on.
class FlavourHostsTest : public HostFixture {
protected:
    void SetUp() override
    {
        buttonKit.localReads = buttons::MenuReads::local(*db, QString::fromLatin1(posdata::kPosContainer));
        buttonKit.styles = {u"1"_qs, QApplication::font().family(), 11, {}, 0xE0F0FF, 0xD0E8D0, 0xFFFFFF, 0xF0F0F0};
        putLocal(u"outp"_qs, {"tradeno", "imaxno", "bmaxno", "taxrate"}, {{C("T1"), N(0), N(0), N(10)}});
        putLocal(u"vxmenu"_qs, {"vxmno", "vxmname"}, {{C("M1"), C(u"中餐"_qs)}});
        putLocal(u"vxmmk"_qs, {"vxmno", "pkno", "mkdname", "line_no"}, {{C("M1"), N(1), C(u"主餐"_qs), N(1)}});
        // A1 is the set meal, the only row with pakmark and pakqty set; A2 is a plain dish. Their
        // prices, 100 and 120, are the base of the sums checked below.
        putLocal(u"vxmmg"_qs, {"vxmno", "kpkno", "pkno", "goodno", "goodname2", "listprice", "line_no", "pakmark", "pakqty"},
            {{C("M1"), N(1), N(1), C("A1"), C(u"套餐"_qs), N(100), N(1), N(1), N(1)},
             {C("M1"), N(1), N(2), C("A2"), C(u"牛肉麵"_qs), N(120), N(2), N(0), N(0)}});
        // P1 ties the set to its two component choices in the next table, both without an extra
        // price.
        putLocal(u"vxmmgp"_qs, {"vxmno", "kpkno", "gpkno", "gtstno", "pkname", "line_no"},
            {{C("M1"), N(1), N(1), C("P1"), C(u"主菜"_qs), N(1)}});
        putLocal(u"vxtstgi"_qs, {"gtstno", "pkno", "line_no", "pkgoodname", "addprice"},
            {{C("P1"), N(1), N(1), C(u"牛排"_qs), N(0)}, {C("P1"), N(2), N(2), C(u"雞排"_qs), N(0)}});
        std::vector<std::vector<db::Value>> flavours;
        const char16_t* names[] = {u"少冰", u"去冰", u"微糖", u"無糖", u"加辣", u"不辣", u"去蔥"};
        // Codes run from T01 to T07 and prices repeat 0, 5, 10, so T02 costs 5, T03 costs 10 and
        // T04 nothing again.
        for (int i = 0; i < 7; ++i)
            flavours.push_back({C(u"T%1"_qs.arg(i + 1, 2, 10, QChar(u'0'))), C(QString::fromUtf16(names[i])), N(i % 3 * 5)});
        putLocal(u"taste"_qs, {"tasteno", "taname", "taprice"}, flavours);
    }

    RestaurantTestHost* openRestaurant()
    {
        auto* s = new RestaurantTestHost(host, buttonKit);
        framework::showMainScreen(s, std::nullopt);
        QApplication::setActiveWindow(&area);
        return s;
    }

    // The set meal 套餐 with 雞排, then 牛肉麵, ordered by touch.
    RestaurantTestHost* orderedHost()
    {
        RestaurantTestHost* r = openRestaurant();
        press(r, framework::ToolbarButton::Edit);
        touch(r, "menuctn", "mbtn", 1);
        // Stands in for the choice screen and must be in place before the set meal is touched. It
        // answers with entry 2 of group P1, which becomes the component line under the set.
        r->choiceScreen = [](const buttons::ChoiceScreenRequest&, buttons::ChoiceState& state) {
            state.setMealMemo = u',' + framework::chosenEntry(u"P1"_qs, 2) + u"    0"_qs;
            state.setMealSummary = u"雞排"_qs;
        };
        touch(r, "goodctn", "gbtn", 1);
        touch(r, "goodctn", "gbtn", 2);
        return r;
    }

    // Finds the tile by its place in the panel, then checks its name, since menuctn holds menu
    // tiles at one time and flavour tiles at another.
    static void touch(framework::StdScreen* s, const char* container, const char* prefix, int number)
    {
        auto* panel = qobject_cast<screens::ButtonPanel*>(s->object(u"form1."_qs + QString::fromLatin1(container)));
        ASSERT_TRUE(panel);
        framework::CaptionTile* tile = panel->tile(number);
        ASSERT_EQ(tile->objectName(), QString::fromLatin1(prefix) + QString::number(number));
        ASSERT_TRUE(tile->isVisible()) << prefix << number;
        // The click lands in the lower left corner of the shape, away from the caption, because a
        // click on the caption does not choose the flavour.
        QTest::mouseClick(tile->shape(), Qt::LeftButton, {}, QPoint(4, tile->height() - 4));
    }
    static void tap(framework::StdScreen* s, const char* path)
    {
        auto* tile = qobject_cast<framework::CaptionTile*>(s->object(QString::fromLatin1(path)));
        ASSERT_TRUE(tile && tile->isVisible()) << path;
        QTest::mouseClick(tile->shape(), Qt::LeftButton, {}, QPoint(4, tile->height() - 4));
    }
    static void turn(framework::StdScreen* s, bool next)
    {
        auto* pager = qobject_cast<screens::ButtonPager*>(s->object(u"form1.menuctn.point1"_qs));
        ASSERT_TRUE(pager && pager->isVisible());
        QTest::mouseClick(next ? pager->nextbtn() : pager->backbtn(), Qt::LeftButton);
    }
    // Writes the visible flavours as one string: the name, a star if chosen, then the price text,
    // with a closing bar when the pager shows. A chosen flavour costing 5 reads 去冰*+5, and one
    // without a price is its name alone.
    static QString shownFlavours(framework::StdScreen* s)
    {
        auto* panel = qobject_cast<screens::ButtonPanel*>(s->object(u"form1.menuctn"_qs));
        QStringList shown;
        for (int k = 1; k <= panel->size(); ++k) {
            auto* tile = panel->tile<screens::FlavourMenuTile>(k);
            if (tile && tile->isVisible())
                shown << tile->gname()->text() + (tile->pselect ? u"*"_qs : QString()) + tile->gprice()->text();
        }
        if (panel->pager()->isVisible())
            shown << u"|"_qs;
        return shown.join(u' ');
    }
    static QString textAt(framework::StdScreen* s, const char* path)
    {
        auto* box = qobject_cast<QLineEdit*>(framework::resolveObjectPath(s, QString::fromLatin1(path)));
        // The marker tells a missing box from an empty one.
        return box ? box->text() : u"<none>"_qs;
    }
    // Reads the given row, counted from 0, whichever line is current. Trimming keeps padded
    // character fields from upsetting the comparisons.
    static QString line(RestaurantTestHost* r, int row, const char* field)
    {
        const db::RowSet& lines = r->orderLines();
        return lines.valueAt(row, lines.fieldIndex(QString::fromLatin1(field))).toText().trimmed();
    }

    static double number(RestaurantTestHost* r, int row, const char* field)
    {
        const db::RowSet& lines = r->orderLines();
        return lines.valueAt(row, lines.fieldIndex(QString::fromLatin1(field))).toNumber();
    }

    // Refers to the fixture's own settings, so a language mark set there later reaches the hosts
    // too.
    ButtonKit buttonKit{kit.settings};
};

// Follows one order through flavouring, paging, repricing and saving. The steps build on each
// other: the total after the component includes the extra already put on the plain line.
TEST_F(FlavourHostsTest, ALineAndASetComponentFlavouredByTouch)
{
    RestaurantTestHost* r = orderedHost();
    ASSERT_EQ(r->orderLines().rowCount(), 3); // 套餐, -雞排, 牛肉麵
    ASSERT_EQ(line(r, 1, "goodname2"), u"-雞排"_qs);
    // Flavours go to the current order line, so the position is set before start; row 2 is the
    // plain dish.
    r->orderLines().goTo(2);
    RestaurantFlavours flavours(*r, 5, 5);
    ASSERT_TRUE(flavours.start());
    // Four flavours fit beside the pager, so the seven fill two pages of four and three.
    EXPECT_EQ(shownFlavours(r), u"少冰 去冰+5 微糖+10 無糖 |"_qs);
    // A touch on a caption redraws the button only.
    auto* first = qobject_cast<screens::FlavourMenuTile*>(r->object(u"form1.menuctn.mbtn1"_qs));
    QTest::mouseClick(first->gname(), Qt::LeftButton);
    EXPECT_EQ(first->frameShadow(), QFrame::Raised);
    EXPECT_FALSE(first->pselect);
    EXPECT_TRUE(line(r, 2, "omemo").isEmpty());
    // Touched in reverse on purpose: the remark below lists the flavours in table order, not in
    // the order of the touches.
    touch(r, "menuctn", "mbtn", 3);
    touch(r, "menuctn", "mbtn", 2);
    EXPECT_EQ(qobject_cast<screens::FlavourMenuTile*>(r->object(u"form1.menuctn.mbtn2"_qs))->frameShadow(),
              QFrame::Sunken);
    EXPECT_EQ(shownFlavours(r), u"少冰 去冰*+5 微糖*+10 無糖 |"_qs);
    EXPECT_EQ(line(r, 2, "rem"), u"去冰,微糖"_qs);
    // 120 for the dish plus 5 and 10 for its flavours.
    EXPECT_EQ(number(r, 2, "saleprice"), 135);
    // The set at 100 and the dish at 135; the component adds nothing.
    EXPECT_EQ(textAt(r, "form1.getkey6.text1"), u"235.00"_qs);
    EXPECT_EQ(textAt(r, "form1.stextbox5"), u"2"_qs);

    // The next page, chosen marks kept by the memo; back to the first.
    turn(r, true);
    EXPECT_EQ(shownFlavours(r), u"加辣+5 不辣+10 去蔥 |"_qs);
    // Turning past the last page stays on it.
    turn(r, true);
    EXPECT_EQ(shownFlavours(r), u"加辣+5 不辣+10 去蔥 |"_qs);
    turn(r, false);
    EXPECT_EQ(shownFlavours(r), u"少冰 去冰*+5 微糖*+10 無糖 |"_qs);

    // The component: it keeps its price, the set's main line takes the extra.
    r->orderLines().goTo(1);
    // Started again without a stop in between. The marks now come from the component's own memo,
    // so the two flavours chosen for the dish show as not chosen.
    ASSERT_TRUE(flavours.start());
    EXPECT_EQ(shownFlavours(r), u"少冰 去冰+5 微糖+10 無糖 |"_qs);
    touch(r, "menuctn", "mbtn", 2);
    EXPECT_EQ(line(r, 1, "rem"), u"去冰"_qs);
    EXPECT_EQ(number(r, 1, "saleprice"), 0);
    // The extra of 5 lands on row 0, raising the set from 100 to 105, while the component stays at
    // 0. The total becomes 105 plus 135, which is 240.
    EXPECT_EQ(number(r, 0, "oaddpri"), 5);
    EXPECT_EQ(number(r, 0, "saleprice"), 105);
    // Repricing leaves the set's main line current, so a further touch on the component needs goTo
    // again.
    EXPECT_EQ(r->orderLines().position(), 0);
    EXPECT_EQ(textAt(r, "form1.getkey6.text1"), u"240.00"_qs);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'/').toStdString();

    // The menus come back, and the order saves with its flavours.
    flavours.stop();
    // A menu tile in first place shows that stop has given the panel back.
    EXPECT_TRUE(qobject_cast<screens::ButtonPanel*>(r->object(u"form1.menuctn"_qs))->tile<screens::MenuButtonTile>(1));
    press(r, framework::ToolbarButton::Save);
    EXPECT_EQ(r->condflag(), 2) << messages.boxTexts().join(u'/').toStdString();
    // The set's row keeps an empty remark although its price holds the extra; the remark stays
    // with the component.
    EXPECT_EQ(rows(u"SELECT goodname2, rem, saleprice FROM POS.opitem ORDER BY line_no"_qs),
              (QStringList{u"套餐||105.0"_qs, u"-雞排|去冰|0.0"_qs, u"牛肉麵|去冰,微糖|135.0"_qs}));
    closeHost(r);
}

TEST_F(FlavourHostsTest, TheFlavourChoiceHostKeepsItsChoice)
{
    // A memo entry is a comma and the flavour code padded to ten characters. The padding matters,
    // as the memo is compared whole below.
    auto* c = new FlavourChoiceTestHost(host, buttonKit, u",T03       "_qs);
    framework::showMainScreen(c, std::nullopt);
    for (const char* path : {"form1.gflavbtn1.selimg", "form1.gflavbtn35.Shape3", "form1.gflavbtn7.gname",
                             "form1.gflavbtn7.gprice", "form1.stextbox2"})
        EXPECT_TRUE(framework::resolveObjectPath(c, QString::fromLatin1(path))) << path;
    auto* third = qobject_cast<screens::FlavourChoiceTile*>(c->object(u"form1.gflavbtn3"_qs));
    EXPECT_TRUE(third->selimg()->isVisible());
    // Only seven flavours exist, so the eighth button is hidden.
    EXPECT_FALSE(c->object(u"form1.gflavbtn8"_qs)->property("visible").toBool());
    tap(c, "form1.gflavbtn1");
    // The memo grows in the order of the touches, while the text puts 少冰 first, in table order.
    EXPECT_EQ(c->pmemo, u",T03       ,T01       "_qs);
    EXPECT_EQ(c->prem, u"少冰,微糖"_qs);
    // T01 is free, so the extra is the 10 of T03 alone.
    EXPECT_EQ(c->paddprice, 10);
    EXPECT_EQ(textAt(c, "form1.stextbox2"), u"少冰,微糖"_qs);
    // A second touch takes the flavour back, and its 10 leaves the extra price.
    tap(c, "form1.gflavbtn3");
    EXPECT_FALSE(third->selimg()->isVisible());
    EXPECT_EQ(c->prem, u"少冰"_qs);
    EXPECT_EQ(c->paddprice, 0);
    closeHost(c);
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, both hosts are drawn there in both
// languages, a line and a set component flavoured.
TEST_F(FlavourHostsTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        // Both language switches are set before the hosts are made, so that the screens are built
        // in that language.
        setEnglish(english);
        deruriro::testing::setEnglishMark(kit.settings, english);
        const QString suffix = english ? u"_en"_qs : u"_zh"_qs;
        RestaurantTestHost* r = orderedHost();
        r->orderLines().goTo(1);
        {
            // The block ends the flavours object, which works on r, before r is closed.
            RestaurantFlavours flavours(*r, 5, 5);
            ASSERT_TRUE(flavours.start());
            touch(r, "menuctn", "mbtn", 2);
            // Touching the component's flavour moves the position to the set's main line, so the
            // dish is chosen explicitly before the next start.
            r->orderLines().goTo(2);
            ASSERT_TRUE(flavours.start());
            touch(r, "menuctn", "mbtn", 3);
            shoot(r, u"touch_flavours"_qs + suffix);
            flavours.stop();
        }
        // The order is undone here rather than saved, since only the picture is wanted.
        press(r, framework::ToolbarButton::Undo);
        closeHost(r);
        auto* c = new FlavourChoiceTestHost(host, buttonKit, u",T03       ,T05       "_qs);
        framework::showMainScreen(c, std::nullopt);
        // Adds T02 to the two flavours of the memo, so the picture shows three chosen.
        tap(c, "form1.gflavbtn2");
        shoot(c, u"touch_flavour_choice"_qs + suffix);
        closeHost(c);
    }
}

} // namespace
} // namespace deruriro::touch::testing
