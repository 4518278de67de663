/*
 * Turns one touch of a menu item button into a priced order line. The touch first only reads and
 * asks (marks, goods, choice screens), so a failed read up to there leaves the order untouched. It
 * then takes its keys, appends the main line and reprices it by the customer's discount and the
 * promotions in turn, while the set-meal lines wait in memory until it is known that no promotion
 * refuses the item. Fields are written to the current row of the order lines, so code that has
 * walked the rows must go back to the main row before writing to it. Totals and displays come
 * last, from the finished lines.
 */
#include "touch/buttons/menu_order.h"

#include "core/mark_catalogue.h"
#include "framework/tile_rules.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"
#include "touch/buttons/button_settings.h"
#include "touch/buttons/button_texts.h"
#include "touch/buttons/menu_addons.h"
#include "touch/buttons/menu_promotions.h"
#include "touch/buttons/menu_second_screen.h"
#include "touch/buttons/order_line_fields.h"
#include "touch/buttons/restaurant_totals.h"
#include "touch/tiles/customer_display.h"

#include <QCoreApplication>

#include <array>

namespace deruriro::touch::buttons {

using core::Mark;
using posdata::FieldValues;
using posdata::KeyTerm;

// Each flag is on for exactly one character of its mark and off for anything else, so an
// unexpected setting switches a promotion or discount off instead of failing.
MenuOrderSettings menuOrderSettings(const core::Settings& s)
{
    MenuOrderSettings m;
    m.standardCost = s.character(Mark::TouchCostSource) == u'0';
    m.keepNotDiscountable = s.character(Mark::TouchNotDiscountable) == u'1';
    m.customerDiscount = s.character(Mark::TouchCustomerDiscount) == u'1';
    m.headerTaxRate = s.character(Mark::TouchTaxRateFromDocument) == u'!';
    m.timedSale = s.character(Mark::TouchTimedSale) == u'1';
    m.timedPromotion = s.character(Mark::TouchTimedPromotion) == u'1';
    m.amountPromotion = s.character(Mark::TouchAmountPromotion) == u'1';
    m.quantityPromotion = s.character(Mark::TouchQuantityPromotion) == u'1';
    m.combinationPromotion = s.character(Mark::TouchCombinationPromotion) == u'1';
    return m;
}

QString menuButtonPriceText(const GoodsButton& button, const core::Settings& s, int priceDecimals)
{
    if (button.pprice == 0)
        return {};
    return choiceButtonSettings(s).currency + u'$' + priceText(button.pprice, priceDecimals);
}

namespace {

QString tr(const char* text) { return QCoreApplication::translate("touch::menu_order", text); }

void stop(RestaurantHost& host, const char* text) { core::msgbox(host.messages(), core::MessageKind::Information, tr(text)); }

// Steps 2 and 4 have their own wording of the failed-server message.
MenuTouch failedEarly(RestaurantHost& host)
{
    stop(host, QT_TRANSLATE_NOOP("touch::menu_order", "通道無法建立,請重新進入系統"));
    return MenuTouch::Failed;
}
MenuTouch failed(RestaurantHost& host)
{
    noConnection(host);
    return MenuTouch::Failed;
}

// The zeros are what an item without a `vxmmg` row is ordered with: not stopped, no sizes, no set
// meal. `found` stays false then, and the cost comes from the goods.
struct ItemMarks {
    int pakmark = 0, vxtqty = 0, sizeqty = 0, pakqty = 0, stopmark = 0, kbmark = 0, nosmark = 0, notdis = 0;
    double cost = 0;
    bool found = false;
};

double highestLineNo(db::RowSet& lines)
{
    double top = 0;
    const int field = lines.fieldIndex(u"line_no");
    for (int i = 0; i < lines.rowCount(); ++i)
        top = std::max(top, lines.valueAt(i, field).toNumber());
    return top;
}

// Appends a line and returns with it current.
void appendLine(db::RowSet& lines) { lines.appendRow(); }

PromotionWindow windowOf(const FieldValues& row)
{
    return {row.date(u"begdate"), row.date(u"enddate"), row.whole(u"beghour"), row.whole(u"begmin"),
            row.whole(u"endhour"), row.whole(u"endmin")};
}

// Reads day1 to dayN into places 0 to N-1. The caller picks N by the kind of promotion, and that
// length later tells the day rule which of the holiday flags exist.
template <size_t N>
std::array<int, N> daysOf(const FieldValues& row)
{
    std::array<int, N> d{};
    for (size_t i = 0; i < N; ++i)
        d[i] = row.whole(u"day%1"_qs.arg(i + 1));
    return d;
}

// The row whose prices apply: the chosen size's (none matching: no prices), else the first.
std::pair<double, double> pricesOf(const std::vector<FieldValues>& rows, const QString& sizeName)
{
    // Without a size the first row is used unchecked, so callers must pass at least one row. A
    // size that matches no row gives 0 and 0, which the price rule takes as no change, so the line
    // keeps its price.
    if (sizeName.trimmed().isEmpty())
        return {rows.front().number(u"promprice"), rows.front().number(u"promdis")};
    for (const FieldValues& r : rows)
        if (text::trimBlanks(r.text(u"gsize")) == text::trimBlanks(sizeName))
            return {r.number(u"promprice"), r.number(u"promdis")};
    return {0, 0};
}

// On the server the personnel's holidays are read on the road; the host's own tables hold none, so
// the host hands its calendar in.
db::Result<bool> holidayToday(RestaurantHost& host, posdata::TableRoad& road, const QDate& today,
                               const MenuOrderContext& context)
{
    if (host.serverMode()) {
        auto row = road.first(u"holitem"_qs, {{u"holdate"_qs, db::Value::date(today)}});
        if (!row)
            return row.error();
        return row->has_value();
    }
    // A host that handed in no calendar counts every day as an ordinary one.
    return context.isHoliday ? context.isHoliday(today) : db::Result<bool>(false);
}

struct SetMealLine {
    QString name, key, goodno;
    double quantity = 1;
};

} // namespace

MenuTouch touchMenuItem(RestaurantHost& host, const GoodsButton& button, const MenuOrderContext& context)
{
    // 1. The button.
    const QString goodno = text::padToWidth(button.pgoodno.trimmed(), 20);
    const QString name = text::trimBlanks(button.pgoodname);
    const QString menu = text::padToWidth(button.pvxmenuno, 10);
    const qint64 kind = button.pvxkno, item = button.pvxgno;
    // Checked before any read, so a button without a name costs no server call and shows no
    // message.
    if (name.isEmpty())
        return MenuTouch::Nothing;
    MenuReads* reads = readsOf(host);
    if (!reads)
        return failedEarly(host);
    posdata::TableRoad& road = reads->road();
    const MenuOrderSettings set = menuOrderSettings(host.settings());
    const tiles::SaleDecimals& dec = host.decimals();

    // 2, 3. The item's marks and the stop of its sale.
    ItemMarks marks;
    {
        auto row = road.first(u"vxmmg"_qs, {{u"vxmno"_qs, db::Value::character(menu)},
                                            {u"kpkno"_qs, db::Value::numeric(double(kind))},
                                            {u"pkno"_qs, db::Value::numeric(double(item))}});
        if (!row)
            return failedEarly(host);
        if (*row) {
            const FieldValues& r = **row;
            marks = {r.whole(u"pakmark"), r.whole(u"vxtqty"), r.whole(u"sizeqty"), r.whole(u"pakqty"),
                     r.whole(u"stopmark"), r.whole(u"kbmark"), r.whole(u"nosmark"), r.whole(u"notdis"),
                     r.number(u"cost"), true};
        }
    }
    // Must come before the choice screens, so nobody is asked for the size of an item that cannot
    // be sold.
    if (marks.stopmark == 1) {
        stop(host, QT_TRANSLATE_NOOP("touch::menu_order", "此商品已停售"));
        return MenuTouch::Stopped;
    }
    // 4. Where the options come from.
    QString optionSource = u"0"_qs;
    // An item without an option count of its own takes its kind's. The source turns to "1" as soon
    // as the kind's row exists, even when that count is 0 too; the choice screen is told which of
    // the two applies.
    if (marks.vxtqty == 0) {
        auto kindRow = road.first(u"vxmmk"_qs, {{u"vxmno"_qs, db::Value::character(menu)},
                                                {u"pkno"_qs, db::Value::numeric(double(kind))}});
        if (!kindRow)
            return failedEarly(host);
        if (*kindRow) {
            marks.vxtqty = (*kindRow)->whole(u"vxtqty");
            optionSource = u"1"_qs;
        }
    }
    // 5, 6. The goods' price and cost, and the base price.
    double listprice = 0, goodsCost = 0;
    bool goodsFound = false;
    {
        auto g = road.first(u"goods"_qs, {{u"goodno"_qs, db::Value::character(goodno)}});
        if (!g)
            return failed(host);
        if (*g) {
            goodsFound = true;
            listprice = (*g)->number(u"listprice");
            goodsCost = (*g)->number(set.standardCost ? u"scost" : u"cost");
        }
    }
    // A button price of 120 wins over a list price of 150; a button price of 0 falls back to 150,
    // and to 0 when the goods row is missing as well.
    double basePrice = button.pprice > 0 ? button.pprice : listprice;

    // 7. Sizes and options.
    ChoiceState state;
    // A set meal (`pakmark` 1) skips this screen even when it has sizes; its choices are taken in
    // the next step.
    if ((marks.sizeqty > 0 || marks.vxtqty > 0) && marks.pakmark == 0) {
        state.sizePrice = 0;
        host.openChoiceScreen({false, host.mobile(), kind, item, menu, optionSource}, state);
        if (state.confirmed) {
            // A size without a price of its own leaves the base price as it was, so a size can be
            // recorded without changing what is charged.
            if (state.sizePrice != 0)
                basePrice = state.sizePrice;
        } else {
            // An unconfirmed screen may have left half-made choices in the state. They are
            // cleared, or their price and text would reach the order line and the test for a
            // cancelled touch would see something chosen.
            state.optionPrice = state.setMealPrice = 0;
            state.sizeMemo.clear();
            state.sizeName.clear();
            state.optionMemo.clear();
            state.optionSummary.clear();
        }
    }
    // 8, 9. The set meal, built in memory and joined only at the end.
    std::vector<SetMealLine> setMeal;
    if (marks.pakmark == 1 && marks.pakqty > 0) {
        state.setMealPrice = 0;
        host.openChoiceScreen({true, host.mobile(), kind, item, menu, optionSource}, state);
        // Here the memo decides, not `confirmed`: an empty memo means no set-meal lines and no
        // group reads.
        if (!state.setMealMemo.isEmpty()) {
            auto groups = reads->setMealGroups(menu, kind, item).asStored();
            if (!groups)
                return failed(host);
            for (const ChoiceGroupRow& group : *groups) {
                auto items = road.all(u"vxtstgi"_qs, {{u"gtstno"_qs, db::Value::character(group.gtstno)}},
                                      {u"line_no"_qs});
                if (!items)
                    return failed(host);
                for (const FieldValues& it : *items) {
                    // The memo is searched for this key: `gtstno` padded to 20, then `pkno`
                    // right-aligned in 10 places, so 7 becomes nine spaces and a 7. The layout
                    // must match what the choice screen writes, or the chosen item is not found
                    // and gets no line.
                    const QString key = text::padToWidth(it.text(u"gtstno"), 20)
                                        + u"%1"_qs.arg(qint64(it.number(u"pkno")), 10);
                    const qsizetype at = state.setMealMemo.indexOf(key);
                    if (at < 0)
                        continue;
                    // The five characters after the key hold the quantity. Blank, unreadable or 0
                    // counts as 1 below, so a chosen item does not join with a quantity of 0.
                    const double qty = state.setMealMemo.mid(at + key.size(), 5).trimmed().toDouble();
                    // The item is only remembered here. Appending it now would leave loose
                    // set-meal lines behind if a later read failed or a promotion refused the
                    // item.
                    setMeal.push_back({u'-' + text::trimBlanks(it.text(u"pkgoodname")), key, it.text(u"goodno"),
                                       qty == 0 ? 1 : qty});
                }
            }
        }
    }
    db::RowSet& order = host.order();
    db::RowSet& lines = host.orderLines();
    // 10. Nothing chosen where a choice was asked.
    if (state.optionMemo.isEmpty() && state.sizeMemo.isEmpty() && state.setMealMemo.isEmpty()
        && (marks.sizeqty != 0 || marks.vxtqty != 0 || marks.pakmark != 0) && !state.confirmed) {
        lines.bottom();
        if (lines.rowCount() == 0) {
            // A row made and dropped again, so the grid over an empty order is drawn afresh; the
            // order is left without a change to save.
            appendLine(lines);
            (void)lines.deleteRow();
        }
        host.focusLineColumn(1);
        return MenuTouch::Cancelled;
    }
    // 11, 12. The line cost: the menu's own cost when it gives one.
    const double cost = marks.found && marks.cost != 0 ? marks.cost : (goodsFound ? goodsCost : 0);
    // Unless the setting keeps it, the item's mark is dropped to 0, which also opens the line to
    // the customer's discount further down.
    const int notdis = set.keepNotDiscountable ? marks.notdis : 0;
    // 13. Keys.
    const double lineKey = num(order, "imaxno") + 1, groupKey = num(order, "bmaxno") + 1;
    // The first change to the order. The counters are written back at once, so keys taken by a
    // touch that later fails or is refused are not given out again.
    put(order, "imaxno", lineKey);
    put(order, "bmaxno", groupKey);
    // 15, 16. The main line.
    double lastNumber = highestLineNo(lines) + 1;
    appendLine(lines);
    put(lines, "line_no", lastNumber);
    put(lines, "pkno", lineKey);
    put(lines, "bpkno", groupKey);
    put(lines, "goodno", goodno);
    put(lines, "goodname2", name);
    put(lines, "tradeqty", 1);
    // `saleprice2` keeps the bare price, the one promotions work on, and `saleprice` is what is
    // charged. A base of 100 with options of 10 and a set meal of 20 stores 100 and 130.
    put(lines, "saleprice2", basePrice);
    put(lines, "saleprice", basePrice + state.optionPrice + state.setMealPrice);
    put(lines, "cost", cost);
    put(lines, "smemo", state.sizeMemo);
    put(lines, "sizerem", state.sizeName);
    put(lines, "omemo", state.optionMemo);
    put(lines, "orem", state.optionSummary);
    put(lines, "oaddpri", state.optionPrice);
    put(lines, "pmemo", state.setMealMemo);
    put(lines, "pgrem", state.setMealSummary);
    put(lines, "paddpri", state.setMealPrice);
    QString rem = text::trimBlanks(state.sizeName);
    if (!text::trimBlanks(state.optionSummary).isEmpty())
        rem += u'/' + text::trimBlanks(state.optionSummary);
    put(lines, "rem", rem);
    put(lines, "vxmno", menu);
    put(lines, "vxkno", double(kind));
    put(lines, "vxgno", double(item));
    put(lines, "notdis", notdis);
    put(lines, "nosmark", marks.nosmark);
    // Remembered because later steps move the current row. Rows are only appended behind it in
    // this function until the refusal step, so the position still points to the main line.
    const int mainRow = lines.position();

    // 17. The customer's discount.
    if (set.customerDiscount && notdis == 0) {
        const QString ctmno = text::padToWidth(host.customerNumber().trimmed(), 10);
        auto c = road.first(u"ctm"_qs, {{u"ctmno"_qs, db::Value::character(ctmno)}});
        if (!c)
            return failed(host);
        // `discrate` is the percentage still to pay: a `saleprice` of 130 at 90 becomes 117,
        // extras included. An unknown customer or a rate of 0 leaves the price alone. `saleprice2`
        // is not touched, so a promotion that rebuilds the price starts from the undiscounted
        // base.
        const double rate = *c ? (*c)->number(u"discrate") : 0;
        if (rate != 0)
            put(lines, "saleprice", text::roundHalfAway(num(lines, "saleprice") * rate * 0.01, dec.price));
    }

    // 18. The main line on the second screen.
    MenuSecondScreen second(host.settings(), host.secondScreenFolder());
    second.append(lines, mainRow, name);

    // 19. Promotions.
    const QDateTime now = context.clock.now();
    // Captured once, so every promotion that reprices the line adds back the same extras on top of
    // its new base price.
    const LineExtras extras{state.optionPrice, state.setMealPrice};
    // Goes back to the main row first, since the promotion before it may have walked the lines. It
    // reads the line's present prices, so a second promotion works on the result of the first: 200
    // at 90 % and then at 50 % ends at 90.
    auto priceMain = [&](double promprice, double promdis) {
        lines.goTo(mainRow);
        PricedLine p{num(lines, "saleprice2"), num(lines, "saleprice"), txt(lines, "okind")};
        if (applyPriceRule(p, promprice, promdis, extras, dec.price)) {
            put(lines, "saleprice2", p.saleprice2);
            put(lines, "saleprice", p.saleprice);
            put(lines, "okind", p.okind);
        }
    };
    // The holiday is read when a day rule first needs it and then kept for the touch, so
    // promotions that are switched off cause no read and the others share one answer. A failed
    // read is not kept.
    std::optional<bool> holiday;
    auto todayIsHoliday = [&]() -> db::Result<bool> {
        if (!holiday) {
            auto h = holidayToday(host, road, now.date(), context);
            if (!h)
                return h.error();
            holiday = *h;
        }
        return *holiday;
    };
    // Promotion rows are found by menu and item number only; the kind takes no part in the key.
    const std::vector<KeyTerm> itemKeys{{u"vxmno"_qs, db::Value::character(menu)},
                                        {u"gpkno"_qs, db::Value::numeric(double(item))}};
    // Once set, the promotions after it are skipped. The message is held back until the line has
    // been taken out again.
    const char* refusal = nullptr;
    if (set.timedSale) {
        auto rows = road.all(u"promotion3"_qs, itemKeys);
        if (!rows)
            return failed(host);
        // An item without rows is not limited and sells as usual. With rows, the first one's
        // window decides for all sizes, and outside it the item is refused.
        if (!rows->empty()) {
            if (windowHolds(windowOf(rows->front()), now)) {
                const auto [price, dis] = pricesOf(*rows, state.sizeName);
                priceMain(price, dis);
                // Refreshed here too, so the customer never sees a price the line no longer holds.
                second.refresh(lines, mainRow);
            } else {
                refusal = QT_TRANSLATE_NOOP("touch::menu_order", "此商品為限時銷售");
            }
        }
    }
    if (!refusal && set.timedPromotion) {
        auto found = road.all(u"promotion1"_qs, itemKeys);
        if (!found)
            return failed(host);
        std::vector<FieldValues> rows;
        // Rows outside their window are dropped before the size is looked for, so a size whose own
        // row has run out gets no price from it.
        for (FieldValues& r : *found)
            if (windowHolds(windowOf(r), now))
                rows.push_back(std::move(r));
        if (!rows.empty()) {
            const auto days = daysOf<10>(rows.front());
            auto h = todayIsHoliday();
            if (!h)
                return failed(host);
            // The first remaining row's flags speak for all. On a day they do not hold, the item
            // still sells at its normal price, unless day10 asks for refusal.
            if (dayRuleHolds(days, now.date(), *h)) {
                const auto [price, dis] = pricesOf(rows, state.sizeName);
                priceMain(price, dis);
            } else if (refusesOffDay(days)) {
                refusal = QT_TRANSLATE_NOOP("touch::menu_order", "此商品為限時促銷");
            }
        }
        second.refresh(lines, mainRow);
    }
    AddOnTouch addOns{host, road, menu, item, name, now, todayIsHoliday, lastNumber, &second};
    // False stands for a failed server read, as the return shows, not for a promotion that did not
    // apply. The main line is already in the order and stays there.
    if (!refusal && set.quantityPromotion && !quantityPromotion(addOns))
        return failed(host);
    if (!refusal && set.amountPromotion) {
        auto found = road.all(u"promotion4"_qs, itemKeys);
        if (!found)
            return failed(host);
        const FieldValues* row = nullptr;
        // The first row that fits is the only one judged. If its day or amount does not hold,
        // later rows are not tried.
        for (const FieldValues& r : *found)
            if (r.whole(u"dstype") == 2 && windowHolds(windowOf(r), now)) {
                row = &r;
                break;
            }
        if (row) {
            auto h = todayIsHoliday();
            if (!h)
                return failed(host);
            if (dayRuleHolds(daysOf<8>(*row), now.date(), *h)) {
                double amount = 0;
                for (int i = 0; i < lines.rowCount(); ++i) {
                    lines.goTo(i);
                    // Lines marked "刪" and this touch's own group are left out, so the rest of the
                    // order has to reach the amount by itself. Each line is rounded before it is
                    // added, to the decimals used for amounts.
                    if (text::trimBlanks(txt(lines, "okind")) == u"刪" || num(lines, "bpkno") == groupKey)
                        continue;
                    amount += text::roundHalfAway(num(lines, "tradeqty") * num(lines, "saleprice"), dec.amount);
                }
                const double setamo = row->number(u"setamo");
                // With 2 at 150 and 1 at 250 already ordered, the sum is 550 and a `setamo` of 500
                // is met. A `setamo` of 0 is read as no promotion, not as one that is always met.
                if (amount >= setamo && setamo != 0 && amount != 0)
                    priceMain(row->number(u"promprice"), row->number(u"promdis"));
            }
        }
        second.refresh(lines, mainRow);
    }

    if (!refusal && set.combinationPromotion && !combinationPromotion(addOns))
        return failed(host);

    // 20, 21. Refusal or joining.
    if (refusal) {
        // Deleting works on the current row, so the main line is made current first. The second
        // screen is told by key because the row itself is gone by then.
        lines.goTo(mainRow);
        (void)lines.deleteRow();
        lines.bottom();
        second.remove(lineKey);
        stop(host, refusal);
    } else {
        // These lines get no `saleprice`: the set meal's extra is already inside the main line's
        // price, and a price here would charge it twice. They carry the main line's group key and
        // are numbered on from the last line.
        for (const SetMealLine& m : setMeal) {
            appendLine(lines);
            put(lines, "okind", u"附"_qs);
            put(lines, "goodname2", m.name);
            put(lines, "tradeqty", m.quantity);
            put(lines, "tradeqty2", m.quantity);
            put(lines, "pmemo", m.key);
            put(lines, "goodno", m.goodno);
            put(lines, "bpkno", groupKey);
            put(lines, "vxmno", menu);
            put(lines, "vxkno", double(kind));
            put(lines, "vxgno", double(item));
            put(lines, "line_no", ++lastNumber);
            if (second.on()) {
                // The customer-screen program finds a line by its key, so it takes one now.
                const double key = num(order, "imaxno") + 1;
                put(order, "imaxno", key);
                put(lines, "pkno", key);
                second.append(lines, lines.position());
            }
        }
        // Gives a key to any line that still has none. Set-meal lines keyed above for the second
        // screen are passed over, so they keep the key that screen knows them by.
        for (int i = 0; i < lines.rowCount(); ++i) {
            lines.goTo(i);
            if (num(lines, "pkno") == 0) {
                const double key = num(order, "imaxno") + 1;
                put(order, "imaxno", key);
                put(lines, "pkno", key);
            }
        }
    }
    // 22. Totals.
    TotalsInput in;
    // Summed over the whole order and not just the new line. This runs after a refusal too, so the
    // amounts match the lines that are left.
    for (int i = 0; i < lines.rowCount(); ++i) {
        lines.goTo(i);
        in.lines.push_back({num(lines, "tradeqty"), num(lines, "saleprice"), txt(lines, "okind"), txt(lines, "goodname2")});
    }
    in.amountDecimals = dec.amount;
    in.headerTaxRate = set.headerTaxRate;
    in.headerRate = num(order, "taxrate");
    in.invoiceKind = host.invoiceKind();
    in.taxBox = host.tax();
    const RestaurantTotals totals = restaurantTotals(in);
    // After a refusal the name, quantity and counts on show stay as they were, while the amounts
    // below are always set.
    if (!refusal) {
        host.setShownName(name);
        host.setShownQuantity(1);
        host.setLineCount(totals.lineCount);
        host.setTotalQuantity(totals.quantity);
    }
    host.setAmount(totals.amount);
    host.setDiscountTotal(totals.discountTotal);
    host.setTotalWithTax(totals.amountWithTax);

    // 23. The keypad on the main line, or the grid.
    bool onKeypad = false;
    // The main line is made current so that the keypad's quantity goes to it and not to a set-meal
    // line behind it. A mobile host opens no keypad here but keeps the main line current all the
    // same.
    if (marks.kbmark == 1 && !refusal) {
        lines.goTo(mainRow);
        if (!host.mobile())
            host.openQuantityKeypad();
        onKeypad = true;
    }
    if (!onKeypad) {
        lines.bottom();
        host.refreshLines();
        host.focusLineColumn(1);
    }
    // 24. The customer display, from the current line.
    if (lines.position() >= 0) {
        tiles::DisplayLine shown;
        shown.name = txt(lines, "goodname2");
        shown.flavour = txt(lines, "rem");
        shown.quantity = num(lines, "tradeqty");
        shown.unitPrice = num(lines, "saleprice");
        shown.amount = tiles::lineAmount(shown.quantity, shown.unitPrice, dec);
        shown.total = totals.amountWithTax;
        (void)tiles::showCustomer(tiles::DisplaySite::Gmenubtn, tiles::displayChoice(tiles::DisplaySite::Gmenubtn, host.settings()),
                                  shown, dec, {host.poleDisplay(), host.digitDisplay(), host.displayPort()},
                                  host.secondScreenFolder(), {totals.lineCount, totals.quantity});
    }

    // 25. The grid's next row.
    host.focusLineColumn(2);
    host.activateCell(host.activeRow() + 1, host.activeColumn());
    host.setActiveRow(host.activeRow() + 1);
    return refusal ? MenuTouch::Refused : MenuTouch::Ordered;
}

} // namespace deruriro::touch::buttons
