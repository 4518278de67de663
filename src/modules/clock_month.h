// The software clock's month figures of one employee: one day row per attendance line of the month,
// the day's punches gathered on its first row, outside work merged, and worked hours, late, early and
// absence judged by the shared figure rules with the clock's switches (worked hours not capped at
// the end, every late minute up to the cap, rest days evaluated); the leave sums by exact type.
// Reads that employee's month only, each table by one bound query; writes nothing.
#pragma once
#include "platform/db/database.h"
#include "punches/period_lines.h"
#include "reports/daily_report_row.h"
#include "shifts/shift_lookup.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace deruriro::core {
class Settings;
}

namespace deruriro::modules {

struct ClockMonthOptions {
    int hourDecimals = 0;        // 1:274
    bool multiShift = true;      // 1:257 other than '1': each day's shift from that day's row
    QString incompleteOutTime;   // 2:15: a missing out-punch's placeholder
};
ClockMonthOptions clockMonthOptionsFrom(const core::Settings& settings);

// The leave types summed, in the screen's order.
inline constexpr int kClockLeaveTypes = 8;
const std::array<QString, kClockLeaveTypes>& clockLeaveTypes();

struct ClockMonthFigures {
    double days = 0;          // attendance lines of the month
    double overtime = 0;      // addno of lines not flagged rest day
    double restOvertime = 0;  // addno of lines flagged rest day
    int late = 0;             // day rows marked "上班遲到"
    int early = 0;            // day rows marked "下班早退"
    std::array<double, kClockLeaveTypes> leave{};

    bool operator==(const ClockMonthFigures&) const = default;
};

// What the summary reads: the employee's lines of the month, that employee's schedule rows, every
// shift and rest date.
struct ClockMonthRecords {
    std::vector<shifts::ShiftRecord> shifts;
    std::vector<shifts::RestDate> restDates;
    std::vector<shifts::ScheduleRow> scheduleRows;
    std::vector<punches::PeriodLine> dayLines;
    std::vector<punches::LeaveLine> leaveLines;
    std::vector<punches::OutsideLine> outsideLines;
};

db::Result<ClockMonthRecords> loadClockMonth(db::Database& db, const QString& salesno, const QDate& date);

// The day rows, for the figures and their tests.
std::vector<reports::DailyReportRow> clockMonthDays(const ClockMonthRecords& records, const QString& salesno,
                                                    const ClockMonthOptions& options);
ClockMonthFigures clockMonthFigures(const ClockMonthRecords& records, const QString& salesno,
                                    const ClockMonthOptions& options);

} // namespace deruriro::modules
