#include "core/utilities.h"

#include "platform/text/decimal.h"

#include <charconv>
#include <cmath>
#include <string>

namespace deruriro::core {
namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// "1234567" -> "1,234,567"; the digits carry no sign.
QString withSeparators(QStringView digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return out;
}

} // namespace

double leadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // The characters read go whole to one conversion: summed digit by digit, a fraction drifts
    // (1.205 would come out below itself and round to 1.20). A short text fits the string's own
    // buffer, so the clock times of an import allocate nothing here.
    std::string number;
    qint64 whole = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        number += char(text[i].unicode());
        if (number.size() <= 15)
            whole = whole * 10 + (text[i].unicode() - u'0');
    }
    bool any = !number.empty();
    // A whole number of up to 15 digits is exact as summed (a clock time, a count): no conversion.
    if (any && number.size() <= 15 && !(i < text.size() && text[i] == u'.'))
        return negative ? -double(whole) : double(whole);
    if (i < text.size() && text[i] == u'.') {
        const size_t point = number.size();
        number += '.';
        for (++i; i < text.size() && isDigit(text[i]); ++i) {
            number += char(text[i].unicode());
            any = true;
        }
        if (number.size() == point + 1)
            number.resize(point);
    }
    if (!any)
        return 0;
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return negative ? -value : value;
}

QString writeNumber(double value, int width, int decimals)
{
    if (width <= 0)
        return {};
    for (int d = std::max(decimals, 0);; --d) {
        // A point with no digit after it is never written: width 5 for 1234.5 gives "1235".
        const QString s = text::formatFixed(value, d);
        if (s.size() <= width)
            return s.rightJustified(width, u' ');
        if (d == 0)
            return QString(width, u'*');
    }
}

QString getimk(int width, QChar decimals)
{
    const int d = isDigit(decimals) ? decimals.unicode() - u'0' : 0;
    if (d == 0)
        return QString(std::max(width, 0), u'9');
    return QString(std::max(width - d - 1, 0), u'9') + u'.' + QString(d, u'9');
}

QString getpiccomma(int width, int decimals)
{
    QString picture = u"9,999,999,999,999,999,999"_qs;
    if (decimals > 0)
        picture += u'.' + QString(decimals, u'9');
    picture = picture.right(std::max(width, 0));
    if (picture.startsWith(u','))
        picture.prepend(u'9');
    return picture;
}

QString getcomma(double value, int width, int decimals)
{
    decimals = std::max(decimals, 0);
    const double rounded = text::roundHalfAway(value, decimals);
    const double magnitude = std::fabs(rounded);
    QString result;
    if (decimals > 0) {
        const QString written = writeNumber(magnitude, width, decimals).trimmed();
        const qsizetype point = written.indexOf(u'.');
        if (point < 0) {
            // The value as brought to its decimals, so the whole number agrees with the writing.
            result = text::formatFixed(rounded, 0);
        } else {
            // Whole part and fraction both come from the one writing, so a fraction rounded away
            // to fit the width carries into the whole part instead of being lost.
            result = withSeparators(QStringView(written).left(point)) + u'.' + written.mid(point + 1);
        }
    } else {
        result = withSeparators(text::formatFixed(magnitude, 0));
    }
    if (rounded < 0 && leadingNumber(result) > 0)
        result.prepend(u'-');
    // Room for the separators of the whole digits the width holds. Without decimals there is no
    // point to make room for, so all `width` places are whole digits (1234 in width 4 needs 5).
    const int wholeDigits = decimals > 0 ? width - decimals - 1 : width;
    const int room = width + static_cast<int>(std::floor((wholeDigits - 1) / 3.0));
    if (room <= 0)
        return {};
    return result.size() > room ? result.right(room) : result.rightJustified(room, u' ');
}

QStringList M_Carray(const QString& text, const QString& separator, int size)
{
    QString sep = separator.trimmed();
    if (sep.isEmpty())
        sep = u" "_qs;
    QStringList parts;
    qsizetype start = 0;
    for (int i = 0; i < size; ++i) {
        if (start > text.size()) {
            parts.append(QString());
            continue;
        }
        qsizetype at = text.indexOf(sep, start);
        if (at < 0)
            at = text.size();
        parts.append(text.mid(start, at - start));
        start = at + sep.size();
    }
    return parts;
}

} // namespace deruriro::core
