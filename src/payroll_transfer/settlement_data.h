// What a settlement run reads, each table once per run: employees, shifts, schedule rows and rest
// dates, and the period's attendance lines, leave and outside-work lines (each with its
// document's approval) and approved overtime lines. The data layer implements it over the tables
// (settlement_store.h); tests over vectors.
#pragma once
#include "personnel/employee_record.h"
#include "punches/period_lines.h"
#include "shifts/schedule_records.h"
#include "shifts/shift_record.h"

#include <QDate>
#include <QString>

#include <vector>

namespace deruriro::payroll_transfer {

// The period's lines as the one period reader gives them (punches/period_lines.h).
using PeriodLine = punches::PeriodLine;
using LeaveLine = punches::LeaveLine;
using OutsideLine = punches::OutsideLine;
using OvertimeLine = punches::OvertimeLine;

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
