// Ordering of texts by their Big5 (code page 950) bytes, the order every sorted list, tag and
// report of the system follows. Trailing blanks do not count, so "A" and "A  " are equal.
#pragma once
#include <QStringView>
#include <string_view>

namespace deruriro::text {

// < 0, 0 or > 0 as a sorts before, with or after b. Characters Big5 cannot hold sort after every
// Big5 character, by code point.
int compareBig5(QStringView a, QStringView b);

// The same over UTF-8 bytes, for the database engine's collation callback.
int compareBig5Utf8(std::string_view a, std::string_view b);

inline constexpr const char* kBig5CollationName = "BIG5";

} // namespace deruriro::text
