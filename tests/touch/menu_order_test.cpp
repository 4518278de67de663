// The touch of a menu item on the host's own tables: what a stop, a cancel and a refusal leave on
// the order, the base price's sources, the main line and its set-meal lines with their keys, the
// customer's discount and the promotions on a fixed clock, and the totals shown.
#include "button_hosts_fixture.h"
#include "core/scripted_sql_server.h"
#include "framework/choice_memo.h"
#include "touch/buttons/menu_order.h"

#include <functional>

namespace deruriro::touch::testing {
namespace {

class OrderingHost final : public FakeButtonHost<RestaurantHost> {
public:
    explicit OrderingHost(PosData& pos) : FakeButtonHost(pos), session(pos.database())
    {
        header = *session.open(u"outp_v"_qs, db::Buffering::Row);
        lines = *session.open(u"opitem_v"_qs, db::Buffering::Table);
    }
    ButtonPage<MenuButton>& menus() override { return menuPage; }
    ButtonPage<KindButton>& kinds() override { return kindPage; }
    ButtonPage<GoodsButton>& goods() override { return goodsPage; }
    void refreshContainers() override {}
    QString menuNumber() const override { return u"M1"_qs; }
    void setMenuNumber(const QString&) override {}
    qint64 kindKey() const override { return 1; }
    void setKindKey(qint64) override {}
    qint64 itemKey() const override { return 1; }
    void setItemKey(qint64) override {}
    db::RowSet& order() override { return *header; }
    db::RowSet& orderLines() override { return *lines; }
    QString customerNumber() const override { return ctmno; }
    QString invoiceKind() const override { return getkey11; }
    double amount() const override { return getkey6; }
    void setAmount(double a) override { getkey6 = a; }
    double tax() const override { return getkey7; }
    void setShownName(const QString& n) override { stextbox1 = n; }
    void setTotalWithTax(double t) override { stextbox3 = t; }
    void setDiscountTotal(double t) override { stextbox4 = t; }
    void setTotalQuantity(double q) override { stextbox5 = q; }
    void setLineCount(int n) override { stextbox8 = n; }
    void setShownQuantity(double q) override { stextbox10 = q; }
    void openQuantityKeypad() override { ++keypads; }
    void refreshLines() override {}
    void focusLineColumn(int c) override { focused = c; }
    void activateCell(int, int) override {}
    int activeRow() const override { return pActiverow; }
    void setActiveRow(int r) override { pActiverow = r; }
    int activeColumn() const override { return 1; }
    void openChoiceScreen(const ChoiceScreenRequest& r, ChoiceState& s) override
    {
        requests.push_back(r);
        if (choose)
            choose(r, s);
    }

    double counter(const char* field) const { return header->value(QString::fromLatin1(field)).toNumber(); }
    std::string shownLines() const
    {
        QStringList out;
        for (int i = 0; i < lines->rowCount(); ++i) {
            auto v = [&](const char* f) { return lines->valueAt(i, lines->fieldIndex(QString::fromLatin1(f))); };
            out << u"%1 %2 k%3 g%4 %5x%6 %7"_qs.arg(v("line_no").toNumber())
                       .arg(v("goodname2").toText().trimmed())
                       .arg(v("pkno").toNumber())
                       .arg(v("bpkno").toNumber())
                       .arg(v("tradeqty").toNumber())
                       .arg(v("saleprice").toNumber())
                       .arg(v("okind").toText().trimmed())
                       .trimmed();
        }
        return out.join(u" | ").toStdString();
    }

