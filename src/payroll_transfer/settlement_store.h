// What a settlement run reads, taken from the tables: employees, shifts, schedule rows and rest
// dates as the import reads them, and one bound query per period table (DAYITEM, SRITEM with SREST,
// OUTSITEM with OUTSIDE, OVERITEM), each giving its rows in entry order. A document's approval is
// that of the first header stored under its number. The first failed read is kept for the run.
#pragma once
#include "payroll_transfer/settlement_data.h"
#include "platform/db/database.h"
#include "punches/attendance_store.h"

#include <optional>

namespace deruriro::payroll_transfer {

class SettlementStore final : public SettlementData {
public:
    explicit SettlementStore(db::Database& db, QString attendance = punches::kAttendanceContainer,
                             QString personnel = punches::kPersonnelContainer);

    std::vector<personnel::EmployeeRecord> employees() override { return records_.employees(); }
    std::vector<shifts::ShiftRecord> shifts() override { return records_.shifts(); }
    std::vector<shifts::ScheduleRow> scheduleRows() override { return records_.scheduleRows(); }
    std::vector<shifts::RestDate> restDates() override { return records_.restDates(); }
    std::vector<PeriodLine> dayLines(const QDate& from, const QDate& to) override;
    std::vector<LeaveLine> leaveLines(const QDate& from, const QDate& to) override;
    std::vector<OutsideLine> outsideLines(const QDate& from, const QDate& to) override;
    std::vector<OvertimeLine> approvedOvertimeLines(const QDate& from, const QDate& to) override;

    // The first failed read of the run in the database's words (Chinese); blank when none failed.
    QString readFailure() const override;

private:
    template <typename Row, typename ReadRow>
    std::vector<Row> readPeriod(const QString& sql, const QDate& from, const QDate& to, ReadRow readRow);
    QString table(const char* name) const;

    db::Database& db_;
    QString attendance_;
    punches::AttendanceStore records_;
    std::optional<db::Error> failure_;
};

} // namespace deruriro::payroll_transfer
