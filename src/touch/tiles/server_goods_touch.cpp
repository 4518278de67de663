/*
 * Adds one line to the host's order for a touched goods tile, reading goods, customer, prices and
 * stop-sale periods from the database server. One object lives for one touch: run() makes the
 * checks and settles the price, then the line, its quantity-break price and its components are
 * written in that order. The totals, the tax and the displays are worked out last, from the order
 * lines as they then stand. The steps share the customer's terms, the price and the new line's
 * key, and a failed read stops the touch at that point.
 */
#include "touch/tiles/server_goods_touch.h"

#include "core/messages.h"
#include "framework/tile_rules.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"
#include "touch/tiles/customer_display.h"
#include "touch/tiles/line_view.h"
#include "touch/tiles/sale_messages.h"
#include "touch/tiles/sale_pricing.h"
#include "touch/tiles/sale_totals.h"
#include "touch/tiles/sale_touch_steps.h"

#include <QCoreApplication>

namespace deruriro::touch::tiles {
namespace {

using posdata::GoodsRow;

const QString kComponent = u"附"_qs;
constexpr double kTaxRate = 5; // this tile's invoice tax, whatever the header's rate

// Grades 1 to 5 have their own price; any other grade but 0 has none, so the price is 0 and falls
// back to `listprice` (a grade above 10 included).
double gradePrice(const GoodsRow& g, int grade)
{
    if (grade == 0)
        return g.listprice;
    // Grade 1 is the first entry of the array, so grade 3 reads levelPrices[2].
    return grade >= 1 && grade <= 5 ? g.levelPrices[size_t(grade - 1)] : 0;
}

// State of a single touch. The bool steps return false only after a failed read whose message has
// already been shown, so run() just ends with Failed and shows nothing more.
class ServerTouch {
public:
    ServerTouch(SalesHost& host, posdata::PosReads* reads)
        : host_(host), s_(thobjsSettings(host.settings())), d_(host.decimals()), reads_(reads),
          lines_(host.orderLines()), order_(host.order()), view_(lines_)
    {
    }

    TouchOutcome run(const QString& pgoodno);

private:
    // Tests the read itself, not what it found: a lookup that succeeds without finding a row
    // passes, and the caller still has to check for the missing row.
    template <class T>
    bool take(const db::Result<T>& r)
    {
        if (r)
            return true;
        core::msgbox(host_.messages(), framework::noConnectionMessage());
        return false;
    }
    double round(double v, int decimals) const { return text::roundHalfAway(v, decimals); }
    double lineCost(const GoodsRow& g) const { return s_.standardCost ? g.scost : g.cost; }

    bool unitPrice(const GoodsRow& g);
    void addLine(const GoodsRow& g, double lineNo);
    bool quantityBreak(const GoodsRow& g);
    bool addComponents(const GoodsRow& g);
    bool figures();

