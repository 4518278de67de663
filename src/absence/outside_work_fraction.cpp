/*
 * Turns a start and an end time into the share of a shift they cover. The overload with employee
 * and date finds the shift and passes it to the other, which clamps the stretch, counts its
 * minutes and divides them by the shift's length. An empty result and 0 mean different things: the
 * first that the input is incomplete, the second that nothing counts.
 */
#include "absence/outside_work_fraction.h"

#include "absence/written_arithmetic.h"
#include "core/clock_time.h"
#include "platform/text/big5_width.h"

#include <algorithm>

namespace deruriro::absence {
namespace {

// The four digits of a time read as one number, as the clamp compares them.
int clockNumber(const QString& time) { return text::trimBlanks(time).left(4).toInt(); }

} // namespace

std::optional<double> outsideWorkFraction(const QString& startTime, const QString& endTime,
                                          const shifts::ShiftRecord* shift, const OutsideFractionOptions& options)
{
    QString start = text::trimBlanks(startTime);
    QString end = text::trimBlanks(endTime);
    if (start.isEmpty() || end.isEmpty())
        return std::nullopt;
    if (!shift)
        return 0.0;
    const bool withRest = shift->eattime > 0;
    if (withRest && options.clampToShift && shift->unchk == 0) {
        bool clamped = false;
        // With a shift from 0800 to 1700, a stretch from 0730 to 1800 becomes 0800 to 1700. Either
        // end can be clamped without the other.
        if (clockNumber(start) < clockNumber(shift->sttime)) {
            start = text::trimBlanks(shift->sttime);
            clamped = true;
        }
        if (clockNumber(end) > clockNumber(shift->endtime)) {
            end = text::trimBlanks(shift->endtime);
            clamped = true;
        }
        // A stretch wholly outside the shift would otherwise run round to the next day and count whole.
        if (clamped && clockNumber(end) <= clockNumber(start))
            return 0.0;
    }
    const double minutes = core::turndout(start, end, core::kUnitMinutes, 0, 1);
    if (minutes <= 0)
        return 0.0;
    // With `worktime` 8 and `eattime` 1 the divisor is 9 if `dayWithRest` is set, otherwise 8.
    const double divisor = withRest && options.dayWithRest ? writtenSum(shift->worktime, shift->eattime)
                                                           : shift->worktime;
    if (divisor <= 0)
        return 0.0;
    // The divisor is in hours and is multiplied by 60 to match the minutes: 240 minutes against 8
    // hours is 240 / 480, or 0.5 at one decimal. A setting outside 0 to 5 decimals is pulled to
    // the nearer limit.
    const std::optional<double> fraction =
        roundedQuotient(minutes, roundedProduct(60, divisor, 5), std::clamp(options.dayDecimals, 0, 5));
    // A stretch longer than the divisor counts as one day: 540 minutes against 8 hours would be
    // 1.125 and gives 1. A quotient without a value gives 0.
    return fraction ? std::min(*fraction, 1.0) : 0.0;
}

std::optional<double> outsideWorkFraction(const QString& start, const QString& end, const QString& salesno,
                                          const QDate& date, const shifts::ShiftCalendar& calendar,
                                          const OutsideFractionOptions& options)
{
    if (text::trimBlanks(start).isEmpty() || text::trimBlanks(end).isEmpty())
        return std::nullopt;
    if (text::trimBlanks(salesno).isEmpty() || !date.isValid())
        return std::nullopt;
    const shifts::ScheduleRow* row =
        calendar.scheduledRow(text::trimRight(salesno), date, shifts::RowChoice::EmployeeDateIndex);
    // A day without a schedule row passes a null shift on, which gives 0 and not an empty result.
    return outsideWorkFraction(start, end, row ? calendar.shift(row->worktype) : nullptr, options);
}

} // namespace deruriro::absence
