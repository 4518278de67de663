// What a settlement run reads, each table once per run: employees, shifts, schedule rows and rest
// dates, and the period's attendance lines, leave and outside-work lines (each with its
// document's approval) and approved overtime lines. The data layer implements it over the tables
// (settlement_store.h); tests over vectors.
#pragma once
#include "personnel/employee_record.h"
#include "shifts/schedule_records.h"
#include "shifts/shift_record.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace deruriro::payroll_transfer {

// An attendance line (DAYITEM) with its row id, by which the run marks it transferred.
struct PeriodLine {
    qint64 rowId = 0;
    QString tradeno;
    double line_no = 0;
    QString salesno;
    QDate datadate;
    QString worktype;
    int holdchk = 0;
    QString sttime, endtime;
    double addno = 0;
    int lateno = 0;
    int leftno = 0;
    int clsmark = 0;
    std::array<double, 20> pnote{};
};

// A leave line (SRITEM); `approved` is its document's (SREST) flag.
struct LeaveLine {
    qint64 rowId = 0;
    QString srno;
    double line_no = 0;
    QString salesno;
    QDate tradedate;
    QString worktype;
    QString srtype;
    double srday = 0;
    int clsmark = 0;
    bool approved = false;
};

// An outside-work line (OUTSITEM); `approved` is its document's (OUTSIDE) flag.
struct OutsideLine {
    QString outsno;
    QString salesno;
    QDate outdate;
    double srday = 0;
    bool approved = false;
};

// An approved overtime line (OVERITEM); `hours` is its `srday`.
struct OvertimeLine {
    QString srno;
    QString salesno;
    QDate tradedate;
    double hours = 0;
};

class SettlementData {
public:
    virtual ~SettlementData() = default;
    // Every vector comes in entry (storage) order.
    virtual std::vector<personnel::EmployeeRecord> employees() = 0;
    virtual std::vector<shifts::ShiftRecord> shifts() = 0;
    virtual std::vector<shifts::ScheduleRow> scheduleRows() = 0;
    virtual std::vector<shifts::RestDate> restDates() = 0;
    // The lines dated from `from` to `to`, both included.
    virtual std::vector<PeriodLine> dayLines(const QDate& from, const QDate& to) = 0;
    virtual std::vector<LeaveLine> leaveLines(const QDate& from, const QDate& to) = 0;
    virtual std::vector<OutsideLine> outsideLines(const QDate& from, const QDate& to) = 0;
    virtual std::vector<OvertimeLine> approvedOvertimeLines(const QDate& from, const QDate& to) = 0;
    // What made a read fail, blank when none did; the rows read are then incomplete.
    virtual QString readFailure() const { return {}; }
};

} // namespace deruriro::payroll_transfer
