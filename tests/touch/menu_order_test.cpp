// The touch of a menu item on the host's own tables: what a stop, a cancel and a refusal leave on
// the order, the base price's sources, the main line and its set-meal lines with their keys, the
// customer's discount and the promotions on a fixed clock, and the totals shown.
#include "menu_order_fixture.h"
#include "core/scripted_sql_server.h"
#include "framework/choice_memo.h"

#include <functional>

namespace deruriro::touch::testing {
namespace {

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

// On an empty order a cancel makes and drops a row for the grid: nothing is left to save.
TEST_F(MenuOrderTest, ACancelOnAnEmptyOrderLeavesNothingToSave)
{
    orderHasALine = false;
    SetUp();
    EXPECT_EQ(touch(buttonOf(4, u"奶茶")), MenuTouch::Cancelled);
    EXPECT_EQ(host->lines->rowCount(), 0);
    EXPECT_FALSE(host->lines->hasChanges());
    EXPECT_EQ(host->focused, 1);

    // The first line of an empty order is numbered 1.
    host->choose = [](const ChoiceScreenRequest&, ChoiceState& s) { s.confirmed = true; };
    ASSERT_EQ(touch(buttonOf(4, u"奶茶")), MenuTouch::Ordered);
    EXPECT_EQ(host->shownLines(), "1 奶茶 k5 g3 1x50");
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

// The amount-reached promotion against the rest of the order (the fixture's 紅茶 at 30): a set
// amount of 0 never applies, the exact amount does; and a time-limited promotion that refuses the
// item on an off day keeps it from being tried.
TEST_F(MenuOrderTest, AmountReachedAndARefusalBeforeIt)
{
    struct Case {
        const char* what;
        double setamo;
        bool refusingPromotion; // a promotion1 row of day10 only, so the day rule never holds
        MenuTouch end;
        const char* line;
    } cases[] = {
        {"no amount set", 0, false, MenuTouch::Ordered, "4 牛肉麵 k5 g3 1x100"},
        {"the exact amount", 30, false, MenuTouch::Ordered, "4 牛肉麵 k5 g3 1x90 促"},
        {"one short", 31, false, MenuTouch::Ordered, "4 牛肉麵 k5 g3 1x100"},
        {"refused before it", 30, true, MenuTouch::Refused, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        setting(u"8", 363, u"1");
        setting(u"8", 365, u"1");
        pos->put(u"promotion4"_qs, {"vxmno", "gpkno", "dstype", "begdate", "enddate", "endhour", "endmin", "setamo", "promprice"},
                 {{C("M1"), N(1), N(1), D(QDate(2026, 3, 1)), D(QDate(2026, 3, 31)), N(23), N(59), N(1), N(50)},
                  {C("M1"), N(1), N(2), D(QDate(2026, 3, 1)), D(QDate(2026, 3, 31)), N(23), N(59), N(c.setamo), N(90)}});
        if (c.refusingPromotion)
            pos->put(u"promotion1"_qs, {"vxmno", "gpkno", "begdate", "enddate", "endhour", "endmin", "promdis", "day10"},
                     {{C("M1"), N(1), D(QDate(2026, 3, 1)), D(QDate(2026, 3, 31)), N(23), N(59), N(50), N(1)}});
        EXPECT_EQ(touch(buttonOf(1, u"牛肉麵")), c.end);
        const std::string line = c.line;
        EXPECT_EQ(host->shownLines(), "3 紅茶 k4 g2 1x30" + (line.empty() ? "" : " | " + line));
        EXPECT_EQ(pos->messages.boxTexts(), c.refusingPromotion ? QStringList{u"此商品為限時促銷"_qs} : QStringList{});
    }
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
