// The figures the ordering screens' buttons show beside their captions.
#pragma once
#include <QString>

namespace deruriro::touch::buttons {

// A price, or a choice button's quantity: nothing for 0, else the value with `decimals` places
// (halves away from zero) written in 14 characters and trimmed. Each caller puts its own currency
// or sign before it.
QString priceText(double value, int decimals);

} // namespace deruriro::touch::buttons
