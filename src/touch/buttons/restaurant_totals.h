// The restaurant ordering screen's totals after a touch: the order's amount, its discount lines,
// the tax the invoice kind asks for and the total quantity shown. One rule for every button of that
// screen; it reads figures only, so the host's order view is adapted by the caller.
#pragma once
#include <QString>

#include <optional>

#include <vector>

namespace deruriro::touch::buttons {

struct TotalsLine {
    double tradeqty = 0;
    double saleprice = 0;
    QString okind;
    QString goodname2;
};

// The line kinds' words: Chinese, or the host's English-mode names (`_xDiscountname`, `_xService`,
// `_xAttachname`) and "Plus_tax".
struct LineKindWords {
    QString discount = u"折"_qs;    // okind
    QString service = u"服務費"_qs; // goodname2
    QString attach = u"附"_qs;      // okind
    QString taxedInvoice = u"三聯"_qs;
};

struct TotalsInput {
    std::vector<TotalsLine> lines;
    int amountDecimals = 0;
    bool headerTaxRate = false; // setting 4:235 is "!": the order header's rate, else 5 %
    double headerRate = 0;      // outp_v.taxrate
    QString invoiceKind;        // getkey11: only "三聯" computes the tax
    double taxBox = 0;          // getkey7 as it stands, kept for any other invoice kind
    // The flavour buttons' rule where set: the kinds told by these words, each field trimmed and
    // compared whole; void lines counted; each line's quantity rounded whole and the sum rounded to
    // `quantityDecimals`; the tax always at the header's rate.
    std::optional<LineKindWords> flavourWords;
    // The second layout's rule where set: the kinds told by these words, each a "begins with" of the
    // trimmed field; void lines counted; the quantity summed as it stands and rounded once to
    // `quantityDecimals`; the tax always at the header's rate.
    std::optional<LineKindWords> secondLayoutWords;
    int quantityDecimals = 0;
};

struct RestaurantTotals {
    double amount = 0;        // getkey6
    double discountTotal = 0; // stextbox4: the "折" lines
    double tax = 0;           // never written back into getkey7
    double amountWithTax = 0; // stextbox3
    double quantity = 0;      // stextbox5
    int lineCount = 0;        // stextbox8
};

// Each line's amount is rounded before it is summed. The quantity rounds each line whole and leaves
// out discount ("折") and void ("刪") lines, the service charge ("服務費") and the set-meal lines,
// whose names begin with "-".
RestaurantTotals restaurantTotals(const TotalsInput& input);

} // namespace deruriro::touch::buttons
