/*
 * Reads and writes order rows by field name and hands out line numbers and keys; writes go through
 * the row set's current row, so they move it.
 */
#include "touch/tiles/line_view.h"

#include "platform/text/big5_width.h"

#include <algorithm>

namespace deruriro::touch::tiles {

QString LineView::text(int row, const char* field) const
{
    return text::trimRight(lines_.valueAt(row, lines_.fieldIndex(field)).toText());
}

// Also the basis of the key and line-number searches below.
double LineView::number(int row, const char* field) const
{
    return lines_.valueAt(row, lines_.fieldIndex(field)).toNumber();
}

int LineView::rowOf(double pkno) const
{
    for (int i = 0; i < lines_.rowCount(); ++i)
        if (number(i, "pkno") == pkno)
            return i;
    return -1;
}

void LineView::set(int row, const char* field, const db::Value& value)
{
    // setValue takes no row, so the row must be made current first, and it stays current
    // afterwards.
    lines_.goTo(row);
    (void)lines_.setValue(field, value);
}

void LineView::setPrice(int row, double price)
{
    set(row, "saleprice", db::Value::numeric(price));
    set(row, "saleprice2", db::Value::numeric(price));
}

double LineView::nextLineNumber() const
{
    double last = 0;
    for (int i = 0; i < lines_.rowCount(); ++i)
        last = std::max(last, number(i, "line_no"));
    return last + 1;
}

int LineView::append()
{
    lines_.appendRow();
    return lines_.rowCount() - 1;
}

double raiseCounter(db::RowSet& header, const char* field)
{
    // Stored before returning, so the next call starts from the raised value: 7 gives 8, then 9.
    const double n = header.value(field).toNumber() + 1;
    (void)header.setValue(field, db::Value::numeric(n));
    return n;
}

} // namespace deruriro::touch::tiles