    SalesHost& host_;
    const ThobjsSettings s_;
    const SaleDecimals& d_;
    // May be null; run() checks it before the first lookup, and the other steps rely on that.
    posdata::PosReads* reads_;
    db::RowSet& lines_;
    db::RowSet& order_;
    // Built from lines_, so it has to stay declared after it: members are initialised in order of
    // declaration.
    LineView view_;
    QString customer_;
    int grade_ = 0;
    double customerFactor_ = 1;
    double price_ = 0;
    double pkno_ = -1; // the touch's line; none until one is added
};

// Sets price_ from the mode setting, using the grade and factor that run() has stored beforehand.
// Only the price-list mode reads the server, so only that mode can fail.
bool ServerTouch::unitPrice(const GoodsRow& g)
{
    // A rate of 0 means no discount rather than free goods; 90 gives a factor of 0.9.
    const double goodsFactor = g.discrate == 0 ? 1 : g.discrate * 0.01;
    const double level = gradePrice(g, grade_);
    switch (s_.priceMode.unicode()) {
    case u'0': price_ = g.listprice; break;
    case u'1': price_ = level; break;
    // With no price decimals, a level price of 83 at a factor of 0.9 makes 74.7 and is stored as
    // 75.
    case u'2': price_ = round(level * goodsFactor, d_.price); break;
    case u'3': price_ = round(level * customerFactor_, d_.price); break;
    case u'4': {
        auto row = reads_->customers().priceList(g.goodno, customer_);
        if (!take(row))
            return false;
        // Judged by the clock's date, as the local tile judges it.
        price_ = *row && posdata::priceHolds(**row, host_.clock().today()) ? (*row)->saleprice : 0;
        break;
    }
    default: price_ = g.listprice; break;
    }
    // Catches every mode that found nothing: a grade without a price, no price-list row, or a row
    // that does not hold today. A price of 0 therefore cannot be given through a level or a price
    // list.
    if (price_ == 0)
        price_ = g.listprice;
    return true;
}

// Appends the touched goods as a line of quantity 1, which is why gamount is simply the rounded
// price. The key goes into pkno_, by which the later steps find the line again.
void ServerTouch::addLine(const GoodsRow& g, double lineNo)
{
    pkno_ = raiseCounter(order_, "imaxno");
    const int row = view_.append();
    for (const auto& [field, value] :
         {std::pair{"line_no", db::Value::numeric(lineNo)}, std::pair{"goodno", db::Value::character(g.goodno)},
          std::pair{"tradeqty", db::Value::numeric(1)}, std::pair{"saleprice", db::Value::numeric(price_)},
          std::pair{"saleprice2", db::Value::numeric(price_)}, std::pair{"pkno", db::Value::numeric(pkno_)},
          std::pair{"rem", db::Value::character({})}, std::pair{"cost", db::Value::numeric(lineCost(g))},
          std::pair{"gamount", db::Value::numeric(round(price_, d_.amount))},
          std::pair{"stax", db::Value::numeric(g.stax)}})
        view_.set(row, field, value);
}

// Without a break row on the server the line keeps its price.
bool ServerTouch::quantityBreak(const GoodsRow& g)
{
    auto breaks = reads_->goods().breaks(g.goodno);
    if (!take(breaks))
        return false;
    // An empty optional is a read that worked but found no break row.
    if (!*breaks)
        return true;
    // Found by key rather than by a remembered row position.
    const int row = view_.rowOf(pkno_);
    const double quantity = view_.number(row, "tradeqty");
    const double price = *breakPrice(**breaks, quantity);
    view_.setPrice(row, price);
    view_.set(row, "discrate", db::Value::numeric(100));
    // addLine worked gamount out from the earlier price, so it must be written again or the
    // order's amount would keep the old figure.
    view_.set(row, "gamount", db::Value::numeric(lineAmount(quantity, price, d_)));
    return true;
}

// Adds the goods' bill as further lines at price and amount 0, so they carry cost but leave the
// order's amount alone. Each takes its bill quantity unmultiplied, which fits a touched line of
// quantity 1. pkno_ is not changed, so the touched goods stay the line to show.
bool ServerTouch::addComponents(const GoodsRow& g)
{
    auto has = reads_->goods().hasBill(g.goodno);
    if (!take(has))
        return false;
    if (!*has)
        return true;
    auto bill = reads_->goods().billLines(g.goodno);
    if (!take(bill))
        return false;
    for (const posdata::BillLine& part : *bill) {
        // Read inside the loop, so a failure on the third part leaves the first two in the order.
        auto component = reads_->goods().byNumber(part.goodno);
        if (!take(component))
            return false;
        // A part without a goods record is still added, at cost 0.
        const double cost = *component ? lineCost(**component) : 0;
        // One counter value serves as both line number and key here, whereas the touched line
        // takes its line number from the view.
        const double n = raiseCounter(order_, "imaxno");
        const int row = view_.append();
        for (const auto& [field, value] :
             {std::pair{"line_no", db::Value::numeric(n)}, std::pair{"goodno", db::Value::character(part.goodno)},
              std::pair{"tradeqty", db::Value::numeric(part.bomqty)}, std::pair{"saleprice", db::Value::numeric(0)},
              std::pair{"pkno", db::Value::numeric(n)}, std::pair{"cost", db::Value::numeric(cost)},
              std::pair{"okind", db::Value::character(kComponent)}, std::pair{"gamount", db::Value::numeric(0)}})
            view_.set(row, field, value);
    }
    return true;
}

// Recomputes the order's figures from all lines, writes them to the host and then shows a line. It
// also runs when no goods were found, with pkno_ still -1.
bool ServerTouch::figures()
{
    const OrderTotals t = orderTotals(lines_, d_);
    double amount = 0;
    // Rounded line by line before adding: with no decimals, two lines of 10.4 make 20, not 21.
    for (int i = 0; i < view_.rowCount(); ++i)
        amount += round(view_.number(i, "gamount"), d_.amount);
    amount = round(amount, d_.amount);
    host_.setLineCount(t.lines);
    host_.setTotalQuantity(t.quantity);
    host_.setAmount(amount);
    // The invoice-amount loop has a connection text of its own; nothing of the tax is written when
    // it fails.
    auto invoice = invoiceAmounts(lines_, reads_->goods(), s_.invoiceByTaxFlags, amount, d_);
    if (!invoice) {
        core::msgbox(host_.messages(),
                     core::parseMessage(QCoreApplication::translate("tiles", "S 通道無法建立，請重新進入系統。")));
        return false;
    }
    (void)order_.setValue("taxamount", db::Value::numeric(invoice->invoice));
    (void)order_.setValue("taxamount0", db::Value::numeric(invoice->zeroRated));
    // Uses the invoice kind and the tax the host holds at this moment, so it must come before
    // setTax.
    const double tax = invoiceTax(host_.invoiceKind(), s_.invoiceByTaxFlags, amount, *invoice, kTaxRate, host_.tax(), d_);
    host_.setTax(tax);
    host_.setTotalWithTax(tax + amount);
    host_.refreshLines();
    const int row = shownRow(lines_, pkno_);
    // With no line to show, the totals already written are enough and the touch has not failed.
    if (row < 0)
        return true;
    const QString goodno = view_.text(row, "goodno");
    auto goods = reads_->goods().byNumber(goodno);
    if (!take(goods))
        return false;
    // Goods no longer on the server show an empty name, while the line's number and quantity are
    // still shown.
    const QString name = *goods ? text::trimBlanks((*goods)->goodname) : QString();
    host_.setShownName(shownName(name));
    host_.setShownLineNumber(view_.number(row, "line_no"));
    host_.setShownQuantity(view_.number(row, "tradeqty"));
    if (!s_.display.on)
        return true;
    DisplayLine line;
    line.name = name; // the site shows the server's name, just read
    line.quantity = view_.number(row, "tradeqty");
    line.unitPrice = view_.number(row, "saleprice");
    line.amount = lineAmount(line.quantity, line.unitPrice, d_);
    line.total = tax + amount;
    (void)showCustomer(DisplaySite::Thobjs, s_.display, line, d_,
                       CustomerDevices{host_.poleDisplay(), host_.digitDisplay(), host_.displayPort()},
                       host_.secondScreenFolder(), OrderCounts{t.lines, t.quantity});
    return true;
}

// Everything up to the price is settled before addLine, so a failure there leaves no new line
// behind. From addLine on, the outcome carries pkno_ even when it is Failed, which tells the
// caller that a line exists.
TouchOutcome ServerTouch::run(const QString& pgoodno)
{
    const QString tileNumber = text::trimBlanks(pgoodno);
    if (tileNumber.isEmpty())
        return {};
    // A host without its server cannot serve this tile: as a connection that failed.
    if (!reads_) {
        core::msgbox(host_.messages(), framework::noConnectionMessage());
        return {TouchEnd::Failed};
    }
    customer_ = text::trimBlanks(host_.customerNumber());

    auto period = reads_->stopSales().firstPeriod(tileNumber);
    if (!take(period))
        return {TouchEnd::Failed};
    if (*period && posdata::stopsSale(**period, host_.today())) {
        core::msgbox(host_.messages(), core::parseMessage(stopSaleText(**period, host_.settings())));
        return {TouchEnd::StopSale};
    }
    // Taken before addLine appends its row, so it is worked out from the lines already in the
    // order.
    const double lineNo = view_.nextLineNumber();

    auto customer = reads_->customers().customer(customer_);
    if (!take(customer))
        return {TouchEnd::Failed};
    const CustomerPricing pricing = customerPricing(*customer, s_.dealerPricesOff);
    grade_ = pricing.grade;
    customerFactor_ = pricing.factor;

    auto resolved = resolveGoods(reads_->goods(), tileNumber, false, {});
    if (!take(resolved))
        return {TouchEnd::Failed};
    // The tile's number may resolve to another one, so the goods are read by the resolved number.
    auto goods = reads_->goods().byNumber(resolved->goodno);
    if (!take(goods))
        return {TouchEnd::Failed};
    if (!*goods) {
        core::msgbox(host_.messages(), core::parseMessage(noGoodsText()));
        // The order gets no line but its figures are still refreshed; a failed read during that
        // turns NoGoods into Failed.
        return {figures() ? TouchEnd::NoGoods : TouchEnd::Failed};
    }
    const GoodsRow& g = **goods;
    if (!unitPrice(g))
        return {TouchEnd::Failed};
    showGoodsPhoto(host_, g);

    addLine(g, lineNo);
    if (s_.quantityBreaks && !quantityBreak(g))
        return {TouchEnd::Failed, pkno_};
    if (g.cobmk == 1 && !addComponents(g))
        return {TouchEnd::Failed, pkno_};
    // Has to follow the break price and the components, since it sums what they wrote.
    if (!figures())
        return {TouchEnd::Failed, pkno_};
    if (s_.lineEdit)
        host_.runLineEdit();
    return {TouchEnd::Added, pkno_};
}

} // namespace

TouchOutcome touchServerGoodsTile(SalesHost& host, const QString& pgoodno)
{
    return ServerTouch(host, host.serverReads()).run(pgoodno);
}

} // namespace deruriro::touch::tiles
