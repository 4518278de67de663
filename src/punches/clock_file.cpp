#include "punches/clock_file.h"

#include "platform/text/big5_width.h"
#include "platform/text/code_page.h"
#include "core/clock_time.h"

#include <algorithm>
#include <iterator>

namespace deruriro::punches {
namespace {

// Columns count from 1; a setting that reads as 0 (or less) takes nothing.
QString columns(QStringView raw, int start, int width)
{
    if (start < 1 || width < 1)
        return {};
    return text::midByWidth(raw, start, width);
}

// How many characters from the start, at most `limit`, are plain ASCII: up to there a Big5 byte is
// a character.
qsizetype plainPrefix(QStringView raw, qsizetype limit)
{
    const qsizetype end = std::min(raw.size(), limit);
    qsizetype i = 0;
    while (i < end && raw[i].unicode() < 0x80)
        ++i;
    return i;
}

// One past the last byte any column of the custom layout reads.
qsizetype layoutEnd(const ClockLayout& l)
{
    const int ends[] = {l.cardStart + l.cardWidth, l.yearStart + 4, l.monthStart + 2, l.dayStart + 2,
                        l.hourStart + 2,          l.minuteStart + 2, l.positionStart + l.positionWidth};
    return *std::max_element(std::begin(ends), std::end(ends)) - 1;
}

// A column of a raw line as columns() reads it, without a copy where the line is plain ASCII up to
// the column's end (the common clock file): the custom layout reads a quarter of a million lines.
class Column {
public:
    Column(QStringView raw, qsizetype plain, int start, int width)
    {
        if (start < 1 || width < 1)
            return;
        if (qsizetype(start) - 1 + width <= plain) {
            const qsizetype from = start - 1;
            view_ = raw.sliced(from, std::min<qsizetype>(width, raw.size() - from));
            return;
        }
        held_ = text::midByWidth(raw, start, width);
        view_ = held_;
    }
    Column(const Column&) = delete;
    Column& operator=(const Column&) = delete;
    QStringView view() const { return view_; }

private:
    QString held_;
    QStringView view_;
};

int leadingNumber(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    int value = 0;
    for (; i < s.size() && s[i].isDigit(); ++i)
        value = value * 10 + s[i].digitValue();
    return value;
}

std::optional<int> digitsOnly(QStringView s)
{
    const QStringView t = s.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const QChar c : t) {
        if (!c.isDigit() || c.unicode() > 0x7f)
            return std::nullopt;
        value = value * 10 + c.digitValue();
    }
    return value;
}

QString fourDigits(int year)
{
    return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

QString yearText(QStringView raw, const ClockLayout& layout)
{
    if (layout.twoDigitYear) {
        const QString two = columns(raw, layout.yearStart, 2);
        if (layout.taiwanYear)
            return fourDigits(leadingNumber(two) + 1911);
        return (leadingNumber(two) > 50 ? QStringLiteral("19") : QStringLiteral("20")) + two;
    }
    const QString four = columns(raw, layout.yearStart, 4);
    return layout.taiwanYear ? fourDigits(leadingNumber(four) + 1911) : four;
}

// digitsOnly(yearText(raw, layout)), reading the four-digit Western year in place.
std::optional<int> yearOf(QStringView raw, qsizetype plain, const ClockLayout& layout)
{
    if (layout.twoDigitYear || layout.taiwanYear)
        return digitsOnly(yearText(raw, layout));
    return digitsOnly(Column(raw, plain, layout.yearStart, 4).view());
}

// A column's text brought to a field of `width` bytes without trailing blanks, copied only when it
// must change: the import cuts a quarter of a million lines.
QString fitted(QString s, int width)
{
    if (text::big5Width(s) > width)
        s = text::cutToWidth(s, width);
    if (s.endsWith(u' '))
        s = text::trimRight(s);
    return s;
}

// fitted() on a column, copying only the characters it keeps.
QString fitted(QStringView s, int width)
{
    if (text::big5Width(s) > width)
        return fitted(s.toString(), width);
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.first(n).toString();
}

} // namespace

ClockFileText splitClockFile(const QByteArray& bytes)
{
    ClockFileText result;
    const text::Decoded decoded = text::decode(bytes);
    if (decoded.badOffset) {
        result.badLine = int(bytes.left(*decoded.badOffset).count('\n')) + 1;
        return result;
    }
    // Views into the decoded text: each line is copied once, into its padded raw form.
    const QStringView all(decoded.text);
    result.lines.reserve(size_t(all.count(u'\n')) + 1);
    int number = 0;
    for (qsizetype from = 0; from < all.size();) {
        qsizetype end = all.indexOf(u'\n', from);
        if (end < 0)
            end = all.size();
        QStringView line = all.sliced(from, end - from);
        from = end + 1;
        if (line.endsWith(u'\r'))
            line.chop(1);
        result.lines.push_back({++number, text::padToWidth(line, kRawLineWidth)});
    }
    return result;
}

QDate readDisplayDate(QStringView text, core::DateFormat format)
{
    // The date reader takes the time clocks' three-digit Taiwan year as well as four.
    const std::optional<QDate> date = core::parseDate(text.toString(), format);
    return date ? *date : QDate();
}

std::optional<FixedDayLine> parseFixedLine(QStringView raw, const ClockLayout& layout)
{
    const QString card = text::trimRight(columns(raw, 1, 10));
    if (card.trimmed().isEmpty())
        return std::nullopt;
    return FixedDayLine{card, readDisplayDate(columns(raw, 12, 10), layout.dateFormat),
                        text::trimRight(columns(raw, 23, 4)), text::trimRight(columns(raw, 30, 4))};
}

std::optional<ClockPunch> parseCustomLine(QStringView raw, const ClockLayout& layout)
{
    const qsizetype plain = plainPrefix(raw, layoutEnd(layout));
    QString card = fitted(Column(raw, plain, layout.cardStart, layout.cardWidth).view(), 10);
    if (QStringView(card).trimmed().isEmpty())
        return std::nullopt;
    const Column hour(raw, plain, layout.hourStart, 2);
    const Column minute(raw, plain, layout.minuteStart, 2);
    QString time; // stays null when both columns are empty, as the joined columns would
    if (const qsizetype size = hour.view().size() + minute.view().size(); size > 0) {
        time.reserve(size);
        time.append(hour.view());
        time.append(minute.view());
    }
    if (!core::chktime(time))
        return std::nullopt;

    QDate date;
    const std::optional<int> year = yearOf(raw, plain, layout);
    const std::optional<int> month = digitsOnly(Column(raw, plain, layout.monthStart, 2).view());
    const std::optional<int> day = digitsOnly(Column(raw, plain, layout.dayStart, 2).view());
    if (year && month && day)
        date = QDate(*year, *month, *day); // invalid when they form no date

    QString position;
    if (layout.positionStart > 0 && layout.positionWidth > 0)
        position = fitted(Column(raw, plain, layout.positionStart, layout.positionWidth).view(), 5);
    if (time.endsWith(u' '))
        time = text::trimRight(time);
    return ClockPunch{std::move(card), date, std::move(time), std::move(position)};
}

} // namespace deruriro::punches
