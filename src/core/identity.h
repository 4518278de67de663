// Check digits of the two Taiwanese identity numbers personnel data carries, and a number written
// in a private code of characters. Pure functions: no table, no setting, no message.
#pragma once
#include <QString>

namespace deruriro::core {

// `chkid`: kind 'C' tests a unified business number (8 digits), 'P' a national identification
// number (a letter A to Z in either case and 9 digits); any other kind is false. Leading and
// trailing blanks (spaces only) are removed first; lengths count Big5 bytes, and a position holding
// no digit counts as 0.
bool chkid(QChar kind, const QString& number);

// `ntop`: the value written with `decimals` places (a text, "0", "2" ...) in 19 characters without
// the leading blanks, then each of the characters 0 to 9, point, plus and minus replaced in that
// order by the matching character of `code` (padded with blanks or cut to 13 characters); a later
// replacement also works on what an earlier one put in. A value too wide for 19 characters is
// written with fewer decimals, or as 19 asterisks (left as they are) when the whole number does not
// fit.
QString ntop(double value, const QString& code, const QString& decimals);

} // namespace deruriro::core
