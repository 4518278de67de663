#include "platform/text/big5_width.h"

#include "platform/text/big5_table.h"

namespace deruriro::text {
namespace {

// One character of s starting at index i: how many code units it spans and how many bytes it takes.
struct Char {
    qsizetype units;
    int bytes;
};

Char charAt(QStringView s, qsizetype i)
{
    const char16_t u = s[i].unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode()))
        return {2, 2};
    return {1, big5CharWidth(u)};
}

} // namespace

int big5CharWidth(char16_t unit)
{
    if (unit < 0x80)
        return 1;
    const std::uint16_t code = detail::big5Code(unit);
    if (code == 0)
        return 2;
    return code > 0xFF ? 2 : 1;
}

bool big5Holds(char16_t unit)
{
    return unit != 0 && detail::big5Code(unit) != 0;
}

int big5Width(QStringView s)
{
    // Plain ASCII, a byte a character, is most of every text: counted without the table.
    qsizetype i = 0;
    while (i < s.size() && s[i].unicode() < 0x80)
        ++i;
    int bytes = int(i);
    while (i < s.size()) {
        const Char c = charAt(s, i);
        bytes += c.bytes;
        i += c.units;
    }
    return bytes;
}

namespace {

// How many code units of s fit in `bytes` Big5 bytes without splitting a character, and the bytes
// they take.
struct Fit {
    qsizetype units;
    int bytes;
};

Fit fitting(QStringView s, int bytes)
{
    qsizetype i = 0;
    while (i < s.size() && i < bytes && s[i].unicode() < 0x80)
        ++i;
    int used = int(i);
    while (i < s.size()) {
        const Char c = charAt(s, i);
        if (used + c.bytes > bytes)
            break;
        used += c.bytes;
        i += c.units;
    }
    return {i, used};
}

} // namespace

QString cutToWidth(QStringView s, int bytes)
{
    return s.first(fitting(s, bytes).units).toString();
}

QString padToWidth(QStringView s, int bytes)
{
    const Fit fit = fitting(s, bytes);
    QString out;
    out.reserve(fit.units + (bytes - fit.bytes));
    out.append(s.first(fit.units));
    if (fit.bytes < bytes)
        out.resize(fit.units + (bytes - fit.bytes), u' '); // blanks in place, no second text
    return out;
}

QString padLeftToWidth(QStringView s, int bytes)
{
    QString out = cutToWidth(s, bytes);
    const int width = big5Width(out);
    if (width < bytes)
        out.prepend(QString(bytes - width, u' '));
    return out;
}

QString midByWidth(QStringView s, int position, int length)
{
    if (length <= 0)
        return {};
    const int first = position < 1 ? 1 : position;
    // One past the last byte wanted; widened so that "the rest of the text" (a huge length) never wraps.
    const qint64 end = qint64(position) + length;
    // The characters wholly inside the range are contiguous: one slice takes them.
    qsizetype from = -1;
    qsizetype to = -1;
    int bytePos = 1;
    for (qsizetype i = 0; i < s.size() && bytePos < end;) {
        const Char c = charAt(s, i);
        if (bytePos >= first && bytePos + c.bytes <= end) {
            if (from < 0)
                from = i;
            to = i + c.units;
        } else if (from >= 0) {
            break;
        }
        bytePos += c.bytes;
        i += c.units;
    }
    return from < 0 ? QString() : s.sliced(from, to - from).toString();
}

QString replaceByWidth(QStringView s, int position, int width, QStringView value)
{
    if (position < 1 || width < 0)
        return s.toString();
    const int end = position + width;
    QString before;
    QString after;
    int bytePos = 1;
    for (qsizetype i = 0; i < s.size();) {
        const Char c = charAt(s, i);
        const int charEnd = bytePos + c.bytes;
        if (charEnd <= position) {
            before.append(s.sliced(i, c.units));
        } else if (bytePos >= end) {
            after.append(s.sliced(i, c.units));
        } else {
            // Straddles an edge of the range: the bytes outside the range become blanks.
            if (bytePos < position)
                before.append(QString(position - bytePos, u' '));
            if (charEnd > end)
                after.append(QString(charEnd - end, u' '));
        }
        bytePos = charEnd;
        i += c.units;
    }
    const int beforeWidth = big5Width(before);
    if (beforeWidth < position - 1)
        before.append(QString(position - 1 - beforeWidth, u' '));
    return before + padToWidth(value, width) + after;
}

QStringView withoutTrailingBlanks(QStringView s)
{
    while (!s.isEmpty() && s.back() == u' ')
        s.chop(1);
    return s;
}

QString trimRight(QStringView s)
{
    return withoutTrailingBlanks(s).toString();
}

QString trimBlanks(QStringView s)
{
    qsizetype from = 0;
    while (from < s.size() && s[from] == u' ')
        ++from;
    return trimRight(s.sliced(from));
}

} // namespace deruriro::text
