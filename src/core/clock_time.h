// Arithmetic on clock times kept as text "HHMM" (24-hour, leading zeros, in a field of width 8 whose
// characters 5 to 8 play no part). Hours run 00 to 24; 2400 is the midnight that ends the day. The
// arithmetic is pure: it reads no table and no setting; the one setting it needs, the hours per day
// of the day unit, comes in as a parameter that hoursPerDay() reads.
#pragma once
#include "core/settings.h"

#include <QString>

#include <optional>

namespace deruriro::core {

// Units of turntime and turndout.
enum TimeUnit : int { kUnitHours = 1, kUnitMinutes = 2, kUnitDays = 3 };

// Whether a text is an acceptable clock time: blank is (no time); otherwise the hour (characters 1
// and 2) and the minute (3 and 4), each read as a leading number, must not be both blank, and the
// hour must be at most 24 and the minute below 60. There is no test for digits: "08" is 0800.
bool chktime(const QString& time);

// The minute of the day of an acceptable, non-blank time (2400 is 1440); nothing for a blank time
// or one chktime refuses.
std::optional<int> minuteOfDay(const QString& time);

// A time cell of a grid holds four digits that make a clock time ("2400" included), or nothing:
// "8" passes chktime and yet sorts after "1700", which breaks every comparison of times. The one
// test of every time cell, attendance and leave grids alike.
bool isTimeCellText(QStringView text);

// The hours per working day of the day unit from its setting text (setting 1:330(5)); 0, blank or
// unreadable gives 1, so the day unit never divides by zero.
double hoursPerDayFromSetting(const QString& setting);
// The same read from the settings: 1:330(5), the system-parameter screen's hours per day. 1:275(5)
// is not it: those positions begin the name of an attendance category.
double hoursPerDay(const Settings& settings);

// The length from start to end in the unit (hours rounded to `decimals`, whole minutes, or days of
// `hoursPerDay` hours rounded to `decimals`; any other unit 0). An end earlier than the start lies
// on the next day, so equal times give 0. 0 when either time fails chktime or is blank.
// `hoursPerDay` is setting 1:330(5), read through hoursPerDay(settings).
double turntime(const QString& start, const QString& end, int unit, int decimals, double hoursPerDay = 1);

// As turntime, but the caller says whether the end may lie on the next day: with `dayout` 0 both
// lie on one day whatever their order (an end before the start gives a negative length); with any
// other flag an end not after the start lies on the next day. The same time at both ends gives 0.
double turndout(const QString& start, const QString& end, int unit, int decimals, int dayout,
                double hoursPerDay = 1);

// The clock time `hours` after `time` as "HHMM" (00 to 23), wrapping past midnight without saying
// so and dropping the seconds; the empty text for a blank time or hours of 0 or less.
QString chgadtime(const QString& time, double hours);

} // namespace deruriro::core
