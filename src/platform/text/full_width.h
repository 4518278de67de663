// The full-width form of a text: every single-byte character (the blank, digits, letters, signs) in
// its double-byte form, every other character as it is. The start form's ticker and the customer
// display both show texts this way, so they take it from here.
#pragma once
#include <QString>

namespace deruriro::text {

// "A1 ,中" gives "Ａ１　，中".
QString fullWidth(const QString& text);

} // namespace deruriro::text
