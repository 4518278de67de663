// The date formats of the installation (setting 1:31): how dates are shown and typed everywhere.
// The year always has four digits; in the Taiwan-year form it is the Western year minus 1911 with
// leading zeros ("0113.01.05").
#pragma once
#include <QDate>
#include <QString>
#include <optional>

namespace deruriro::core {

enum class DateFormat {
    TaiwanYear, // yyyy.mm.dd with the Taiwan year: any value of 1:31 other than '1', '2', '3'
    MonthDayYear, // '1': mm/dd/yyyy
    YearMonthDay, // '2': yyyy/mm/dd
    DayMonthYear, // '3': dd/mm/yyyy
};

// The format chosen by the one character at 1:31.
DateFormat dateFormatFromSetting(QChar setting);

// The display text of a date; an invalid (blank) date gives the blank picture of the format's width
// ("          ", ten blanks). A date before the Taiwan calendar shows its year as "-" and three digits.
QString formatDate(const QDate& date, DateFormat format);

// Reads a date typed in the format; nullopt when the text is not a valid date of that format. Days
// and months may have one digit; the Western year has four, the Taiwan year three or four
// ("113.01.05" and "0113.01.05" alike) and must be at least 1. Blanks around the date are ignored,
// no other white space. A blank text, or one holding only the format's separators and blanks, reads
// as the blank date (an invalid QDate inside the optional).
std::optional<QDate> parseDate(const QString& text, DateFormat format);

// The six-character month key: year then month; in the Taiwan-year format the year is the Taiwan
// year padded to four digits. Empty for the blank date.
QString monthKey(const QDate& date, DateFormat format);
// The first day of the month a month key names: its first four characters the year (a Taiwan year
// in the Taiwan-year format), the fifth and sixth the month; nothing when they name no month.
std::optional<QDate> monthFirstDay(QStringView monthKey, DateFormat format);
std::optional<QDate> monthFirstDay(QStringView monthKey, bool taiwanYear);

} // namespace deruriro::core
