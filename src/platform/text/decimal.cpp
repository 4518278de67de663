#include "platform/text/decimal.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace deruriro::text {
namespace {

// The shortest fixed-point text of any finite double fits: 309 integer digits or 324 decimals.
constexpr size_t kShortestRoom = 400;
// Rounding to at most this many places needs no buffer from the heap.
constexpr int kStackDecimals = 64;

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

} // namespace deruriro::text
