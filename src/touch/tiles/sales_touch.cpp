/*
 * Carries out a touch on a sales tile or a process tile with one class, SalesTouch, steered by a
 * SalesRules made from either tile's settings. run() reads the customer and goods, prices the
 * goods, and then raises an existing line, appends a new one or has the process steps chosen.
 * After that ticket() may store a number of people, and figures() recomputes the order and shows
 * the line. The steps share `key_`, which names the line in hand, and `lineTouched_`, which tells
 * ticket() whether there is a line to write to.
 */
#include "touch/tiles/sales_touch.h"

#include "core/messages.h"
#include "framework/tile_rules.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"
#include "touch/tiles/customer_display.h"
#include "touch/tiles/line_view.h"
#include "touch/tiles/process_choice.h"
#include "touch/tiles/sale_pricing.h"
#include "touch/tiles/sale_totals.h"
#include "touch/tiles/scale_read.h"

#include <QCoreApplication>

namespace deruriro::touch::tiles {
namespace {

using posdata::GoodsRow;

// The step lines of a process goods are "附" in both languages.
const QString kStepKind = u"附"_qs;

// What the two tiles make of their settings: the same steps, their own positions.
struct SalesRules {
    bool process = false; // thobjpr
    // '1' takes the level price, '2' the level price times the goods' rate, '3' the level price
    // times the customer's rate; any other character takes the list price.
    QChar priceRule = u' ';
    bool accumulate = false;
    bool standardCost = false;
    bool taxByGoods = false;
    bool afterTouchAction = false;
    ScaleChoice scale;
    bool commissionByGoods = false;
    bool ticketPeople = false;
    bool keypadChoice = false;
    DisplayChoice display;
    DisplaySite site = DisplaySite::Thobjp;
};

// `process` and `keypadChoice` are not set here and stay off, and the display site stays Thobjp.
SalesRules rulesOf(const ThobjpSettings& s)
{
    SalesRules r;
    r.priceRule = s.priceRule;
    r.accumulate = s.accumulate;
    r.standardCost = s.standardCost;
    r.taxByGoods = s.taxByGoods;
    r.afterTouchAction = s.afterTouchAction;
    r.scale = s.scale;
    r.commissionByGoods = s.commissionByGoods;
    r.ticketPeople = s.ticketPeople;
    r.display = s.display;
    return r;
}

// The scale choice, goods commission and ticket people keep their defaults, so this tile writes no
// commission rates and ticket() returns at once.
SalesRules rulesOf(const ThobjprSettings& s)
{
    SalesRules r;
    r.process = true;
    r.priceRule = s.priceRule;
    r.accumulate = s.accumulate;
    r.standardCost = s.standardCost;
    r.taxByGoods = s.taxByGoods;
    r.afterTouchAction = s.afterTouchAction;
    r.keypadChoice = s.choiceScreenK;
    r.display = s.display;
    r.site = DisplaySite::Thobjpr;
    return r;
}

class SalesTouch {
public:
    SalesTouch(SalesHost& host, SalesRules rules)
        : host_(host), r_(std::move(rules)), d_(host.decimals()), server_(host.serverMode()),
          english_(host.settings().isEnglish()), lines_(host.orderLines()), order_(host.order()), view_(lines_)
    {
    }

    TouchOutcome run(const QString& pgoodno);

private:
    // Server mode alone is not enough: without server reads from the host, the local ones are
    // used.
    posdata::PosReads& reads() { return server_ && host_.serverReads() ? *host_.serverReads() : host_.localReads(); }

    // A failed read: in server mode the connection message, else the read's own; shown once.
    void failed(const db::Error& e)
    {
        if (server_)
            core::msgbox(host_.messages(), framework::noConnectionMessage());
        else
            core::msgbox(host_.messages(), core::Message{core::MessageKind::Information, e.message});
    }
    // Lets a caller test and report in one step: on false the message has been shown, and the
    // caller has only to leave.
    template <class T>
    bool take(const db::Result<T>& r)
    {
        if (r)
            return true;
        failed(r.error());
        return false;
    }

    // The tile compares its lines' texts with both ends trimmed.
    QString text(int row, const char* f) const { return text::trimBlanks(view_.text(row, f)); }
    double round(double v, int decimals) const { return text::roundHalfAway(v, decimals); }
    // Both the tile's setting and the goods' own mark are needed; run() clears the mark when the
    // tile does not weigh.
    bool weighs(const GoodsRow& g) const { return r_.scale.read && g.weightmk == 1; }
    double lineCost(const GoodsRow& g) const { return r_.standardCost ? g.scost : g.cost; }

