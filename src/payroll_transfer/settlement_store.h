// What a settlement run reads, taken from the tables: employees, shifts, schedule rows and rest
// dates as the import reads them, and the period's lines through the one period reader (DAYITEM,
// SRITEM with SREST, OUTSITEM with OUTSIDE, OVERITEM), each giving its rows in entry order. A
// document's approval is that of the first header stored under its number. The first failed read
// is kept for the run.
#pragma once
#include "payroll_transfer/settlement_data.h"
#include "platform/db/database.h"
#include "punches/attendance_store.h"
#include "punches/period_lines.h"

namespace deruriro::payroll_transfer {

class SettlementStore final : public SettlementData {
public:
    explicit SettlementStore(db::Database& db, QString attendance = punches::kAttendanceContainer,
                             QString personnel = punches::kPersonnelContainer);

    std::vector<personnel::EmployeeRecord> employees() override { return records_.employees(); }
    std::vector<shifts::ShiftRecord> shifts() override { return records_.shifts(); }
    std::vector<shifts::ScheduleRow> scheduleRows() override { return records_.scheduleRows(); }
    std::vector<shifts::RestDate> restDates() override { return records_.restDates(); }
    std::vector<PeriodLine> dayLines(const QDate& from, const QDate& to) override { return period_.dayLines({from, to, std::nullopt}); }
    std::vector<LeaveLine> leaveLines(const QDate& from, const QDate& to) override
    {
        return period_.leaveLines({from, to, std::nullopt});
    }
    std::vector<OutsideLine> outsideLines(const QDate& from, const QDate& to) override
    {
        return period_.outsideLines({from, to, std::nullopt});
    }
    std::vector<OvertimeLine> approvedOvertimeLines(const QDate& from, const QDate& to) override
    {
        return period_.approvedOvertimeLines({from, to, std::nullopt});
    }

    // The first failed read of the run in the database's words (Chinese); blank when none failed.
    QString readFailure() const override;

private:
    punches::AttendanceStore records_;
    punches::PeriodStore period_;
};

} // namespace deruriro::payroll_transfer
