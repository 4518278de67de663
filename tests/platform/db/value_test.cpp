// Values brought to their fields: widths in Big5 bytes, rounding, overflow, types, text equality.
#include "db_fixture.h"
#include "support/english_texts.h"

#include <cmath>

namespace deruriro::db::testing {
namespace {

// Text that is too long is cut, not refused: the rows all expect ok, unlike the numeric overflow
// below. Width counts Big5 bytes, two for a Chinese character and one for an ASCII letter, so
// "中文ab" at width 4 keeps both characters and loses "ab".
TEST(FieldValue, CharacterIsCutAtACharacterBoundaryAndStoredWithoutTrailingBlanks)
{
    struct Case {
        const char* given;
        int width;
        const char* stored;
    } const cases[] = {
        {"中文ab", 3, "中"},   // the second character would straddle byte 3
        {"中文ab", 4, "中文"},
        {"a中", 2, "a"},
        {"abc   ", 10, "abc"},
        {"ab  cd", 4, "ab"},   // cut first, then the blanks left at the end go
        {"  ab", 10, "  ab"},  // leading blanks are content
        {"", 5, ""},
    };
    for (const Case& c : cases) {
        auto v = normalize(chr("f", c.width), C(c.given));
        ASSERT_TRUE(v.ok()) << c.given;
        EXPECT_EQ(v->toText(), QString::fromUtf8(c.stored)) << c.given << " at " << c.width;
    }
}

TEST(FieldValue, NumericRoundsHalfAwayAndRefusesWhatDoesNotFit)
{
    struct Case {
        double given;
        int width, decimals;
        bool fits;
        double stored;
    } const cases[] = {
        {1.005, 6, 2, true, 1.01},
        {0.96875, 6, 3, true, 0.969},
        {-2.5, 3, 0, true, -3},
        {9999.94, 6, 1, true, 9999.9},
        {9999.95, 6, 1, false, 0},   // rounds to 10000.0: seven characters
        {-999.9, 6, 1, true, -999.9}, // the sign counts: six characters
        {-9999.9, 6, 1, false, 0},
        {9, 1, 0, true, 9},
        {10, 1, 0, false, 0},
        {-0.001, 5, 2, true, 0},     // no negative zero
    };
    for (const Case& c : cases) {
        auto v = normalize(num("amt", c.width, c.decimals), N(c.given));
        // A mismatch stops here, because the branches below read either the value or the error and
        // the other one would not be there.
        ASSERT_EQ(v.ok(), c.fits) << c.given << " in N(" << c.width << "," << c.decimals << ")";
        if (c.fits) {
            EXPECT_EQ(v->toNumber(), c.stored) << c.given;
            // -0.0 compares equal to 0, so the line above would let it through; the sign bit is
            // what tells them apart.
            EXPECT_FALSE(std::signbit(v->toNumber()) && c.stored == 0);
        } else {
            EXPECT_EQ(v.error().kind, ErrorKind::BadValue);
            EXPECT_EQ(v.error().message, u"欄位 amt 數值溢位"_qs);
            // The message takes its language when normalize builds it, so the call is repeated
            // while this object lives. It ends with the block, and the next refused row expects
            // Chinese again.
            const deruriro::testing::EnglishTexts english;
            EXPECT_EQ(normalize(num("amt", c.width, c.decimals), N(c.given)).error().message, "Field amt: numeric overflow");
        }
    }
}

TEST(FieldValue, ALineNumberOutgrowsItsWidthButKeepsItsDecimals)
{
    // Rounded to one decimal this is 62000.0, seven characters in a width of six. It is kept
    // whole, and the .04 is still rounded away.
    auto big = normalize(num("line_no", 6, 1), N(62000.04));
    ASSERT_TRUE(big.ok());
    EXPECT_EQ(big->toNumber(), 62000.0);
    // Same width, decimals and size of number; the field's name alone makes the difference.
    EXPECT_FALSE(normalize(num("line_count", 6, 1), N(62000)).ok()); // only the line number is exempt
}

TEST(FieldValue, TypesAreCheckedAndAnIntegerMayFillANumber)
{
    EXPECT_FALSE(normalize(chr("note", 5), Value::logical(true)).ok());
    EXPECT_FALSE(normalize(num("amt", 5, 0), C("12")).ok());
    // Text that reads like a date is not converted on the way in.
    EXPECT_FALSE(normalize({"d", FieldType::Date, 0, 0}, C("20240101")).ok());
    // QDate itself accepts the year 10000, so this refusal is normalize's own.
    EXPECT_FALSE(normalize({"d", FieldType::Date, 0, 0}, Value::date(QDate(10000, 1, 1))).ok());

    auto n = normalize(num("amt", 5, 1), Value::integer(12));
    ASSERT_TRUE(n.ok());
    // The result takes the type of the field, not that of the value given.
    EXPECT_EQ(n->type(), FieldType::Numeric);
    EXPECT_EQ(n->toNumber(), 12.0);

    auto t = normalize({"t", FieldType::DateTime, 0, 0}, Value::dateTime(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 999))));
    ASSERT_TRUE(t.ok());
    // The fraction of a second is dropped, not rounded: 58.999 stays 58.
    EXPECT_EQ(t->toDateTime().time(), QTime(23, 59, 58));
}

TEST(FieldValue, TextEqualityIgnoresTrailingBlanksAndThePrefixMatchIsItsOwnOperation)
{
    EXPECT_EQ(C("A1"), C("A1   "));
    EXPECT_NE(C("A1"), C("A10"));
    EXPECT_NE(C(" A1"), C("A1"));
    EXPECT_NE(C("0"), N(0)); // different kinds are never equal

    EXPECT_TRUE(beginsWith(u"A10", u"A1"));
    EXPECT_TRUE(beginsWith(u"A10", u""));
    // Trailing blanks of the prefix do not count, so this asks for "A1".
    EXPECT_TRUE(beginsWith(u"A10", u"A1  "));
    EXPECT_FALSE(beginsWith(u"A1", u"A10"));
}

TEST(FieldValue, EveryTypeHasAnEmptyValueAndStrictAccessors)
{
    for (FieldType t : {FieldType::Character, FieldType::Numeric, FieldType::Integer, FieldType::Logical,
                        FieldType::Date, FieldType::DateTime, FieldType::Memo, FieldType::General})
        EXPECT_TRUE(Value::empty(t).isEmpty());
    EXPECT_TRUE(C("   ").isEmpty());
    // An accessor of the wrong type throws instead of converting.
    EXPECT_THROW((void)N(1).toText(), std::logic_error);
    EXPECT_LT(compare(C("乙"), C("丁")), 0); // Big5 order (A441 < A442), not code-point order
    // Values of different kinds can be tested for equality, which gives false, but they have no
    // order, so compare throws.
    EXPECT_THROW((void)compare(C("1"), N(1)), std::logic_error);
}

} // namespace
} // namespace deruriro::db::testing
