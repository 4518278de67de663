// The payroll day settlement: one employee and one calendar day of a transfer become one payroll
// day row, from the records of the run loaded once (no query per employee or day). The day's first
// attendance line (by date and line number) gives its times, overtime, lateness, rest flag and
// counters; without one the schedule gives the shift and the calendar the rest flag. A day whose
// shift has no hours to divide by, and that needs the division, is refused with the names of the
// shift, the employee and the date, so the run stops before it takes or writes anything.
#pragma once
#include "core/messages.h"
#include "payroll_transfer/leave_kind_map.h"
#include "payroll_transfer/payroll_day.h"
#include "payroll_transfer/settlement_data.h"
#include "payroll_transfer/settlement_options.h"
#include "shifts/shift_lookup.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

namespace deruriro::payroll_transfer {

struct SettlementRecords {
    std::vector<personnel::EmployeeRecord> employees;
    std::vector<shifts::ShiftRecord> shifts;
    std::vector<shifts::ScheduleRow> scheduleRows;
    std::vector<shifts::RestDate> restDates;
    std::vector<PeriodLine> dayLines;
    std::vector<LeaveLine> leaveLines;
    std::vector<OutsideLine> outsideLines;
    std::vector<OvertimeLine> overtimeLines; // approved only
};

struct LoadedRecords {
    SettlementRecords records;
    QString failure; // blank when every read worked; otherwise the records are incomplete
};

// Every table the settlement of the period from `from` to `to` reads, once each.
LoadedRecords loadSettlementRecords(SettlementData& data, const QDate& from, const QDate& to);

struct SettledDay {
    PayrollDay row;
    core::Message refusal; // no text when settled; else the message that stops the run

    bool refused() const { return !refusal.text.isEmpty(); }
};

class DaySettlement {
public:
    DaySettlement(SettlementRecords records, SettlementOptions options);

    SettledDay settle(QStringView salesno, const QDate& day) const;

    const std::vector<personnel::EmployeeRecord>& employees() const { return employees_; }
    const std::vector<PeriodLine>& dayLines() const { return dayLines_; }

private:
    // An employee number without trailing blanks and a day number.
    using DayKey = std::pair<QString, qint64>;
    static DayKey keyOf(QStringView salesno, const QDate& day);

    const PeriodLine* firstLine(const DayKey& key) const;
    std::optional<double> approvedOvertime(const DayKey& key) const;
    LeaveDays leaveOf(const DayKey& key, QStringView shiftCode) const;
    double outsideOf(const DayKey& key) const;
    core::Message zeroHourRefusal(const shifts::ShiftRecord& shift, QStringView salesno, const QDate& day) const;

    SettlementOptions options_;
    shifts::ShiftCalendar calendar_;
    LeaveKindMap leaveKinds_;
    std::vector<personnel::EmployeeRecord> employees_;
    std::vector<PeriodLine> dayLines_;
    std::vector<LeaveLine> leaveLines_;
    std::vector<OutsideLine> outsideLines_;
    QHash<DayKey, qsizetype> firstLine_;
    QHash<DayKey, std::vector<qsizetype>> leaveByDay_;
    QHash<DayKey, std::vector<qsizetype>> outsideByDay_;
    QHash<DayKey, double> overtimeByDay_; // the first approved line's hours
};

} // namespace deruriro::payroll_transfer
