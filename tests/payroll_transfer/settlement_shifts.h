// The shifts of the settlement examples: the day shift 08:00 to 17:00 with its noon rest 12:00 to
// 13:00 (one hour, 8 working hours, cut-off 05:00), late and early tested with 10 minutes of grace
// and caps of 30 minutes each; the same shift crossing midnight; a shift without rest; an evening
// shift past midnight; flexible shifts.
#pragma once
#include "shifts/shift_record.h"

namespace deruriro::payroll_transfer::testing {

inline shifts::ShiftRecord dayShift(const QString& code = "A", int dayout = 0)
{
    shifts::ShiftRecord s;
    s.worktype = code;
    s.sttime = "0800";
    s.endtime = "1700";
    s.lbtime = "1200";
    s.letime = "1300";
    s.eattime = 1;
    s.worktime = 8;
    s.lasttime = "0500";
    s.dayout = dayout;
    s.chklate = 1;
    s.chkpre = 1;
    s.lateno = 10;
    s.preoutno = 10;
    s.ablate = 30;
    s.about = 30;
    return s;
}

// 08:00 to 16:00 without noon rest, 8 hours, cut-off 05:00.
inline shifts::ShiftRecord noRestShift(int dayout, const QString& code = "B")
{
    shifts::ShiftRecord s = dayShift(code, dayout);
    s.endtime = "1600";
    s.lbtime.clear();
    s.letime.clear();
    s.eattime = 0;
    return s;
}

// 16:00 to 01:00 with a rest 20:00 to 21:00, cut-off 03:00.
inline shifts::ShiftRecord eveningShift(const QString& code = "E")
{
    shifts::ShiftRecord s = dayShift(code, 1);
    s.sttime = "1600";
    s.endtime = "0100";
    s.lbtime = "2000";
    s.letime = "2100";
    s.lasttime = "0300";
    return s;
}

// Flexible: 8 hours with a noon rest of one hour, latest start 09:30, one hour owed after it.
inline shifts::ShiftRecord flexibleShift(const QString& code = "F")
{
    shifts::ShiftRecord s = dayShift(code);
    s.sttime = "0900";
    s.endtime = "1800";
    s.unchk = 1;
    s.untime = "0930";
    s.unhour = 1;
    return s;
}

} // namespace deruriro::payroll_transfer::testing
