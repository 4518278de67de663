// The attended fraction of a day (F: the share of the shift-day between the in and the out time)
// and a flexible shift's late-arrival need (FD), by the leave rule's tables run as a variant of
// their own: a few rows differ, a fixed shift's result is not capped (a long day gives more than 1),
// a flexible one's is, and without a noon rest the cut-off table serves the same-day shifts. F is
// rounded to the day decimals and never below 0; FD lies between 0 and 1.
#pragma once
#include "absence/shift_day_fraction.h"
#include "shifts/shift_record.h"

#include <QString>
#include <optional>

namespace deruriro::payroll_transfer {

struct AttendedFraction {
    double days = 0;     // F
    double lateNeed = 0; // FD: `unhour` / (`worktime` + `eattime`) after a flexible late start, else 0

    bool operator==(const AttendedFraction&) const = default;
};

const absence::FractionVariant& attendedVariant();
const absence::ShiftDayFraction& attendedRule();

// Both 0 when the in or the out time is blank. `referenceFromDay` (2:42 other than '0') measures
// against the day's own in and out instead of the shift's start and end. nullopt when the shift's
// hours are 0 (`worktime`, or `worktime` plus `eattime` for a flexible shift): the day cannot be
// divided.
std::optional<AttendedFraction> attendedFraction(const QString& in, const QString& out,
                                                 const shifts::ShiftRecord& shift, bool referenceFromDay,
                                                 const absence::FractionOptions& options);

} // namespace deruriro::payroll_transfer
