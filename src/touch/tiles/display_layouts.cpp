#include "touch/tiles/display_layouts.h"

#include "core/utilities.h"
#include "platform/text/big5_width.h"
#include "platform/text/code_page.h"
#include "platform/text/decimal.h"
#include "platform/text/full_width.h"

#include <algorithm>

namespace deruriro::touch::tiles {
namespace {

// The display's words are part of its byte layout, the same in both languages.
constexpr char16_t kSubtotalWide[] = u"小計：";  // 6 bytes
constexpr char16_t kSubtotalNarrow[] = u"小計:"; // 5 bytes

QString blanks(int count) { return QString(std::max(count, 0), u' '); }

QString trimmedNumber(double value, int width, int decimals)
{
    return text::trimBlanks(core::writeNumber(value, width, decimals));
}

// A row fitted to w bytes: trimmed, padded with blanks and cut to w.
QString fitted(const QString& row, int w) { return text::padToWidth(text::trimBlanks(row), w); }

// Bytes [from, from + w) of s (from counted from 1), exactly w bytes: a character cut by either edge
// becomes a blank, so what lies inside keeps its byte positions.
QString bytesOf(const QString& s, int from, int w)
{
    const int before = text::big5Width(text::cutToWidth(s, from - 1));
    return text::padToWidth(blanks(from - 1 - before) + text::midByWidth(s, from, w), w);
}

// "X", the quantity, blanks and the line amount in full width: n bytes for an even n.
QString quantityPart(int n, const DisplayLine& line, const SaleDecimals& d)
{
    return displayFullWidth(u"X"_qs + core::writeNumber(line.quantity, 5, d.quantity) + blanks(n / 2 - 13)
                            + core::writeNumber(line.amount, 7, d.amount));
}

QString fullWidthTotalRow(int n, const DisplayLine& line, const SaleDecimals& d)
{
    const QString total = trimmedNumber(line.total, 7, d.amount);
    return fitted(QString::fromUtf16(kSubtotalWide)
                      + displayFullWidth(blanks(n / 2 - 3 - int(total.size())) + total),
                  n);
}

// The full-width name running on into the quantity part over `nameRows` + 1 rows of n bytes; the
// name takes at most `nameRows` rows, and a short one pulls the quantity part up.
QStringList joinedRows(int n, int nameRows, const DisplayLine& line, const SaleDecimals& d)
{
    const QString name = text::cutToWidth(displayFullWidth(line.name), nameRows * n);
    const QString joined = text::padToWidth(text::trimBlanks(name + quantityPart(n, line, d)), (nameRows + 1) * n);
    return {bytesOf(joined, 1, nameRows * n), bytesOf(joined, nameRows * n + 1, n), fullWidthTotalRow(n, line, d)};
}

// The name on rows of its own, the quantity part always starting the next.
QStringList nameRowRows(int n, int nameRows, const DisplayLine& line, const SaleDecimals& d)
{
    return {fitted(displayFullWidth(line.name) + blanks(n), nameRows * n), fitted(quantityPart(n, line, d), n),
            fullWidthTotalRow(n, line, d)};
}

// The name as stored, brought to n - 14 bytes so that "X" always stands at byte n - 13.
QStringList halfWidthRows(int n, const DisplayLine& line, const SaleDecimals& d)
{
    const QString first = text::padToWidth(line.name, n - 14) + u'X' + core::writeNumber(line.quantity, 5, d.quantity)
                          + u' ' + core::writeNumber(line.amount, 7, d.amount);
    const QString total = trimmedNumber(line.total, 14, d.amount);
    const QString second = QString::fromUtf16(kSubtotalNarrow) + blanks(n - 5 - int(total.size())) + total;
    return {text::padToWidth(first, n), fitted(second, n)};
}

QStringList priceAndTotalRows(PoleLayout layout, int n, const DisplayLine& line, const SaleDecimals& d)
{
    const QString amount = trimmedNumber(line.amount, 7, d.amount);
    const QString total = trimmedNumber(line.total, 14, d.amount);
    // "PRICE:" carries the line amount, not the unit price.
    const QString price = u"PRICE:"_qs + blanks(n - 6 - int(amount.size())) + amount;
    const QString full = u"TOTAL:"_qs + blanks(n - 6 - int(total.size())) + total;
    const QString half = u"TOTAL:"_qs + blanks(n / 2 - 6 - int(total.size())) + total;
    switch (layout) {
    case PoleLayout::PriceAndTotal: return {fitted(price, n), fitted(full, n)};
    case PoleLayout::PriceAndTotalHalfTotal: return {fitted(price, n), fitted(half, n / 2)};
    case PoleLayout::PriceAndTotalWideFirstRow: return {fitted(price, 2 * n), blanks(n), fitted(full, n)};
    case PoleLayout::PriceAndTotalAsBuilt: return {price, full};
    case PoleLayout::PriceAndTotalAsBuiltHalfTotal: return {price, half};
    case PoleLayout::PriceAndTotalAsBuiltTrailingBlanks: return {price, full + blanks(2 * n)};
    default: return {};
    }
}

QStringList rowsOf(PoleLayout layout, int n, const DisplayLine& line, const SaleDecimals& d)
{
    switch (layout) {
    case PoleLayout::FullWidthJoined: return joinedRows(n, 1, line, d);
    case PoleLayout::FullWidthJoinedTwoRowName: return joinedRows(n, 2, line, d);
    case PoleLayout::FullWidthNameRow: return nameRowRows(n, 1, line, d);
    case PoleLayout::FullWidthTwoRowNameRow: return nameRowRows(n, 2, line, d);
    case PoleLayout::HalfWidthName: return halfWidthRows(n, line, d);
    default: return priceAndTotalRows(layout, n, line, d);
    }
}

} // namespace

double lineAmount(double quantity, double unitPrice, const SaleDecimals& decimals)
{
    return text::roundHalfAway(quantity * unitPrice, decimals.amount);
}

QString displayFullWidth(const QString& text)
{
    const QString wide = text::fullWidth(text);
    QString out;
    out.reserve(wide.size());
    for (const QChar c : wide) {
        const char16_t u = c.unicode();
        // A blank after the single-byte character keeps the cell two bytes wide; the '?' the code
        // page would write instead is one byte and shifts the rest of the row.
        if (u >= 0xFF01 && u <= 0xFF5E && !text::big5Holds(u)) {
            out += QChar(char16_t(u - 0xFEE0));
            out += u' ';
        } else {
            out += c;
        }
    }
    return out;
}

QList<QByteArray> poleRows(PoleLayout layout, int n, const DisplayLine& line, const SaleDecimals& decimals)
{
    QList<QByteArray> writes;
    for (const QString& row : rowsOf(layout, n, line, decimals))
        writes.append(text::encodeKeepingWidths(row));
    return writes;
}

QList<QByteArray> digitWrites(bool showPrice, const DisplayLine& line, const SaleDecimals& decimals)
{
    const QString shown = showPrice ? trimmedNumber(line.unitPrice, 14, decimals.price)
                                    : trimmedNumber(line.total, 14, decimals.amount);
    return {QByteArray("\x1bQA") + shown.toLatin1() + '\r', QByteArray(showPrice ? "\x1bs1" : "\x1bs2")};
}

} // namespace deruriro::touch::tiles
