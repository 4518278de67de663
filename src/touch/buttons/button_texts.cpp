/*
 * Formats the buttons' figures, giving an empty text for zero and no padding otherwise.
 */
#include "touch/buttons/button_texts.h"

#include "core/utilities.h"

namespace deruriro::touch::buttons {

QString priceText(double value, int decimals)
{
    return value == 0 ? QString() : core::writeNumber(value, 14, decimals).trimmed();
}

} // namespace deruriro::touch::buttons
