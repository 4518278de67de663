// The order's figures after a touch, shared by the goods tiles: the line count, the total quantity
// and the amount of the lines; the invoice amounts and tax of a triplicate invoice (a fixed 5 % or
// the header's rate over the goods' tax flags); and the line the host then shows.
#pragma once
#include "platform/db/row_set.h"
#include "touch/posdata/pos_reads.h"
#include "touch/tiles/tile_hosts.h"

#include <functional>

namespace deruriro::touch::tiles {

struct OrderTotals {
    int lines = 0;
    double quantity = 0; // rounded to the quantity digits
    double amount = 0;   // each line's quantity times price rounded to the amount digits, summed
};

// `counts` picks the lines that count (all of them when empty).
OrderTotals orderTotals(const db::RowSet& lines, const SaleDecimals& decimals,
                        const std::function<bool(int row)>& counts = {});

// The invoice amount and its zero-rated part.
struct InvoiceAmounts {
    double invoice = 0; // taxamount
    double zeroRated = 0; // taxamount0
};

// Without tax flags the invoice amount is the order's amount. With them, each line's goods (read by
// its number; no flags when it is missing) says: `notaxmk` 0 adds the line, `staxmk` 1 with
// `shmark` 0 takes off its quantity times the goods' `stax`, `zmark` 1 adds the line to the
// zero-rated part.
db::Result<InvoiceAmounts> invoiceAmounts(const db::RowSet& lines, posdata::GoodsReads& goods, bool byTaxFlags,
                                          double amount, const SaleDecimals& decimals);

// The tax of a triplicate invoice ("三聯"): 5 % of the amount, or with tax flags the header's rate of
// the invoice amount less its zero-rated part; any other invoice kind keeps `tax`.
double invoiceTax(const QString& invoiceKind, bool byTaxFlags, double amount, const InvoiceAmounts& invoice,
                  double taxRate, double tax, const SaleDecimals& decimals);
QString triplicateInvoice();

// The row of the line whose `pkno` is `pkno`, else the last row (-1 on an empty order).
int shownRow(const db::RowSet& lines, double pkno);
// The shown name: its first 12 bytes, a character straddling the cut left out.
QString shownName(const QString& goodsName);

} // namespace deruriro::touch::tiles
