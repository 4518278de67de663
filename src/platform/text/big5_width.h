// Widths counted in Big5 (code page 950) bytes: every field width, settings position and fixed-layout
// column of the system is measured this way. No operation here ever splits a double-byte character.
#pragma once
#include <QString>
#include <QStringView>

namespace deruriro::text {

// Bytes the text takes in Big5. A character Big5 cannot hold counts as two bytes (it is shown as a
// full-width character and stored as one), so widths stay honest for every text a user can type.
int big5Width(QStringView s);

// Bytes one UTF-16 code unit (or a surrogate pair, given as its high half) takes in Big5.
int big5CharWidth(char16_t unit);

// Whether Big5 has a byte form for the code unit (never for a surrogate or NUL).
bool big5Holds(char16_t unit);

// The longest start of s that fits in `bytes` Big5 bytes; a character that would straddle the
// limit is left out whole.
QString cutToWidth(QStringView s, int bytes);

// s cut to `bytes` and then padded on the right with blanks to exactly `bytes` bytes: "中文ab" at 3
// becomes "中 ".
QString padToWidth(QStringView s, int bytes);

// s padded on the left with blanks to `bytes` (cut on the right first when longer).
QString padLeftToWidth(QStringView s, int bytes);

// The characters lying wholly inside the byte range [position, position + length) of s; positions
// count from 1. A character cut by either edge is left out; a range past the end gives fewer or none.
QString midByWidth(QStringView s, int position, int length);

// s with the byte range [position, position + width) replaced by value brought to exactly `width`
// bytes. s is first padded with blanks when shorter than position + width - 1. A double-byte
// character cut by either edge of the range becomes a blank, so the text around it keeps its width.
QString replaceByWidth(QStringView s, int position, int width, QStringView value);

// s without trailing blanks (the stored form of a character field); the view form copies nothing.
QString trimRight(QStringView s);
QStringView withoutTrailingBlanks(QStringView s);
// s without leading and trailing blanks. Only the blank counts: a tab or a full-width space is part
// of what was typed.
QString trimBlanks(QStringView s);

} // namespace deruriro::text
