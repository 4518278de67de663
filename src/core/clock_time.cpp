#include "core/clock_time.h"

#include "core/mark_catalogue.h"
#include "core/utilities.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace deruriro::core {
namespace {

constexpr int kMinutesPerDay = 1440;

struct ClockTime {
    int hour;
    int minute;
    int minuteOfDay() const { return hour * 60 + minute; }
    int order() const { return hour * 100 + minute; }
};

bool isBlank(const QString& s)
{
    return s.trimmed().isEmpty();
}

struct Parts {
    QString hour;
    QString minute;
};

Parts splitTime(const QString& time)
{
    const QString field = text::padToWidth(time, 8);
    return {text::midByWidth(field, 1, 2), text::midByWidth(field, 3, 2)};
}

ClockTime readParts(const Parts& parts)
{
    return {static_cast<int>(leadingNumber(parts.hour)), static_cast<int>(leadingNumber(parts.minute))};
}

// The common time is plain ASCII: there a Big5 byte is a character, the hour and the minute are
// slices of the text itself and the blanks that padding would add change no reading. Nothing is
// copied; the quarter of a million punches of an import each pass through here several times.
bool plainAscii(QStringView s)
{
    for (const QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// readTime on a text whose first 8 characters are plain ASCII.
std::optional<ClockTime> readPlainTime(QStringView time)
{
    if (time.first(std::min<qsizetype>(time.size(), 8)).trimmed().isEmpty())
        return std::nullopt;
    const QStringView hour = time.first(std::min<qsizetype>(time.size(), 2));
    const QStringView minute = time.size() > 2 ? time.sliced(2, std::min<qsizetype>(time.size() - 2, 2)) : QStringView();
    if (hour.trimmed().isEmpty() && minute.trimmed().isEmpty())
        return std::nullopt;
    const ClockTime at{static_cast<int>(leadingNumber(hour)), static_cast<int>(leadingNumber(minute))};
    if (at.hour > 24 || at.minute >= 60)
        return std::nullopt;
    return at;
}

bool isPlain(const QString& time)
{
    return plainAscii(QStringView(time).first(std::min<qsizetype>(time.size(), 8)));
}

// The acceptable, non-blank time a text holds; nullopt for a refused or a blank one.
std::optional<ClockTime> readTime(const QString& time)
{
    if (isPlain(time))
        return readPlainTime(time);
    if (isBlank(text::padToWidth(time, 8)))
        return std::nullopt;
    const Parts parts = splitTime(time);
    if (isBlank(parts.hour) && isBlank(parts.minute))
        return std::nullopt;
    const ClockTime at = readParts(parts);
    if (at.hour > 24 || at.minute >= 60)
        return std::nullopt;
    return at;
}

// Days of `hoursPerDay` hours, rounded on the exact value minutes / (60 × hours per day) with the
// hours per day as written (6.4 is 64 tenths): 144 minutes of a 6.4-hour day is 0.375 and rounds
// to 0.38, where the binary quotient lies just below the half.
double inDays(int minutes, int decimals, double hoursPerDay)
{
    const double hours = hoursPerDay > 0 ? hoursPerDay : 1;
    // A setting of five characters always fits; only a value no setting holds takes the binary road.
    constexpr int kMostPlaces = 12;
    const auto written = text::writtenDecimal(hours);
    if (!written || written->places > kMostPlaces
        || written->digits > std::numeric_limits<std::int64_t>::max() / 60)
        return text::roundHalfAway(minutes / 60.0 / hours, decimals);
    std::int64_t scaled = minutes;
    for (int i = 0; i < written->places; ++i)
        scaled *= 10;
    return text::roundQuotientHalfAway(scaled, 60 * written->digits, decimals);
}

double inUnit(int minutes, int unit, int decimals, double hoursPerDay)
{
    switch (unit) {
    case kUnitHours: return text::roundQuotientHalfAway(minutes, 60, decimals);
    case kUnitMinutes: return minutes;
    case kUnitDays: return inDays(minutes, decimals, hoursPerDay);
    default: return 0;
    }
}

} // namespace

bool chktime(const QString& time)
{
    if (isPlain(time))
        return QStringView(time).first(std::min<qsizetype>(time.size(), 8)).trimmed().isEmpty()
               || readPlainTime(time).has_value();
    return isBlank(text::padToWidth(time, 8)) || readTime(time).has_value();
}

std::optional<int> minuteOfDay(const QString& time)
{
    const std::optional<ClockTime> at = readTime(time);
    if (!at)
        return std::nullopt;
    return at->minuteOfDay();
}

bool isTimeCellText(QStringView text)
{
    const QString t = text::trimBlanks(text);
    if (t.isEmpty())
        return true;
    if (t.size() != 4)
        return false;
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return chktime(t);
}

double hoursPerDayFromSetting(const QString& setting)
{
    const double hours = leadingNumber(setting);
    return hours > 0 ? hours : 1;
}

double hoursPerDay(const Settings& settings)
{
    return hoursPerDayFromSetting(settings.text(Mark::HoursPerDay));
}

double turntime(const QString& start, const QString& end, int unit, int decimals, double hoursPerDay)
{
    const auto from = readTime(start);
    const auto to = readTime(end);
    if (!from || !to)
        return 0;
    const int nextDay = to->order() < from->order() ? kMinutesPerDay : 0;
    return inUnit(to->minuteOfDay() + nextDay - from->minuteOfDay(), unit, decimals, hoursPerDay);
}

double turndout(const QString& start, const QString& end, int unit, int decimals, int dayout,
                double hoursPerDay)
{
    const auto from = readTime(start);
    const auto to = readTime(end);
    // The same clock time written two ways ("08" and "0800") is still the same time: never a day.
    if (!from || !to || from->order() == to->order())
        return 0;
    const int nextDay = dayout != 0 && to->order() < from->order() ? kMinutesPerDay : 0;
    return inUnit(to->minuteOfDay() + nextDay - from->minuteOfDay(), unit, decimals, hoursPerDay);
}

QString chgadtime(const QString& time, double hours)
{
    if (isBlank(time) || !(hours > 0) || !std::isfinite(hours))
        return {};
    const int minuteOfDay = readParts(splitTime(time)).minuteOfDay();
    // Rounded to the millisecond first: 1.15 hours is 4140 seconds, not 4139.999...
    const double added = text::roundHalfAway(hours * 3600.0, 3);
    double seconds = std::fmod(minuteOfDay * 60.0 + added, 86400.0);
    if (seconds < 0)
        seconds += 86400.0;
    const int minutes = static_cast<int>(std::floor(seconds / 60.0));
    return u"%1%2"_qs.arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
}

} // namespace deruriro::core
