// The restaurant test host made for the second layout, offscreen: a menu chosen by touch, its
// items' price texts and pager, an item ordered with the quantity dialog and the flavour choice and
// a set meal after it, with the order's boxes and the pole display's 20-byte rows; a page turn at
// either end moving the grid, and a touch on a menu's caption choosing nothing.
#include "../order_lines_text.h"
#include "host_fixture.h"
#include "restaurant_test_host.h"

#include "framework/object_path.h"
#include "framework/screens/line_grid.h"
#include "touch/screens/button_panel.h"
#include "touch/screens/second_layout_tiles.h"

#include <QLabel>
#include <QLineEdit>

namespace deruriro::touch::testing {
namespace {

db::Value C(const QString& s) { return db::Value::character(s); }
db::Value N(double v) { return db::Value::numeric(v); }

// Fills the local tables that the second layout reads and gives helpers that work the screen as a
// user would, by container name and by tile number counted from 1.
class SecondLayoutHostTest : public HostFixture {
protected:
    void SetUp() override
    {
        buttonKit.localReads = buttons::MenuReads::local(*db, QString::fromLatin1(posdata::kPosContainer));
        buttonKit.styles = {u"1"_qs, QApplication::font().family(), 11, {}, 0xE0F0FF, 0xD0E8D0, 0xFFFFFF, 0xF0F0F0};
        // Both counters start at 0, so the first line ordered gets number 1 and the first group
        // number 1.
        putLocal(u"outp"_qs, {"tradeno", "imaxno", "bmaxno", "taxrate"}, {{C("T1"), N(0), N(0), N(5)}});
        putLocal(u"vxmenu"_qs, {"vxmno", "vxmname", "showmk", "tindex"},
            {{C("M1"), C(u"麵食"_qs), N(1), N(1)}, {C("M2"), C(u"飲料"_qs), N(1), N(2)}});
        // Seven items for a page of five tiles, so the second page holds two. The types differ on
        // purpose: 1 is the dish with flavours, 2 the set meal and 0 a plain item.
        std::vector<std::vector<db::Value>> items{
            {C("M1"), N(1), C(u"牛肉麵"_qs), N(1), N(120), N(1)},
            {C("M1"), N(2), C(u"套餐"_qs), N(2), N(200), N(2)},
        };
        for (int k = 3; k <= 7; ++k)
            items.push_back({C("M1"), N(k), C(u"小菜%1"_qs.arg(k)), N(0), N(30), N(k)});
        putLocal(u"vxmenui"_qs, {"vxmno", "pkno", "goodname", "goodtype", "saleprice", "tiindex"}, items);
        // The set meal's components have prices of their own, 10 and 20, yet the order below shows
        // them at 0: the 200 of the meal covers them.
        putLocal(u"vxtstg"_qs, {"vxmno", "pkno", "goodname", "saleprice"},
            {{C("M1"), N(2), C(u"湯"_qs), N(10)}, {C("M1"), N(2), C(u"紅茶"_qs), N(20)}});
        // Links a flavour set to item 1 alone.
        putLocal(u"vxfset"_qs, {"vxmno", "pkno", "fsetno"}, {{C("M1"), N(1), C("F1")}});
    }

    void mark(const char16_t* set, int position, const char16_t* value)
    {
        ASSERT_EQ(kit.settings.setMark(QStringView(set), position, 1, QStringView(value)), core::MarkWrite::Written);
    }

