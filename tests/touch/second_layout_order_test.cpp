// A second-layout menu item's touch on both roads: the lines it adds with their numbers and keys,
// the fixed components, member pricing, flavours and the scale each on its own mode, the dated
// promotion, the totals by the kinds' words, the second screen, and a failure at each server read
// leaving the order and its counters as they were.
#include "second_layout_fixture.h"
#include "platform/db/query.h"
#include "touch/buttons/second_layout_order.h"
#include "touch/posdata/second_screen.h"

namespace deruriro::touch::testing {
namespace {

// Touches single menu items and checks what the order holds afterwards. SetUp puts one line into
// the order and eight items, each made for certain cases, into the menu on the road under test. A
// test then sets marks, makes a host, scripts its answers and calls touch(); the added lines, the
// header's counters, the host's boxes and the second screen's tables show the result. Where the
// roads differ, the expected value is chosen by server(). Most tests loop over cases with a new
// host for each, since a touch changes the views of the host it runs on.
class SecondLayoutOrderTest : public SecondLayoutTest {
protected:
    void SetUp() override
    {
        SecondLayoutTest::SetUp();
        if (IsSkipped())
            return;
        orders->put(u"opitem"_qs, {"tradeno", "line_no", "pkno", "bpkno", "goodname2", "tradeqty", "saleprice"},
                    {{C("T1"), N(3), N(4), N(2), C(u"紅茶"_qs), N(1), N(30)}});
        PosData& m = menuData();
        m.put(u"vxmenu"_qs, {"vxmno", "vxmname", "showmk"}, {{C("M1"), C(u"麵食"_qs), N(1)}});
        // Item 1 has the no-discount mark and a member price of 80, item 8 has no member price.
        // Items 3 and 4 are of goodtype 2, but only 3 has components. Item 5 is weighed. Item 6
        // has both promotion dates, item 7 only the first.
        m.put(u"vxmenui"_qs,
              {"vxmno", "pkno", "goodname", "goodtype", "saleprice", "cost", "goodno", "nodismk", "mebprice", "weightmk",
               "probdate", "proedate", "proprice"},
              {{C("M1"), N(1), C(u"牛肉麵"_qs), N(0), N(100), N(40), C("G1"), N(1), N(80), N(0), D({}), D({}), N(0)},
               {C("M1"), N(2), C(u"鹽酥雞"_qs), N(1), N(60), N(0), C("G2"), N(0), N(0), N(0), D({}), D({}), N(0)},
               {C("M1"), N(3), C(u"套餐"_qs), N(2), N(200), N(90), C("G3"), N(0), N(0), N(0), D({}), D({}), N(0)},
               {C("M1"), N(4), C(u"空套餐"_qs), N(2), N(150), N(0), C("G4"), N(0), N(0), N(0), D({}), D({}), N(0)},
               {C("M1"), N(5), C(u"秤重"_qs), N(0), N(50), N(0), C("G5"), N(0), N(0), N(1), D({}), D({}), N(0)},
               {C("M1"), N(6), C(u"促銷"_qs), N(1), N(90), N(0), C("G6"), N(0), N(0), N(0), D(QDate(2026, 3, 1)),
                D(QDate(2026, 3, 2)), N(70)},
               {C("M1"), N(7), C(u"半促"_qs), N(0), N(90), N(0), C("G7"), N(0), N(0), N(0), D(QDate(2026, 3, 1)), D({}),
                N(10)},
               {C("M1"), N(8), C(u"無會員價"_qs), N(0), N(100), N(0), C("G8"), N(0), N(0), N(0), D({}), D({}), N(0)}});
        // Entered out of name order: the components keep the order they were entered in.
        m.put(u"vxtstg"_qs, {"vxmno", "pkno", "goodname", "saleprice"},
              {{C("M1"), N(3), C(u"湯"_qs), N(10)}, {C("M1"), N(3), C(u"飯"_qs), N(20)}, {C("M1"), N(3), C(u"茶"_qs), N(30)}});
        // C1 pays 90 %, C0 has a rate of 0, and C9, used by a later case, is left out on purpose
        // as the unknown customer.
        m.put(u"ctm"_qs, {"ctmno", "discrate"}, {{C("C1"), N(90)}, {C("C0"), N(0)}});
        // Items 2 and 6 get a flavour set on the local road only; on the server road the table is
        // not filled at all.
        if (!server())
            orders->put(u"vxfset"_qs, {"vxmno", "pkno", "fsetno"}, {{C("M1"), N(2), C("F1")}, {C("M1"), N(6), C("F1")}});
    }

