// The restaurant and choice test hosts on both roads: their members stand where the buttons'
// paths name them; menu, kind and item pages turn by touch; a size, two options and a set-meal item
// with its quantity chosen by touch end as the memos and summaries of the opener's working values;
// a server read failing at its count leaves the container cleared with the message.
#include "choice_test_host.h"
#include "support/english_texts.h"
#include "host_fixture.h"
#include "restaurant_test_host.h"
#include "server_tables.h"

#include "core/scripted_sql_server.h"
#include "framework/choice_memo.h"
#include "framework/object_path.h"
#include "touch/screens/button_panel.h"
#include "touch/screens/button_tiles.h"

#include <QLabel>
#include <QLineEdit>

namespace deruriro::touch::testing {
namespace {

db::Value C(const QString& s) { return db::Value::character(s); }
db::Value N(double v) { return db::Value::numeric(v); }

const QString kNoConnection = u"無法建立通道,請重新進入系統"_qs;

// Where the hosts read their menus: the local container, or a PostgreSQL server filled with the
// same rows.
enum class Road { Local, Server };

// Runs the tests once per road. The rows go through put(), so one test body serves both roads, and
// a test branches on `server` only where a failure has to be provoked differently.
class RestaurantHostsTest : public HostFixture, public ::testing::WithParamInterface<Road> {
protected:
    void SetUp() override
    {
        // The server has to exist before putMenus below, because put() chooses its target by it. A
        // skip here also keeps the test body from running.
        if (GetParam() == Road::Server) {
            server = serverTables();
            if (!server)
                GTEST_SKIP() << "the PostgreSQL runs are skipped: " << deruriro::testing::postgresMissing().toStdString();
            // The reads and the pass-through belong to this one server; a test that replaces
            // `server` has to bind its reads to the new one before it opens a host.
            buttonKit.serverMode = true;
            buttonKit.serverReads = buttons::MenuReads::server(server->passThrough());
            buttonKit.passThrough = &server->passThrough();
        }
        buttonKit.localReads = buttons::MenuReads::local(*db, QString::fromLatin1(posdata::kPosContainer));
        // The form colour the choice screens' services paint, as the host program's settings hold it.
        kit.settings.set(u"_xformrgb", settings.value(u"_xformrgb"));
        buttonKit.styles = {u"1"_qs, font().family(), 11, {}, 0xE0F0FF, 0xD0E8D0, 0xFFFFFF, 0xF0F0F0};
        putMenus();
    }

    static QFont font() { return QApplication::font(); }

    // Rows of a table on the road the hosts read.
    void put(const QString& table, const QStringList& fields, const std::vector<std::vector<db::Value>>& rows)
    {
        // Decided by the pointer, not by the parameter, so after a test assigns a new server the
        // rows land in that one.
        if (server) {
            server->put(table, fields, rows);
            return;
        }
        putLocal(table, fields, rows);
    }

