// Which shift an employee works on a date, with which times, and whether the date is a rest day,
// answered from shifts, schedule rows and rest dates loaded once. Codes and employee numbers compare
// without trailing blanks; where rows tie, the one stored first answers.
#pragma once
#include "core/date_format.h"
#include "shifts/schedule_records.h"
#include "shifts/shift_record.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace deruriro::shifts {

struct ScheduleOptions {
    bool multiShift = true;         // 1:257 '0'; every other value, blank included, is single shift
    bool timesFromSchedule = false; // 2:42 '1': in multi-shift mode the row's own times replace the shift's
    bool restFromCalendar = true;   // 2:43 '0': rest days from the calendars; otherwise the rows' rest flag
    core::DateFormat dateFormat = core::DateFormat::TaiwanYear; // 1:31: the employee-and-date index orders
                                                                // dates by their display text
};

// Which schedule row answers for a caller.
enum class RowChoice {
    // The import and the stored-punch import: the employee-and-date index (employee, then the
    // date's display text, then storage order); in single-shift mode the employee's first row there.
    EmployeeDateIndex,
    // The attendance-batch editor: in single-shift mode the employee's first row by schedule
    // document number and line number; in multi-shift mode as the index.
    DocumentLine,
    // The software clock's display: the last stored row of the date; in single-shift mode the row
    // with the latest date (the last stored of those).
    LatestRow,
};

struct DayTimes {
    QString start, end, overtimeIn, overtimeOut;
};

struct DayShift {
    const ShiftRecord* shift = nullptr; // never null in a returned DayShift
    const ScheduleRow* row = nullptr;   // the row that named the shift
    DayTimes times;
};

struct PreviousDay {
    QString cutoff;                 // lasttime of the previous date's shift; blank without one
    bool todayCalendarRest = false; // only looked at when the previous date has a shift
};

class ShiftCalendar {
public:
    ShiftCalendar() = default;
    ShiftCalendar(std::vector<ShiftRecord> shifts, std::vector<ScheduleRow> rows, std::vector<RestDate> restDates,
                  ScheduleOptions options);

    const ScheduleOptions& options() const { return options_; }
    const ShiftRecord* shift(QStringView code) const;

    // The schedule row that names the employee's shift of the date, or null.
    const ScheduleRow* scheduledRow(QStringView salesno, const QDate& date,
                                    RowChoice choice = RowChoice::EmployeeDateIndex) const;

    // The day's shift and times; nullopt when no row, a blank code or a code without a shift: the
    // employee has no shift that day. `allowScheduleTimes` false ignores setting 2:42 for callers
    // that always take the shift's times.
    std::optional<DayShift> dayShift(QStringView salesno, const QDate& date,
                                     RowChoice choice = RowChoice::EmployeeDateIndex,
                                     bool allowScheduleTimes = true) const;

    // The rest flag by setting 2:43: 1/0 from the calendar, else the row's rest flag; non-zero is a
    // rest day.
    int restFlag(QStringView salesno, const QDate& date, QStringView shiftCode) const;
    bool isRestDay(QStringView salesno, const QDate& date, QStringView shiftCode) const
    {
        return restFlag(salesno, date, shiftCode) != 0;
    }
    // The calendar's answer, whatever 2:43 says.
    bool isCalendarRestDay(const QDate& date, QStringView shiftCode) const;
    // The first stored row of (date, employee, shift), or null.
    const ScheduleRow* scheduleRowOf(QStringView salesno, const QDate& date, QStringView shiftCode) const;
    // That row's rest flag; 0 without one.
    int scheduleRestMark(QStringView salesno, const QDate& date, QStringView shiftCode) const;
    // The first stored row of (date, employee), whatever the shift mode; null without one.
    const ScheduleRow* firstRowOfDay(QStringView salesno, const QDate& date) const;

    // The previous date's cut-off and today's calendar rest test, for cross-midnight pairing; in
    // single-shift mode the previous day has no shift.
    PreviousDay previousDay(QStringView salesno, const QDate& date) const;

private:
    // A code or employee number without trailing blanks and a day number (0 for no date).
    using DayKey = std::pair<QString, qint64>;
    static DayKey dayKey(QStringView salesno, const QDate& date);

    // One employee's rows, by day number and then storage order, with the rows that answer for
    // every date in single-shift mode. An import asks about one employee's days one after another,
    // so a day is found among that employee's few rows rather than in a table of all of them.
    struct EmployeeRows {
        std::vector<std::pair<qint64, qsizetype>> byDay; // day number, row index
        qsizetype firstByIndex = -1;
        qsizetype firstByDocument = -1;
        qsizetype latestByDate = -1;
    };
    using DayRows = std::pair<const std::pair<qint64, qsizetype>*, const std::pair<qint64, qsizetype>*>;
    DayRows dayRows(QStringView salesno, const QDate& date) const; // empty range when none

    ScheduleOptions options_;
    std::vector<ShiftRecord> shifts_;
    std::vector<ScheduleRow> rows_;
    QHash<QString, qsizetype> shiftByCode_;
    QHash<QString, EmployeeRows> rowsByEmployee_;
    QSet<DayKey> restDays_; // shift code and date
};

} // namespace deruriro::shifts
