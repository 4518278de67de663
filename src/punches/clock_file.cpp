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

// A date part read as a clock writes a number in its fixed column: right-aligned, so blanks may
// stand before it, then digits to the column's end; with `sign`, a '+' or '-' just before the
// digits. A blank after the digits, any other white space or a full-width digit is no number, and
// the punch then has no date rather than one read from what is left.
std::optional<int> columnNumber(QStringView s, bool sign = false)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    bool negative = false;
    if (sign && i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    if (i == s.size())
        return std::nullopt;
    int value = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < u'0' || s[i] > u'9')
            return std::nullopt;
        value = value * 10 + (s[i].unicode() - u'0');
    }
    return negative ? -value : value;
}

// The Taiwan year is its numeric value, sign kept, plus 1911. The Western year is its characters
// themselves ("19" or "20" put before two of them), so they are digits filling the column.
std::optional<int> yearOf(QStringView raw, qsizetype plain, const ClockLayout& layout)
{
    const int width = layout.twoDigitYear ? 2 : 4;
    const Column column(raw, plain, layout.yearStart, width);
    const QStringView year = column.view();
    if (layout.taiwanYear) {
        const std::optional<int> taiwan = columnNumber(year, true);
        return taiwan ? std::optional<int>(*taiwan + 1911) : std::nullopt;
    }
    if (year.size() != width || year.front() == u' ')
        return std::nullopt;
    const std::optional<int> western = columnNumber(year);
    if (!western || !layout.twoDigitYear)
        return western;
    return *western + (*western > 50 ? 1900 : 2000);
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

} // namespace

ClockLines readClockLines(const QByteArray& bytes)
{
    ClockLines result;
    text::Decoded decoded = text::decode(bytes);
    if (decoded.badOffset) {
        result.badLine = int(bytes.left(*decoded.badOffset).count('\n')) + 1;
        return result;
    }
    result.text = std::move(decoded.text);
    const QStringView all(result.text);
    result.spans.reserve(size_t(all.count(u'\n')) + 1);
    for (qsizetype from = 0; from < all.size();) {
        qsizetype end = all.indexOf(u'\n', from);
        if (end < 0)
            end = all.size();
        qsizetype length = end - from;
        if (length > 0 && all[end - 1] == u'\r')
            --length;
        result.spans.emplace_back(from, length);
        from = end + 1;
    }
    return result;
}

QString rawLine(QStringView line) { return text::padToWidth(line, kRawLineWidth); }

ClockFileText splitClockFile(const QByteArray& bytes)
{
    const ClockLines lines = readClockLines(bytes);
    ClockFileText result;
    result.badLine = lines.badLine;
    result.lines.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        result.lines.push_back({int(i) + 1, rawLine(lines.line(i))});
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

namespace {

// fitted() on a column as a view where it needs no change, else the changed text in `held`.
QStringView fittedView(QStringView s, int width, QString& held)
{
    if (text::big5Width(s) > width) {
        held = fitted(s.toString(), width);
        return held;
    }
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.first(n);
}

// Which text of a punch `keep` is handed.
enum Text { CardText, PositionText, TimeText };

// The custom layout's columns of a raw line, plain ASCII up to `plain`; `keep(text, which)` turns
// each text the punch holds into its QString.
template <typename Keep>
std::optional<ClockPunch> cutPunch(QStringView raw, qsizetype plain, const ClockLayout& layout, Keep&& keep)
{
    QString held;
    const QStringView cardText = fittedView(Column(raw, plain, layout.cardStart, layout.cardWidth).view(), 10, held);
    if (cardText.trimmed().isEmpty())
        return std::nullopt;
    QString card = keep(cardText, CardText);
    const Column hour(raw, plain, layout.hourStart, 2);
    const Column minute(raw, plain, layout.minuteStart, 2);
    // The joined columns, at most four characters; null when both are empty.
    char16_t joined[4];
    const qsizetype hourSize = hour.view().size();
    const qsizetype timeSize = hourSize + minute.view().size();
    std::copy(hour.view().utf16(), hour.view().utf16() + hourSize, joined);
    std::copy(minute.view().utf16(), minute.view().utf16() + minute.view().size(), joined + hourSize);
    const QString untrimmed = timeSize > 0 ? QString::fromRawData(reinterpret_cast<const QChar*>(joined), timeSize)
                                           : QString();
    if (!core::chktime(untrimmed))
        return std::nullopt;

    QDate date;
    const std::optional<int> year = yearOf(raw, plain, layout);
    const std::optional<int> month = columnNumber(Column(raw, plain, layout.monthStart, 2).view());
    const std::optional<int> day = columnNumber(Column(raw, plain, layout.dayStart, 2).view());
    if (year && month && day)
        date = QDate(*year, *month, *day); // invalid when they form no date

    QString position;
    if (layout.positionStart > 0 && layout.positionWidth > 0)
        position = keep(fittedView(Column(raw, plain, layout.positionStart, layout.positionWidth).view(), 5, held),
                        PositionText);
    const QStringView time = text::withoutTrailingBlanks(untrimmed);
    return ClockPunch{std::move(card), date, timeSize > 0 ? keep(time, TimeText) : QString(), std::move(position)};
}

QString copied(QStringView s, Text) { return s.toString(); }

// Plain ASCII over every column the layout reads, a line reads as its raw form does: the padded copy
// is made only for a short line or one with double-byte characters among its columns.
template <typename Keep>
std::optional<ClockPunch> readLine(QStringView line, const ClockLayout& layout, Keep&& keep)
{
    const qsizetype end = layoutEnd(layout);
    if (end <= kRawLineWidth && plainPrefix(line, end) == end)
        return cutPunch(line, end, layout, keep);
    const QString raw = rawLine(line);
    return cutPunch(raw, plainPrefix(raw, end), layout, keep);
}

} // namespace

std::optional<ClockPunch> parseCustomLine(QStringView line, const ClockLayout& layout)
{
    return readLine(line, layout, copied);
}

ClockPunchReader::ClockPunchReader(const ClockLayout& layout) : layout_(layout) {}

std::optional<ClockPunch> ClockPunchReader::read(QStringView line)
{
    return readLine(line, layout_, [this](QStringView s, Text which) { return kept(s, last_[which]); });
}

QString ClockPunchReader::kept(QStringView s, QString& last)
{
    if (s.isEmpty())
        return s.toString();
    // A card's punches follow each other, and most lines name one clock position.
    if (QStringView(last) == s)
        return last;
    // Looked up without a copy; copied once, when first seen.
    auto found = texts_.constFind(QString::fromRawData(s.data(), s.size()));
    if (found == texts_.constEnd())
        found = texts_.insert(s.toString());
    last = *found;
    return last;
}

} // namespace deruriro::punches