    // Menus 中餐 and 飲料; 中餐's kinds 主餐 (seven items) and 湯品 (two); one menu item with sizes,
    // two option groups and a set-meal group.
    void putMenus()
    {
        // 飲料 is put first on purpose of the check: the tests expect 中餐 as button 1, which shows
        // that the order comes from the read and not from the insertion.
        put(u"vxmenu"_qs, {"vxmno", "vxmname", "vxmbcolor"}, {{C("M2"), C(u"飲料"_qs), N(0)}, {C("M1"), C(u"中餐"_qs), N(0xC0E0FF)}});
        put(u"vxmmk"_qs, {"vxmno", "pkno", "mkdname", "line_no"},
            {{C("M1"), N(1), C(u"主餐"_qs), N(1)}, {C("M1"), N(2), C(u"湯品"_qs), N(2)}});
        // Item i costs 10 * i, so 品2 costs 20 and 品7 costs 70. Only 品1 has the set-meal mark and a
        // set-meal quantity of 2; the others are ordered without the choice screen.
        std::vector<std::vector<db::Value>> items;
        // 品1 is a set meal of the two set-meal groups below.
        for (int i = 1; i <= 7; ++i)
            items.push_back({C("M1"), N(1), N(i), C(u"A%1"_qs.arg(i)), C(u"品%1"_qs.arg(i)), N(10 * i), N(i),
                             N(i == 1 ? 1 : 0), N(i == 1 ? 2 : 0)});
        // The second kind's items have keys 21 and 22, apart from 1 to 7, so a mix-up of the kinds
        // would show.
        items.push_back({C("M1"), N(2), N(21), C("B1"), C(u"酸辣湯"_qs), N(40), N(1), N(0), N(0)});
        items.push_back({C("M1"), N(2), N(22), C("B2"), C(u"玉米湯"_qs), N(35), N(2), N(0), N(0)});
        put(u"vxmmg"_qs, {"vxmno", "kpkno", "pkno", "goodno", "goodname2", "listprice", "line_no", "pakmark", "pakqty"},
            items);
        // Only A1 has a master price, and it differs from the 10 in its menu row. That lets a test
        // tell which of the two a button took.
        put(u"goods"_qs, {"goodno", "listprice"}, {{C("A1"), N(88)}});

        // The sizes, option groups and set-meal groups all hang on kind 1, item 1 of M1, which is
        // the item openChoice asks for.
        put(u"vxmmgs"_qs, {"vxmno", "kpkno", "gpkno", "pkno", "sizename", "listprice", "line_no"},
            {{C("M1"), N(1), N(1), N(1), C(u"小份"_qs), N(50), N(1)},
             {C("M1"), N(1), N(1), N(2), C(u"大份"_qs), N(60), N(2)}});
        put(u"vxmmgt"_qs, {"vxmno", "kpkno", "gpkno", "gtstno", "line_no"},
            {{C("M1"), N(1), N(1), C("O1"), N(1)}, {C("M1"), N(1), N(1), C("O2"), N(2)}});
        put(u"vxtst"_qs, {"gtstno", "gtstname"}, {{C("O1"), C(u"辣度"_qs)}, {C("O2"), C(u"加料"_qs)}});
        // O1 has oneflag 1 and O2 has 0. The choice test touches both O2 options and expects both
        // to stay chosen with their prices added.
        put(u"vxtstm"_qs, {"gtstno", "pkno", "line_no", "vxtname", "addprice", "oneflag"},
            {{C("O1"), N(1), N(1), C(u"小辣"_qs), N(0), N(1)},
             {C("O1"), N(2), N(2), C(u"大辣"_qs), N(0), N(1)},
             {C("O2"), N(1), N(1), C(u"加蛋"_qs), N(10), N(0)},
             {C("O2"), N(2), N(2), C(u"加起司"_qs), N(5), N(0)}});
        put(u"vxmmgp"_qs, {"vxmno", "kpkno", "gpkno", "gtstno", "pkname", "line_no"},
            {{C("M1"), N(1), N(1), C("P1"), C(u"主菜"_qs), N(1)}, {C("M1"), N(1), N(1), C("P2"), C(u"飲品"_qs), N(2)}});
        // Only 牛排 has qtyflag 1, and its touch is the one that the choice test expects to ask for
        // a quantity.
        put(u"vxtstgi"_qs, {"gtstno", "pkno", "line_no", "pkgoodname", "addprice", "qtyflag"},
            {{C("P1"), N(1), N(1), C(u"牛排"_qs), N(10), N(1)},
             {C("P1"), N(2), N(2), C(u"雞排"_qs), N(0), N(0)},
             {C("P2"), N(1), N(1), C(u"紅茶"_qs), N(0), N(0)}});
        put(u"vxtstg"_qs, {"gtstno", "addmark", "taddpri"}, {{C("P1"), N(0), N(0)}});
    }

    // The caller ends the screen with closeHost. The host works with the fixture's `buttonKit`
    // itself: AFailedCountLeavesTheContainerClearedWithTheMessage changes the kit while the host
    // is open and expects the next touch to follow it.
    RestaurantTestHost* openRestaurant()
    {
        auto* s = new RestaurantTestHost(host, buttonKit);
        framework::showMainScreen(s, std::nullopt);
        QApplication::setActiveWindow(&area);
        return s;
    }
    // `setMeal` picks between the sizes with options and the set-meal groups. The results end up
    // in the caller's `state`, which has to outlive the screen and is read after it is closed.
    ChoiceTestHost* openChoice(bool setMeal, buttons::ChoiceState& state)
    {
        buttons::ChoiceScreenRequest request;
        request.setMeal = setMeal;
        request.kindKey = 1;
        request.itemKey = 1;
        request.menuNumber = u"M1"_qs;
        auto* s = new ChoiceTestHost(posHost, buttonKit, request, state);
        framework::showMainScreen(s, std::nullopt);
        QApplication::setActiveWindow(&area);
        return s;
    }

    // The touch of button `number` of a container, on its shape as a finger gives it.
    static void touch(framework::StdScreen* s, const char* container, const char* prefix, int number)
    {
        // The container is found by its path under form1, as the buttons' rules address it. A
        // fatal assertion here leaves only this helper; the calling test goes on and fails at its
        // next check.
        auto* panel = qobject_cast<screens::ButtonPanel*>(s->object(u"form1."_qs + QString::fromLatin1(container)));
        ASSERT_TRUE(panel);
        framework::CaptionTile* tile = panel->tile(number);
        // Confirms that tile numbers count from 1 and agree with the object names, so that "gbtn",
        // 2 is really the tile gbtn2.
        ASSERT_EQ(tile->objectName(), QString::fromLatin1(prefix) + QString::number(number));
        // A click sent to a hidden tile would prove nothing, as no finger could reach it.
        ASSERT_TRUE(tile->isVisible()) << prefix << number;
        // The point is near the lower left corner: on a tile 60 high it is (4, 56). The event goes
        // to the shape itself, not to the labels over it.
        QTest::mouseClick(tile->shape(), Qt::LeftButton, {}, QPoint(4, tile->height() - 4));
    }
    static void turn(framework::StdScreen* s, const char* container, bool next)
    {
        // The pager has the name point1 in whichever container holds it, so the container's path
        // is what tells the pagers apart.
        auto* pager = qobject_cast<screens::ButtonPager*>(
            s->object(u"form1.%1.point1"_qs.arg(QString::fromLatin1(container))));
        ASSERT_TRUE(pager && pager->isVisible());
        QTest::mouseClick(next ? pager->nextbtn() : pager->backbtn(), Qt::LeftButton);
    }
    // Gives the visible tiles' names in button order, with a final "|" when the pager shows: "品6
    // 品7 |" is a short page of a paged container. An empty result therefore means that no tile and
    // no pager is visible. The container has to exist on the screen.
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

