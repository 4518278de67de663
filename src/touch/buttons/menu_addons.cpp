/*
 * Finds the promotion that applies now, counts the touched item's plain lines, lets the host ask
 * the user, then marks those lines used and appends the add-on lines. Both kinds share that path
 * and differ in where the add-ons come from: one offered item, or partners ticked on a chooser.
 * New lines draw their keys from counters on the order row and their numbers from the touch's
 * running number. Marking and appending move the cursor of the order lines, so each promotion
 * remembers the current line first.
 */
#include "touch/buttons/menu_addons.h"

#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"
#include "touch/buttons/menu_promotions.h"
#include "touch/buttons/order_line_fields.h"

#include <array>

namespace deruriro::touch::buttons {

using posdata::FieldValues;
using posdata::KeyTerm;

namespace {

PromotionWindow windowOf(const FieldValues& row)
{
    return {row.date(u"begdate"), row.date(u"enddate"), row.whole(u"beghour"), row.whole(u"begmin"),
            row.whole(u"endhour"), row.whole(u"endmin")};
}

std::array<int, 8> daysOf(const FieldValues& row)
{
    // Fields day1 to day8 land at indexes 0 to 7.
    std::array<int, 8> d{};
    for (size_t i = 0; i < d.size(); ++i)
        d[i] = row.whole(u"day%1"_qs.arg(i + 1));
    return d;
}

// The item's first row that holds now, when today's day flags let it apply.
db::Result<std::optional<FieldValues>> applyingRow(AddOnTouch& t, const QString& table)
{
    auto rows = t.road.all(table, {{u"vxmno"_qs, db::Value::character(t.menu)},
                                   {u"gpkno"_qs, db::Value::numeric(double(t.item))}});
    if (!rows)
        return rows.error();
    // The first row whose window holds decides alone: if its day flags refuse today, the later
    // rows are not tried.
    for (FieldValues& r : *rows) {
        if (!windowHolds(windowOf(r), t.now))
            continue;
        // Asked only once a window holds, so rows outside their time cost no holiday lookup. A
        // failed lookup is an error, not a plain day.
        auto holiday = t.todayIsHoliday();
        if (!holiday)
            return holiday.error();
        if (!dayRuleHolds(daysOf(r), t.now.date(), *holiday))
            return std::optional<FieldValues>();
        return std::optional<FieldValues>(std::move(r));
    }
    return std::optional<FieldValues>();
}

// A partner or add-on menu item as its line takes it; a missing row gives blanks and 0.
struct AddOnItem {
    QString menu, goodno, name, kindName;
    qint64 kind = 0, item = 0;
    double listprice = 0;
};

db::Result<AddOnItem> menuItem(AddOnTouch& t, const QString& menu, qint64 item)
{
    auto row = t.road.first(u"vxmmg"_qs, {{u"vxmno"_qs, db::Value::character(menu)},
                                          {u"pkno"_qs, db::Value::numeric(double(item))}});
    if (!row)
        return row.error();
    // The menu and item come from the arguments, so they are kept even when no row is found.
    AddOnItem a{menu, {}, {}, {}, 0, item, 0};
    if (*row) {
        const FieldValues& r = **row;
        a.goodno = r.text(u"goodno");
        a.name = r.text(u"goodname2");
        a.kindName = r.text(u"mkdname");
        a.kind = qint64(r.number(u"kpkno"));
        a.listprice = r.number(u"listprice");
    }
    return a;
}

db::Result<double> goodsCost(AddOnTouch& t, const QString& goodno)
{
    auto row = t.road.first(u"goods"_qs, {{u"goodno"_qs, db::Value::character(goodno)}});
    if (!row)
        return row.error();
    // A goods number without a row costs 0; only a failed read is an error.
    return *row ? (*row)->number(u"cost") : 0.0;
}

// Every line of the touched item, whatever its kind, is used by the promotion that adds.
void markItemLinesUsed(db::RowSet& lines, const QString& menu, qint64 item)
{
    // `put` writes to the current row, so each line is made current first. The cursor ends on the
    // last line, and callers that need the old position must restore it.
    for (int i = 0; i < lines.rowCount(); ++i) {
        lines.goTo(i);
        if (text::trimBlanks(txt(lines, "vxmno")) == text::trimBlanks(menu) && num(lines, "vxgno") == double(item))
            put(lines, "gnote15", u"Y"_qs);
    }
}

db::Status addLine(AddOnTouch& t, const AddOnItem& a, const QString& name, double quantity, double price,
                   const QString& used)
{
    // The cost is read before anything is written, so a failed read leaves the counters and the
    // lines untouched.
    auto cost = goodsCost(t, a.goodno);
    if (!cost)
        return cost.error();
    db::RowSet& order = t.host.order();
    db::RowSet& lines = t.host.orderLines();
    // The order row holds the highest key and group given so far. With `imaxno` 7 and `bmaxno` 3,
    // the new line gets `pkno` 8 and `bpkno` 4, and both are written back so that the next line
    // goes on from there.
    const double key = num(order, "imaxno") + 1, group = num(order, "bmaxno") + 1;
    put(order, "imaxno", key);
    put(order, "bmaxno", group);
    lines.appendRow();
    // `lastNumber` is a reference, so the caller's own count rises too and its later lines do not
    // repeat a number.
    put(lines, "line_no", ++t.lastNumber);
    put(lines, "goodno", a.goodno);
    put(lines, "goodname2", name);
    put(lines, "vxmno", a.menu);
    put(lines, "vxgno", double(a.item));
    put(lines, "vxkno", double(a.kind));
    put(lines, "tradeqty", quantity);
    put(lines, "saleprice", price);
    put(lines, "saleprice2", price);
    put(lines, "cost", *cost);
    put(lines, "bpkno", group);
    put(lines, "pkno", key);
    // This kind is among those countedQuantity leaves out, so an add-on line never earns a further
    // add-on.
    put(lines, "okind", u"促"_qs);
    put(lines, "gnote15", used);
    if (t.secondScreen)
        t.secondScreen->appendAddOn(lines, lines.position());
    return {};
}

} // namespace

double countedQuantity(const db::RowSet& lines, const QString& menu, qint64 item, int quantityDecimals)
{
    static const QStringList notCounted{u"附"_qs, u"刪"_qs, u"折"_qs, u"促"_qs};
    // Fields are looked up once and values read by row index, so counting does not move the
    // cursor.
    const int fMenu = lines.fieldIndex(u"vxmno"), fItem = lines.fieldIndex(u"vxgno"),
              fKind = lines.fieldIndex(u"okind"), fUsed = lines.fieldIndex(u"gnote15"),
              fQty = lines.fieldIndex(u"tradeqty");
    double counted = 0;
    for (int i = 0; i < lines.rowCount(); ++i) {
        if (text::trimBlanks(lines.valueAt(i, fMenu).toText()) != text::trimBlanks(menu)
            || lines.valueAt(i, fItem).toNumber() != double(item)
            || notCounted.contains(text::trimBlanks(lines.valueAt(i, fKind).toText()))
            || text::trimBlanks(lines.valueAt(i, fUsed).toText()) == u"Y")
            continue;
        // Each line is rounded before it is added: with 0 digits, two lines of 1.4 count 1 + 1 =
        // 2, not the 3 that rounding their sum of 2.8 would give.
        counted += text::roundHalfAway(lines.valueAt(i, fQty).toNumber(), quantityDecimals);
    }
    return counted;
}

db::Status quantityPromotion(AddOnTouch& t)
{
    auto found = applyingRow(t, u"promotion2"_qs);
    if (!found)
        return found.error();
    if (!*found)
        return {};
    const FieldValues& row = **found;
    auto addOn = menuItem(t, row.text(u"vxmno2"), qint64(row.number(u"gpkno2")));
    if (!addOn)
        return addOn.error();
    db::RowSet& lines = t.host.orderLines();
    const int current = lines.position();
    const tiles::SaleDecimals& dec = t.host.decimals();
    const double counted = countedQuantity(lines, t.menu, t.item, dec.quantity);
    const double needed = row.number(u"tradeqty"), perEarning = row.number(u"tradeqty2");
    const double promprice = row.number(u"promprice"), promdis = row.number(u"promdis");
    // With 3 needed, a count of 2 ends here and a count of 3 goes on. A needed quantity of 0 or
    // less offers nothing.
    if (needed <= 0 || needed > counted)
        return {};
    tiles::AddOnOffer offer;
    offer.goodsName = t.itemName;
    offer.addOnNumber = addOn->goodno;
    offer.addOnName = addOn->name;
    offer.addOnListPrice = addOn->listprice;
    offer.maximum = maxAddOnQuantity(needed, perEarning, counted);
    offer.promotionPrice = promprice;
    offer.promotionPercent = promdis;
    offer.earningQuantity = needed;
    offer.addOnPerEarning = perEarning;
    offer.quantity = 1;
    const tiles::AddOnAnswer answer = t.host.pickAddOn(offer);
    // A refusal or an empty quantity marks nothing, so the same lines can earn the offer again at
    // the next touch.
    if (answer.ok != 1 || answer.quantity <= 0) {
        lines.goTo(current);
        return {};
    }
    markItemLinesUsed(lines, t.menu, t.item);
    auto added = addLine(t, *addOn, addOn->name, answer.quantity,
                         addOnPrice(promprice, promdis, addOn->listprice, dec.price), u"Y"_qs);
    // The position is restored before the result is returned, so the touched line is current again
    // even if adding failed.
    lines.goTo(current);
    return added;
}

db::Status combinationPromotion(AddOnTouch& t)
{
    auto found = applyingRow(t, u"promotion5"_qs);
    if (!found)
        return found.error();
    if (!*found)
        return {};
    db::RowSet& lines = t.host.orderLines();
    const int current = lines.position();
    const tiles::SaleDecimals& dec = t.host.decimals();
    const double counted = countedQuantity(lines, t.menu, t.item, dec.quantity);
    const double needed = (*found)->number(u"tradeqty");
    if (needed <= 0 || needed > counted || counted <= 0)
        return {};
    // The row found above only shows that the promotion applies. All rows with its `promno` are
    // read now, in line order, and each names one partner.
    auto rows = t.road.all(u"promotion5"_qs, {{u"promno"_qs, db::Value::character((*found)->text(u"promno"))}},
                           {{u"line_no"_qs}});
    if (!rows)
        return rows.error();
    CombinationChoice choice{t.itemName, {}};
    // Runs parallel to `choice.rows`: index i in both is the same partner.
    std::vector<AddOnItem> partners;
    for (const FieldValues& r : *rows) {
        auto partner = menuItem(t, r.text(u"vxmno2"), qint64(r.number(u"gpkno2")));
        if (!partner)
            return partner.error();
        CombinationRow c;
        c.vxmno2 = partner->menu;
        c.gpkno2 = partner->item;
        c.goodname2 = partner->name;
        c.mkdname = partner->kindName;
        c.saleprice = partner->listprice;
        c.promdis = r.number(u"promdis");
        c.promprice = r.number(u"promprice");
        // Without a fixed price, the percentage of the list price counts: 80 percent of 50 gives
        // 40, rounded to the price digits.
        if (c.promprice == 0)
            c.promprice = text::roundHalfAway(c.saleprice * 0.01 * c.promdis, dec.price);
        c.selqty = r.number(u"tradeqty2");
        choice.rows.push_back(c);
        partners.push_back(*partner);
    }
    t.host.chooseCombination(choice);
    // The chooser's answer is read back from the rows it was given. Name, quantity and price come
    // from the row, while the goods number and keys come from the partner at the same index.
    for (size_t i = 0; i < choice.rows.size() && i < partners.size(); ++i) {
        const CombinationRow& c = choice.rows[i];
        if (c.chkmark != 1)
            continue;
        // Marking waits for a ticked row, so a chooser closed without ticks leaves the lines
        // countable.
        markItemLinesUsed(lines, t.menu, t.item);
        if (auto added = addLine(t, partners[i], c.goodname2, c.selqty, c.promprice, {}); !added)
            return added;
    }
    lines.goTo(current);
    return {};
}

} // namespace deruriro::touch::buttons
