// What a leave line keeps of its type and the leave hours conversion. A leave type is its name,
// stored as text of 10 Big5 bytes; readers recognise a type by its trimmed name. The list the
// leave screens offer is core's (`core::leaveTypeList`). Leave hours are a line's days times the
// hours of a leave day, rounded to the hour decimals.
#pragma once
#include "core/leave_types.h"
#include "shifts/shift_record.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace deruriro::absence {

inline constexpr int kLeaveTypeWidth = 10; // srtype C(10)
inline constexpr int kDaysMaskWidth = 10;  // srday, srtday
inline constexpr int kHoursMaskWidth = 5;  // srhour as shown

// The list lives in core so that every screen that offers or edits the types reads one rule.
using core::CustomLeaveType;
using core::CustomLeaveTypes;
using core::customLeaveTypesFrom;
using core::fixedLeaveTypes;
using core::leaveTypeList;

// What a leave line stores of a chosen or typed name: its first 10 Big5 bytes, never half a
// character.
QString storedLeaveType(QStringView name);

// Whether a stored name is the listed type: both compared without surrounding blanks.
bool sameLeaveType(QStringView stored, QStringView listed);

// Where the hours of a leave day come from (setting 3:43).
enum class LeaveDayBasis {
    Fixed,   // any value but '1' and '2': 8 hours
    Setting, // '1': the hours-per-day setting 1:330(5), 8 when it reads 0
    Shift,   // '2': the line's shift's `worktime`, 8 without a known shift
};

struct LeaveHoursOptions {
    LeaveDayBasis basis = LeaveDayBasis::Fixed;
    double settingHours = 0; // 1:330(5) by its number
    int hourDecimals = 0;    // 1:274 (0 to 2)
};

// The hours of one leave day; `shift` is the line's shift, null when it has none or it is unknown.
double leaveDayHours(const LeaveHoursOptions& options, const shifts::ShiftRecord* shift);

// `srhour` of a line: its days times the hours of a leave day, halves away from zero.
double leaveHours(double days, const LeaveHoursOptions& options, const shifts::ShiftRecord* shift);

// The number pictures of days (10 positions) and hours (5) for the day decimals (0 to 5) and the
// hour decimals (0 to 2): 2 day decimals give "9999999.99", 0 hour decimals "99999".
QString daysMask(int dayDecimals);
QString hoursMask(int hourDecimals);
// What a days cell takes as it is typed: the digits and decimals its mask allows.
QString daysPattern(int dayDecimals);
// Days and hours as their masks show them, without the leading blanks.
QString daysText(double days, int dayDecimals);
QString hoursText(double hours, int hourDecimals);

} // namespace deruriro::absence
