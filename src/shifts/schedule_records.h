// Schedule rows and rest dates as the lookups read them, in the order they were stored.
#pragma once
#include <QDate>
#include <QString>

namespace deruriro::shifts {

// One row of a schedule document: the shift of an employee on a date, optionally with own times.
struct ScheduleRow {
    QString tradeno;  // C(10) schedule document
    double line_no = 0;
    QString salesno;  // C(10)
    QString deptno;   // C(10)
    QString worktype; // C(4)
    QDate datadate;
    int pkno = 0;
    QString sttime2, endtime2, addtime2, outtime2;
    int restmark = 0; // non-zero = rest day
    qint64 rowId = 0; // the stored row, where the read asked for it (0 otherwise)
};

// One rest date of a rest-day calendar.
struct RestDate {
    QString rstno;
    double line_no = 0;
    QDate holdate;
    QString holdnote;
    QString worktype; // C(10); compared without trailing blanks
};

} // namespace deruriro::shifts