    // The button carries no price, so the prices the tests expect come from the menu's rows. The
    // clock is read from the member: a test that needs another day sets it before the touch.
    SecondItemTouch touch(qint64 item, const QString& name, bool picture = false)
    {
        SecondGoodsButton b;
        b.pvxmenuno = u"M1"_qs;
        b.pvxgno = item;
        b.pgoodname = name;
        b.pimgmk = picture;
        return touchSecondLayoutItem(*host, b, clock);
    }
    // Call it after makeHost(): it writes to the current host's header view, and a new host would
    // open the table's own value again.
    void customer(const char* ctmno) { (void)host->header->setValue(u"ctmno"_qs, C(QString::fromLatin1(ctmno))); }

    // Reads a table back from the second screen's container in the host's folder, one string per
    // row. An ASSERT cannot be used in a function that returns a value, so a failed open is
    // reported and gives an empty list.
    QStringList screenRows(const char* table, const QStringList& fields)
    {
        auto screen = posdata::SecondScreen::open(host->secondScreenFolder());
        EXPECT_TRUE(screen.ok());
        if (!screen)
            return {};
        QStringList out;
        for (const db::Row& row : db::Select((*screen)->database(), QString::fromLatin1(posdata::kSecondScreenContainer),
                                             QString::fromLatin1(table))
                                      .fields(fields)
                                      .rows()) {
            QStringList cells;
            // Text is trimmed because character fields may come back padded; an empty field still
            // keeps its place, as in "5|3|套餐||2|200".
            for (const db::Value& v : row.values())
                cells << (v.type() == db::FieldType::Character ? v.toText().trimmed() : QString::number(v.toNumber()));
            out << cells.join(u'|');
        }
        return out;
    }

