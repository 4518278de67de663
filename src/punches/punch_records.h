// The rows the punch import reads and writes, as plain values: temporary cards, stored punches, the
// punch list, paired day records, attendance lines and the batch header. Times are 'HHMM' texts
// (blank = none) and texts are kept without trailing blanks, as the tables store them.
#pragma once
#include <QDate>
#include <QString>
#include <array>

namespace deruriro::punches {

// A card lent to an employee from busedate to eusedate, both days included.
struct TemporaryCard {
    QString tpcno;
    QString salesno;
    QString incardno;
    QDate busedate;
    QDate eusedate;
};

// One stored punch line of a punch record document.
struct StoredPunch {
    QString brcno;
    double line_no = 0;
    QString incardno;
    QString salesno;
    QString salesname;
    QDate datadate;
    QString brtime;
    QString brushad; // clock position
};

// One row of a run's punch list.
struct Punch {
    QString salesno; // blank when the card maps to nobody
    QString incardno;
    QDate datadate;
    QString sttime; // the punch time
    QString brushad;
};

// One paired employee-day: its in- and out-time, noon-return punch and designated-clock times.
struct DayRecord {
    QString salesno;
    QDate datadate;
    QString incardno;
    QString sttime;
    QString endtime;
    QString rintime;
    QString rem;
};

// Punch status of an attendance line.
enum PunchStatus : int {
    kPunchNormal = 0,
    kInPunchMissing = 1,
    kOutPunchMissing = 2,
    kNoPunch = 3,
    kCarriedOvertime = 4, // written only by the continuous-overtime transfer
};

// One attendance line of a batch.
struct AttendanceLine {
    QString tradeno;
    QDate datadate;
    QString salesno;
    QString incardno;
    double line_no = 0;
    QString deptno;
    QString worktype;
    int holdchk = 0;
    QString sttime, endtime, addtime, outtime;
    double addno = 0;
    int lateno = 0;
    int leftno = 0;
    QString rem;
    int clsmark = 0;
    QString rintime;
    std::array<double, 20> pnote{};
    int nochk = kPunchNormal;

    bool operator==(const AttendanceLine&) const = default;
};

// The header of an attendance batch.
struct BatchHeader {
    QString tradeno;
    QDate tradedate;
    int nosum = 0;
    QString importfile;

    bool operator==(const BatchHeader&) const = default;
};

} // namespace deruriro::punches