    // Null on the local road. Declared before `buttonKit`, so it is destroyed after the kit whose
    // reads use its pass-through.
    std::unique_ptr<ServerTables> server;
    ButtonKit buttonKit{kit.settings};
    // The choice screens' services carry the point-of-sale settings, which their group tiles read.
    core::Services posServices{kit.settings, environment, *db, messages, changeLog, clock, tempNames, launcher};
    // Has to follow `posServices`, since members are initialised in the order of their
    // declaration.
    framework::ScreenHost posHost{posServices, open, nullptr, &area, &pickWindows, &catalogue};
};

QString textAt(framework::StdScreen* s, const QString& path)
{
    auto* box = qobject_cast<QLineEdit*>(framework::resolveObjectPath(s, path));
    return box ? box->text() : u"<none>"_qs;
}

// The rules reach the host's parts by path text, so a renamed or moved member would compile and
// fail only at run time; resolving the paths here brings that out.
TEST_P(RestaurantHostsTest, TheHostsMembersStandWhereTheButtonsPathsNameThem)
{
    RestaurantTestHost* r = openRestaurant();
    for (const char* path :
         {"form1.menuctn.mbtn1.gname", "form1.menuctn.mbtn5.Shape1", "form1.menuctn.point1.backbtn",
          "form1.kindctn.kbtn1.Shape1", "form1.kindctn.point1.nextbtn", "form1.goodctn.gbtn6.gnote",
          "form1.goodctn.gbtn6.gprice", "form1.goodctn.gbtn1.Shape3", "form1.goodctn.point1", "form1.fgetkey2.text1",
          "form1.getkey6.text1", "form1.getkey7.text1", "form1.getkey11.text1", "form1.stextbox1", "form1.stextbox3",
          "form1.stextbox4", "form1.stextbox5", "form1.stextbox8", "form1.stextbox10", "form1.shape7",
          "form1.xbrowse1.grid1"})
        EXPECT_TRUE(framework::resolveObjectPath(r, QString::fromLatin1(path))) << path;
    buttons::RestaurantHost& h = *r;
    // The hosts are built with five menu buttons and six goods buttons, which is why mbtn5 and
    // gbtn6 are the highest numbers in the paths above.
    EXPECT_EQ(h.menus().size(), 5);
    EXPECT_EQ(h.goods().size(), 6);
    h.setAmount(120);
    h.setTotalWithTax(126);
    h.setDiscountTotal(-10);
    h.setTotalQuantity(3);
    h.setLineCount(2);
    h.setShownName(u"牛排"_qs);
    h.setShownQuantity(1);
    // Amounts show two decimals and counts none: 120 becomes "120.00" while a quantity of 3 stays
    // "3". The values differ from one another, so a setter writing to the wrong box is noticed.
    const std::pair<const char*, const char*> shown[] = {
        {"form1.getkey6.text1", "120.00"}, {"form1.stextbox3", "126.00"}, {"form1.stextbox4", "-10.00"},
        {"form1.stextbox5", "3"},          {"form1.stextbox8", "2"},      {"form1.stextbox1", "牛排"},
        {"form1.stextbox10", "1"}};
    for (const auto& [path, text] : shown)
        EXPECT_EQ(textAt(r, QString::fromLatin1(path)).toStdString(), text) << path;
    int keypads = 0;
    // Opening the keypad has to arrive as a click on shape7; the counter shows that it happens
    // exactly once.
    QObject::connect(qobject_cast<QAbstractButton*>(r->object(u"form1.shape7")), &QAbstractButton::clicked,
                     [&] { ++keypads; });
    h.openQuantityKeypad();
    EXPECT_EQ(keypads, 1);
    // Compares addresses, so an equal copy of the settings would fail.
    EXPECT_EQ(&h.settings(), &kit.settings) << "the host's own settings";
    closeHost(r);

    buttons::ChoiceState state;
    ChoiceTestHost* c = openChoice(false, state);
    // Opened for sizes, yet the set-meal containers menuctnp and menuctnpi have to resolve as
    // well.
    for (const char* path : {"form1.menuctn.gbtns1.Chkbox1", "form1.menuctn.gbtns4.Shape3", "form1.menuctn.point1",
                             "form1.menuctno.gbtno1.Shape1", "form1.menuctnoi.gbtnoi5.gprice",
                             "form1.menuctnoi.point1.nextbtn", "form1.menuctnp.gbtnp3.gname",
                             "form1.menuctnpi.gbtnpi1.gnote", "form1.stextbox1", "form1.stextbox2", "form1.stextbox3",
                             "form1.stextbox4"})
        EXPECT_TRUE(framework::resolveObjectPath(c, QString::fromLatin1(path))) << path;
    closeHost(c);
}

// Follows one path down and back: a menu fills the kinds and the first kind's items, a kind
// refills the items, and the pager moves within that kind.
TEST_P(RestaurantHostsTest, MenusKindsAndItemsPageByTouch)
{
    RestaurantTestHost* r = openRestaurant();
    EXPECT_EQ(captions(r, "menuctn"), u"中餐 飲料"_qs);
    touch(r, "menuctn", "mbtn", 1);
    EXPECT_EQ(r->property("pvxmenuno").toString(), u"M1"_qs);
    EXPECT_EQ(captions(r, "kindctn"), u"主餐 湯品"_qs);
    // Seven items do not fit on six buttons. While the pager shows, five items make a page, which
    // leaves 品6 and 品7 for the second.
    EXPECT_EQ(captions(r, "goodctn"), u"品1 品2 品3 品4 品5 |"_qs);
    auto* first = r->findChild<screens::GoodsButtonTile*>(u"gbtn1"_qs);
    // On the fill by menu touch, button 1 carries 88 from the goods table and not the 10 of its
    // menu row.
    EXPECT_EQ(first->pprice, 88) << "the master's price";
    EXPECT_EQ(first->pgoodno, u"A1"_qs);

    touch(r, "kindctn", "kbtn", 2);
    // Two items fit without paging, so the pager that the first kind needed has to be gone.
    EXPECT_EQ(captions(r, "goodctn"), u"酸辣湯 玉米湯"_qs);
    EXPECT_EQ(r->property("pvxkno").toDouble(), 2);
    // Going back to kind 1 starts at its first page again, so the single turn below lands on page
    // 2.
    touch(r, "kindctn", "kbtn", 1);
    turn(r, "goodctn", true);
    EXPECT_EQ(captions(r, "goodctn"), u"品6 品7 |"_qs);
    EXPECT_EQ(r->goods().current, 2);
    turn(r, "goodctn", false);
    EXPECT_EQ(captions(r, "goodctn"), u"品1 品2 品3 品4 品5 |"_qs);
    // The same button now carries 10: a page filled by the pager takes the price from the menu
    // row, where the menu touch took 88 from the goods table. `first` stays valid because the
    // tiles are refilled, not rebuilt.
    EXPECT_EQ(first->pprice, 10) << "the row's own price through the pager";
    EXPECT_EQ(r->goods().current, 1);
    EXPECT_EQ(r->property("pvxgno").toDouble(), 1);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'/').toStdString();
    closeHost(r);
}

// The order lines as "line name key group quantity price", joined by " | ".
std::string linesOf(const db::RowSet& lines)
{
    QStringList shown;
    for (int i = 0; i < lines.rowCount(); ++i) {
        // Looks a field up by name in row i, leaving the row set's current row alone.
        auto v = [&](const char* f) { return lines.valueAt(i, lines.fieldIndex(QString::fromLatin1(f))); };
        shown << u"%1 %2 k%3 g%4 %5 %6"_qs.arg(v("line_no").toNumber())
                     .arg(v("goodname2").toText().trimmed())
                     .arg(v("pkno").toNumber())
                     .arg(v("bpkno").toNumber())
                     .arg(v("tradeqty").toNumber())
                     .arg(v("saleprice").toNumber());
    }
    return shown.join(u" | ").toStdString();
}

// A set meal ordered by touch: its price text, the main line and the set-meal lines with their keys
// and group key in the grid's order view, and the order's boxes.
TEST_P(RestaurantHostsTest, ASetMealOrderedByTouch)
{
    // The order's header goes into the local database on both roads, as only the menus are read
    // from the server. Both counters start at 0, so the values checked later are exactly what the
    // touch added.
    auto insert = db->prepareInsert(u"POS"_qs, u"outp"_qs, {"tradeno", "imaxno", "bmaxno"});
    auto tx = db->begin();
    const std::vector<db::Value> order{C("T1"), N(0), N(0)};
    require(insert->insert(*tx, order).ok() ? db::Status() : db::Status(db::Error{}));
    require(tx->commit());
    // The pole display with price and total; its port is tried first.
    ASSERT_EQ(kit.settings.setMark(u"3", 91, 1, u"1"), core::MarkWrite::Written);
    ASSERT_EQ(kit.settings.setMark(u"8", 396, 1, u"1"), core::MarkWrite::Written);
    RestaurantTestHost* r = openRestaurant();
    press(r, framework::ToolbarButton::Edit);
    touch(r, "menuctn", "mbtn", 1);
    EXPECT_EQ(textAt(r, u"form1.goodctn.gbtn1.gprice"_qs), u"NT$88"_qs);
    // Stands in for the choice screen and answers at once; it has to be set before the item is
    // touched.
    r->choiceScreen = [](const buttons::ChoiceScreenRequest& request, buttons::ChoiceState& state) {
        ASSERT_TRUE(request.setMeal);
        // Each entry ends in a quantity five characters wide. P2 is put before P1 and P1's
        // quantity is 0, so the lines below also show that the group order is restored and that 0
        // counts as one piece.
        state.setMealMemo = u',' + framework::chosenEntry(u"P2"_qs, 1) + u"    2"_qs + u',' +
                            framework::chosenEntry(u"P1"_qs, 2) + u"    0"_qs;
        state.setMealSummary = u"雞排,紅茶*2"_qs;
        state.setMealPrice = 10;
    };
    touch(r, "goodctn", "gbtn", 1);
    // The main line costs 98, the master's 88 plus the set meal's 10, and the set-meal lines cost
    // 0. The keys k1 to k3 run on per line, while g1 ties all three to the same meal; hence imaxno
    // 3 and bmaxno 1 below.
    const std::string ordered = "1 品1 k1 g1 1 98 | 2 -雞排 k2 g1 1 0 | 3 -紅茶 k3 g1 2 0";
    EXPECT_EQ(linesOf(r->orderLines()), ordered);
    EXPECT_EQ(r->order().value(u"imaxno").toNumber(), 3);
    EXPECT_EQ(r->order().value(u"bmaxno").toNumber(), 1);
    EXPECT_EQ(textAt(r, u"form1.getkey6.text1"_qs), u"98.00"_qs);
    // The quantity box counts the main line's one meal, not the 1 and 2 pieces in it, whereas the
    // line box below counts all three lines.
    EXPECT_EQ(textAt(r, u"form1.stextbox5"_qs), u"1"_qs);
    EXPECT_EQ(textAt(r, u"form1.stextbox8"_qs), u"3"_qs);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'/').toStdString();
    // The line the touch ends on, the last set-meal line, with the order's total.
    const QList<QByteArray>& pole = buttonKit.poleDisplay.writes;
    // One touch gives three writes: a form feed, the price and the total. The texts are compared
    // after simplified(), which removes the padding.
    ASSERT_EQ(pole.size(), 3);
    EXPECT_EQ(pole[0], QByteArray("\x0c"));
    EXPECT_EQ(pole[1].simplified(), QByteArray("PRICE: 0.00"));
    EXPECT_EQ(pole[2].simplified(), QByteArray("TOTAL: 98.00"));
    EXPECT_EQ(buttonKit.poleDisplay.steps.mid(0, 3), (QStringList{u"port 1"_qs, u"open"_qs, u"close"_qs})); // the port test

