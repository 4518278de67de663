// The records of a settlement run held in vectors, with builders of their lines.
#pragma once
#include "payroll_transfer/settlement_data.h"

#include <algorithm>

namespace deruriro::payroll_transfer::testing {

// The day comes first, then month and year, so day(4) is 4 March 2024.
inline QDate day(int d, int m = 3, int y = 2024)
{
    return QDate(y, m, d);
}

inline PeriodLine dayLine(const QString& employee, const QDate& date, const QString& shift, const QString& in,
                          const QString& out, int late = 0, int early = 0)
{
    PeriodLine l;
    l.salesno = employee;
    l.datadate = date;
    l.worktype = shift;
    l.sttime = in;
    l.endtime = out;
    l.lateno = late;
    l.leftno = early;
    return l;
}

// Approved unless the caller says otherwise, so a test of the approval setting has to pass false
// itself.
inline LeaveLine leaveLine(const QString& employee, const QDate& date, const QString& shift, const QString& type,
                           double days, bool approved = true)
{
    LeaveLine l;
    l.salesno = employee;
    l.tradedate = date;
    l.worktype = shift;
    l.srtype = type;
    l.srday = days;
    l.approved = approved;
    return l;
}

inline shifts::ScheduleRow scheduled(const QString& employee, const QDate& date, const QString& shift)
{
    shifts::ScheduleRow r;
    r.salesno = employee;
    r.datadate = date;
    r.worktype = shift;
    return r;
}

inline shifts::RestDate restDate(const QDate& date, const QString& shift)
{
    shifts::RestDate r;
    r.holdate = date;
    r.worktype = shift;
    return r;
}

// Stands in for the stored records: a test fills the vectors and hands the object to the code
// under test. Each call returns copies; employees, shifts, schedule and rest dates come whole, the
// four kinds of dated lines cut to the period.
class MemorySettlementData : public SettlementData {
public:
    std::vector<personnel::EmployeeRecord> employeeRows;
    std::vector<shifts::ShiftRecord> shiftRows;
    std::vector<shifts::ScheduleRow> schedule;
    std::vector<shifts::RestDate> rest;
    std::vector<PeriodLine> lines;
    std::vector<LeaveLine> leave;
    std::vector<OutsideLine> outside;
    std::vector<OvertimeLine> overtime;
    // Set by the test and returned as it is. It does not stop the reads, which still hand out
    // their rows.
    QString failure;

    std::vector<personnel::EmployeeRecord> employees() override { return employeeRows; }
    std::vector<shifts::ShiftRecord> shifts() override { return shiftRows; }
    std::vector<shifts::ScheduleRow> scheduleRows() override { return schedule; }
    std::vector<shifts::RestDate> restDates() override { return rest; }
    std::vector<PeriodLine> dayLines(const QDate& from, const QDate& to) override
    {
        // Row is named here so that the member pointer may also come from a base class of
        // PeriodLine, where deduction from the two arguments would conflict.
        return within<PeriodLine>(lines, from, to, &PeriodLine::datadate);
    }
    std::vector<LeaveLine> leaveLines(const QDate& from, const QDate& to) override
    {
        // Unapproved lines are returned as well, with their flag, so leaving them out is up to the
        // caller.
        return within(leave, from, to, &LeaveLine::tradedate);
    }
    std::vector<OutsideLine> outsideLines(const QDate& from, const QDate& to) override
    {
        return within(outside, from, to, &OutsideLine::outdate);
    }
    std::vector<OvertimeLine> approvedOvertimeLines(const QDate& from, const QDate& to) override
    {
        // Approval is not tested here, so the vector should hold approved lines alone.
        return within(overtime, from, to, &OvertimeLine::tradedate);
    }
    QString readFailure() const override { return failure; }

private:
    // Keeps the rows whose date field lies from the first to the last day, both included, in their
    // given order: 4 to 6 March keeps days 4, 5 and 6 and drops 7. A start after the end gives
    // nothing.
    template <typename Row>
    static std::vector<Row> within(const std::vector<Row>& rows, const QDate& from, const QDate& to, QDate Row::*date)
    {
        std::vector<Row> out;
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(out),
                     [&](const Row& r) { return r.*date >= from && r.*date <= to; });
        return out;
    }
};

} // namespace deruriro::payroll_transfer::testing
