#include "platform/text/big5_collation.h"
#include "platform/text/code_page.h"
#include "platform/text/decimal.h"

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
    EXPECT_EQ(encode(u"简"_qs), QByteArray("?"));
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

} // namespace
} // namespace deruriro::text