    // Saved by the host's toolbar (the one-transaction save of the order and its lines), and opened
    // again: the same lines, keys, counters and choice keys.
    press(r, framework::ToolbarButton::Save);
    EXPECT_EQ(r->condflag(), 2) << messages.boxTexts().join(u'/').toStdString();
    closeHost(r);
    // A fresh host has only the database to read from, so equal lines prove that the save was
    // complete.
    RestaurantTestHost* again = openRestaurant();
    EXPECT_EQ(linesOf(again->orderLines()), ordered);
    EXPECT_EQ(again->order().value(u"imaxno").toNumber(), 3);
    EXPECT_EQ(again->order().value(u"bmaxno").toNumber(), 1);
    auto memo = [&](int row) {
        return again->orderLines().valueAt(row, again->orderLines().fieldIndex(u"pmemo")).toText().trimmed();
    };
    // Row 2 is the third line, 紅茶. Its memo holds the chosen entry without the quantity that
    // followed it in the choice screen's memo.
    EXPECT_EQ(memo(2), framework::chosenEntry(u"P2"_qs, 1));
    closeHost(again);
}

// On the throwaway server, each table a plain item's touch reads dropped in turn: the reads of the
// marks and the kind give the early message and write nothing; the goods' read the other message,
// nothing written; the customer's rate and every promotion's read keep the counters and the main
// line, with the totals left as they were.
TEST_P(RestaurantHostsTest, AServerTableDroppedLeavesWhatWasWrittenBeforeItsRead)
{
    if (!server)
        GTEST_SKIP() << "the scripted server's failures are the headless tests'";
    // Worded differently from kNoConnection, so the message alone tells which read failed.
    const QString early = u"通道無法建立,請重新進入系統"_qs;
    // The cases differ in how far the touch gets: `written` is 0 where the failing read comes
    // before the first write, and 1 where the counters and the main line are already in place.
    const struct {
        const char* table;
        const QString& message;
        int written; // the counters' rise and the lines left
    } cases[] = {{"vxmmg", early, 0},      {"vxmmk", early, 0},      {"goods", kNoConnection, 0},
                 {"ctm", kNoConnection, 1}, {"promotion3", kNoConnection, 1}, {"promotion1", kNoConnection, 1},
                 {"promotion2", kNoConnection, 1}, {"promotion4", kNoConnection, 1},
                 {"promotion5", kNoConnection, 1}};
    // Set once for all cases, since the loop renews the server and the messages but not the
    // settings.
    for (const char* setting : {"317", "362", "363", "364", "365", "366"})
        ASSERT_EQ(kit.settings.setMark(u"8", QString::fromLatin1(setting).toInt(), 1, u"1"), core::MarkWrite::Written);
    auto insert = db->prepareInsert(u"POS"_qs, u"outp"_qs, {"tradeno", "imaxno", "bmaxno"});
    auto tx = db->begin();
    const std::vector<db::Value> order{C("T1"), N(0), N(0)};
    require(insert->insert(*tx, order).ok() ? db::Status() : db::Status(db::Error{}));
    require(tx->commit());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // A new server per case brings back the table dropped by the case before. putMenus has to
        // run after it, to fill the new server, and the kit is bound to it before a host opens.
        server = serverTables();
        putMenus();
        buttonKit.serverReads = buttons::MenuReads::server(server->passThrough());
        buttonKit.passThrough = &server->passThrough();
        messages.reset();
        RestaurantTestHost* r = openRestaurant();
        touch(r, "menuctn", "mbtn", 1);
        const QString amount = textAt(r, u"form1.getkey6.text1"_qs);
        // Starting values are taken per case and only the rise is checked, so the result does not
        // depend on what earlier cases left in the order.
        const double keys = r->order().value(u"imaxno").toNumber(), groups = r->order().value(u"bmaxno").toNumber();
        const int lines = r->orderLines().rowCount();
        // Dropped only after the menu touch, which itself needs the kinds and items to fill the
        // buttons.
        server->drop(QString::fromLatin1(c.table));
        // Button 2 is 品2, which is no set meal, so no choice screen comes between the touch and
        // the reads.
        touch(r, "goodctn", "gbtn", 2);
        EXPECT_EQ(messages.boxTexts(), QStringList{c.message});
        EXPECT_EQ(r->order().value(u"imaxno").toNumber(), keys + c.written);
        EXPECT_EQ(r->order().value(u"bmaxno").toNumber(), groups + c.written);
        EXPECT_EQ(r->orderLines().rowCount(), lines + c.written);
        // The amount stays even where a line was written: with ctm dropped there is one line more
        // and the same total.
        EXPECT_EQ(textAt(r, u"form1.getkey6.text1"_qs), amount);
        closeHost(r);
    }
}

