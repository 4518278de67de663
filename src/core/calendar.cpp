/*
 * Date arithmetic without stored state: each function works from its arguments alone and answers
 * unusable input with 0 or a blank text instead of an error.
 */
#include "core/calendar.h"

#include "core/utilities.h"

namespace deruriro::core {

// Walks month by month from the first of the begin month. From 2020-01-15 to 2020-03-16, January
// counts 0, February 1 and March 1, as 2 * 16 reaches 31: 2 months. Ending on 2020-03-15 gives 1,
// as 30 does not.
int getcalynew(const QDate& begin, const QDate& end, QChar kind)
{
    if (!begin.isValid() || !end.isValid())
        return 0;
    int months = 0;
    QDate first(begin.year(), begin.month(), 1);
    for (bool firstMonth = true;; firstMonth = false) {
        const QDate last = first.addMonths(1).addDays(-1);
        if (last > end) {
            // The month of the end date, counted from its first day; halves round up.
            const qint64 days = first.daysTo(end) + 1;
            // An end on the last day of a month was already counted as a whole month; the next
            // pass then has 0 days and adds nothing.
            if (days > 0 && 2 * days >= first.daysInMonth())
                ++months;
            break;
        }
        if (!(firstMonth && begin != first))
            ++months;
        first = first.addMonths(1);
    }
    switch (kind.unicode()) {
    case u'0': return months;
    case u'1': return months / 12;
    case u'2': return months % 12;
    default: return 0;
    }
}

int getcaly(int days, QChar kind, int daysPerYear, int daysPerMonth)
{
    if (days < 0)
        return 0;
    // With 365 and 30, 800 days give 2 years, 70 days left over and so 2 months. The tests for a
    // positive length also prevent a division by zero.
    const int years = daysPerYear > 0 ? days / daysPerYear : 0;
    const int leftOver = daysPerYear > 0 ? days % daysPerYear : days;
    const int months = daysPerMonth > 0 ? leftOver / daysPerMonth : 0;
    switch (kind.unicode()) {
    case u'1': return years;
    case u'2': return months;
    default: return 0;
    }
}

int GetMmaxday(DateFormat mode, const QString& year, const QString& month)
{
    int y = static_cast<int>(leadingNumber(year));
    // Taiwan year 109 becomes 2020, so month "02" gives 29.
    if (mode == DateFormat::TaiwanYear)
        y += 1911;
    const int m = static_cast<int>(leadingNumber(month));
    const QDate first(y, m, 1);
    return first.isValid() ? first.daysInMonth() : 0;
}

QString capdate(const QDate& date)
{
    if (!date.isValid())
        return u"    ,    "_qs;
    static const char* const kMonths[] = {"JAN.", "FEB.", "MAR.", "APR.", "MAY",  "JUN.",
                                          "JUL.", "AUG.", "SEP.", "OCT.", "NOV.", "DEC."};
    return u"%1 %2 ,%3"_qs
        .arg(QLatin1String(kMonths[date.month() - 1]))
        .arg(date.day())
        .arg(date.year(), 4, 10, QChar(u' '));
}

} // namespace deruriro::core