    db::DataSession session;
    db::RowSet* header = nullptr;
    db::RowSet* lines = nullptr;
    ButtonPage<MenuButton> menuPage;
    ButtonPage<KindButton> kindPage;
    ButtonPage<GoodsButton> goodsPage;
    QString ctmno = u"C1"_qs, getkey11;
    double getkey6 = 0, getkey7 = 3, stextbox3 = 0, stextbox4 = 0, stextbox5 = 0, stextbox10 = 0;
    QString stextbox1;
    int stextbox8 = 0, keypads = 0, focused = 0, pActiverow = 1;
    std::vector<ChoiceScreenRequest> requests;
    std::function<void(const ChoiceScreenRequest&, ChoiceState&)> choose;
};

GoodsButton buttonOf(qint64 item, const char16_t* name, double price = 0)
{
    GoodsButton b;
    b.pvxmenuno = u"M1"_qs;
    b.pvxkno = 1;
    b.pvxgno = item;
    b.pgoodno = u"G%1"_qs.arg(item);
    b.pgoodname = QString::fromUtf16(name);
    b.pprice = price;
    return b;
}

// Items of menu M1, kind 1: 1 plain (list 100), 2 stopped, 3 a set meal without groups, 4 with
// sizes, 5 a set meal of two groups, 6 not discountable.
class MenuOrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.reset();
        pos = std::make_unique<PosData>(Road::Local);
        pos->put(u"outp"_qs, {"tradeno", "imaxno", "bmaxno", "taxrate"}, {{C("T1"), N(4), N(2), N(10)}});
        pos->put(u"opitem"_qs, {"tradeno", "line_no", "pkno", "bpkno", "goodname2", "tradeqty", "saleprice"},
                 {{C("T1"), N(3), N(4), N(2), C(u"紅茶"_qs), N(1), N(30)}});
        pos->put(u"vxmmg"_qs, {"vxmno", "kpkno", "pkno", "goodno", "goodname2", "pakmark", "sizeqty", "pakqty", "stopmark", "notdis", "cost"},
                 {{C("M1"), N(1), N(1), C("G1"), C(u"牛肉麵"_qs), N(0), N(0), N(0), N(0), N(0), N(0)},
                  {C("M1"), N(1), N(2), C("G2"), C(u"停售"_qs), N(0), N(0), N(0), N(1), N(0), N(0)},
                  {C("M1"), N(1), N(3), C("G3"), C(u"空套餐"_qs), N(1), N(0), N(0), N(0), N(0), N(0)},
                  {C("M1"), N(1), N(4), C("G4"), C(u"奶茶"_qs), N(0), N(2), N(0), N(0), N(0), N(0)},
                  {C("M1"), N(1), N(5), C("G5"), C(u"套餐"_qs), N(1), N(0), N(2), N(0), N(0), N(0)},
                  {C("M1"), N(1), N(6), C("G6"), C(u"特價"_qs), N(0), N(0), N(0), N(0), N(1), N(7)}});
        pos->put(u"goods"_qs, {"goodno", "listprice", "cost", "scost"},
                 {{C("G1"), N(100), N(40), N(35)}, {C("G4"), N(50), N(0), N(0)}, {C("G5"), N(200), N(0), N(0)},
                  {C("G6"), N(80), N(20), N(0)}});
        pos->put(u"ctm"_qs, {"ctmno", "discrate"}, {{C("C1"), N(90)}});
        pos->put(u"vxmmgp"_qs, {"vxmno", "kpkno", "gpkno", "gtstno", "pkname", "line_no"},
                 {{C("M1"), N(1), N(5), C("P1"), C(u"主餐"_qs), N(1)}, {C("M1"), N(1), N(5), C("P2"), C(u"飲料"_qs), N(2)}});
        pos->put(u"vxtstgi"_qs, {"gtstno", "pkno", "line_no", "pkgoodname", "goodno"},
                 {{C("P1"), N(2), N(2), C(u"雞排"_qs), C("S2")},
                  {C("P1"), N(1), N(1), C(u"牛排"_qs), C("S1")},
                  {C("P2"), N(1), N(1), C(u"可樂"_qs), C("S3")}});
        host = std::make_unique<OrderingHost>(*pos);
    }
    void setting(const char16_t* set, int position, const char16_t* value)
    {
        ASSERT_EQ(pos->settings.setMark(QStringView(set), position, 1, QStringView(value)), core::MarkWrite::Written);
    }
    MenuTouch touch(const GoodsButton& b) { return touchMenuItem(*host, b, {clock, holidays}); }