// On the server the holidays are the personnel's: a time-limited promotion of holidays only (day9)
// prices 品2 on one, not on a working Monday, and a holiday table that cannot be read ends the
// touch with the main line kept.
TEST_P(RestaurantHostsTest, TheServersHolidaysDecideAPromotionOfHolidays)
{
    if (!server)
        GTEST_SKIP() << "the host's own tables hold no holidays; its calendar is handed in";
    // 品2 costs 20 by its menu row. The promotion's 50 halves that to 10 on a holiday; in the other
    // two cases the price stays at 20, and only the unreadable table gives a message.
    const struct {
        const char* what;
        bool holiday, dropped;
        double price;
        QStringList messages;
    } cases[] = {{"a working Monday", false, false, 20, {}},
                 {"a holiday", true, false, 10, {}},
                 {"holidays unreadable", false, true, 20, {kNoConnection}}};
    ASSERT_EQ(kit.settings.setMark(u"8", 363, 1, u"1"), core::MarkWrite::Written);
    auto insert = db->prepareInsert(u"POS"_qs, u"outp"_qs, {"tradeno", "imaxno", "bmaxno"});
    auto tx = db->begin();
    const std::vector<db::Value> order{C("T1"), N(0), N(0)};
    require(insert->insert(*tx, order).ok() ? db::Status() : db::Status(db::Error{}));
    require(tx->commit());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server = serverTables();
        putMenus();
        // Covers item 2 through all of March 2026 and up to 23:59, so date and hour cannot be what
        // rules it out. Only day9 is set, which leaves the holiday to decide.
        put(u"promotion1"_qs, {"vxmno", "gpkno", "begdate", "enddate", "endhour", "endmin", "promdis", "day9"},
            {{C("M1"), N(2), db::Value::date(QDate(2026, 3, 1)), db::Value::date(QDate(2026, 3, 31)), N(23), N(59),
              N(50), N(1)}});
        // 2 March 2026 is a Monday. Without this row the same day counts as a working day, which
        // is the first case.
        if (c.holiday)
            put(u"holitem"_qs, {"hmonth", "holdate"}, {{C("202603"), db::Value::date(QDate(2026, 3, 2))}});
        buttonKit.serverReads = buttons::MenuReads::server(server->passThrough());
        messages.reset();
        RestaurantTestHost* r = openRestaurant();
        touch(r, "menuctn", "mbtn", 1);
        // The menu touch is already done, so the failure belongs to the item's touch alone.
        if (c.dropped)
            server->drop(u"holitem"_qs);
        const int lines = r->orderLines().rowCount();
        touch(r, "goodctn", "gbtn", 2);
        EXPECT_EQ(messages.boxTexts(), c.messages);
        // Fatal, because the next check reads the price from the line that has just been added.
        ASSERT_EQ(r->orderLines().rowCount(), lines + 1);
        EXPECT_EQ(r->orderLines().value(u"saleprice").toNumber(), c.price);
        closeHost(r);
    }
}