    RestaurantTestHost* openSecondLayout()
    {
        auto* s = new RestaurantTestHost(host, buttonKit, RestaurantTestHost::Layout::Second);
        framework::showMainScreen(s, std::nullopt);
        // Qt gives the keyboard focus to widgets of the active window, and offscreen no window
        // system picks one.
        QApplication::setActiveWindow(&area);
        return s;
    }
    static framework::CaptionTile* tile(framework::StdScreen* s, const char* container, int number)
    {
        // qobject_cast gives null for a missing object as well as for one of another class, so a
        // wrong container name ends in the assertion of touch().
        auto* panel = qobject_cast<screens::ButtonPanel*>(s->object(u"form1."_qs + QString::fromLatin1(container)));
        return panel ? panel->tile(number) : nullptr;
    }
    // A failed assertion here leaves this helper but not the calling test, which goes on to its
    // own checks.
    static void touch(framework::StdScreen* s, const char* container, int number)
    {
        framework::CaptionTile* t = tile(s, container, number);
        ASSERT_TRUE(t && t->isVisible()) << container << number;
        // The click goes to the shape itself, near its lower left corner; one sent to the caption
        // label chooses nothing, as a test below shows.
        QTest::mouseClick(t->shape(), Qt::LeftButton, {}, QPoint(4, t->height() - 4));
    }
    static void turn(framework::StdScreen* s, const char* container, bool next)
    {
        auto* pager = qobject_cast<screens::ButtonPager*>(s->object(u"form1.%1.point1"_qs.arg(QString::fromLatin1(container))));
        ASSERT_TRUE(pager && pager->isVisible());
        QTest::mouseClick(next ? pager->nextbtn() : pager->backbtn(), Qt::LeftButton);
    }
    // Joins the captions of the visible tiles with blanks and adds "|" when the pager shows, so
    // one text compares a whole page. The container must name a ButtonPanel.
    static QString captions(framework::StdScreen* s, const char* container)
    {
        auto* panel = qobject_cast<screens::ButtonPanel*>(s->object(u"form1."_qs + QString::fromLatin1(container)));
        QStringList shown;
        for (int k = 1; k <= panel->size(); ++k)
            if (panel->tile(k)->isVisible())
                shown << panel->tile(k)->gname()->text();
        if (panel->pager()->isVisible())
            shown << u"|"_qs;
        return shown.join(u' ');
    }
    static QString textAt(framework::StdScreen* s, const char* path)
    {
        auto* box = qobject_cast<QLineEdit*>(framework::resolveObjectPath(s, QString::fromLatin1(path)));
        return box ? box->text() : u"<none>"_qs;
    }

    // Built on the settings of the base fixture, so mark() reaches both kits; the base part is
    // constructed first.
    ButtonKit buttonKit{kit.settings};
};

// Follows one order from the choice of a menu to saving, with the dialogs replaced by functions
// that answer at once.
TEST_F(SecondLayoutHostTest, AnItemOrderedWithItsQuantityAndFlavoursThenASetMeal)
{
    // The marks are written before the screen is opened.
    mark(u"2", 392, u"1");
    mark(u"5", 373, u"1");
    mark(u"5", 376, u"0");
    mark(u"1", 300, u"1"); // the pole display, price and total
    mark(u"1", 387, u"1");
    RestaurantTestHost* r = openSecondLayout();
    // Checks that the parts of the tiles can be reached by their object paths before anything is
    // touched.
    for (const char* path : {"form1.kindctn.kbtn1.Shape1", "form1.kindctn.kbtn1.Image1", "form1.kindctn.point1.nextbtn",
                             "form1.goodctn.gbtn1.Shape3", "form1.goodctn.gbtn1.gnote", "form1.goodctn.gbtn1.gprice",
                             "form1.goodctn.gbtn1.Image1"})
        EXPECT_TRUE(framework::resolveObjectPath(r, QString::fromLatin1(path))) << path;
    EXPECT_EQ(captions(r, "kindctn"), u"麵食 飲料"_qs);
    press(r, framework::ToolbarButton::Edit);
    touch(r, "kindctn", 1);
    EXPECT_EQ(captions(r, "goodctn"), u"牛肉麵 套餐 小菜3 小菜4 小菜5 |"_qs);
    EXPECT_EQ(textAt(r, "form1.goodctn.gbtn1.gprice"), u"NT$120"_qs);
    EXPECT_EQ(r->pvxmenuno, u"M1"_qs);
    EXPECT_EQ(r->property("pvxgno").toDouble(), 1);

    // The host marks the first item's picture, which asks for the quantity.
    r->itemButtons().button(1).pimgmk = true;
    // Setting the flag changes the button's data; the tile shows its picture after this refresh.
    r->refreshItemButtons();
    auto* first = qobject_cast<screens::SecondGoodsButtonTile*>(tile(r, "goodctn", 1));
    EXPECT_TRUE(first->image1()->isVisible());
    r->quantityDialog = [](const buttons::QuantityAddRequest&) { return 2.0; };
    std::vector<buttons::FlavourFormRequest> asked;
    // Keeps the requests so that the test can see who asked, and answers with a surcharge of 5,
    // which makes the line price 120 + 5 = 125.
    r->flavourForm = [&](const buttons::FlavourFormRequest& request) {
        asked.push_back(request);
        return buttons::FlavourFormAnswer{u",T01       "_qs, u"少冰"_qs, 5};
    };
    touch(r, "goodctn", 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].itemName, u"牛肉麵"_qs);
    touch(r, "goodctn", 2);
    EXPECT_EQ(asked.size(), 1u) << "a set meal has no flavours";

