/*
 * Computes an order's totals, invoice amounts and tax from its line rows, and finds the line to
 * show afterwards. The results are returned and the rows are only read, so the caller decides what
 * to store. orderTotals() supplies the amount that invoiceAmounts() starts from, and invoiceTax()
 * takes the results of both.
 */
#include "touch/tiles/sale_totals.h"

#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"

namespace deruriro::touch::tiles {
namespace {

double numberAt(const db::RowSet& lines, int row, const char* field)
{
    return lines.valueAt(row, lines.fieldIndex(field)).toNumber();
}

} // namespace

OrderTotals orderTotals(const db::RowSet& lines, const SaleDecimals& d, const std::function<bool(int)>& counts)
{
    OrderTotals t;
    for (int i = 0; i < lines.rowCount(); ++i) {
        if (counts && !counts(i))
            continue;
        ++t.lines;
        const double qty = numberAt(lines, i, "tradeqty");
        t.quantity += qty;
        // Rounding each line before adding matters: with no amount digits, two lines of 0.5 make 1
        // + 1 = 2, not 1.
        t.amount += text::roundHalfAway(qty * numberAt(lines, i, "saleprice"), d.amount);
    }
    t.quantity = text::roundHalfAway(t.quantity, d.quantity);
    t.amount = text::roundHalfAway(t.amount, d.amount);
    return t;
}

db::Result<InvoiceAmounts> invoiceAmounts(const db::RowSet& lines, posdata::GoodsReads& goods, bool byTaxFlags,
                                          double amount, const SaleDecimals& d)
{
    InvoiceAmounts out{amount, 0};
    if (!byTaxFlags)
        return out;
    // With tax flags the sum starts afresh from the lines, and the amount passed in no longer
    // counts.
    out.invoice = 0;
    for (int i = 0; i < lines.rowCount(); ++i) {
        auto row = goods.byNumber(lines.valueAt(i, lines.fieldIndex("goodno")).toText());
        if (!row)
            return row.error();
        const posdata::GoodsRow g = row->value_or(posdata::GoodsRow{});
        const double qty = numberAt(lines, i, "tradeqty");
        const double lineAmount = text::roundHalfAway(qty * numberAt(lines, i, "saleprice"), d.amount);
        if (g.notaxmk == 0)
            out.invoice += lineAmount;
        // A quantity of 2 at price 50 with a `stax` of 3 adds 100 above and takes off 6 here,
        // leaving 94.
        if (g.staxmk == 1 && g.shmark == 0)
            out.invoice -= text::roundHalfAway(qty * g.stax, d.amount);
        if (g.zmark == 1)
            out.zeroRated += lineAmount;
    }
    return out;
}

double invoiceTax(const QString& invoiceKind, bool byTaxFlags, double amount, const InvoiceAmounts& invoice,
                  double taxRate, double tax, const SaleDecimals& d)
{
    if (text::trimBlanks(invoiceKind) != triplicateInvoice())
        return tax;
    if (!byTaxFlags)
        return text::roundHalfAway(amount * 0.05, d.amount);
    // The rate is a percentage: an invoice amount of 1000 with 200 zero-rated at rate 5 gives 800
    // * 5 * 0.01 = 40.
    return text::roundHalfAway((invoice.invoice - invoice.zeroRated) * taxRate * 0.01, d.amount);
}

QString triplicateInvoice() { return u"三聯"_qs; }

int shownRow(const db::RowSet& lines, double pkno)
{
    for (int i = 0; i < lines.rowCount(); ++i)
        if (numberAt(lines, i, "pkno") == pkno)
            return i;
    return lines.rowCount() - 1;
}

QString shownName(const QString& goodsName) { return text::cutToWidth(goodsName, 12); }

} // namespace deruriro::touch::tiles
