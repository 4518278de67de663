// The half-month attendance cross-tab (`pdaywkm`): for half a month, four rows per employee (shift,
// in-time, out-time, exception code) against the days of the month. Nothing is evaluated again: the
// day table takes the attendance lines' stored times and minutes over a frame of the schedule, the
// rest flag is looked up again and the code derived from those values. Only reads.
#pragma once
#include "core/date_format.h"
#include "output/output_services.h"
#include "reports/daily_report.h"
#include "reports/daily_report_print.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace deruriro::reports {

inline constexpr auto kMonthCrossTabScreen = "pdaywkm";

enum class MonthHalf {
    First = 1,  // "上半月": days 1 to 15
    Second = 2, // "下半月": day 16 to the month's last
};

// The period of a month key's half; nothing when the key names no month.
std::optional<std::pair<QDate, QDate>> crossTabPeriod(QStringView monthKey, MonthHalf half, core::DateFormat format);

struct CrossTabRequest {
    QString monthKey; // as typed
    MonthHalf half = MonthHalf::First;
    QDate from, to;   // the period of the key's half
    QString salesFrom, salesTo;
    QString deptFrom, deptTo;
};

struct CrossTabDay {
    QDate datadate;
    QString salesno, salesname, deptno, deptname, worktype;
    QString sttime, endtime;
    int lateno = 0, leftno = 0;
    int holdchk = 0;
    QString restnote; // the leave note: a leave day when not blank
    QString chkmk;    // the exception code
};

// A, F, B, D, J or blank, from the day's rest flag, leave note, times and stored minutes.
QString exceptionCode(const CrossTabDay& day);

struct CrossTabRow {
    QString salesno, salesname, deptno, deptname;
    QString wkmemo; // "1班別", "2上班", "3下班", "4異常代號"
    std::array<QString, 31> dates;
};

std::vector<db::FieldDef> crossTabFields();
std::vector<db::Value> crossTabValues(const CrossTabRow& row);

struct CrossTabOptions {
    shifts::ScheduleOptions schedule; // 1:257, 2:42, 2:43
    int dayDecimals = 0;              // 1:273
};

// The day table, in the order it was built: frame rows, then rows the lines and the leave added.
std::vector<CrossTabDay> crossTabDays(const DailyReportRecords& records, const CrossTabRequest& request,
                                      const CrossTabOptions& options);
// The month table: four rows per employee of the day table, by employee and row kind.
std::vector<CrossTabRow> crossTabMonth(const std::vector<CrossTabDay>& days);

QString crossTabLayout(MonthHalf half); // rpdaywkmup, rpdaywkmdn

// The run; an empty month table is output as it is.
db::Status printMonthCrossTab(const output::OutputContext& context, const CrossTabRequest& request,
                              const DailyOutput& output);

} // namespace deruriro::reports