    // Two main lines, groups g1 and g2; the components carry the set meal's group and a line
    // number of their own, hence 4 lines but 2 groups.
    EXPECT_EQ(orderLinesText(r->orderLines(), "rem"),
              "1 牛肉麵 k1 g1 2x125 少冰 | 2 套餐 k2 g2 1x200 | 3 -湯 k3 g2 1x0 | 4 -紅茶 k4 g2 1x0");
    EXPECT_EQ(r->order().value(u"imaxno").toNumber(), 4);
    EXPECT_EQ(r->order().value(u"bmaxno").toNumber(), 2);
    // 2 x 125 + 1 x 200; the quantity of 3 below counts the main lines and leaves the components
    // out.
    EXPECT_EQ(textAt(r, "form1.getkey6.text1"), u"450.00"_qs);
    EXPECT_EQ(textAt(r, "form1.stextbox5"), u"3"_qs);
    EXPECT_EQ(textAt(r, "form1.stextbox1"), u"套餐"_qs);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'/').toStdString();
    // The last touch's rows: the last component's price and the order's total, 20 bytes each.
    const QList<QByteArray>& pole = buttonKit.poleDisplay.writes;
    ASSERT_GE(pole.size(), 3);
    // Earlier touches wrote to the display too, so look at the last three writes: a form feed,
    // then the two rows.
    const QList<QByteArray> last = pole.mid(pole.size() - 3);
    EXPECT_EQ(last[0], QByteArray("\x0c"));
    EXPECT_EQ(last[1].size(), 20);
    EXPECT_EQ(last[2].size(), 20);
    EXPECT_EQ(last[1].simplified(), QByteArray("PRICE: 0.00"));
    EXPECT_EQ(last[2].simplified(), QByteArray("TOTAL: 450.00"));
    press(r, framework::ToolbarButton::Save);
    EXPECT_EQ(r->condflag(), 2) << messages.boxTexts().join(u'/').toStdString();
    closeHost(r);
}

// Seven items make two pages. The pager stops at either end instead of wrapping round, and the
// choice of a menu needs no Edit beforehand.
TEST_F(SecondLayoutHostTest, EveryPageTurnMovesTheGridAndACaptionTouchChoosesNothing)
{
    RestaurantTestHost* r = openSecondLayout();
    touch(r, "kindctn", 1);
    const int row = r->lineGrid()->pactiverow;
    turn(r, "goodctn", true);
    EXPECT_EQ(captions(r, "goodctn"), u"小菜6 小菜7 |"_qs);
    turn(r, "goodctn", true); // the last page again
    EXPECT_EQ(captions(r, "goodctn"), u"小菜6 小菜7 |"_qs);
    turn(r, "goodctn", false);
    turn(r, "goodctn", false); // the first page again
    EXPECT_EQ(captions(r, "goodctn"), u"牛肉麵 套餐 小菜3 小菜4 小菜5 |"_qs);
    // Four turns, four rows: the grid moves down by one per turn, backwards as well as forwards,
    // and also where the page itself stayed the same.
    EXPECT_EQ(r->lineGrid()->pactiverow, row + 4);

    framework::CaptionTile* drinks = tile(r, "kindctn", 2);
    QTest::mouseClick(drinks->gname(), Qt::LeftButton);
    // The press does reach the tile, whose frame sinks, but the menu chosen and its items stay as
    // they were.
    EXPECT_EQ(drinks->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(r->pvxmenuno, u"M1"_qs);
    EXPECT_EQ(captions(r, "goodctn"), u"牛肉麵 套餐 小菜3 小菜4 小菜5 |"_qs);
    closeHost(r);
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the second layout is drawn there in both
// languages after an order.
TEST_F(SecondLayoutHostTest, Screenshots)
{
    // Without a folder there is nowhere to draw to.
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        // The messages and the settings each have a language switch; both are set before the
        // screen is made.
        setEnglish(english);
        deruriro::testing::setEnglishMark(kit.settings, english);
        RestaurantTestHost* r = openSecondLayout();
        press(r, framework::ToolbarButton::Edit);
        touch(r, "kindctn", 1);
        // The set meal is ordered because no dialog is scripted here and, as the first test shows,
        // it asks for no flavours.
        touch(r, "goodctn", 2);
        shoot(r, english ? u"touch_second_layout_en"_qs : u"touch_second_layout_zh"_qs);
        press(r, framework::ToolbarButton::Save);
        closeHost(r);
    }
}

} // namespace
} // namespace deruriro::touch::testing
