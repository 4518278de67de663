/*
 * Tests check digits and writes numbers in a character code. chkid trims the number and passes it
 * to the test for its kind; both tests work on the digit list of digitsByPosition, so length and
 * weights follow Big5 positions rather than QChars. ntop is independent of them and formats first,
 * then substitutes.
 */
#include "core/identity.h"

#include "core/utilities.h"
#include "platform/text/big5_width.h"

#include <vector>

namespace deruriro::core {
namespace {

// The digit at every Big5 byte position of the text: a double-byte character fills two positions
// with 0, as does any other character that is no digit.
std::vector<int> digitsByPosition(const QString& s)
{
    std::vector<int> digits;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            digits.push_back(c.unicode() - u'0');
            continue;
        }
        // A surrogate pair is one character in two QChars: it adds two zeros once, and the low
        // half is then skipped.
        const bool pair = c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate();
        const int width = pair ? 2 : text::big5CharWidth(c.unicode());
        digits.insert(digits.end(), width, 0);
        if (pair)
            ++i;
    }
    return digits;
}

// Adds the digits of each weighted product. 12345675 gives 1+4+3+8+5+3+10+5 = 39; because its
// seventh digit is 7, the 10 may count as 1, which lowers the total by 9 and equals adding 1
// modulo 10, so it passes.
bool businessNumberValid(const QString& number)
{
    const std::vector<int> d = digitsByPosition(number);
    if (d.size() != 8)
        return false;
    static constexpr int kWeights[8] = {1, 2, 1, 2, 1, 2, 4, 1};
    int total = 0;
    for (int i = 0; i < 8; ++i) {
        const int product = d[i] * kWeights[i];
        total += product / 10 + product % 10;
    }
    // The seventh product of a 7 is 28, which may count as 10 or as 1.
    return total % 10 == 0 || (d[6] == 7 && (total + 1) % 10 == 0);
}

// Position 0 is the letter, so the weighted loop starts at 1 with weights 8 down to 1. For
// A123456789 the letter value 10 gives 1, the digits give 120 and the last digit 9, in total 130,
// which passes.
bool personalNumberValid(const QString& number)
{
    if (number.isEmpty())
        return false;
    const char16_t first = number[0].toUpper().unicode();
    if (first < u'A' || first > u'Z')
        return false;
    const std::vector<int> d = digitsByPosition(number);
    if (d.size() != 10)
        return false;
    // The two-digit values of the letters A to Z.
    static constexpr int kLetters[26] = {10, 11, 12, 13, 14, 15, 16, 17, 34, 18, 19, 20, 21,
                                         22, 35, 23, 24, 25, 26, 27, 28, 29, 32, 30, 31, 33};
    const int letter = kLetters[first - u'A'];
    int total = letter / 10 + (letter % 10) * 9;
    for (int i = 1; i <= 8; ++i)
        total += d[i] * (9 - i);
    total += d[9];
    return total % 10 == 0;
}

} // namespace

bool chkid(QChar kind, const QString& number)
{
    const QString trimmed = text::trimBlanks(number);
    if (kind == u'C')
        return businessNumberValid(trimmed);
    if (kind == u'P')
        return personalNumberValid(trimmed);
    return false;
}

QString ntop(double value, const QString& code, const QString& decimals)
{
    // Exactly 13 characters keep table[i] in range. With a code of ten characters the point and
    // signs become blanks, which stay because trimming happens before the replacement.
    const QString table = code.left(13).leftJustified(13, u' ');
    QString out = writeNumber(value, 19, static_cast<int>(leadingNumber(decimals))).trimmed();
    static constexpr char16_t kReplaced[13] = {u'0', u'1', u'2', u'3', u'4', u'5', u'6',
                                               u'7', u'8', u'9', u'.', u'+', u'-'};
    for (int i = 0; i < 13; ++i)
        out.replace(QChar(kReplaced[i]), table[i]);
    return out;
}

} // namespace deruriro::core
