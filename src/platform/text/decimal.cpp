#include "platform/text/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace deruriro::text {
namespace {

// The shortest fixed-point text of any finite double fits: 309 integer digits or 324 decimals.
constexpr size_t kShortestRoom = 400;
// Rounding to at most this many places needs no buffer from the heap.
constexpr int kStackDecimals = 64;
// The most places an exact quotient is rounded to, and the room for the digits of its whole part.
constexpr int kMaxPlaces = 400;
constexpr int kWholeRoom = 20;

// Room for a remainder times ten beside a denominator of up to 2^63.
__extension__ typedef unsigned __int128 Wide;

Wide magnitude(std::int64_t v)
{
    const auto u = static_cast<std::uint64_t>(v);
    return v < 0 ? Wide(0 - u) : Wide(u); // INT64_MIN included
}

// The shortest fixed-point text that reads back as v, split into its sign, whole and fraction.
struct Shortest {
    char buf[kShortestRoom];
    bool negative = false;
    const char* whole = nullptr;
    size_t wholeSize = 0;
    const char* frac = nullptr;
    size_t fracSize = 0;

    explicit Shortest(double v)
    {
        const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        const char* p = buf;
        negative = p != res.ptr && *p == '-';
        if (negative)
            ++p;
        const char* dot = static_cast<const char*>(std::memchr(p, '.', size_t(res.ptr - p)));
        whole = p;
        wholeSize = size_t((dot ? dot : res.ptr) - p);
        frac = dot ? dot + 1 : res.ptr;
        fracSize = size_t(res.ptr - frac);
    }
};

// Writes v rounded half away from zero to `decimals` places, with exactly that many, into `out`
// and returns the length; no "-0". `work` and `out` each have room for wholeSize + decimals + 3.
size_t writeRounded(const Shortest& s, int decimals, char* work, char* out)
{
    const size_t places = size_t(decimals);
    // The digits start one place in, so that a carry out of the first digit has somewhere to go.
    char* const digits = work + 1;
    size_t n = 0;
    std::memcpy(digits, s.whole, s.wholeSize);
    n += s.wholeSize;
    const size_t kept = s.fracSize < places ? s.fracSize : places;
    std::memcpy(digits + n, s.frac, kept);
    n += kept;
    std::memset(digits + n, '0', places - kept);
    n += places - kept;

    char* first = digits;
    if (s.fracSize > places && s.frac[places] >= '5') {
        size_t i = n;
        for (; i > 0; --i) {
            if (digits[i - 1] == '9') {
                digits[i - 1] = '0';
            } else {
                ++digits[i - 1];
                break;
            }
        }
        if (i == 0) {
            --first;
            *first = '1';
            ++n;
        }
    }
    bool zero = true;
    for (size_t i = 0; i < n && zero; ++i)
        zero = first[i] == '0';

    char* w = out;
    if (s.negative && !zero)
        *w++ = '-';
    const size_t wholeDigits = n - places;
    std::memcpy(w, first, wholeDigits);
    w += wholeDigits;
    if (places > 0) {
        *w++ = '.';
        std::memcpy(w, first + wholeDigits, places);
        w += places;
    }
    return size_t(w - out);
}

// Calls f(text, length) with the rounded text, kept on the stack unless the places are many.
template <typename F>
auto withRounded(const Shortest& s, int decimals, F f)
{
    if (decimals <= kStackDecimals) {
        char work[kShortestRoom + kStackDecimals + 3];
        char out[kShortestRoom + kStackDecimals + 3];
        return f(out, writeRounded(s, decimals, work, out));
    }
    const size_t room = s.wholeSize + size_t(decimals) + 3;
    std::vector<char> work(room);
    std::vector<char> out(room);
    return f(out.data(), writeRounded(s, decimals, work.data(), out.data()));
}

} // namespace

double roundHalfAway(double v, int decimals)
{
    if (!std::isfinite(v))
        return v;
    if (decimals < 0)
        decimals = 0;
    // A whole number, or one whose shortest text has no more places than asked, is its own
    // rounding: that text reads back as v exactly. Only the sign of zero goes.
    if (std::trunc(v) == v)
        return v == 0 ? 0.0 : v;
    const Shortest s(v);
    if (s.fracSize <= size_t(decimals))
        return v == 0 ? 0.0 : v;
    return withRounded(s, decimals, [](const char* text, size_t n) {
        double out = 0;
        std::from_chars(text, text + n, out);
        return out;
    });
}

QString formatFixed(double v, int decimals)
{
    if (!std::isfinite(v))
        return QString::number(v);
    return withRounded(Shortest(v), decimals < 0 ? 0 : decimals,
                       [](const char* text, size_t n) { return QString::fromLatin1(text, qsizetype(n)); });
}

double roundQuotientHalfAway(std::int64_t numerator, std::int64_t denominator, int decimals)
{
    if (denominator == 0)
        return std::numeric_limits<double>::quiet_NaN();
    // No double tells more places apart than its shortest text holds; the bound keeps a wild
    // argument from asking for a text of any length.
    const int places = decimals < 0 ? 0 : (decimals > kMaxPlaces ? kMaxPlaces : decimals);
    const Wide d = magnitude(denominator);
    const Wide n = magnitude(numerator);

    // Long division into decimal digits, one place in so that a carry has somewhere to go.
    char digits[kWholeRoom + kMaxPlaces + 1];
    char* const start = digits + 1;
    const auto whole = std::to_chars(start, start + kWholeRoom, static_cast<std::uint64_t>(n / d));
    char* end = whole.ptr;
    Wide rest = n % d;
    for (int i = 0; i < places; ++i) {
        rest *= 10;
        *end++ = char('0' + int(rest / d));
        rest %= d;
    }
    char* first = start;
    if (rest >= d - rest) { // the rest is half the denominator or more
        char* p = end;
        while (p > start && p[-1] == '9')
            *--p = '0';
        if (p > start)
            ++p[-1];
        else
            *--first = '1';
    }
    if (std::all_of(first, end, [](char c) { return c == '0'; }))
        return 0.0;

    // Sign, whole digits, point and places, read back as the double nearest the rounded decimal.
    char text[kWholeRoom + kMaxPlaces + 3];
    char* w = text;
    if ((numerator < 0) != (denominator < 0))
        *w++ = '-';
    const size_t wholeDigits = size_t(end - first) - size_t(places);
    w = std::copy(first, first + wholeDigits, w);
    if (places > 0) {
        *w++ = '.';
        w = std::copy(first + wholeDigits, end, w);
    }
    double out = 0;
    std::from_chars(text, w, out);
    return out;
}

std::optional<WrittenDecimal> writtenDecimal(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const Shortest s(v);
    char digits[kShortestRoom];
    std::memcpy(digits, s.whole, s.wholeSize);
    std::memcpy(digits + s.wholeSize, s.frac, s.fracSize);
    const char* from = digits;
    const char* const to = digits + s.wholeSize + s.fracSize;
    while (from + 1 < to && *from == '0')
        ++from;
    if (to - from > 18)
        return std::nullopt;
    std::int64_t value = 0;
    std::from_chars(from, to, value);
    return WrittenDecimal{s.negative ? -value : value, int(s.fracSize)};
}

} // namespace deruriro::text
