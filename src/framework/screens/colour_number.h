// Colours as the settings and the stored rows keep them: one number, red + 256 × green + 65536 ×
// blue (the low three bytes; any higher bits are not part of the colour).
#pragma once
#include <QColor>

namespace deruriro::framework {

QColor colourFromNumber(qint64 number);
qint64 colourNumber(const QColor& colour);

} // namespace deruriro::framework
