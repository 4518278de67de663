#include "core/identity.h"

#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

TEST(Chkid, NumbersOfBothKinds)
{
    struct Case { QChar kind; QString number; bool valid; };
    const Case cases[] = {
        {u'C', "12345676", true},     // total 40
        {u'C', "12345675", true},     // 39, valid through the seventh digit 7
        {u'C', "12345670", false},    // 34
        {u'C', "00000000", true},
        {u'C', " 12345676 ", true},   // trimmed first
        {u'C', "1234567", false}, {u'C', "123456760", false},
        {u'C', "1234567a", false},    // a letter counts 0: total 34
        {u'C', "04595257", true},
        {u'P', "A123456789", true},   // total 130
        {u'P', "A123456780", false},
        {u'P', "a123456789", true},
        {u'P', "A12345678", false},
        {u'P', "1123456789", false},
        {u'P', u"中123456789"_qs, false},
        {u'P', u"A12345678中"_qs, false}, // eleven Big5 bytes
        {u'P', "F131104093", true},   // letter value 15
        {u'P', "I100000003", true},   // I is worth 34, out of alphabetical order
        {u'P', "I100000004", false},
        // The other letters out of alphabetical order: O 35, W 32, X 30, Y 31, Z 33.
        {u'P', "O123456782", true}, {u'P', "W123456789", true}, {u'P', "X123456787", true},
        {u'P', "Y123456788", true}, {u'P', "Z123456780", true}, {u'P', "z123456780", true},
        {u'P', "B123456789", false},  // A's digits under another letter
        {u'P', "A123456789\t", false}, {u'P', u"A123456789\u3000"_qs, false}, // only blanks are trimmed
        {u'C', "", false}, {u'P', "", false},
        {u'X', "A123456789", false}, {u'X', "", false}, {u'c', "12345676", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chkid(c.kind, c.number), c.valid)
            << QString(c.kind).toStdString() << " " << c.number.toStdString();
}

TEST(Ntop, WritesANumberInTheCode)
{
    struct Case { double value; QString code; QString decimals; QString text; };
    const Case cases[] = {
        {1234.5, "ABCDEFGHIJPSM", "2", "BCDEPFA"},
        {-12, "ABCDEFGHIJPSM", "0", "MBC"},
        {10, "1X", "0", "XX"},        // the 1 put in for 0 is replaced again
        {0.5, "ABCDEFGHIJP", "1", "APF"}, // a short code is padded with blanks
        {7, "ABCDEFGHIJPSM", "", "H"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ntop(c.value, c.code, c.decimals), c.text) << c.value;
}

} // namespace
} // namespace deruriro::core