    void TearDown() override { host.reset(); }

    std::unique_ptr<PosData> pos;
    std::unique_ptr<OrderingHost> host;
    core::FixedClock clock{QDateTime(QDate(2026, 3, 2), QTime(12, 0))}; // a Monday
    std::function<db::Result<bool>(const QDate&)> holidays = [](const QDate&) { return db::Result<bool>(false); };
};

TEST_F(MenuOrderTest, WhatATouchLeavesWithoutAnOrderLine)
{
    struct Case {
        const char* what;
        GoodsButton button;
        MenuTouch end;
        double imaxno;
        QStringList messages;
    } cases[] = {
        {"an empty name", buttonOf(1, u""), MenuTouch::Nothing, 4, {}},
        {"a stopped item", buttonOf(2, u"停售"), MenuTouch::Stopped, 4, {u"此商品已停售"_qs}},
        {"a set meal without groups", buttonOf(3, u"空套餐"), MenuTouch::Cancelled, 4, {}},
        {"sizes not confirmed", buttonOf(4, u"奶茶"), MenuTouch::Cancelled, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        host->choose = [](const ChoiceScreenRequest&, ChoiceState& s) { s.sizeMemo = u"         1"_qs; };
        EXPECT_EQ(touch(c.button), c.end);
        EXPECT_EQ(host->counter("imaxno"), c.imaxno);
        EXPECT_EQ(host->counter("bmaxno"), 2);
        EXPECT_EQ(host->shownLines(), "3 紅茶 k4 g2 1x30");
        EXPECT_EQ(pos->messages.boxTexts(), c.messages);
        EXPECT_EQ(host->focused, c.end == MenuTouch::Cancelled ? 1 : 0); // a cancel hands the grid the focus
    }
    EXPECT_TRUE(host->requests.empty() || !host->requests.front().setMeal); // the empty set meal opened nothing
}

TEST_F(MenuOrderTest, BasePriceAndTheMainLine)
{
    struct Case {
        const char* what;
        GoodsButton button;
        double sizePrice;
        bool confirm;
        const char* line;
    } cases[] = {
        {"the list price", buttonOf(1, u"牛肉麵"), 0, false, "4 牛肉麵 k5 g3 1x100"},
        {"the button's price beats it", buttonOf(1, u"牛肉麵", 120), 0, false, "4 牛肉麵 k5 g3 1x120"},
        {"confirmed without a choice", buttonOf(4, u"奶茶", 60), 0, true, "4 奶茶 k5 g3 1x60"},
        {"a size's price beats both", buttonOf(4, u"奶茶", 60), 65, true, "4 奶茶 k5 g3 1x65"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        host->choose = [&](const ChoiceScreenRequest&, ChoiceState& s) {
            s.confirmed = c.confirm;
            s.sizePrice = c.sizePrice;
        };
        EXPECT_EQ(touch(c.button), MenuTouch::Ordered);
        EXPECT_EQ(host->shownLines(), "3 紅茶 k4 g2 1x30 | " + std::string(c.line));
        EXPECT_EQ(host->counter("imaxno"), 5);
        EXPECT_EQ(host->counter("bmaxno"), 3);
    }
}

TEST_F(MenuOrderTest, RemCostAndCustomerDiscount)
{
    setting(u"8", 317, u"1");
    setting(u"3", 381, u"1");
    host->choose = [](const ChoiceScreenRequest&, ChoiceState& s) {
        s.confirmed = true;
        s.optionMemo = u"x"_qs;
        s.optionSummary = u"半糖 "_qs;
        s.optionPrice = 10;
    };
    ASSERT_EQ(touch(buttonOf(4, u"奶茶")), MenuTouch::Ordered);
    EXPECT_EQ(host->lines->value(u"rem").toText().trimmed(), u"/半糖"_qs);
    EXPECT_EQ(host->lines->value(u"saleprice").toNumber(), 54); // (50 + 10) at 90 %
    EXPECT_EQ(host->lines->value(u"saleprice2").toNumber(), 50);

    ASSERT_EQ(touch(buttonOf(6, u"特價")), MenuTouch::Ordered);
    EXPECT_EQ(host->lines->value(u"saleprice").toNumber(), 80); // not discountable
    EXPECT_EQ(host->lines->value(u"cost").toNumber(), 7);       // the menu's own cost first
    EXPECT_EQ(host->lines->value(u"line_no").toNumber(), 5);
}

TEST_F(MenuOrderTest, SetMealLinesKeysAndTotals)
{
    using framework::chosenEntry;
    host->choose = [](const ChoiceScreenRequest& r, ChoiceState& s) {
        ASSERT_TRUE(r.setMeal);
        s.setMealMemo = u',' + chosenEntry(u"P2"_qs, 1) + u"    2"_qs + u',' + chosenEntry(u"P1"_qs, 2) + u"    0"_qs;
        s.setMealPrice = 15;
    };
    host->getkey11 = u"三聯"_qs;
    ASSERT_EQ(touch(buttonOf(5, u"套餐")), MenuTouch::Ordered);
    // Groups in entry order, items by line_no; the set-meal lines join after the main line.
    EXPECT_EQ(host->shownLines(), "3 紅茶 k4 g2 1x30 | 4 套餐 k5 g3 1x215 | 5 -雞排 k6 g3 1x0 附 | 6 -可樂 k7 g3 2x0 附");
    EXPECT_EQ(host->counter("imaxno"), 7);
    EXPECT_EQ(host->getkey6, 245);
    EXPECT_EQ(host->stextbox3, 245 + 12.25); // the three-part invoice at 5 %, whatever the header's 10
    EXPECT_EQ(host->stextbox5, 2);        // the set-meal lines are not counted
    EXPECT_EQ(host->stextbox8, 4);
    EXPECT_EQ(host->stextbox1, u"套餐"_qs);
}

TEST_F(MenuOrderTest, PromotionsOnAFixedClock)
{
    setting(u"8", 362, u"1");
    setting(u"8", 363, u"1");
    pos->put(u"promotion3"_qs, {"vxmno", "gpkno", "begdate", "enddate", "beghour", "endhour", "endmin", "promdis"},
             {{C("M1"), N(1), D(QDate(2026, 3, 1)), D(QDate(2026, 3, 31)), N(11), N(14), N(0), N(80)}});
    pos->put(u"promotion1"_qs, {"vxmno", "gpkno", "begdate", "enddate", "beghour", "endhour", "endmin", "promdis", "day1"},
             {{C("M1"), N(1), D(QDate(2026, 3, 1)), D(QDate(2026, 3, 31)), N(0), N(23), N(59), N(90), N(1)}});
    host->choose = [](const ChoiceScreenRequest&, ChoiceState& s) { s.optionPrice = 10; };
    ASSERT_EQ(touch(buttonOf(1, u"牛肉麵")), MenuTouch::Ordered);
    EXPECT_EQ(host->lines->value(u"saleprice2").toNumber(), 72);
    EXPECT_EQ(host->shownLines(), "3 紅茶 k4 g2 1x30 | 4 牛肉麵 k5 g3 1x72 促");

    clock.set(QDateTime(QDate(2026, 3, 2), QTime(14, 1))); // past the sale's window
    EXPECT_EQ(touch(buttonOf(1, u"牛肉麵")), MenuTouch::Refused);
    EXPECT_EQ(pos->messages.boxTexts(), QStringList{u"此商品為限時銷售"_qs});
    EXPECT_EQ(host->lines->rowCount(), 2);
    EXPECT_EQ(host->counter("imaxno"), 6); // the refused item's keys stay taken
    EXPECT_EQ(host->counter("bmaxno"), 4);
}

} // namespace
} // namespace deruriro::touch::testing

