#include "platform/text/big5_collation.h"

#include "platform/text/big5_table.h"

#include <QChar>

#include <cstdint>
#include <optional>

namespace deruriro::text {
namespace {

// A sort key per character that orders as its Big5 bytes do, else past the Big5 range by code
// point. ASCII lies below every lead byte and a double-byte code is its bytes. The two bytes above
// 0x7F that code page 950 maps for round-tripping, 0x80 (U+0080) and 0xFF (U+F8F8), are no lead
// bytes: weighed as a first byte, 0x80 falls below every double-byte character and 0xFF above them.
std::uint32_t sortKey(char32_t c)
{
    if (c < 0x80)
        return c;
    if (c < 0x10000) {
        const std::uint16_t code = detail::big5Code(static_cast<char16_t>(c));
        if (code > 0xFF)
            return code;
        if (code != 0)
            return std::uint32_t(code) << 8;
    }
    return 0x10000u + c;
}

// Reads one code point from UTF-8, advancing i; malformed bytes are taken one by one.
char32_t nextUtf8(std::string_view s, size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    auto cont = [&](size_t k) { return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; };
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0 && cont(1)) {
        const char32_t c = ((b0 & 0x1F) << 6) | (s[i + 1] & 0x3F);
        i += 2;
        return c;
    }
    if ((b0 & 0xF0) == 0xE0 && cont(1) && cont(2)) {
        const char32_t c = ((b0 & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
        i += 3;
        return c;
    }
    if ((b0 & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
        const char32_t c = ((b0 & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6)
                           | (s[i + 3] & 0x3F);
        i += 4;
        return c;
    }
    ++i;
    return 0xFFFD;
}

template <typename NextA, typename NextB>
int compareKeys(NextA&& nextA, NextB&& nextB)
{
    for (;;) {
        const auto a = nextA();
        const auto b = nextB();
        if (!a && !b)
            return 0;
        const std::uint32_t ka = a ? sortKey(*a) : 0;
        const std::uint32_t kb = b ? sortKey(*b) : 0;
        if (!a || !b) {
            // The shorter text is padded with blanks: it sorts first unless the rest is blank.
            const std::uint32_t k = a ? ka : kb;
            if (k == u' ')
                continue;
            return (!a ? (k > u' ' ? -1 : 1) : (k > u' ' ? 1 : -1));
        }
        if (ka != kb)
            return ka < kb ? -1 : 1;
    }
}

std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

QStringView trimBlanks(QStringView s)
{
    while (!s.empty() && s.back() == u' ')
        s.chop(1);
    return s;
}

} // namespace

int compareBig5(QStringView a, QStringView b)
{
    a = trimBlanks(a);
    b = trimBlanks(b);
    // Plain ASCII compares as it stands: skip the equal start, and decide at once where the first
    // difference is two ASCII characters. Sorting employees by number comes here all the time.
    qsizetype i = 0;
    const qsizetype common = a.size() < b.size() ? a.size() : b.size();
    while (i < common && a[i].unicode() < 0x80 && a[i] == b[i])
        ++i;
    if (i == a.size() && i == b.size())
        return 0;
    if (i < common && a[i].unicode() < 0x80 && b[i].unicode() < 0x80)
        return a[i].unicode() < b[i].unicode() ? -1 : 1;
    qsizetype ia = i;
    qsizetype ib = i;
    auto next = [](QStringView s, qsizetype& i) -> std::optional<char32_t> {
        if (i >= s.size())
            return std::nullopt;
        const char16_t u = s[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode())) {
            const char32_t c = QChar::surrogateToUcs4(u, s[i + 1].unicode());
            i += 2;
            return c;
        }
        ++i;
        return u;
    };
    return compareKeys([&] { return next(a, ia); }, [&] { return next(b, ib); });
}

int compareBig5Utf8(std::string_view a, std::string_view b)
{
    a = trimBlanks(a);
    b = trimBlanks(b);
    // Plain ASCII on both sides compares as bytes, the common case of keys and codes.
    size_t i = 0;
    const size_t common = a.size() < b.size() ? a.size() : b.size();
    while (i < common && static_cast<unsigned char>(a[i]) < 0x80 && a[i] == b[i])
        ++i;
    if (i == a.size() && i == b.size())
        return 0;
    if (i < common && static_cast<unsigned char>(a[i]) < 0x80 && static_cast<unsigned char>(b[i]) < 0x80)
        return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
    size_t ia = i;
    size_t ib = i;
    auto na = [&]() -> std::optional<char32_t> {
        if (ia >= a.size())
            return std::nullopt;
        return nextUtf8(a, ia);
    };
    auto nb = [&]() -> std::optional<char32_t> {
        if (ib >= b.size())
            return std::nullopt;
        return nextUtf8(b, ib);
    };
    return compareKeys(na, nb);
}

} // namespace deruriro::text
