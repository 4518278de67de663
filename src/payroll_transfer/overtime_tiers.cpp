/*
 * Splits a day's overtime hours between the tiers, keeping a value that lies exactly on a boundary
 * in the lower tier.
 */
#include "payroll_transfer/overtime_tiers.h"

#include "absence/written_arithmetic.h"

namespace deruriro::payroll_transfer {

using absence::writtenDifference;
using absence::writtenSum;

OvertimeTiers workingDayTiers(double hours, double firstMost, double secondWidth)
{
    // With 2 and 2 as the limits, 1.5 hours give 1.5, 0, 0; 3 hours give 2, 1, 0; and 5 hours give
    // 2, 2, 1.
    if (!(hours > firstMost))
        return {hours, 0, 0, 0};
    if (hours < writtenSum(firstMost, secondWidth))
        return {firstMost, writtenDifference(hours, firstMost), 0, 0};
    return {firstMost, secondWidth, writtenDifference(writtenDifference(hours, firstMost), secondWidth), 0};
}

OvertimeTiers restDayTiers(double hours)
{
    return {0, 0, 0, hours};
}

} // namespace deruriro::payroll_transfer
