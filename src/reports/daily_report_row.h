// One row of the daily attendance report's work table: an employee-day as the evaluation leaves it,
// its 88 fields in the table's order. `dailyReportColumns()` names each field with its type and the
// member that holds it, so the table's description and a row's values come from one list.
#pragma once
#include "platform/db/value.h"

#include <QDate>
#include <QString>

#include <array>
#include <variant>
#include <vector>

namespace deruriro::reports {

inline constexpr int kReportNoteCount = 20;

struct DailyReportRow {
    QDate datadate;
    QString salesno, salesname, deptno, worktype;
    QString wsttime, wendtime; // the day's shift start and end
    QString ssttime, sendtime; // the first leave line's interval
    QString osttime, oendtime; // the day's outside work
    QString dsttime, dendtime; // the punches as the attendance line recorded them
    QString meno;
    double eattime = 0, worktime = 0;
    double tottime = 0; // worked hours
    double ssrday = 0;  // leave hours
    double osrday = 0;  // outside-work hours
    int unchk = 0;
    QString srtype;
    QString jbgpno;
    QString sttime, endtime; // in- and out-time
    QString lbtime, letime;
    double latertime = 0;
    int lateno = 0;
    int preoutno = 0;
    QString deptname;
    int holdchk = 0;
    QString addtime, outtime;
    QString cardchk1, cardchk2; // status words
    QString restnote;
    double addno = 0;
    int leftno = 0;
    double outqty = 0;
    QString rintime;
    QString rem;
    double line_no = 0;
    QString srnote;
    QString ornote;
    QString untime;
    double unhour = 0;
    QString end; // the shift's own end
    QString fbeg, fend;
    QString remark; // task groups
    QString outmemo;
    QString lasttime;
    QString sttime1, endtime1;
    QString wdate;
    int dayout = 0;
    QString outde;
    QString posin;
    double dother = 0; // absence hours
    std::array<double, kReportNoteCount> pnote{};
    QString oostime; // in-time before the outside-work merge
    QDate startdate, leftdate;
    int smark = 0;
    QString sttime2, endtime2, addtime2, outtime2;
    QString timet;
};

struct DailyReportColumn {
    db::FieldDef field;
    // The member, or the index of a numeric note.
    std::variant<QDate DailyReportRow::*, QString DailyReportRow::*, double DailyReportRow::*,
                 int DailyReportRow::*, int>
        member;
};

// The makers of a report's own columns over the row.
DailyReportColumn dateColumn(const char* name, QDate DailyReportRow::*member);
DailyReportColumn textColumn(const char* name, int width, QString DailyReportRow::*member);
DailyReportColumn numberColumn(const char* name, int width, int decimals, double DailyReportRow::*member);
DailyReportColumn wholeColumn(const char* name, int width, int DailyReportRow::*member);

// The row's values in the order of `columns`, each of its field's kind.
std::vector<db::Value> columnValues(const std::vector<DailyReportColumn>& columns, const DailyReportRow& row);
std::vector<db::FieldDef> columnFields(const std::vector<DailyReportColumn>& columns);

const std::vector<DailyReportColumn>& dailyReportColumns();
std::vector<db::FieldDef> dailyReportFields();
// The row's values in field order, each of its field's kind.
std::vector<db::Value> dailyReportValues(const DailyReportRow& row);

} // namespace deruriro::reports