// Both screens get the same `state` one after the other, as an opener would pass it, and it is
// checked at the end for the results of both.
TEST_P(RestaurantHostsTest, ChoicesByTouchEndAsTheOpenersMemosAndSummaries)
{
    buttons::ChoiceState state;
    ChoiceTestHost* sizes = openChoice(false, state);
    EXPECT_EQ(captions(sizes, "menuctn"), u"小份 大份"_qs);
    EXPECT_EQ(captions(sizes, "menuctno"), u"辣度 加料"_qs);
    touch(sizes, "menuctn", "gbtns", 2);
    // The touch of an option group fills menuctnoi with that group's options, so it has to come
    // before the touches there.
    touch(sizes, "menuctno", "gbtno", 2);
    EXPECT_EQ(captions(sizes, "menuctnoi"), u"加蛋 加起司"_qs);
    touch(sizes, "menuctnoi", "gbtnoi", 1);
    touch(sizes, "menuctnoi", "gbtnoi", 2);
    QTest::mouseClick(qobject_cast<QAbstractButton*>(sizes->object(u"form1.cmdok")), Qt::LeftButton);
    EXPECT_EQ(textAt(sizes, u"form1.stextbox1"_qs), u"大份"_qs);
    // Both O2 options stay, in the order of their touches; their 10 and 5 make the 15 in the box
    // below.
    EXPECT_EQ(textAt(sizes, u"form1.stextbox2"_qs), u"加蛋(+10),加起司(+5)"_qs);
    EXPECT_EQ(textAt(sizes, u"form1.stextbox4"_qs), u"15"_qs);
    auto* large = sizes->findChild<screens::ChoiceButtonTile*>(u"gbtns2"_qs);
    EXPECT_TRUE(large->chkbox1()->isChecked());
    EXPECT_EQ(large->gprice()->text(), u"NT$60"_qs);
    closeHost(sizes);

    ChoiceTestHost* meal = openChoice(true, state);
    EXPECT_EQ(captions(meal, "menuctnp"), u"主菜 飲品"_qs);
    touch(meal, "menuctnp", "gbtnp", 1);
    // The answer has to be queued before the touch, because the quantity is asked for during it.
    meal->quantityAnswers = {2};
    touch(meal, "menuctnpi", "gbtnpi", 1);
    ASSERT_EQ(meal->quantityRequests.size(), 1u);
    auto* steak = meal->findChild<screens::ChoiceButtonTile*>(u"gbtnpi1"_qs);
    EXPECT_TRUE(steak->chkbox1()->isChecked());
    EXPECT_EQ(steak->gnote()->text(), u"X2"_qs);
    EXPECT_EQ(steak->gprice()->text(), u"+10"_qs);
    // The surcharge stays 10 with a quantity of 2: it is not multiplied.
    EXPECT_EQ(textAt(meal, u"form1.stextbox1"_qs), u"牛排(+10)"_qs);
    closeHost(meal);

    using framework::chosenEntry;
    // Only the size screen was ended with cmdok. The set-meal values below are in `state` although
    // the second screen was just closed, so its touches alone put them there.
    EXPECT_TRUE(state.confirmed);
    // The size's key, 2, right-aligned behind leading blanks; the set-meal memo below carries its
    // quantity in the same manner.
    EXPECT_EQ(state.sizeMemo, u"         2"_qs);
    EXPECT_EQ(state.sizeName, u"大份"_qs);
    EXPECT_EQ(state.sizePrice, 60);
    EXPECT_EQ(state.optionMemo, u',' + chosenEntry(u"O2"_qs, 1) + u',' + chosenEntry(u"O2"_qs, 2));
    EXPECT_EQ(state.optionSummary, u"加蛋(+10),加起司(+5)"_qs);
    EXPECT_EQ(state.optionPrice, 15);
    EXPECT_EQ(state.setMealMemo, u',' + chosenEntry(u"P1"_qs, 1) + u"    2"_qs);
    EXPECT_EQ(state.setMealSummary, u"牛排(+10)"_qs);
    EXPECT_EQ(state.setMealPrice, 10);
    EXPECT_EQ(state.quantity, 2);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'/').toStdString();
}

