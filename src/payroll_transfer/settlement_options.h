// Every setting the payroll day settlement reads, read once when the transfer opens
// (options_from_settings.cpp fills it from the settings catalogue).
#pragma once
#include "absence/shift_day_fraction.h"
#include "core/leave_types.h"
#include "payroll_transfer/payroll_day.h"
#include "shifts/shift_lookup.h"

namespace deruriro::payroll_transfer {

// Which overtime hours of a day go to payroll (5:9).
enum class OvertimeSource {
    AttendanceLine, // '0', and any value but '1' and '2'
    ApprovedLine,   // '1': the first approved overtime line of the day, 0 without one
    Smaller,        // '2': the smaller of the two, 0 without an approved line
};

struct SettlementOptions {
    absence::FractionOptions fraction;  // 1:273 day and 1:274 hour decimals; 2:11 is not read here
    shifts::ScheduleOptions schedule;   // 1:257 the schedule row of a day without a line; 1:31
    bool approvedLeaveOnly = false;     // 1:245 '1'
    bool approvedOutsideOnly = false;   // 5:8 '1'
    bool recheckRestDay = true;         // 2:10 '0': a line not marked as a rest day asks the calendar
    bool referenceFromDay = false;      // 2:42 other than '0': the fraction's reference times are the
                                        // day's own in and out, not the shift's start and end
    OtherField compLeaveField = OtherField::Other1; // 1:318
    OtherField absenceField = OtherField::Other1;   // 1:259
    bool beyondCapIsAbsence = true;     // 1:242 '0': lateness or early leaving at the cap is absence
    bool lateEarlyAsMinutes = false;    // 1:258 '1': minutes, else one per occurrence
    bool lateEarlyReduceDays = true;    // 2:40 '0'
    OvertimeSource overtimeSource = OvertimeSource::AttendanceLine;
    double firstTierMost = 0;           // 1:293(2)
    double secondTierWidth = 0;         // 1:295(2)
    core::CustomLeaveTypes customLeave; // 3:1 ... 3:36; their switches are not read
};

} // namespace deruriro::payroll_transfer