    // Noon on the last day of item 6's promotion, so its price of 70 holds unless a test changes
    // the clock.
    core::FixedClock clock{QDateTime(QDate(2026, 3, 2), QTime(12, 0))};
};

TEST_P(SecondLayoutOrderTest, TheLinesATouchAdds)
{
    struct Case {
        qint64 item;
        const char16_t* name;
        SecondItemTouch outcome;
        const char* added; // after the order's 紅茶 line
        double imaxno, bmaxno;
    };
    const Case cases[] = {
        {1, u"  ", SecondItemTouch::Nothing, "", 4, 2},
        {1, u"牛肉麵", SecondItemTouch::Ordered, " | 4 牛肉麵 k5 g3 1x100", 5, 3},
        // Gone from the menu: ordered under the button's name at 0.
        {99, u"舊品", SecondItemTouch::Ordered, " | 4 舊品 k5 g3 1x0", 5, 3},
        {4, u"空套餐", SecondItemTouch::Ordered, " | 4 空套餐 k5 g3 1x150", 5, 3},
        {3, u"套餐", SecondItemTouch::Ordered, " | 4 套餐 k5 g3 1x200 | 5 -湯 k6 g3 1x0 附 | 6 -飯 k7 g3 1x0 附 | 7 -茶 k8 g3 1x0 附",
         8, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        // Each case expects to start from the 紅茶 line alone, so what the previous touch added must
        // stay in the old host's buffered views and not reach the tables.
        makeHost();
        EXPECT_EQ(touch(c.item, QString::fromUtf16(c.name)), c.outcome);
        EXPECT_EQ(host->shownLines(), std::string("3 紅茶 k4 g2 1x30") + c.added);
        EXPECT_EQ(host->counter("imaxno"), c.imaxno);
        EXPECT_EQ(host->counter("bmaxno"), c.bmaxno);
    }
    EXPECT_TRUE(orders->messages.boxTexts().isEmpty());
}

TEST_P(SecondLayoutOrderTest, AComponentCarriesItsStandardPriceAndTheMenusNameAndTheDisplayShowsTheLast)
{
    setting(u"1", 199, u"1");
    setting(u"1", 200, u"0");
    // With this mark on, an item touched with its picture mark asks for the quantity; both are
    // needed.
    setting(u"2", 392, u"1");
    makeHost();
    host->quantity = 2;
    ASSERT_EQ(touch(3, u"套餐"_qs, true), SecondItemTouch::Ordered);
    ASSERT_EQ(host->quantityAsked.size(), 1u);
    EXPECT_EQ(host->quantityAsked[0].left, 113);
    EXPECT_EQ(host->quantityAsked[0].start, 1);
    // The quantity of 2 goes to the components too. They cost 0 in the order, since the meal's 200
    // covers them.
    EXPECT_EQ(host->shownLines(),
              "3 紅茶 k4 g2 1x30 | 4 套餐 k5 g3 2x200 | 5 -湯 k6 g3 2x0 附 | 6 -飯 k7 g3 2x0 附 | 7 -茶 k8 g3 2x0 附");
    for (int row : {2, 3, 4}) {
        // Row 2 expects 10, row 3 expects 20 and row 4 expects 30: the standard prices of 湯, 飯 and
        // 茶 in the order they were entered.
        EXPECT_EQ(host->lineValue(row, "listprice").toNumber(), 10.0 * (row - 1));
        EXPECT_EQ(host->lineValue(row, "mkdname").toText(), u"麵食"_qs);
        EXPECT_EQ(host->lineValue(row, "vxgno").toNumber(), 3);
        EXPECT_EQ(host->lineValue(row, "cost").toNumber(), 0);
    }
    // The cost stays on the meal's own line; counting it on the components as well would double
    // it.
    EXPECT_EQ(host->lineValue(1, "cost").toNumber(), 90);
    // The host's box names the touched item, while the second screen's first line shows the last
    // line added, -茶.
    EXPECT_EQ(host->stextbox1, u"套餐"_qs);
    EXPECT_EQ(host->stextbox10, 2);
    // The old line had its key; each new one is on the second screen under the touch's group key.
    EXPECT_EQ(screenRows("scr2_datai", {"pkno", "bpkno", "goodname2", "okind", "tradeqty", "saleprice"}),
              (QStringList{u"5|3|套餐||2|200"_qs, u"6|3|-湯|附|2|0"_qs, u"7|3|-飯|附|2|0"_qs, u"8|3|-茶|附|2|0"_qs}));
    // Quantity 3 (紅茶 and the set meal; no components), amount 430, the tax box's 3.
    EXPECT_EQ(screenRows("scr2_data", {"scr_line1", "itemcount", "tamount"}), QStringList{u"-茶|3|433"_qs});
    // The grid's next row.
    EXPECT_EQ(host->focused, (std::vector<int>{1, 2}));
    EXPECT_EQ(host->activated, (std::vector<std::pair<int, int>>{{2, 2}}));
    // The active row moves by one, from 1 to 2, although the touch added four lines.
    EXPECT_EQ(host->pActiverow, 2);
}

TEST_P(SecondLayoutOrderTest, ACancelledQuantityChangesNothing)
{
    setting(u"2", 392, u"1");
    makeHost();
    host->quantity = 0;
    // The answer 0 cancels before a line is added or a counter raised, and the single focus call
    // shows that the grid did not move on.
    EXPECT_EQ(touch(1, u"牛肉麵"_qs, true), SecondItemTouch::Cancelled);
    EXPECT_EQ(host->shownLines(), "3 紅茶 k4 g2 1x30");
    EXPECT_EQ(host->counter("imaxno"), 4);
    EXPECT_EQ(host->focused, std::vector<int>{1});
    // Without the picture mark the dialog is not asked.
    EXPECT_EQ(touch(1, u"牛肉麵"_qs, false), SecondItemTouch::Ordered);
    // Still one request after two touches. The scripted answer is still 0, so the second touch
    // could not have been ordered had it asked.
    EXPECT_EQ(host->quantityAsked.size(), 1u);
}

TEST_P(SecondLayoutOrderTest, MemberPricingOnTheServerOnlyWhateverTheNoDiscountMark)
{
    struct Case {
        const char16_t* mark;
        const char* ctmno;
        qint64 item;
        double serverPrice;
    };
    // With mark 1 the customer's rate applies: 100 at 90 % gives 90. With mark 2 the item's own
    // member price is taken, 80 for item 1, without needing the customer's row. A 0 in either
    // place means "not set" and not "free".
    const Case cases[] = {
        {u"1", "C1", 1, 90},  // the rate of 90 %, the item marked not discountable
        {u"1", "C0", 1, 100}, // a rate of 0 keeps the price
        {u"2", "C9", 1, 80},  // the member price, the customer not found
        {u"2", "C1", 8, 100}, // a member price of 0 keeps the price
        {u"0", "C1", 1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ctmno << " " << c.item);
        setting(u"2", 353, c.mark);
        makeHost();
        customer(c.ctmno);
        ASSERT_EQ(touch(c.item, u"品"_qs), SecondItemTouch::Ordered);
        // On the local road the price stays 100 in every case, whichever mark is set. Both price
        // fields must agree.
        EXPECT_EQ(host->lineValue(1, "saleprice2").toNumber(), server() ? c.serverPrice : 100);
        EXPECT_EQ(host->lineValue(1, "saleprice").toNumber(), server() ? c.serverPrice : 100);
    }
}

TEST_P(SecondLayoutOrderTest, FlavoursOnTheHostsOwnTablesOnly)
{
    const FlavourFormAnswer chosen{u",T01       "_qs, u"少冰"_qs, 5};
    struct Case {
        const char16_t* off; // 5:376
        qint64 item;
        std::optional<FlavourFormAnswer> answer;
        bool asked;
        double price;
    };
    // The extra is added to the normal price, 60 + 5 = 65. For item 6 the form is asked as well,
    // but its promotion price of 70 stays.
    const Case cases[] = {
        {u"0", 2, chosen, true, 65},
        {u"0", 2, std::nullopt, true, 60},  // not confirmed
        {u"0", 1, chosen, false, 100},      // not an item with flavours
        {u"1", 2, chosen, false, 60},       // switched off
        {u"0", 6, chosen, true, 70},        // a promotion price takes no flavour extra
    };
    setting(u"5", 373, u"1");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.item << " " << c.asked);
        setting(u"5", 376, c.off);
        makeHost();
        host->flavours = c.answer;
        ASSERT_EQ(touch(c.item, u"品"_qs), SecondItemTouch::Ordered);
        // On the server road the form must not open, even for items that would ask for it locally.
        const bool asked = c.asked && !server();
        ASSERT_EQ(host->flavoursAsked.size(), asked ? 1u : 0u);
        const bool flavoured = asked && c.answer;
        if (asked) {
            // The menu number arrives padded with blanks to ten characters, as the table's field
            // holds it, and not as the button's "M1".
            EXPECT_EQ(host->flavoursAsked[0].menuNumber, u"M1        "_qs);
            EXPECT_EQ(host->flavoursAsked[0].itemKey, c.item);
            EXPECT_EQ(host->flavoursAsked[0].left, 38);
        }
        // Only item 2 differs between the roads: without the form it stays at 60. Items 1 and 6
        // cost the same on both.
        EXPECT_EQ(host->lineValue(1, "saleprice").toNumber(), server() && c.item == 2 ? 60 : c.price);
        // The extra is recorded even where it does not change the price: item 6 keeps 70 and still
        // carries 5 here.
        EXPECT_EQ(host->lineValue(1, "oaddpri").toNumber(), flavoured ? 5 : 0);
        EXPECT_EQ(host->lineValue(1, "omemo").toText(), flavoured ? chosen.memo : QString());
        EXPECT_EQ(host->lineValue(1, "rem").toText().trimmed(), flavoured ? chosen.text : QString());
    }
}

TEST_P(SecondLayoutOrderTest, TheDatedPromotionHoldsFromItsFirstToItsLastDay)
{
    struct Case {
        QDate today;
        qint64 item;
        double price;
    };
    // Both end days count: 1 and 2 March give 70, the days just outside give 90. Item 7 has no
    // last day, so its promotion price of 10 must not be used even after its first day.
    const Case cases[] = {
        {QDate(2026, 3, 1), 6, 70}, {QDate(2026, 3, 2), 6, 70}, {QDate(2026, 2, 28), 6, 90},
        {QDate(2026, 3, 3), 6, 90}, {QDate(2026, 3, 2), 7, 90}, // one date empty: never
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.toString().toStdString());
        clock = core::FixedClock(QDateTime(c.today, QTime(9, 0)));
        makeHost();
        ASSERT_EQ(touch(c.item, u"促銷"_qs), SecondItemTouch::Ordered);
        EXPECT_EQ(host->lineValue(1, "saleprice2").toNumber(), c.price);
        EXPECT_EQ(host->lineValue(1, "saleprice").toNumber(), c.price);
    }
}

