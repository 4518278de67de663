// The work tables of the schedule windows, made from the stored documents with bound values only:
// the rows the search finds (for its row list), the print of one document and the period report
// over every document. Each goes into a new table of the run's work container named by the caller,
// who drops it afterwards. Codes and numbers compare without trailing blanks; a name, department
// or shift looked up for a row is the first one stored under its code, blank when there is none.
#pragma once
#include "platform/db/database.h"

#include <QDate>
#include <QString>

#include <optional>

namespace deruriro::core {
class Settings;
}

namespace deruriro::schedules {

inline const QString kScheduleContainer = u"VK"_qs;
inline const QString kPersonnelContainer = u"RZ"_qs;
inline constexpr int kNumberWidth = 10; // tradeno, salesno, deptno
inline constexpr int kPrintPageRows = 30;

// Every schedule row of the employee, or of every employee when `salesno` is blank, with the
// employee's name (`salesname`), in order of document number, then line number.
db::Status searchScheduleRows(db::Database& db, const QString& table, const QString& salesno);

// The print of one document: its rows in line order with every row field, the shift's four times
// (`sttime`, `endtime`, `addtime`, `outtime`), the header's `rem`, `checker`, `chkmark`, `chkdate`,
// the employee's `salesname` and the row department's `deptname`; then blank rows up to a
// multiple of the page's 30 (none added to an empty table).
db::Status buildDocumentPrint(db::Database& db, const QString& table, const QString& tradeno);

// The four orders of the period report. Dates compare as calendar dates in every order, whatever
// the display format: by their text, January of the next year would come before February in the
// month-first formats.
enum class PeriodOrder { Date = 1, DepartmentDate, EmployeeDate, DepartmentEmployeeDate };

struct PeriodSelection {
    QDate from, to;                    // row dates, both included
    QString firstEmployee, lastEmployee; // both included
    QString deptno;                    // blank: every department; else the row's own department
    QString worktype;                  // blank: every shift
    PeriodOrder order = PeriodOrder::Date;
    bool rowTimes = false;             // the row's own times, blank or not, instead of the shift's
};

// Row-times mode: multi-shift (1:257 '0') with the times taken from the schedule row (2:42 '1').
bool rowTimesMode(const core::Settings& settings);

// The period report's rows: every row field, `salesname` and the four times; gives how many.
db::Result<int> buildPeriodReport(db::Database& db, const QString& table, const PeriodSelection& selection);

} // namespace deruriro::schedules
