// A working day of a fixed shift settled into its payroll row: the minutes of the shift that
// neither attendance nor leave nor outside work covers become lateness, early leaving or absence
// by the shift's caps and the settings; overtime goes to the tiers. Also the overtime source: which
// of a day's overtime hours reach payroll. Day values are summed and divided on their written
// decimals and rounded only where the rule rounds, so binary noise never tips a comparison.
#pragma once
#include "payroll_transfer/leave_kind_map.h"
#include "payroll_transfer/payroll_day.h"
#include "payroll_transfer/settlement_options.h"
#include "shifts/shift_record.h"

#include <array>
#include <optional>

namespace deruriro::payroll_transfer {

// A' by 5:9: `lineHours` is the day line's `addno`, `approvedHours` the hours of the day's first
// approved overtime line (nullopt without one).
double overtimeHours(OvertimeSource source, double lineHours, std::optional<double> approvedHours);

struct FixedDayInputs {
    double attended = 0; // F
    LeaveDays leave;     // the mapped leave days; L is their total
    double outside = 0;  // O
    int late = 0;        // LT: the line's late minutes, 0 within the grace or without a line
    int early = 0;       // EL
    double overtime = 0; // A', from overtimeHours
    std::array<double, 20> counters{};
};

// Fills `day` (its keys and shift code already set).
void settleFixedWorkingDay(const FixedDayInputs& in, const shifts::ShiftRecord& shift, const SettlementOptions& options,
                           PayrollDay& day);

} // namespace deruriro::payroll_transfer
