/*
 * Measures a font once and converts between character units and pixels with the stored column
 * width and row height.
 */
#include "framework/screens/char_units.h"

#include <QFontMetricsF>

#include <cmath>

namespace deruriro::framework {

CharUnits::CharUnits(const QFont& font)
{
    const QFontMetricsF metrics(font);
    column_ = metrics.averageCharWidth();
    row_ = metrics.height();
}

// Rounds to the nearest pixel: 2.5 columns of 7 pixels make 17.5, hence 18.
int CharUnits::columnsToPixels(double columns) const { return int(std::lround(columns * column_)); }
int CharUnits::rowsToPixels(double rows) const { return int(std::lround(rows * row_)); }
double CharUnits::pixelsToColumns(int pixels) const { return column_ > 0 ? pixels / column_ : 0; }
double CharUnits::pixelsToRows(int pixels) const { return row_ > 0 ? pixels / row_ : 0; }

QPoint CharUnits::topLeftToPixels(double top, double left) const
{
    // The arguments come as row then column, while QPoint takes x first.
    return {columnsToPixels(left), rowsToPixels(top)};
}

} // namespace deruriro::framework