TEST_P(SecondLayoutOrderTest, TheScaleOnTheHostsOwnTablesOnly)
{
    struct Case {
        const char16_t* tries;
        std::deque<double> readings;
        SecondItemTouch outcome;
        const char* added;
        size_t reads;
    };
    // In the first case the 0.5 is waiting but must not be read, as one try is allowed. In the
    // second the third try gives 0.75, which becomes the line's quantity at a price of 50.
    const Case cases[] = {
        {u"00", {0, 0.5}, SecondItemTouch::WeighingFailed, "", 1}, // "00" reads once
        {u"03", {0, 0, 0.75}, SecondItemTouch::Ordered, " | 4 秤重 k5 g3 0.75x50", 3},
    };
    setting(u"0", 172, u"1");
    setting(u"0", 173, u"0");
    // A mark two characters wide: "07" reaches the scale as kind 7 with every reading.
    setting(u"0", 174, u"07", 2);
    for (const Case& c : cases) {
        setting(u"0", 177, c.tries, 2);
        makeHost();
        host->scaleValue.readings = c.readings;
        const SecondItemTouch outcome = touch(5, u"秤重"_qs);
        // On the server road the item is ordered without the scale being read, so the scripted
        // readings stay untouched.
        if (server()) {
            EXPECT_EQ(outcome, SecondItemTouch::Ordered);
            EXPECT_TRUE(host->scaleValue.kinds.empty());
            continue;
        }
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(host->shownLines(), std::string("3 紅茶 k4 g2 1x30") + c.added);
        EXPECT_EQ(host->scaleValue.kinds, std::vector<int>(c.reads, 7));
        // The counters are raised even when nothing was added.
        EXPECT_EQ(host->counter("imaxno"), 5);
        EXPECT_EQ(host->counter("bmaxno"), 3);
        const bool weighed = c.outcome == SecondItemTouch::Ordered;
        EXPECT_EQ(host->stextbox1, weighed ? u"秤重"_qs : QString());
        // The box shows 1 for a weighed item, not its 0.75. After a failure it shows 0, which
        // differs from the host's starting -1, so the touch did write it.
        EXPECT_EQ(host->stextbox10, weighed ? 1 : 0);
    }
    if (!server()) {
        // The messages of both cases gather in one place, so a single text means that only the
        // failed weighing spoke, not the two zero readings before the 0.75.
        EXPECT_EQ(orders->messages.boxTexts(), QStringList{u"讀取重量為0,請重試!"_qs});
    }
}

