/*
 * Converts between a colour and its number: 33023 is 255 + 256 × 128, so red 255, green 128, blue
 * 0.
 */
#include "framework/screens/colour_number.h"

namespace deruriro::framework {

QColor colourFromNumber(qint64 number)
{
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

qint64 colourNumber(const QColor& colour) { return colour.red() + 256 * colour.green() + 65536 * colour.blue(); }

} // namespace deruriro::framework
