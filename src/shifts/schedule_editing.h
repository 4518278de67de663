// The rules of a schedule document while it is written: its serial number, row ids that only grow,
// the row operations of its grid, the preparation of a save and the checks a save and an import
// run on the rows. Rows are the screen's buffer rows as plain values; the screen copies them back.
#pragma once
#include "core/date_format.h"
#include "core/messages.h"
#include "platform/db/database.h"
#include "shifts/schedule_records.h"
#include "shifts/shift_lookup.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace deruriro::shifts {

// The schedule counter `setseqno`, lifted above every stored document number of the prefix that
// has the serial form. Mode '0' peeks (New shows it), '1' takes it and stores it in the counter, all
// under the counter's lock. Refusals (past 99999, a broken counter) come back as errors.
db::Result<QString> scheduleNumber(db::Database& db, core::MessageService& messages, QChar prefix, QChar mode);

// The number a save stores, by the document numbers' one step (core::numberForSave): serial
// numbering (1:253 '0') and a new document take a number anew (the one New showed was a preview;
// it is used up even when the checks then stop the save); otherwise the number shown. A new
// document's number must be neither blank (its rows would show in every new document's grid and be
// taken into it by its save) nor one already stored.
enum class SaveNumberVerdict { Ready, Blank, InUse };
struct SaveNumber {
    QString number;
    SaveNumberVerdict verdict = SaveNumberVerdict::Ready;
};
db::Result<SaveNumber> numberForSave(db::Database& db, core::MessageService& messages, bool serial, QChar prefix,
                                     bool adding, const QString& shown);

// A document being edited: its rows in grid order and the last id handed out (`imaxno`).
struct ScheduleDraft {
    std::vector<ScheduleRow> rows;
    int imaxno = 0;

    // The next row id; `imaxno` follows it at once, so an id is never handed out twice.
    int nextId() { return ++imaxno; }
    void renumber(); // line numbers 1 to n in row order
};

// A blank row with the next id after row `current` (at the end when there is none); every row is
// renumbered. Gives the new row's index.
qsizetype insertRow(ScheduleDraft& draft, qsizetype current);
// A copy of row `current` with every field at the end, with the next id and the last row's line
// number plus one. Gives its index, or -1 when there is no such row.
qsizetype copyRow(ScheduleDraft& draft, qsizetype current);
// Removes row `current`; the others are renumbered when `renumber` (setting 1:26 '0'). Ids stay.
void deleteRow(ScheduleDraft& draft, qsizetype current, bool renumber);
// Entering the line-number cell: a row numbered 0 takes its position, a row without an id the next.
void enterLineNumber(ScheduleDraft& draft, qsizetype row);

// The employees' departments and the shifts' four times, read once by a set query each; codes are
// compared without trailing blanks.
struct ScheduleReferences {
    QHash<QString, QString> departmentOf; // every employee, also those who have left
    QHash<QString, DayTimes> shiftTimes;  // every shift code

    bool hasEmployee(const QString& salesno) const;
    bool hasShift(const QString& worktype) const;
    QString department(const QString& salesno) const;  // blank for an unknown employee
    DayTimes times(const QString& worktype) const;     // blank for an unknown shift
};
db::Result<ScheduleReferences> loadScheduleReferences(db::Database& db);

// Leaving the employee cell: a blank department takes the employee's.
void employeeLeft(ScheduleRow& row, const ScheduleReferences& refs);
// Leaving the shift cell with own times filled from the shift (setting 2:42 '1'): each blank own
// time takes the shift's, the others stay.
void fillBlankTimes(ScheduleRow& row, const ScheduleReferences& refs);

// What the checks of the rows found, each list in row order and each entry once.
struct ScheduleCheck {
    QStringList missingEmployees;
    QStringList missingShifts;
    std::vector<std::pair<QString, QDate>> elsewhere; // employee and date stored in another document

    bool stopsSave() const { return !missingEmployees.isEmpty() || !missingShifts.isEmpty(); }
};
// The employee in SALES, the shift in WITEM, no row of the employee and date stored under another
// number; one query reads the other documents' rows of the rows' dates, and one those without a
// date when a row has none.
db::Result<ScheduleCheck> checkScheduleRows(db::Database& db, const ScheduleReferences& refs,
                                            const std::vector<ScheduleRow>& rows, const QString& tradeno);

enum class CheckReport { Save, DayImport, MonthImport };
// The messages, in the order the user sees them; the day import names the pairs found elsewhere.
QList<core::Message> checkMessages(const ScheduleCheck& check, CheckReport report, core::DateFormat dateFormat);

// The save's preparation: rows numbered 0 or without employee dropped, the number written into
// every row, the document date too when `oneDay`, ids for rows without one, line numbers 1 to n.
void prepareForSave(ScheduleDraft& draft, const QString& tradeno, const QDate& documentDate, bool oneDay);

// The rows of another document taken into the open one: line number, employee, department and
// shift only, in line-number order; empty when it has none.
db::Result<std::vector<ScheduleRow>> rowsToCopy(db::Database& db, const QString& tradeno);
// Replaces every row by the copied ones; they get their ids at the save.
void replaceByCopy(ScheduleDraft& draft, std::vector<ScheduleRow> copied);

core::Message emptyScheduleMessage();
core::Message replaceRowsQuestion();

} // namespace deruriro::shifts