TEST_P(SecondLayoutOrderTest, TotalsCountEveryKindButDiscountServiceAndAttachedLines)
{
    struct Case {
        bool english;
        const char16_t *discount, *service, *attach, *invoice;
    };
    const Case cases[] = {
        {false, u"折", u"服務費", u"附", u"三聯"},
        {true, u"Disc", u"Service", u"Attach", u"Plus_tax"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        // SetUp() replaces the tables that the old host's session works on, so the host must go
        // before it. Fresh tables keep one case's lines out of the next.
        host.reset();
        SetUp();
        setting(u"0", 97, c.english ? u"!" : u" ");
        // A void line, a discount, the service charge, an attached line and a line without a key.
        orders->put(u"opitem"_qs, {"tradeno", "line_no", "pkno", "goodname2", "okind", "tradeqty", "saleprice"},
                    {{C("T1"), N(4), N(1), C(u"作廢"_qs), C(u"刪"_qs), N(0.4), N(10)},
                     {C("T1"), N(5), N(2), C(u"折扣"_qs), C(QString::fromUtf16(c.discount)), N(1), N(-15)},
                     {C("T1"), N(6), N(3), C(QString::fromUtf16(c.service)), C(""), N(1), N(20)},
                     {C("T1"), N(7), N(3), C(u"-附菜"_qs), C(QString::fromUtf16(c.attach)), N(5), N(0)},
                     {C("T1"), N(8), N(0), C(u"無鍵"_qs), C(""), N(0.4), N(0)}});
        makeHost();
        host->getkey11 = QString::fromUtf16(c.invoice);
        ASSERT_EQ(touch(1, u"牛肉麵"_qs), SecondItemTouch::Ordered);
        // 紅茶 1 + void 0.4 + keyless 0.4 + 牛肉麵 1, rounded once.
        EXPECT_EQ(host->stextbox5, 3);
        // The amount takes in every line, also those left out of the quantity: 139 in all.
        EXPECT_EQ(host->getkey6, 30 + 4 - 15 + 20 + 100);
        EXPECT_EQ(host->stextbox4, -15);
        // This invoice kind adds the header's 10 % tax on top: 139 + 13.9 = 152.9. The compare
        // allows for binary rounding.
        EXPECT_DOUBLE_EQ(host->stextbox3, 139 + 13.9);
        // The keyless line takes the next key after the new line's.
        EXPECT_EQ(host->lineValue(5, "pkno").toNumber(), 6);
        // The new line took 5 and the keyless one 6, so the counter ends at the last key given
        // out.
        EXPECT_EQ(host->counter("imaxno"), 6);
    }
}

TEST_P(SecondLayoutOrderTest, AFailureAtEachServerReadLeavesTheOrderAsItWas)
{
    if (!server())
        GTEST_SKIP() << "the server's reads";
    // Member pricing is switched on so that the customer is read too; without it the count of
    // reads below would not hold.
    setting(u"2", 353, u"1");
    // The menu's name, the item, the customer, the components and each component's menu.
    const int reads = 7;
    // Step n lets n reads succeed and fails the next. The four single reads and one for each of
    // the three components make 7, so at n = 7 nothing fails and the touch goes through, which
    // proves that the count is complete.
    for (int n = 0; n <= reads; ++n) {
        SCOPED_TRACE(n);
        makeHost();
        // Set back after the host is made, so that counting starts with the touch's own first
        // read.
        menus->faults->run = 0;
        menus->faults->failFrom = n;
        const SecondItemTouch outcome = touch(3, u"套餐"_qs);
        if (n == reads) {
            EXPECT_EQ(outcome, SecondItemTouch::Ordered);
            break;
        }
        EXPECT_EQ(outcome, SecondItemTouch::Failed);
        // Even a failure at the last component's menu must leave no part of the meal behind, so
        // lines and counters may change only once all reads are done.
        EXPECT_EQ(host->shownLines(), "3 紅茶 k4 g2 1x30");
        EXPECT_EQ(host->counter("imaxno"), 4);
        EXPECT_EQ(host->counter("bmaxno"), 2);
        // One message for each failed touch, gathered over the loop: the step n = 2 sees the
        // third.
        EXPECT_EQ(orders->messages.boxTexts().size(), n + 1);
    }
    menus->faults->failFrom = -1;
}

TEST(SecondItemPriceText, NTUnlessTheOwnCurrencyIsOn)
{
    core::Settings s;
    s.bringMarksToForm();
    SecondGoodsButton b;
    // A button without a price shows an empty text, not a zero amount.
    EXPECT_EQ(secondItemPriceText(b, s, 2), QString());
    b.pprice = 12.345;
    EXPECT_EQ(secondItemPriceText(b, s, 2), u"NT$12.35"_qs);
    // With this mark on the prefix is "$" alone. The decimals come from the caller: 12.345 gives
    // 12.35 with two and 12 with none.
    ASSERT_EQ(s.setMark(u"0", 95, 1, u"!"), core::MarkWrite::Written);
    EXPECT_EQ(secondItemPriceText(b, s, 0), u"$12"_qs);
}

// Runs each TEST_P once per road; the price text above is a plain TEST and runs once, since it
// needs no tables.
INSTANTIATE_TEST_SUITE_P(Roads, SecondLayoutOrderTest, ::testing::ValuesIn(roads()), roadName);

} // namespace
} // namespace deruriro::touch::testing
