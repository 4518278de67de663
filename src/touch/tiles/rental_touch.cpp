/*
 * Adds one rental line to the host's order and then brings the order's figures up to date. run()
 * makes its three reads (customer, goods number, goods row) before it writes, so a failed read
 * leaves the order as it was. It then raises `imaxno`, appends the line under that key and passes
 * the key to figures(), which sums the lines, hands the totals and tax to the host and shows the
 * keyed line. Lines and order are references to the host's row sets, and a RentalTouch serves a
 * single touch.
 */
#include "touch/tiles/rental_touch.h"

#include "core/messages.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"
#include "touch/tiles/customer_display.h"
#include "touch/tiles/sale_pricing.h"
#include "touch/tiles/sale_totals.h"

#include <QCoreApplication>

namespace deruriro::touch::tiles {
namespace {

class RentalTouch {
public:
    explicit RentalTouch(RentalHost& host)
        : host_(host), s_(thobjrSettings(host.settings())), d_(host.decimals()), lines_(host.orderLines()),
          order_(host.order())
    {
    }

    TouchOutcome run(const QString& pgoodno);

private:
    TouchOutcome failed(const db::Error& e)
    {
        core::msgbox(host_.messages(), core::Message{core::MessageKind::Information, e.message});
        return {TouchEnd::Failed};
    }
    double number(int row, const char* f) const { return lines_.valueAt(row, lines_.fieldIndex(f)).toNumber(); }
    QString text(int row, const char* f) const { return text::trimBlanks(lines_.valueAt(row, lines_.fieldIndex(f)).toText()); }
    void figures(double key);

    RentalHost& host_;
    const ThobjrSettings s_;
    const SaleDecimals& d_;
    db::RowSet& lines_;
    db::RowSet& order_;
};

// Works over the whole order, not just the new line, so it also suits the touch that added
// nothing. `key` decides only which line is shown; an empty order still gets its totals and then
// returns before the shown line and the customer display.
void RentalTouch::figures(double key)
{
    double quantity = 0, amount = 0;
    for (int i = 0; i < lines_.rowCount(); ++i) {
        quantity += number(i, "rentqty");
        amount += lineAmount(number(i, "rentqty"), number(i, "saleprice"), d_);
    }
    // The sums are rounded once more because adding binary fractions can leave a residue behind
    // the wanted digits.
    quantity = text::roundHalfAway(quantity, d_.quantity);
    amount = text::roundHalfAway(amount, d_.amount);
    host_.setLineCount(lines_.rowCount());
    host_.setTotalQuantity(quantity);
    host_.setAmount(amount);
    (void)order_.setValue("taxamount", db::Value::numeric(amount));
    // The host's present tax stands unless the invoice is a triplicate one; then an amount of 1000
    // gives a tax of 50.
    double tax = host_.tax();
    // Only the Chinese word: this tile has no English form of the invoice kind.
    if (text::trimBlanks(host_.invoiceKind()) == triplicateInvoice())
        tax = text::roundHalfAway(amount * 0.05, d_.amount);
    host_.setTax(tax);
    host_.setTotalWithTax(tax + amount);
    host_.refreshLines();
    const int row = shownRow(lines_, key);
    if (row < 0)
        return;
    lines_.goTo(row);
    const QString goodno = text(row, "goodno");
    // A failed read here is not reported: the name stays blank and the touch goes on, since the
    // line is already written.
    auto goods = host_.localReads().goods().byNumber(goodno);
    const QString name = goods && *goods ? text::trimBlanks((*goods)->goodname) : QString();
    host_.setShownName(shownName(name));
    host_.setShownLineNumber(number(row, "line_no"));
    host_.setShownQuantity(number(row, "rentqty"));
    if (!s_.display.on)
        return;
    DisplayLine line;
    line.name = tiles::shownName(DisplaySite::Thobjr, host_.localReads(), nullptr, false, goodno, {});
    line.quantity = number(row, "rentqty");
    line.unitPrice = number(row, "saleprice");
    line.amount = lineAmount(line.quantity, line.unitPrice, d_);
    line.total = tax + amount;
    (void)showCustomer(DisplaySite::Thobjr, s_.display, line, d_,
                       CustomerDevices{host_.poleDisplay(), host_.digitDisplay(), host_.displayPort()}, {},
                       OrderCounts{lines_.rowCount(), quantity});
}

TouchOutcome RentalTouch::run(const QString& pgoodno)
{
    const QString item = text::trimBlanks(pgoodno);
    if (item.isEmpty())
        return {};
    double lineNo = 0;
    for (int i = 0; i < lines_.rowCount(); ++i)
        lineNo = std::max(lineNo, number(i, "line_no"));
    ++lineNo;
    posdata::PosReads& reads = host_.localReads();
    auto customer = reads.customers().customer(text::trimBlanks(host_.customerNumber()));
    if (!customer)
        return failed(customer.error());
    const int level = *customer ? (*customer)->outside : 0;
    // Nothing found is no error here: the tile's own number comes back, and the read by number
    // below then finds no row and leads to the message.
    auto resolved = resolveGoods(reads.goods(), item, false, {});
    if (!resolved)
        return failed(resolved.error());
    auto goods = reads.goods().byNumber(resolved->goodno);
    if (!goods)
        return failed(goods.error());
    if (!*goods) {
        // Chinese in both languages at this tile: no English is written for it.
        core::msgbox(host_.messages(), core::Message{core::MessageKind::Information,
                                                     QCoreApplication::translate("touch::rental_touch", "無此貨品,請重新輸入")});
        // A key of -1 matches no line as long as the order's keys are positive, so the last line
        // is shown again.
        figures(-1);
        if (s_.afterTouchAction)
            host_.runLineEdit();
        return {TouchEnd::NoGoods};
    }
    const posdata::GoodsRow& g = **goods;
    const double key = order_.value("imaxno").toNumber() + 1;
    (void)order_.setValue("imaxno", db::Value::numeric(key));
    // The writes below name no row, so they depend on the appended row being the current one.
    lines_.appendRow();
    for (const auto& [field, value] :
         {std::pair{"line_no", db::Value::numeric(lineNo)}, std::pair{"goodno", db::Value::character(g.goodno)},
          std::pair{"rentqty", db::Value::numeric(1)}, std::pair{"tradeqty", db::Value::numeric(1)},
          std::pair{"saleprice", db::Value::numeric(rentalPrice(g, level, s_.levelPrices))},
          std::pair{"pkno", db::Value::numeric(key)}, std::pair{"unitp", db::Value::character(g.unitp)}})
        (void)lines_.setValue(field, value);
    figures(key);
    // Comes after figures(), which has moved to the new line and set the totals by the time the
    // edit starts.
    if (s_.afterTouchAction)
        host_.runLineEdit();
    return {TouchEnd::Added, key};
}

} // namespace

double rentalPrice(const posdata::GoodsRow& goods, int level, bool levelPrices)
{
    return levelPrices ? levelPrice(goods, level, 5) : goods.listprice;
}

TouchOutcome touchRentalTile(RentalHost& host, const QString& pgoodno) { return RentalTouch(host).run(pgoodno); }

} // namespace deruriro::touch::tiles