// A count that fails on the server: the kinds cleared, their pager hidden, the message; and the
// same for a group's items on the choice screen.
TEST_P(RestaurantHostsTest, AFailedCountLeavesTheContainerClearedWithTheMessage)
{
    // Used on the local road, which has no server to break. Both objects are declared ahead of the
    // hosts' opening because the kit's reads go through them until the test ends.
    core::ScriptedSqlServer scripted;
    core::SqlPassThrough scriptedSql(kit.settings, messages, &scripted);
    RestaurantTestHost* r = openRestaurant();
    touch(r, "menuctn", "mbtn", 1);
    // The menu's two kinds need no pager, so it is switched on by hand. Otherwise a hidden pager
    // after the failure would prove nothing.
    r->kinds().pagerShown = true; // as a paged container stands
    r->refreshContainers();
    if (server) {
        server->drop(u"vxmmk"_qs);
    } else {
        // The connection is made before the failure is armed, so that the one failure is left for
        // the read that the next touch makes.
        kit.settings.set(u"_xconnectionid", scriptedSql.getcnt(u"host"_qs, u"db"_qs));
        scripted.failures = 1;
        buttonKit.serverMode = true;
        buttonKit.serverReads = buttons::MenuReads::server(scriptedSql);
    }
    touch(r, "menuctn", "mbtn", 2);
    EXPECT_EQ(captions(r, "kindctn"), QString());
    // The items go too: those of the menu touched before would otherwise stand under a menu they
    // do not belong to.
    EXPECT_EQ(captions(r, "goodctn"), QString());
    EXPECT_EQ(messages.boxTexts(), QStringList{kNoConnection});
    closeHost(r);

    if (!server) {
        // Back to local reads, so that the choice screen can open and show a filled group before
        // the second failure.
        buttonKit.serverMode = false;
    }
    buttons::ChoiceState state;
    ChoiceTestHost* c = openChoice(false, state);
    // Fills the items first; without them an empty container at the end would not show that
    // anything was cleared.
    touch(c, "menuctno", "gbtno", 2);
    ASSERT_EQ(captions(c, "menuctnoi"), u"加蛋 加起司"_qs);
    if (server) {
        server->drop(u"vxtstm"_qs);
    } else {
        // The earlier failure has been used up, so another is armed. The kit still holds the
        // scripted reads, and the mode alone switches back to them.
        scripted.failures = 1;
        buttonKit.serverMode = true;
    }
    touch(c, "menuctno", "gbtno", 1);
    EXPECT_EQ(captions(c, "menuctnoi"), QString());
    // The group changes before its items are read, so it stays changed when the read fails. The
    // trim removes the padding of the key.
    EXPECT_EQ(c->pvxgsno.trimmed(), u"O1"_qs) << "the touched group is current";
    // The messages were not reset in between: the first is the restaurant screen's and the second
    // the choice screen's.
    EXPECT_EQ(messages.boxTexts(), (QStringList{kNoConnection, kNoConnection}));
    closeHost(c);
}

