#include "platform/text/big5_width.h"

#include <limits>

#include <gtest/gtest.h>

namespace deruriro::text {
namespace {

TEST(Big5Width, CountsDoubleAndSingleBytes)
{
    struct Case { QString text; int bytes; };
    const Case cases[] = {
        {"", 0}, {"abc", 3}, {u"中文"_qs, 4}, {u"中文ab"_qs, 6}, {u"，"_qs, 2},
        {u"简体"_qs, 4}, // characters Big5 cannot hold still take two bytes each
        {u"😀"_qs, 2},   // a surrogate pair is one character
    };
    for (const auto& c : cases)
        EXPECT_EQ(big5Width(c.text), c.bytes) << c.text.toStdString();
}

TEST(Big5Width, CutAndPadNeverSplitACharacter)
{
    struct Case { QString text; int bytes; QString cut; QString padded; };
    const Case cases[] = {
        {u"中文ab"_qs, 3, u"中"_qs, u"中 "_qs},
        {u"中文ab"_qs, 4, u"中文"_qs, u"中文"_qs},
        {u"中文ab"_qs, 5, u"中文a"_qs, u"中文a"_qs},
        {u"中文ab"_qs, 8, u"中文ab"_qs, u"中文ab  "_qs},
        {u"中"_qs, 1, "", " "},
        {"abc", 0, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cutToWidth(c.text, c.bytes), c.cut) << c.bytes;
        EXPECT_EQ(padToWidth(c.text, c.bytes), c.padded) << c.bytes;
        EXPECT_EQ(big5Width(padToWidth(c.text, c.bytes)), c.bytes);
    }
    EXPECT_EQ(padLeftToWidth(u"中"_qs, 5), u"   中"_qs);
}

TEST(Big5Width, MidTakesWholeCharactersInsideTheRange)
{
    struct Case { QString text; int pos; int len; QString mid; };
    const Case cases[] = {
        {"abcdef", 2, 3, "bcd"},
        {"abc", 2, 10, "bc"},     // fewer when the text ends earlier
        {"abc", 5, 2, ""},        // empty beyond the end
        {u"a中文b"_qs, 2, 2, u"中"_qs},
        {u"a中文b"_qs, 3, 2, ""},  // starts inside 中 and ends inside 文
        {u"a中文b"_qs, 2, 5, u"中文b"_qs},
        {u"a中文b"_qs, 1, 4, u"a中"_qs},
        {u"a中文b"_qs, 2, std::numeric_limits<int>::max(), u"中文b"_qs}, // "the rest" never wraps
    };
    for (const auto& c : cases)
        EXPECT_EQ(midByWidth(c.text, c.pos, c.len), c.mid) << c.text.toStdString() << " " << c.pos;
}

TEST(Big5Width, ReplaceKeepsTheWidthOfTheText)
{
    struct Case { QString text; int pos; int width; QString value; QString result; };
    const Case cases[] = {
        {"0000", 2, 2, "1", "01 0"},
        {"0000", 2, 2, "123", "0120"},
        {"ab", 4, 2, "x", "ab x "},             // padded first when shorter
        {u"中文"_qs, 2, 2, "xy", " xy "},        // both characters cut by the edges become blanks
        {u"中文"_qs, 3, 2, u"字"_qs, u"中字"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(replaceByWidth(c.text, c.pos, c.width, c.value), c.result) << c.text.toStdString();
}

} // namespace
} // namespace deruriro::text
