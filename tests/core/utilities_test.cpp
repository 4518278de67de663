#include "core/utilities.h"
#include "platform/text/decimal.h"

#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

TEST(Getimk, PictureOfNines)
{
    struct Case { int width; QChar decimals; QString picture; };
    const Case cases[] = {
        {8, u'2', "99999.99"}, {4, u' ', "9999"}, {4, u'0', "9999"}, {5, u'1', "999.9"},
        {3, u'x', "999"}, {2, u'3', ".999"}, // no room for a whole part: only the decimals remain
    };
    for (const auto& c : cases)
        EXPECT_EQ(getimk(c.width, c.decimals), c.picture) << c.width << " " << c.decimals.toLatin1();
}

TEST(Getpiccomma, PictureWithSeparators)
{
    struct Case { int width; int decimals; QString picture; };
    const Case cases[] = {
        {10, 2, "999,999.99"}, {7, 0, "999,999"}, {8, 0, "9,999,999"}, {3, 0, "999"},
        {4, 0, "9,999"}, {6, 2, "999.99"}, {12, 7, "9,999.9999999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getpiccomma(c.width, c.decimals), c.picture) << c.width << " " << c.decimals;
}

TEST(Getcomma, SeparatorsSignAndAlignment)
{
    struct Case { double value; int width; int decimals; QString text; };
    const Case cases[] = {
        {-1234.5, 8, 1, " -1,234.5"},
        {-0.5, 4, 1, "-0.5"},
        {-0.4, 4, 0, "    0"},        // rounds to 0: no sign
        {-0.04, 4, 1, " 0.0"},
        {1234567.891, 12, 2, "  1,234,567.89"},
        {999.995, 8, 2, " 1,000.00"},  // rounding carries into the whole part
        {1.005, 6, 2, "  1.01"},       // rounded as written, not as stored in binary
        {1234, 4, 0, "1,234"},         // four whole digits need room for their separator
        {-123, 4, 0, " -123"},
        {-1234.5, 8, 0, "    -1,235"},   // a negative half rounds away from zero
        {1234567, 7, 0, "1,234,567"},
        // Too wide for the width at its decimals: fewer decimals, a carry kept in the whole part.
        {12345.67, 7, 2, "12,345.7"},
        {12345.96, 7, 2, "12,346.0"},
        // Not even the whole number fits: the plain whole number with its sign, cut from the left.
        {-123456.7, 6, 1, "-123457"},
        {123456.7, 5, 1, "23457"},
        // That whole number comes from the value already brought to its decimals (12345.5).
        {12345.45, 6, 1, "  12346"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getcomma(c.value, c.width, c.decimals), c.text)
            << c.value << " " << c.width << " " << c.decimals;
}

TEST(MCarray, SplitsIntoAFixedNumberOfParts)
{
    struct Case { QString text; QString separator; int size; QStringList parts; };
    const Case cases[] = {
        {"a@x.tw;b@y.tw", ";", 5, {"a@x.tw", "b@y.tw", "", "", ""}},
        {"a;b;c", ";", 2, {"a", "b"}},
        {"a;;c", " ; ", 3, {"a", "", "c"}},
        {"a b", "  ", 2, {"a", "b"}},
        {"a;", ";", 3, {"a", "", ""}},
        {"", ";", 2, {"", ""}},
        {"a<>b<>c", "<>", 3, {"a", "b", "c"}},
        {"a;b", ";", 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(M_Carray(c.text, c.separator, c.size), c.parts) << c.text.toStdString();
}

TEST(LeadingNumber, ReadsLikeANumberField)
{
    struct Case { QString text; double value; };
    const Case cases[] = {
        {"08", 8}, {"  12ab", 12}, {"1,234", 1}, {"ab", 0}, {"", 0}, {"-3.5x", -3.5},
        {"+7", 7}, {".5", 0.5}, {"- 3", 0}, {"  ", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text.toStdString();
}

TEST(LeadingNumber, GivesTheDecimalItsTextWrites)
{
    struct Case { QString text; double value; };
    const Case cases[] = {{"1.205", 1.205}, {"0.035", 0.035}, {"7.125", 7.125}, {"-1.215", -1.215},
                          {"5.", 5}, {"123456789012345", 123456789012345.0},
                          {"-12345678901234567890123", -12345678901234567890123.0}};
    for (const auto& c : cases)
        EXPECT_EQ(leadingNumber(c.text), c.value) << c.text.toStdString();
    EXPECT_EQ(text::roundHalfAway(leadingNumber(u"1.205"), 2), 1.21);
}

TEST(WriteNumber, FitsTheWidthOrSaysItCannot)
{
    struct Case { double value; int width; int decimals; QString text; };
    const Case cases[] = {
        {1234.5, 8, 2, " 1234.50"}, {-12, 5, 0, "  -12"}, {1234.56, 6, 2, "1234.6"},
        {1234.5, 4, 1, "1235"}, {12345, 4, 0, "****"}, {0.5, 3, 0, "  1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(writeNumber(c.value, c.width, c.decimals), c.text) << c.value;
}

} // namespace
} // namespace deruriro::core
