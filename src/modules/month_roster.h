// The month roster calendar (`pmonlist`): one month of stored schedule rows as a wall calendar of
// five weeks of seven cells from Sunday, each cell its day number and one entry per row of that
// day (the employee's name in 8 Big5 bytes, a blank, the shift code, a carriage return), printed
// from one record of 105 fields. Only reads.
//
// The calendar keeps 35 cells: a day whose cell s + d - 1 passes 35 (31 days from a Friday or a
// Saturday, 30 from a Saturday) goes into cell c - 35, one of the first week's empty cells, which
// stands in that day's weekday, so no day is lost and the layouts keep their 105 fields.
#pragma once
#include "output/output_services.h"
#include "platform/db/database.h"
#include "reports/daily_report_print.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace deruriro::modules {

inline constexpr auto kMonthRosterScreen = "pmonlist";
inline constexpr int kCalendarCells = 35;
inline constexpr int kCalendarListWidth = 200; // Big5 bytes of AW and AX
inline constexpr int kRosterNameWidth = 8;
inline constexpr int kDefaultFirstListEntries = 5;

enum class RosterLayout {
    Portrait = 1,  // "直式": every entry in the first list
    Landscape = 2, // "橫式": the first entries in the first list, the rest in the second
};

struct MonthRosterRequest {
    QString salesFrom, salesTo;
    QString worktypeFrom, worktypeTo;
    QString deptFrom, deptTo;
    QString yearText, monthText;
    RosterLayout layout = RosterLayout::Portrait;
    int firstListEntries = 0; // `psetqty`: 0 stands for 5
};

// The first day of the month the two texts name: the year's numeric value (plus 1911 when
// `taiwanYear`), the month's; nothing when either is 0 or they make no date.
std::optional<QDate> rosterMonth(const QString& yearText, const QString& monthText, bool taiwanYear);

// The default year text: the Taiwan year in four digits ("0113") or the Western year.
QString rosterYearText(const QDate& today, bool taiwanYear);

// One entry of a cell's list.
QString rosterEntry(const QString& name, const QString& worktype);

// The cell (1 to 35) of a day of the month that begins on `first`.
int calendarCell(const QDate& first, int day);

struct CalendarRow {
    QDate datadate;
    QString name; // the employee's first name in SALES, blank when none holds the number
    QString worktype;
};

struct CalendarRecord {
    std::array<QString, kCalendarCells> day;   // A1 .. A35
    std::array<QString, kCalendarCells> first; // AW1 .. AW35
    std::array<QString, kCalendarCells> second; // AX1 .. AX35
};

// The record of a month from its rows, in their selection order within a day; each list cut at
// 200 bytes on a character boundary.
CalendarRecord calendarRecord(const QDate& first, const std::vector<CalendarRow>& rows, RosterLayout layout,
                              int firstListEntries);

std::vector<db::FieldDef> calendarFields();
std::vector<db::Value> calendarValues(const CalendarRecord& record);

// The schedule rows of the month inside the three ranges, in one query on the rows' own
// department, with their names; unsorted.
db::Result<std::vector<CalendarRow>> rosterRows(db::Database& db, const MonthRosterRequest& request, const QDate& first);

QString monthRosterLayout(RosterLayout layout); // rpmonlist1, rpmonlist2

// The run: "查詢年度未輸入或輸入錯誤,請檢查" for a bad year or month, "無任何排班資料" when
// no row is selected; nothing output then.
db::Status printMonthRoster(const output::OutputContext& context, const MonthRosterRequest& request,
                            const reports::DailyOutput& output);

} // namespace deruriro::modules
