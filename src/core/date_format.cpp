#include "core/date_format.h"

#include "platform/text/big5_width.h"

#include <QRegularExpression>

namespace deruriro::core {
namespace {

constexpr int kTaiwanOffset = 1911;

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

// The Taiwan year in four places; a year before 1912 keeps its minus sign in front of three digits.
QString taiwanYear(int westernYear)
{
    const int year = westernYear - kTaiwanOffset;
    if (year < 0)
        return u"-"_qs + QString::number(-year).rightJustified(3, u'0');
    return QString::number(year).rightJustified(4, u'0');
}

} // namespace

DateFormat dateFormatFromSetting(QChar setting)
{
    switch (setting.unicode()) {
    case u'1': return DateFormat::MonthDayYear;
    case u'2': return DateFormat::YearMonthDay;
    case u'3': return DateFormat::DayMonthYear;
    default: return DateFormat::TaiwanYear;
    }
}

QString formatDate(const QDate& date, DateFormat format)
{
    if (!date.isValid())
        return QString(10, u' ');
    const QString year = QString::number(date.year()).rightJustified(4, u'0');
    const QString month = twoDigits(date.month());
    const QString day = twoDigits(date.day());
    switch (format) {
    case DateFormat::TaiwanYear: return taiwanYear(date.year()) + u'.' + month + u'.' + day;
    case DateFormat::MonthDayYear: return month + u'/' + day + u'/' + year;
    case DateFormat::YearMonthDay: return year + u'/' + month + u'/' + day;
    case DateFormat::DayMonthYear: return day + u'/' + month + u'/' + year;
    }
    return {};
}

std::optional<QDate> parseDate(const QString& text, DateFormat format)
{
    // Only the blank pads a date (a clock's column, a field's width); a tab, a line end or a
    // full-width space is part of the text, which is then no date.
    const QString t = text::trimBlanks(text);
    // An input mask leaves its separators in an otherwise empty date.
    const QChar separator = format == DateFormat::TaiwanYear ? u'.' : u'/';
    if (text::trimBlanks(QString(t).remove(separator)).isEmpty())
        return QDate();

    // Days and months of one or two digits; the year as the format shows it (with the century),
    // and the Taiwan year also in the three digits the time clocks write.
    static const QRegularExpression taiwan(u"^([0-9]{3,4})\\.([0-9]{1,2})\\.([0-9]{1,2})$"_qs);
    static const QRegularExpression yearLast(u"^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$"_qs);
    static const QRegularExpression yearFirst(u"^([0-9]{4})/([0-9]{1,2})/([0-9]{1,2})$"_qs);
    const QRegularExpression& pattern = format == DateFormat::TaiwanYear     ? taiwan
                                        : format == DateFormat::YearMonthDay ? yearFirst
                                                                             : yearLast;
    const QRegularExpressionMatch m = pattern.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const int a = m.captured(1).toInt();
    const int b = m.captured(2).toInt();
    const int c = m.captured(3).toInt();

    int year = 0;
    int month = 0;
    int day = 0;
    switch (format) {
    case DateFormat::TaiwanYear:
        // Taiwan year 0 has no place in attendance dates.
        if (a < 1)
            return std::nullopt;
        year = a + kTaiwanOffset;
        month = b;
        day = c;
        break;
    case DateFormat::MonthDayYear: month = a; day = b; year = c; break;
    case DateFormat::YearMonthDay: year = a; month = b; day = c; break;
    case DateFormat::DayMonthYear: day = a; month = b; year = c; break;
    }
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString monthKey(const QDate& date, DateFormat format)
{
    if (!date.isValid())
        return {};
    const QString year = format == DateFormat::TaiwanYear
                             ? taiwanYear(date.year())
                             : QString::number(date.year()).rightJustified(4, u'0');
    return year + twoDigits(date.month());
}

std::optional<QDate> monthFirstDay(QStringView monthKey, DateFormat format)
{
    return monthFirstDay(monthKey, format == DateFormat::TaiwanYear);
}

std::optional<QDate> monthFirstDay(QStringView monthKey, bool taiwanYear)
{
    bool yearRead = false, monthRead = false;
    int year = text::midByWidth(monthKey, 1, 4).trimmed().toInt(&yearRead);
    const int month = text::midByWidth(monthKey, 5, 2).trimmed().toInt(&monthRead);
    if (!yearRead || !monthRead || month < 1 || month > 12)
        return std::nullopt;
    if (taiwanYear)
        year += 1911;
    const QDate first(year, month, 1);
    if (!first.isValid() || year < 1)
        return std::nullopt;
    return first;
}

} // namespace deruriro::core