// GoogleTest builds the test names from this, and they have to be unique and made of letters,
// digits or underscores.
std::string roadName(const ::testing::TestParamInfo<Road>& info)
{
    return info.param == Road::Local ? "Local" : "Server";
}

DERURIRO_POSTGRESQL_RUNS_NOTE()
INSTANTIATE_TEST_SUITE_P(Roads, RestaurantHostsTest, ::testing::Values(Road::Local, Road::Server), roadName);

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, both hosts are drawn there in both
// languages, with a few choices made.
class RestaurantScreenshots : public RestaurantHostsTest {};

TEST_P(RestaurantScreenshots, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    // Chinese comes first, and that pass also puts the promotion and the order; the English pass
    // uses the same rows, which would be doubled if they were put again.
    for (const bool english : {false, true}) {
        // The language is set before the hosts open, since they are built anew for each pass.
        setEnglish(english);
        deruriro::testing::setEnglishMark(kit.settings, english);
        const QString suffix = english ? u"_en"_qs : u"_zh"_qs;
        if (!english) {
            ASSERT_EQ(kit.settings.setMark(u"8", 364, 1, u"1"), core::MarkWrite::Written);
            // Buying one 品2 (key 2) offers one 酸辣湯 (key 21) for 20, where its own menu price is
            // 40.
            put(u"promotion2"_qs, {"vxmno", "gpkno", "begdate", "enddate", "endhour", "endmin", "promprice", "vxmno2",
                                   "gpkno2", "tradeqty", "tradeqty2"},
                {{C("M1"), N(2), db::Value::date(QDate(2026, 3, 1)), db::Value::date(QDate(2026, 3, 31)), N(23), N(59),
                  N(20), C("M1"), N(21), N(1), N(1)}});
            auto insert = db->prepareInsert(u"POS"_qs, u"outp"_qs, {"tradeno"});
            auto tx = db->begin();
            const std::vector<db::Value> order{C("T1")};
            require(insert->insert(*tx, order).ok() ? db::Status() : db::Status(db::Error{}));
            require(tx->commit());
        }
        RestaurantTestHost* r = openRestaurant();
        touch(r, "menuctn", "mbtn", 1);
        // Answers with 雞排 alone and no price, and both touches of the set meal below get the same
        // answer.
        r->choiceScreen = [](const buttons::ChoiceScreenRequest&, buttons::ChoiceState& state) {
            state.setMealMemo = u',' + framework::chosenEntry(u"P1"_qs, 2) + u"    0"_qs;
        };
        touch(r, "goodctn", "gbtn", 1);
        touch(r, "goodctn", "gbtn", 1);
        // 品2 with a quantity promotion's add-on 酸辣湯 at 20.
        r->addOnPicker = [](const tiles::AddOnOffer&) { return tiles::AddOnAnswer{1, 1}; };
        touch(r, "goodctn", "gbtn", 2);
        shoot(r, u"touch_restaurant"_qs + suffix);
        closeHost(r);
        // Shared by the two choice screens of a pass but new for each language, so choices from
        // the Chinese pass do not show in the English pictures.
        buttons::ChoiceState state;
        ChoiceTestHost* c = openChoice(false, state);
        touch(c, "menuctn", "gbtns", 2);
        touch(c, "menuctno", "gbtno", 2);
        touch(c, "menuctnoi", "gbtnoi", 1);
        shoot(c, u"touch_choice_sizes"_qs + suffix);
        closeHost(c);
        ChoiceTestHost* m = openChoice(true, state);
        touch(m, "menuctnp", "gbtnp", 1);
        m->quantityAnswers = {2};
        touch(m, "menuctnpi", "gbtnpi", 1);
        shoot(m, u"touch_choice_setmeal"_qs + suffix);
        closeHost(m);
    }
}

// Run on the local road only, so the pictures can be drawn without a PostgreSQL server.
INSTANTIATE_TEST_SUITE_P(Roads, RestaurantScreenshots, ::testing::Values(Road::Local), roadName);

} // namespace
} // namespace deruriro::touch::testing
