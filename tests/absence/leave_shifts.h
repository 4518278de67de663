// The shifts of the leave examples, each built from the day shift 08:00 to 17:00 with its noon rest
// 12:00 to 13:00 of one hour and 8 working hours.
#pragma once
#include "shifts/shift_record.h"

namespace deruriro::absence::testing {

inline shifts::ShiftRecord shift(const QString& code, const QString& start, const QString& end, const QString& restStart,
                                 const QString& restEnd, double rest, double hours, int dayout, const QString& cutoff)
{
    shifts::ShiftRecord s;
    s.worktype = code;
    s.sttime = start;
    s.endtime = end;
    s.lbtime = restStart;
    s.letime = restEnd;
    s.eattime = rest;
    s.worktime = hours;
    s.dayout = dayout;
    s.lasttime = cutoff;
    return s;
}

// Cut-off 06:00 of the next day.
inline shifts::ShiftRecord dayShift() { return shift("D1", "0800", "1700", "1200", "1300", 1, 8, 1, "0600"); }
// The same on one day.
inline shifts::ShiftRecord sameDayShift() { return shift("D0", "0800", "1700", "1200", "1300", 1, 8, 0, "0600"); }
// 08:00 to 12:00 without noon rest, 4 hours.
inline shifts::ShiftRecord morningShift(int dayout) { return shift("M", "0800", "1200", "", "", 0, 4, dayout, "0600"); }
// 22:00 to 06:00 without noon rest, cut-off 08:00.
inline shifts::ShiftRecord nightShift() { return shift("N", "2200", "0600", "", "", 0, 8, 1, "0800"); }
// 16:00 to 01:00 with a rest 20:00 to 21:00, cut-off 03:00.
inline shifts::ShiftRecord eveningShift() { return shift("E", "1600", "0100", "2000", "2100", 1, 8, 1, "0300"); }
// 20:00 to 05:00 with a rest 00:00 to 01:00, cut-off 07:00.
inline shifts::ShiftRecord nightRestShift() { return shift("NR", "2000", "0500", "0000", "0100", 1, 8, 1, "0700"); }

// Flexible: 8 hours, rest 12:00 to 13:00 of one hour, latest start 10:00, 2 hours charged to a late day.
inline shifts::ShiftRecord flexibleShift()
{
    shifts::ShiftRecord s = shift("F", "0900", "1800", "1200", "1300", 1, 8, 0, "0600");
    s.unchk = 1;
    s.untime = "1000";
    s.unhour = 2;
    return s;
}

} // namespace deruriro::absence::testing
