// The settings the leave rules read, taken from the settings strings in one place. The leave
// screens read them when they open, so a change shows at the next opening.
#pragma once
#include "absence/leave_types.h"
#include "absence/outside_work_fraction.h"
#include "absence/shift_day_fraction.h"

namespace deruriro::core {
class Settings;
}

namespace deruriro::absence {

// 1:273 day decimals (0 to 5), 1:274 hour decimals (0 to 2), a blank or other character 0 and a
// larger digit the most; 2:11 the flexible day base.
FractionOptions fractionOptionsFrom(const core::Settings& settings);
// 3:43 the basis of a leave day, 1:330(5) the hours per day, 1:274 the hour decimals.
LeaveHoursOptions leaveHoursOptionsFrom(const core::Settings& settings);
// 1:273 day decimals, 2:19 the clamp to the shift, 2:13 the divisor of a day with its noon rest.
OutsideFractionOptions outsideFractionOptionsFrom(const core::Settings& settings);
// The custom leave types of set 3 are read by `core::customLeaveTypesFrom` (leave_types.h).

} // namespace deruriro::absence
