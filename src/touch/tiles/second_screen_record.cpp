/*
 * Turns the line a touch shows, and an order line read by field name, into the records meant for
 * the second screen. Numbers become trimmed text for the summary but stay numbers in the line
 * record. Nothing is written to disk here; both functions only fill and return a struct.
 */
#include "touch/tiles/second_screen_record.h"

#include "core/utilities.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"

namespace deruriro::touch::tiles {
namespace {

QString trimmedNumber(double value, int width, int decimals)
{
    return text::trimBlanks(core::writeNumber(value, width, decimals));
}

QString textOf(const db::RowSet& lines, int row, const char* field)
{
    // A view without the field gives an empty text here and 0 in numberOf, so a caller cannot tell
    // a missing field from a blank one.
    const int f = lines.fieldIndex(field);
    return f < 0 ? QString() : text::trimRight(lines.valueAt(row, f).toText());
}

double numberOf(const db::RowSet& lines, int row, const char* field)
{
    const int f = lines.fieldIndex(field);
    return f < 0 ? 0 : lines.valueAt(row, f).toNumber();
}

} // namespace

posdata::SecondScreenSummary secondScreenSummary(const DisplayLine& line, double count, bool withFlavour,
                                                 const SaleDecimals& d)
{
    posdata::SecondScreenSummary s;
    s.line1 = text::trimBlanks(line.name);
    if (withFlavour)
        s.line1 += text::trimBlanks(line.flavour);
    // With no decimals, a quantity of 2 at 50 making 100 reads "2 X 50=100". The amount is taken
    // from the line as given, not multiplied out here.
    s.line2 = trimmedNumber(line.quantity, 13, d.quantity) + u" X "_qs + trimmedNumber(line.unitPrice, 14, d.price)
              + u'=' + trimmedNumber(line.amount, 14, d.amount);
    // The count field holds whole numbers; a weighed quantity shows rounded.
    s.itemCount = int(text::roundHalfAway(count, 0));
    s.total = text::roundHalfAway(line.total, d.amount);
    return s;
}

posdata::SecondScreenLine secondScreenLine(const db::RowSet& lines, int row)
{
    posdata::SecondScreenLine l;
    l.pkno = numberOf(lines, row, "pkno");
    l.bpkno = numberOf(lines, row, "bpkno");
    l.goodname2 = text::trimBlanks(textOf(lines, row, "goodname2"));
    l.okind = textOf(lines, row, "okind");
    l.gnote2 = textOf(lines, row, "gnote2");
    l.rem = textOf(lines, row, "rem");
    l.tradeqty = numberOf(lines, row, "tradeqty");
    l.saleprice = numberOf(lines, row, "saleprice");
    // The cast drops any fraction.
    l.prtmark = int(numberOf(lines, row, "prtmark"));
    return l;
}

} // namespace deruriro::touch::tiles
