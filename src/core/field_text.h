// The one pair between a field's value and the text a person sees and types, shared by every
// input, grid cell and report field. What displayText shows, typedValue reads back to the same
// value. typedValue never cuts, rounds or guesses: a text the field cannot hold as typed (too wide,
// too many decimals, no date) is a BadValue error in both languages, so the input can refuse it
// and keep what was typed.
#pragma once
#include "core/date_format.h"
#include "platform/db/value.h"

#include <QString>

namespace deruriro::core {

// C and M: the text. N: the number with exactly the field's decimals ("-12.50"), I: the whole
// number. L: ".T." or ".F.". D: the date in the format of 1:31, the blank date as ten blanks.
// T: the date, a blank and hh:mm:ss (24 hours), the blank date-time as nineteen blanks. G has no
// text form and shows empty. Nothing is padded to the field's width; the widget aligns.
QString displayText(const db::FieldDef& field, const db::Value& value, DateFormat format);

// The value the typed text stands for, brought to the field (db::normalize).
// C: trailing blanks do not count; wider than the field in Big5 bytes is refused. M: as typed.
// N and I: blanks around ignored, a blank text is 0; an optional sign, digits and one point
// (".5", "5." too), no thousands separators or exponent. Decimals beyond the field's are refused
// unless they are zeros, and so is a number the field's width cannot hold, its sign and point
// counted (a document's line number excepted, as in storage).
// L: T, Y, .T., .Y. for true and F, N, .F., .N. or blank for false, any case.
// D: parseDate in the format; a blank text or a bare input mask is the blank date.
// T: a date as D, optionally followed by blanks and hh:mm or hh:mm:ss (midnight when left out);
// a blank text or a bare mask is the blank date-time, a time without a date is refused.
// G: a programming error (std::logic_error): no input types a picture.
db::Result<db::Value> typedValue(const db::FieldDef& field, const QString& text, DateFormat format);

} // namespace deruriro::core