namespace deruriro::touch::testing {
namespace {

// An answer of the server's table: its columns and `rows` rows of empty values.
core::SqlAnswer answerOf(const char* localTable, int rows)
{
    const db::TableDef* t = posdata::serverSchema().table(posdata::serverTableName(QString::fromLatin1(localTable)));
    core::SqlAnswer a;
    a.hasResultSet = true;
    std::vector<core::SqlCell> row;
    for (const db::FieldDef& f : t->fields) {
        a.columns << f.name.toLower();
        a.columnTypes.push_back(f.type == db::FieldType::Date ? db::FieldType::Character : f.type);
        row.push_back(f.type == db::FieldType::Date ? db::Value::character(u"20260301"_qs) : db::Value::empty(f.type));
    }
    for (int i = 0; i < rows; ++i)
        a.rows.push_back(row);
    return a;
}

// A failure at each server read of a plain item's touch: the marks and the kind give the early
// message and write nothing; later reads give the other message and keep the counters, then the
// main line, with the totals left as they were.
TEST_F(MenuOrderTest, AFailedServerReadKeepsWhatWasWrittenBeforeIt)
{
    const char* early = "通道無法建立,請重新進入系統";
    const char* late = "無法建立通道,請重新進入系統";
    struct Case {
        int failing; // the statement that fails, from 0
        const char* message;
        double imaxno;
        int lines;
    } cases[] = {{0, early, 4, 1}, {1, early, 4, 1}, {2, late, 4, 1}, {3, late, 5, 2}, {4, late, 5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        SetUp();
        setting(u"8", 317, u"1");
        setting(u"8", 362, u"1");
        core::ScriptedSqlServer scripted;
        core::SqlPassThrough sql(pos->settings, pos->messages, &scripted);
        pos->settings.set(u"_xconnectionid", sql.getcnt(u"host"_qs, u"db"_qs));
        std::vector<std::optional<core::SqlAnswer>> replies{answerOf("vxmmg", 1), answerOf("vxmmk", 0),
                                                            answerOf("goods", 1), answerOf("ctm", 0),
                                                            answerOf("promotion3", 0)};
        replies[size_t(c.failing)] = std::nullopt;
        scripted.replies.assign(replies.begin(), replies.end());
        host->useServer(MenuReads::server(sql));
        host->getkey6 = -1;
        EXPECT_EQ(touch(buttonOf(1, u"牛肉麵", 100)), MenuTouch::Failed);
        EXPECT_EQ(pos->messages.boxTexts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(host->counter("imaxno"), c.imaxno);
        EXPECT_EQ(host->lines->rowCount(), c.lines);
        EXPECT_EQ(host->getkey6, -1); // the totals are not refreshed
        host.reset();
    }
}

// Without any failure the same script orders the item: the five statements are the whole touch.
TEST_F(MenuOrderTest, TheSameTouchOnAServer)
{
    setting(u"8", 317, u"1");
    setting(u"8", 362, u"1");
    core::ScriptedSqlServer scripted;
    core::SqlPassThrough sql(pos->settings, pos->messages, &scripted);
    pos->settings.set(u"_xconnectionid", sql.getcnt(u"host"_qs, u"db"_qs));
    scripted.replies = {answerOf("vxmmg", 1), answerOf("vxmmk", 0), answerOf("goods", 1), answerOf("ctm", 0),
                        answerOf("promotion3", 0)};
    host->useServer(MenuReads::server(sql));
    EXPECT_EQ(touch(buttonOf(1, u"牛肉麵", 100)), MenuTouch::Ordered); // a customer not found: no discount
    EXPECT_EQ(scripted.statements.size(), 5);
    EXPECT_EQ(host->shownLines(), "3 紅茶 k4 g2 1x30 | 4 牛肉麵 k5 g3 1x100");
    host.reset();
}

} // namespace
} // namespace deruriro::touch::testing
