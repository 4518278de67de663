// The bytes a touch's line becomes on the customer's displays: the pole display's rows in each of
// its layouts (after the clear code, which the update sends itself) and the digit display's two
// control sequences. Rows are laid out by Big5 bytes and never split a double-byte character: a
// character that would straddle a cut is left out and a blank takes its place, so every row keeps
// its byte count and what follows stays in place.
#pragma once
#include "touch/tiles/display_sites.h"
#include "touch/tiles/tile_hosts.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace deruriro::touch::tiles {

// What a site hands the display: the line just written and the order's total.
struct DisplayLine {
    QString name;         // the item name, as the site's table row says where it comes from
    double quantity = 0;  // `tradeqty` (a rental line's `rentqty`)
    double unitPrice = 0; // `saleprice`
    double amount = 0;    // quantity times unit price, rounded to the amount digits
    double total = 0;     // the order's amount plus tax
    QString flavour;      // the line's `rem`, shown on the second screen by the restaurant sites
};

// Quantity times unit price, rounded to the amount digits.
double lineAmount(double quantity, double unitPrice, const SaleDecimals& decimals);

// The display's full-width form: every single-byte character in its double-byte form. The few the
// code page has no double-byte form for stay as they are and take a blank after them, so each still
// fills one full-width cell.
QString displayFullWidth(const QString& text);

// The pole display's writes after the clear code, in order, for a width of n bytes.
QList<QByteArray> poleRows(PoleLayout layout, int n, const DisplayLine& line, const SaleDecimals& decimals);

// The digit display's two writes: the unit price (0:171 '0') or the order's total.
QList<QByteArray> digitWrites(bool showPrice, const DisplayLine& line, const SaleDecimals& decimals);

} // namespace deruriro::touch::tiles
