// A shift as the attendance rules read it: the times and switches of one row of the shift table.
// Times are 'HHMM' texts compared as text (blank lowest); switches are 0/1 numbers as stored.
#pragma once
#include <QString>

namespace deruriro::shifts {

struct ShiftRecord {
    QString worktype; // C(4) shift code, the key
    QString workname; // C(20)
    QString sttime;   // start of work
    QString endtime;  // end of work
    QString addtime;  // overtime window start
    QString outtime;  // overtime window end
    int chklate = 0;  // 1 = late minutes are recorded
    int lateno = 0;   // grace minutes for late arrival
    int chkin = 0;    // 1 = a day missing its in-punch is still carried
    int chkpre = 0;   // 1 = early-leave minutes are recorded
    int preoutno = 0; // grace minutes for early leaving
    int chkout = 0;   // 1 = a day missing its out-punch is still carried
    int dayout = 0;   // 1 = the attendance day crosses midnight and ends at lasttime of the next date
    int chkadd = 0;   // 1 = never earns overtime
    QString lasttime; // cut-off of the attendance day
    double worktime = 0;
    QString lbtime; // noon rest start
    QString letime; // noon rest end
    double eattime = 0; // noon rest in hours
    int chkhold = 0;    // 1 = no overtime on a rest day
    int unchk = 0;      // 1 = flexible hours
    QString untime;
    double unhour = 0;
    int ovradchk = 0; // 1 = the overtime window lies past midnight
    int ablate = 0;
    int about = 0;
    QString letime2;    // end of the noon-return punch window
    int setchktime = 0; // 1 = a forgotten punch takes the shift's start or end
    int ovrreschk = 0;  // 1 = the noon-return window runs past midnight
    int ivradchk = 0;   // 1 = work may start after midnight (extra empty days)
};

} // namespace deruriro::shifts
