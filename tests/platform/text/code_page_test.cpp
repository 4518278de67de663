#include "platform/text/big5_collation.h"
#include "platform/text/big5_table.h"
#include "platform/text/big5_width.h"
#include "platform/text/code_page.h"
#include "platform/text/decimal.h"
#include "platform/text/full_width.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace deruriro::text {
namespace {

TEST(CodePage, DecodesBig5AndReportsTheFirstBadByte)
{
    const QByteArray good = QByteArray("A01 ") + QByteArray::fromHex("a4a4a4e5"); // "中文"
    const Decoded ok = decode(good);
    EXPECT_EQ(ok.text, u"A01 中文"_qs);
    EXPECT_FALSE(ok.badOffset.has_value());

    struct Case { QByteArray bytes; qsizetype offset; };
    const Case cases[] = {
        {QByteArray("AB\xff" "CD"), 2},      // never a Big5 byte
        {QByteArray("ABC\x80"), 3},
        {QByteArray("AB\xa4 CD"), 2},        // lead byte without a valid trail byte
        {QByteArray("ABCD\xa4"), 4},         // cut in the middle of a character
    };
    for (const auto& c : cases) {
        const Decoded broken = decode(c.bytes);
        ASSERT_TRUE(broken.badOffset.has_value()) << c.bytes.toHex().toStdString();
        EXPECT_EQ(*broken.badOffset, c.offset) << c.bytes.toHex().toStdString();
        EXPECT_TRUE(broken.text.startsWith("AB"));
    }
}

TEST(CodePage, EncodesRoundTripAndMarksWhatBig5CannotHold)
{
    EXPECT_EQ(encode(u"中文ab"_qs), QByteArray::fromHex("a4a4a4e56162"));
    EXPECT_EQ(decode(encode(u"員工資料"_qs)).text, u"員工資料"_qs);
    struct Case { QString text; QByteArray bytes; };
    const Case cases[] = {
        {u"简"_qs, "?"},
        {u"a\u00ADb\u200Bc\uFEFFd"_qs, "a?b?c?d"}, // soft hyphen, zero-width space, byte-order mark
        {u"\u200E\u2060\uFE0F"_qs, "???"},
        {u"\U000E0041\U0001D173"_qs, "??"},          // one '?' for a pair of surrogates
        {u"x"_qs + QChar(0xD800) + u"y"_qs, "x?y"},   // a lone surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(encode(c.text), c.bytes) << c.text.toStdString();
}

QString ofCodePoint(char32_t c)
{
    if (c < 0x10000)
        return QString(QChar(char16_t(c)));
    const QChar pair[] = {QChar(QChar::highSurrogate(c)), QChar(QChar::lowSurrogate(c))};
    return QString(pair, 2);
}

// Every code point in one text: a character Big5 holds comes out as its bytes, any other as one
// '?' where its width counts two bytes. Nothing is dropped, so a written text keeps its length.
TEST(CodePage, EncodesEveryCharacterAsItsBytesOrOneQuestionMark)
{
    QString all;
    QByteArray expected;
    std::vector<std::pair<qsizetype, char32_t>> starts; // where each code point's bytes begin
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QString one = ofCodePoint(c);
        all += one;
        starts.emplace_back(expected.size(), c);
        const std::uint16_t code = c < 0x10000 ? detail::big5Code(char16_t(c)) : 0;
        if (c < 0x80) {
            expected += char(c);
            ASSERT_EQ(big5Width(one), 1);
        } else if (code == 0) {
            expected += '?';
            ASSERT_EQ(big5Width(one), 2) << std::hex << unsigned(c);
        } else if (code <= 0xFF) {
            expected += char(code);
            ASSERT_EQ(big5Width(one), 1) << std::hex << unsigned(c);
        } else {
            expected += char(code >> 8);
            expected += char(code & 0xFF);
            ASSERT_EQ(big5Width(one), 2) << std::hex << unsigned(c);
        }
    }
    const QByteArray got = encode(all);
    if (got == expected)
        return;
    qsizetype i = 0;
    while (i < got.size() && i < expected.size() && got[i] == expected[i])
        ++i;
    const auto at = std::upper_bound(starts.begin(), starts.end(), std::pair{i, char32_t(0x110000)}) - 1;
    ADD_FAILURE() << "first difference at U+" << std::hex << unsigned(at->second) << "; " << std::dec
                  << got.size() << " bytes written, " << expected.size() << " expected";
}

// A fixed layout written for a device: what Big5 lacks takes the two bytes its width counts, so the
// bytes after it stay in place; over every code point the bytes written are the width counted.
TEST(CodePage, AFixedLayoutKeepsItsBytePositions)
{
    struct Case { QString text; QByteArray bytes; };
    const Case cases[] = {
        {u"中ab"_qs, QByteArray::fromHex("a4a4") + "ab"},
        {u"丂X"_qs, "? X"},                         // a Han character Big5 lacks
        {u"\U0001F600X"_qs, "? X"},                 // a pair of surrogates is one character
        {u"x"_qs + QChar(0xD800) + u"y"_qs, "x? y"}, // a lone surrogate
        {u"［"_qs, "? "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeKeepingWidths(c.text), c.bytes) << c.text.toStdString();
        EXPECT_EQ(encodeKeepingWidths(c.text).size(), big5Width(c.text)) << c.text.toStdString();
    }
    QString all;
    for (char32_t c = 1; c <= 0x10FFFF; c += (c < 0x10000 ? 1 : 97))
        if (c < 0xD800 || c > 0xDFFF)
            all += ofCodePoint(c);
    EXPECT_EQ(encodeKeepingWidths(all).size(), big5Width(all));
}

TEST(FullWidth, EverySingleByteCharacterTakesItsDoubleByteForm)
{
    EXPECT_EQ(fullWidth(u"A1 ,中~"_qs), u"Ａ１　，中～"_qs);
    EXPECT_EQ(fullWidth(u"\t"_qs), u"\t"_qs); // a control character has no full-width form
}

TEST(Big5Collation, OrdersByBig5BytesIgnoringTrailingBlanks)
{
    struct Case { QString a; QString b; int sign; };
    const Case cases[] = {
        {"A01", "A01  ", 0}, {"A01", "A012", -1}, {"B", "A9", 1}, {"", " ", 0},
        {"Z", u"中"_qs, -1},        // single bytes before double bytes
        {u"一"_qs, u"中"_qs, -1},   // Big5 orders common characters by stroke count: 一 A440 < 中 A4A4
        {u"乙"_qs, u"丁"_qs, -1},   // A441 < A442, though U+4E59 > U+4E01
        {u"中"_qs, u"简"_qs, -1},   // outside Big5 sorts last
        {u"\uF8F8"_qs, u"中"_qs, 1},  // the byte 0xFF sorts above every double byte
        {u"\uF8F8"_qs, u"简"_qs, -1},
        {u"\u0080"_qs, "Z", 1},       // the byte 0x80 between ASCII and the double bytes
        {u"\u0080"_qs, u"一"_qs, -1},
        {"a b", "a", 1},
    };
    auto sign = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
    for (const auto& c : cases) {
        EXPECT_EQ(sign(compareBig5(c.a, c.b)), c.sign) << c.a.toStdString() << " | " << c.b.toStdString();
        EXPECT_EQ(sign(compareBig5(c.b, c.a)), -c.sign);
        const QByteArray ua = c.a.toUtf8();
        const QByteArray ub = c.b.toUtf8();
        EXPECT_EQ(sign(compareBig5Utf8({ua.constData(), size_t(ua.size())}, {ub.constData(), size_t(ub.size())})),
                  c.sign);
    }
}

// Every character Big5 holds, sorted by its bytes: each sorts before the next, in both forms.
TEST(Big5Collation, FollowsTheBytesOfEveryBig5Character)
{
    std::vector<std::pair<QByteArray, QString>> chars;
    for (char32_t c = 1; c < 0x10000; ++c) {
        if ((c >= 0xD800 && c <= 0xDFFF) || (c >= 0x80 && detail::big5Code(char16_t(c)) == 0))
            continue;
        const QString one = ofCodePoint(c);
        chars.emplace_back(encode(one), one);
    }
    std::sort(chars.begin(), chars.end());
    auto sign = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
    for (size_t i = 1; i < chars.size(); ++i) {
        const auto& [bytesA, a] = chars[i - 1];
        const auto& [bytesB, b] = chars[i];
        const int bytesOrder = bytesA == bytesB ? 0 : -1;
        const QByteArray ua = a.toUtf8();
        const QByteArray ub = b.toUtf8();
        ASSERT_EQ(sign(compareBig5(a, b)), bytesOrder)
            << "U+" << std::hex << unsigned(a[0].unicode()) << " (" << bytesA.toHex().toStdString() << ") and U+"
            << unsigned(b[0].unicode()) << " (" << bytesB.toHex().toStdString() << ")";
        ASSERT_EQ(sign(compareBig5Utf8({ua.constData(), size_t(ua.size())}, {ub.constData(), size_t(ub.size())})),
                  bytesOrder)
            << std::hex << unsigned(a[0].unicode()) << " " << unsigned(b[0].unicode());
    }
}

TEST(Decimal, RoundsHalfAwayFromZeroOnTheWrittenDecimal)
{
    struct Case { double v; int d; double rounded; const char* text; };
    const Case cases[] = {
        {1.005, 2, 1.01, "1.01"},     {0.96875, 3, 0.969, "0.969"}, {-2.5, 0, -3, "-3"},
        {2.5, 0, 3, "3"},             {1.004999, 2, 1.0, "1.00"},   {-0.4, 0, 0, "0"},
        {-0.05, 1, -0.1, "-0.1"},     {9.995, 2, 10.0, "10.00"},    {123.0, 2, 123.0, "123.00"},
        {0.0001, 2, 0.0, "0.00"},     {1e15 + 0.5, 0, 1e15 + 1, "1000000000000001"},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(roundHalfAway(c.v, c.d), c.rounded) << c.v;
        EXPECT_EQ(formatFixed(c.v, c.d), QString(c.text)) << c.v;
    }
}

TEST(Decimal, RoundsAnExactQuotientHalfAwayFromZero)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Case { std::int64_t n; std::int64_t d; int places; double rounded; };
    const Case cases[] = {
        {9, 360, 2, 0.03},    {-9, 360, 2, -0.03},  {9, -360, 2, -0.03}, {-9, -360, 2, 0.03}, // 0.025
        {1, 2, 0, 1},         {-1, 2, 0, -1},       {-5, 2, 0, -3},      {3, 2, 0, 2},
        {1, 3, 2, 0.33},      {-2, 3, 2, -0.67},    {144, 384, 2, 0.38}, {-144, 384, 2, -0.38},
        {999, 1000, 2, 1.0},  {-99995, 10000, 3, -10.0},                  // the carry runs into a new digit
        {-1, 300, 2, 0},      {0, 7, 3, 0},         {7, 2, -1, 4},        // no "-0"; places below 0 are 0
        {962, 60, 14, 16.03333333333333},                                 // past the places a double keeps exact
        {1, 3, 30, 1.0 / 3},  {2, 3, 1000, 2.0 / 3},                      // places beyond any double
        {kMax, 1, 0, 9223372036854775807.0}, {kMin, -1, 2, 9223372036854775808.0},
        {kMin, kMax, 0, -1},  {1, kMax, 18, 0},     {kMax, kMax - 1, 0, 1},
    };
    for (const auto& c : cases) {
        const double r = roundQuotientHalfAway(c.n, c.d, c.places);
        EXPECT_EQ(r, c.rounded) << c.n << " / " << c.d << " at " << c.places;
        EXPECT_EQ(std::signbit(r), std::signbit(c.rounded)) << c.n << " / " << c.d;
    }
    EXPECT_TRUE(std::isnan(roundQuotientHalfAway(1, 0, 2)));
}

TEST(Decimal, ReadsANumberAsWrittenInDecimal)
{
    struct Case { double v; bool fits; std::int64_t digits; int places; };
    const Case cases[] = {
        {7.5, true, 75, 1},       {6.4, true, 64, 1},        {8, true, 8, 0},   {0, true, 0, 0},
        {0.001, true, 1, 3},      {-2.25, true, -225, 2},    {123456.789, true, 123456789, 3},
        {0.1 + 0.2, true, 30000000000000004, 17},            // the shortest text, not the sum meant
        {1e18, false, 0, 0},      {std::numeric_limits<double>::infinity(), false, 0, 0},
        {std::numeric_limits<double>::quiet_NaN(), false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto w = writtenDecimal(c.v);
        ASSERT_EQ(w.has_value(), c.fits) << c.v;
        if (w) {
            EXPECT_EQ(w->digits, c.digits) << c.v;
            EXPECT_EQ(w->places, c.places) << c.v;
        }
    }
}

} // namespace
} // namespace deruriro::text
