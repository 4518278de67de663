// The outside-work fraction: which part of the day's shift one stretch of outside work covers, 0 to
// 1, a rule of its own beside the leave lines' shift-day fraction. The stretch is never shortened by
// the noon rest; it may be clamped to the shift's start and end, and it runs into the next day when
// its end is not after its start.
#pragma once
#include "shifts/shift_lookup.h"
#include "shifts/shift_record.h"

#include <QDate>
#include <QString>
#include <optional>

namespace deruriro::absence {

struct OutsideFractionOptions {
    int dayDecimals = 0;        // 1:273 (0 to 5)
    bool clampToShift = false;  // 2:19 '1': a non-flexible shift with a noon rest clamps the stretch
    bool dayWithRest = false;   // 2:13 other than '0': a shift with a noon rest divides by work plus rest
};

// The fraction of `start` to `end` against `shift`; no shift gives 0. Nothing for a blank time: the
// line keeps its days. A divisor of 0, and a stretch that the clamp leaves ending at or before its
// start (wholly before or after the shift), give 0.
std::optional<double> outsideWorkFraction(const QString& start, const QString& end, const shifts::ShiftRecord* shift,
                                          const OutsideFractionOptions& options);

// The same against the shift of the employee's schedule row of `date` (the employee-and-date index,
// in single-shift mode his first row) in `calendar`. Nothing for a blank employee or date.
std::optional<double> outsideWorkFraction(const QString& start, const QString& end, const QString& salesno,
                                          const QDate& date, const shifts::ShiftCalendar& calendar,
                                          const OutsideFractionOptions& options);

} // namespace deruriro::absence