    double price(const GoodsRow& g) const;
    void accumulate(int row, const GoodsRow& g);
    void append(const GoodsRow& g, double quantity);
    bool ticket(const QString& goodno);
    std::optional<TouchEnd> chooseProcess(const GoodsRow& g);
    bool figures();
    QString currentName(const QString& goodno);

    SalesHost& host_;
    const SalesRules r_;
    const SaleDecimals& d_;
    const bool server_;
    const bool english_;
    db::RowSet& lines_;
    db::RowSet& order_;
    LineView view_;
    // Level 0 and rate 1 hold when no customer row is found, which gives the list price
    // undiscounted by a customer rate. run() fills both before it calls price().
    int level_ = 0;
    double customerRate_ = 1;
    double price_ = 0;
    double key_ = 0;        // the current key: the line this touch appended or raised
    bool lineTouched_ = false;
};

// With a list price of 100, a level price of 80, a goods rate of 90 and a customer rate of 0.95,
// rule '1' gives 80, '2' gives 72 and '3' gives 76.
double SalesTouch::price(const GoodsRow& g) const
{
    const double goodsRate = g.discrate == 0 ? 1 : g.discrate * 0.01;
    const double level = levelPrice(g, level_, 5);
    double p = g.listprice;
    switch (r_.priceRule.unicode()) {
    case u'1': p = level; break;
    case u'2': p = round(level * goodsRate, d_.price); break;
    case u'3': p = round(level * customerRate_, d_.price); break;
    default: break;
    }
    // A level price of 0 counts as not set and falls back to the list price, unlike at the rental
    // tile.
    return p == 0 ? g.listprice : p;
}

void SalesTouch::accumulate(int row, const GoodsRow& g)
{
    // Set first, so that figures() later shows the raised line and not the last one.
    key_ = view_.number(row, "pkno");
    double step = 1;
    if (weighs(g)) {
        step = readScale(host_.scale(), r_.scale, scaleTare(ScaleSite::Thobjp, g));
        if (step == 0)
            core::msgbox(host_.messages(), core::parseMessage(zeroWeightText()));
    }
    const double quantity = round(view_.number(row, "tradeqty") + step, d_.quantity);
    view_.set(row, "tradeqty", db::Value::numeric(quantity));
    const QString attach = attachWord(english_);
    // Lines attached to this goods follow its new quantity: `gnote15` holds the amount per unit,
    // so 0.5 with a main quantity of 4 gives 2. The value is computed afresh, not added to the old
    // one.
    for (int i = 0; i < lines_.rowCount(); ++i)
        if (text(i, "prodno") == g.goodno && text(i, "okind") == attach)
            view_.set(i, "tradeqty", db::Value::numeric(round(text(i, "gnote15").toDouble() * quantity, d_.quantity)));
    lineTouched_ = true;
}

void SalesTouch::append(const GoodsRow& g, double quantity)
{
    // Taken before the append, so the blank new row has no part in the numbering.
    const double lineNo = view_.nextLineNumber();
    key_ = raiseCounter(order_, "imaxno");
    // The group counter moves only on the process tile, where the line also gets its `bpkno`.
    const double group = r_.process ? raiseCounter(order_, "bmaxno") : 0;
    const int row = view_.append();
    for (const auto& [field, value] :
         {std::pair{"line_no", db::Value::numeric(lineNo)}, std::pair{"goodno", db::Value::character(g.goodno)},
          std::pair{"tradeqty", db::Value::numeric(quantity)}, std::pair{"saleprice", db::Value::numeric(price_)},
          std::pair{"saleprice2", db::Value::numeric(price_)}, std::pair{"pkno", db::Value::numeric(key_)},
          std::pair{"rem", db::Value::character({})}, std::pair{"cost", db::Value::numeric(lineCost(g))},
          std::pair{"stax", db::Value::numeric(g.stax)}})
        view_.set(row, field, value);
    if (r_.process)
        view_.set(row, "bpkno", db::Value::numeric(group));
    // Fills `rate1` to `rate5` from entries 0 to 4. The built name is a temporary that lasts until
    // the set() call ends, so its pointer must not be kept.
    if (r_.commissionByGoods)
        for (size_t k = 0; k < 5; ++k)
            view_.set(row, ("rate" + std::to_string(k + 1)).c_str(), db::Value::numeric(g.gdrate[k]));
    lineTouched_ = true;
}

// Only a server keeps the mark; a lookup that gave up is a failed read, not a "no", so a ticket is
// never sold without its number of people.
bool SalesTouch::ticket(const QString& goodno)
{
    if (!r_.ticketPeople || !server_ || !host_.passThrough())
        return true;
    core::SqlPassThrough& sql = *host_.passThrough();
    const db::Value mark = sql.getsqlname(db::Value::character(goodno), u"zq_goods"_qs, u"goodno"_qs,
                                          u"peoplemk"_qs, u"peoplemk"_qs);
    // Must be asked before the mark is used, because a failed lookup would otherwise look like
    // goods without the mark.
    if (sql.lastError()) {
        failed(*sql.lastError());
        return false;
    }
    if (mark.toNumber() != 1)
        return true;
    const double people = host_.askPeople();
    // After a touch that wrote no line, `key_` may name an older line, which must not receive the
    // number.
    if (lineTouched_)
        if (const int row = view_.rowOf(key_); row >= 0)
            view_.set(row, "peopleqty", db::Value::numeric(people));
    return true;
}

// The main line and one step line per chosen row under one group key, numbered afresh; nothing at
// all when the screen was cancelled or a read failed.
std::optional<TouchEnd> SalesTouch::chooseProcess(const GoodsRow& g)
{
    // The order is not written until the screen is confirmed and the choice read back, so every
    // earlier return leaves its lines and counters alone.
    auto rows = reads().process().rows(g.goodno);
    if (!take(rows))
        return TouchEnd::Failed;
    auto table = ProcessChoiceTable::make(host_.database(), host_.tempNames(), host_.messages(), *rows);
    if (!table) {
        core::msgbox(host_.messages(), core::Message{core::MessageKind::Information, table.error().message});
        return TouchEnd::Failed;
    }
    ProcessChoiceRequest request;
    request.keypad = r_.keypadChoice;
    request.table = (*table)->alias();
    request.quantity = 1;
    request.price = 0;
    const ProcessChoiceAnswer answer = host_.chooseProcess(request);
    // Leaving here destroys the work table through its unique_ptr, as the error returns do.
    if (answer.confirmed == 0)
        return TouchEnd::Cancelled;
    auto chosen = (*table)->chosen();
    if (!chosen) {
        core::msgbox(host_.messages(), core::Message{core::MessageKind::Information, chosen.error().message});
        return TouchEnd::Failed;
    }
    // Drops the work table as soon as the choice is read; `chosen` holds its own rows and outlives
    // it. The arrow reaches the unique_ptr inside the result, so this frees the table object.
    table->reset();
    const QString keys = chosenKeyList(*chosen);

    const double lineNo = view_.nextLineNumber();
    key_ = raiseCounter(order_, "imaxno");
    const double group = raiseCounter(order_, "bmaxno");
    int row = view_.append();
    for (const auto& [field, value] :
         {std::pair{"line_no", db::Value::numeric(lineNo)}, std::pair{"goodno", db::Value::character(g.goodno)},
          std::pair{"tradeqty", db::Value::numeric(answer.quantity)},
          std::pair{"saleprice", db::Value::numeric(answer.price)},
          std::pair{"saleprice2", db::Value::numeric(answer.price)}, std::pair{"pkno", db::Value::numeric(key_)},
          std::pair{"rem", db::Value::character({})}, std::pair{"cost", db::Value::numeric(lineCost(g))},
          std::pair{"stax", db::Value::numeric(g.stax)}, std::pair{"pklist1", db::Value::character(keys)},
          std::pair{"pklist2", db::Value::character(answer.secondLevel)},
          std::pair{"pklist3", db::Value::character(answer.thirdLevel)},
          std::pair{"bpkno", db::Value::numeric(group)}})
        view_.set(row, field, value);
    // Starts at the main line's key, so with no step chosen `imaxno` is written back unchanged.
    double last = key_;
    for (size_t k = 0; k < chosen->size(); ++k) {
        const ChosenStep& step = (*chosen)[k];
        // Step keys follow the main key without touching the counter: a main key of 12 with two
        // steps gives 13 and 14, and 14 is stored in `imaxno` after the loop. Without that write
        // the next touch would hand out 13 again.
        last = key_ + double(k + 1);
        row = view_.append();
        // Steps repeat the main line's quantity at price 0, so they add nothing to the amount;
        // `okind` lets figures() leave them out of the total quantity.
        for (const auto& [field, value] :
             {std::pair{"line_no", db::Value::numeric(lineNo + double(k + 1))},
              std::pair{"goodname2", db::Value::character(u"-"_qs + step.mkname)},
              std::pair{"tradeqty", db::Value::numeric(answer.quantity)}, std::pair{"saleprice", db::Value::numeric(0)},
              std::pair{"saleprice2", db::Value::numeric(0)}, std::pair{"pkno", db::Value::numeric(last)},
              std::pair{"rem", db::Value::character(step.mkspec)}, std::pair{"pklist1", db::Value::character(keys)},
              std::pair{"okind", db::Value::character(kStepKind)}, std::pair{"bpkno", db::Value::numeric(group)}})
            view_.set(row, field, value);
    }
    (void)order_.setValue("imaxno", db::Value::numeric(last));
    // Runs over the whole order and closes gaps left by removed lines: 1, 2, 5 becomes 1, 2, 3.
    // Rows already right are not written.
    for (int i = 0; i < lines_.rowCount(); ++i)
        if (view_.number(i, "line_no") != i + 1)
            view_.set(i, "line_no", db::Value::numeric(i + 1));
    lineTouched_ = true;
    return std::nullopt;
}

QString SalesTouch::currentName(const QString& goodno)
{
    if (server_ && host_.passThrough()) {
        // The lookup's own rule: after its tries it answers a blank and the touch goes on.
        const db::Value name = host_.passThrough()->getsqlname(db::Value::character(goodno), u"zq_goods"_qs,
                                                                u"goodno"_qs, u"goodname"_qs, u"goodname"_qs);
        return text::trimBlanks(name.toText());
    }
    // A failed read gives a blank name without a message, as the name is only for show.
    auto g = host_.localReads().goods().byNumber(goodno);
    return g && *g ? text::trimBlanks((*g)->goodname) : QString();
}

// Answers false only when a goods read for the invoice amounts fails; the count, quantity and
// amount have reached the host by then, but the tax and shown line have not.
bool SalesTouch::figures()
{
    const OrderTotals all = orderTotals(lines_, d_);
    double quantity = all.quantity;
    // A main line of 2 with two steps counts as 3 lines but a quantity of 2; without the filter
    // the quantity would be 6.
    if (r_.process)
        quantity = orderTotals(lines_, d_, [&](int row) { return text(row, "okind") != kStepKind; }).quantity;
    host_.setLineCount(all.lines);
    host_.setTotalQuantity(quantity);
    host_.setAmount(all.amount);
    auto invoice = invoiceAmounts(lines_, reads().goods(), r_.taxByGoods, all.amount, d_);
    if (!take(invoice))
        return false;
    (void)order_.setValue("taxamount", db::Value::numeric(invoice->invoice));
    (void)order_.setValue("taxamount0", db::Value::numeric(invoice->zeroRated));
    double tax = host_.tax();
    if (text::trimBlanks(host_.invoiceKind()) == taxedInvoiceKind(english_)) {
        // The process tile takes its rate from the order, the other a fixed 5. A base of 1000 at
        // rate 5 gives 50.
        const double base = r_.taxByGoods ? invoice->invoice - invoice->zeroRated : all.amount;
        const double rate = r_.process ? order_.value("taxrate").toNumber() : 5;
        tax = round(base * rate * 0.01, d_.amount);
    }
    host_.setTax(tax);
    host_.setTotalWithTax(tax + all.amount);
    host_.refreshLines();
    // Falls back to the last line when no line carries `key_`, as after a touch that found no
    // goods; a negative row means an empty order, and there is nothing more to show.
    const int row = shownRow(lines_, key_);
    if (row < 0)
        return true;
    // Makes the shown line the current row, which a line edit started afterwards can build on.
    lines_.goTo(row);
    const QString goodno = text(row, "goodno");
    host_.setShownName(shownName(currentName(goodno)));
    host_.setShownLineNumber(view_.number(row, "line_no"));
    host_.setShownQuantity(view_.number(row, "tradeqty"));
    if (!r_.display.on)
        return true;
    DisplayLine line;
    line.name = tiles::shownName(r_.site, host_.localReads(), host_.serverReads(), server_, goodno,
                                 text(row, "goodname2"));
    line.quantity = view_.number(row, "tradeqty");
    line.unitPrice = view_.number(row, "saleprice");
    line.amount = lineAmount(line.quantity, line.unitPrice, d_);
    line.total = tax + all.amount;
    (void)showCustomer(r_.site, r_.display, line, d_,
                       CustomerDevices{host_.poleDisplay(), host_.digitDisplay(), host_.displayPort()},
                       host_.secondScreenFolder(), OrderCounts{all.lines, quantity});
    return true;
}

TouchOutcome SalesTouch::run(const QString& pgoodno)
{
    const QString item = text::trimBlanks(pgoodno);
    if (item.isEmpty())
        return {};
    const QString customer = text::trimBlanks(host_.customerNumber());
    auto found = reads().customers().customer(customer);
    if (!take(found))
        return {TouchEnd::Failed};
    if (*found) {
        level_ = (*found)->outside;
        customerRate_ = (*found)->discrate == 0 ? 1 : (*found)->discrate * 0.01;
    }
    auto resolved = resolveGoods(reads().goods(), item, false, {});
    if (!take(resolved))
        return {TouchEnd::Failed};
    // When nothing was found this is the tile's own number, so the read below finds no row and the
    // touch ends as NoGoods.
    const QString goodno = resolved->goodno;
    auto goods = reads().goods().byNumber(goodno);
    if (!take(goods))
        return {TouchEnd::Failed};

    TouchEnd end = TouchEnd::NoGoods;
    bool processGoods = false;
    if (*goods) {
        // A copy, because the settings below blank some fields for this touch. With `weightmk` at
        // 0, weighs() is false and the quantity is 1.
        GoodsRow g = **goods;
        if (!r_.scale.weighing)
            g.weightmk = 0, g.gw = 0;
        if (!r_.commissionByGoods)
            g.gdrate = {};
        processGoods = r_.process && g.prmark != 0;
        price_ = price(g);
        int same = -1;
        // Process goods never join an existing line, since each touch may choose different steps.
        if (r_.accumulate && !processGoods) {
            // Attached and step lines are passed over, so only a main line is raised; the loop
            // stops at the first match. The process tile marks its steps with one word in both
            // languages, hence the two cases.
            const QString attach = r_.process ? kStepKind : attachWord(english_);
            for (int i = 0; i < lines_.rowCount() && same < 0; ++i)
                if (text(i, "goodno") == g.goodno && text(i, "okind") != attach)
                    same = i;
        }
        if (processGoods) {
            // A value means stop: a cancelled or failed choice leaves before ticket() and
            // figures(), so the host's figures stay as they were.
            if (const auto stopped = chooseProcess(g))
                return {*stopped};
            end = TouchEnd::Added;
        } else if (same >= 0) {
            accumulate(same, g);
            end = TouchEnd::Raised;
        } else {
            const double quantity = weighs(g) ? readScale(host_.scale(), r_.scale, scaleTare(ScaleSite::Thobjp, g)) : 1;
            if (quantity == 0) {
                core::msgbox(host_.messages(), core::parseMessage(zeroWeightText()));
                // No line is appended, so the key last given out is used and figures() shows that
                // line again if it is still there.
                key_ = order_.value("imaxno").toNumber();
                end = TouchEnd::NoWeight;
            } else {
                append(g, quantity);
                end = TouchEnd::Added;
            }
        }
    } else {
        core::msgbox(host_.messages(), core::Message{core::MessageKind::Information,
                                                     QCoreApplication::translate("touch::sales_touch", "無此貨品,請重新輸入")});
    }
    // Comes before figures() so that the number of people is in the line when the host refreshes
    // its lines.
    if (!ticket(goodno))
        return {TouchEnd::Failed, key_};
    if (!figures())
        return {TouchEnd::Failed, key_};
    // Process goods skip the line edit, having had their own choice screen; a touch that found no
    // goods still runs it.
    if (r_.afterTouchAction && !processGoods)
        host_.runLineEdit();
    return {end, key_};
}

} // namespace

TouchOutcome touchSalesTile(SalesHost& host, const QString& pgoodno)
{
    return SalesTouch(host, rulesOf(thobjpSettings(host.settings()))).run(pgoodno);
}

TouchOutcome touchProcessTile(SalesHost& host, const QString& pgoodno)
{
    return SalesTouch(host, rulesOf(thobjprSettings(host.settings()))).run(pgoodno);
}

// Words stored in the order's lines and the host's invoice box, not texts shown: they follow the
// host's language setting, never the installed translation.
QString attachWord(bool english) { return english ? u"Attach"_qs : u"附"_qs; }
// figures() compares the host's invoice kind with this word exactly, apart from outer blanks, so a
// different spelling would leave the tax as the host had it.
QString taxedInvoiceKind(bool english) { return english ? u"Plus_tax"_qs : u"三聯"_qs; }

} // namespace deruriro::touch::tiles
