// Small text services: number pictures, numbers with thousands separators, splitting a text at a
// separator, and the two number readers and writers these and the clock-time rules share. Widths
// are counted in characters of ASCII number text, which is one Big5 byte each.
#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>

namespace deruriro::core {

// The number at the start of a text, read the way the input of a number field reads one: leading
// blanks skipped, an optional sign, digits, an optional point and digits; reading stops at the
// first character that cannot continue it, and nothing readable gives 0 ("08" 8, "1,234" 1, "ab" 0).
double leadingNumber(QStringView text);

// The value right-aligned in `width` characters with `decimals` places, halves away from zero.
// When it does not fit, fewer decimals are written (as many as fit); when not even the whole
// number fits, `width` asterisks. Never wider than `width`.
QString writeNumber(double value, int width, int decimals);

// `getimk`: the input picture of a numeric field: "9999" for width 4 with decimals '0' or blank,
// "99999.99" for width 8 with decimals '2'. A decimals character that is no digit counts as '0'.
QString getimk(int width, QChar decimals);

// `getpiccomma`: the picture with thousands separators for width and decimals (0 to 7): 10 and 2
// give "999,999.99"; a picture that would begin with ',' gets a '9' in front (8 and 0 give
// "9,999,999", one character wider than asked).
QString getpiccomma(int width, int decimals);

// `getcomma`: the value with thousands separators and `decimals` places (halves away from zero),
// right-aligned in `width` plus room for the separators of its whole digits (width - decimals - 1
// of them with decimals, `width` without), cut from the left when longer; a value too wide for
// `width` comes out with fewer decimals or as a whole number with its sign.
// -1234.5, 8, 1 gives " -1,234.5".
QString getcomma(double value, int width, int decimals);

// `M_Carray`: the first `size` parts of the text between the separators. The separator is trimmed
// and a blank one counts as one blank; two separators in a row give an empty part; parts beyond
// `size` are dropped and missing ones are empty, so the list always has `size` elements.
QStringList M_Carray(const QString& text, const QString& separator, int size);

} // namespace deruriro::core
