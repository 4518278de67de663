/*
 * Converts leave days to hours and formats both for the screen, besides cutting and comparing type
 * names. The functions keep no state: the options and the line's shift come in with each call, and
 * the widths in the header are shared by masks, patterns and texts, so that they agree.
 */
#include "absence/leave_types.h"

#include "absence/written_arithmetic.h"
#include "core/utilities.h"
#include "platform/text/big5_width.h"

namespace deruriro::absence {
namespace {

constexpr double kDefaultDayHours = 8;

QChar digit(int n)
{
    return QChar(u'0' + n);
}

} // namespace

QString storedLeaveType(QStringView name)
{
    return text::cutToWidth(name, kLeaveTypeWidth);
}

bool sameLeaveType(QStringView stored, QStringView listed)
{
    return text::trimBlanks(stored) == text::trimBlanks(listed);
}

double leaveDayHours(const LeaveHoursOptions& options, const shifts::ShiftRecord* shift)
{
    switch (options.basis) {
    case LeaveDayBasis::Setting:
        // A hours-per-day setting that reads 0 or less is no basis for a day.
        return options.settingHours > 0 ? options.settingHours : kDefaultDayHours;
    case LeaveDayBasis::Shift: return shift ? shift->worktime : kDefaultDayHours;
    case LeaveDayBasis::Fixed: break;
    }
    return kDefaultDayHours;
}

// With a day of 7.5 hours and 1 hour decimal, 0.25 days make 1.875, stored as 1.9.
double leaveHours(double days, const LeaveHoursOptions& options, const shifts::ShiftRecord* shift)
{
    return roundedProduct(days, leaveDayHours(options, shift), options.hourDecimals);
}

QString daysMask(int dayDecimals)
{
    return core::getimk(kDaysMaskWidth, digit(dayDecimals));
}

QString hoursMask(int hourDecimals)
{
    return core::getimk(kHoursMaskWidth, digit(hourDecimals));
}

QString daysPattern(int dayDecimals)
{
    if (dayDecimals <= 0)
        return u"[0-9]{0,%1}"_qs.arg(kDaysMaskWidth);
    // The point takes one of the 10 positions: with 2 decimals, 10 - 2 - 1 leaves 7 digits before
    // it. Every part may be empty, so a half-typed number such as "3." is still accepted.
    return u"[0-9]{0,%1}(\\.[0-9]{0,%2})?"_qs.arg(kDaysMaskWidth - dayDecimals - 1).arg(dayDecimals);
}

QString daysText(double days, int dayDecimals)
{
    return core::writeNumber(days, kDaysMaskWidth, dayDecimals).trimmed();
}

QString hoursText(double hours, int hourDecimals)
{
    return core::writeNumber(hours, kHoursMaskWidth, hourDecimals).trimmed();
}

} // namespace deruriro::absence
