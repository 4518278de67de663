// The three ways that fill the open schedule document at once: the bulk fill from the employee
// file and the day and month CSV imports. Each replaces every row of the draft; nothing is stored
// until the document is saved, whose checks run again then.
#pragma once
#include "core/date_format.h"
#include "shifts/schedule_editing.h"

#include <optional>

namespace deruriro::shifts {

// The bulk fill's filter, passed to and from its dialog as one 53-character text: "Y", the employee
// range, the job-grade range (10 each), the pay type ('1' .. '4', '5' all), the department (10,
// blank all) and '1' for punching staff only.
struct BulkFillChoice {
    QString firstEmployee, lastEmployee;
    QString firstGrade, lastGrade;
    QChar payType = u'1';
    QString deptno;
    bool punchingOnly = false;

    QString toText() const;
    // nullopt for a text that does not begin with "Y" (the dialog was cancelled).
    static std::optional<BulkFillChoice> fromText(const QString& text);
};

// The employees the filter chooses, one row each in employee order: their department and default
// shift, no date, no id, line numbers 1 to n. Those who left on or before the document date are
// left out; with an empty document date nobody is left out for leaving.
db::Result<std::vector<ScheduleRow>> bulkFillRows(db::Database& db, const BulkFillChoice& choice,
                                                  const QDate& documentDate);
core::Message nobodyMessage();

struct ImportOptions {
    core::DateFormat dateFormat = core::DateFormat::TaiwanYear; // 1:31, the day file's dates
    bool taiwanMonthKey = true; // 1:31 '0': the month key's year is the Taiwan year
    bool rowTimes = false;      // 2:42 '1' with 1:257 '0': rows take their shift's four times
};

// What an import did: refused (the window stays open, nothing changed) or done, with the messages
// of its checks in order.
struct ImportOutcome {
    bool done = false;
    QList<core::Message> notes;
};

// The day file: employee, name, date, shift. `tradeno` is the open document's number (its own
// stored rows are no duplicates).
db::Result<ImportOutcome> importDayFile(db::Database& db, ScheduleDraft& draft, const QString& tradeno,
                                        const QString& path, const ImportOptions& options);
// The month file: employee, name, the shifts of days 1 to 31 of the month the key names.
db::Result<ImportOutcome> importMonthFile(db::Database& db, ScheduleDraft& draft, const QString& tradeno,
                                          const QString& path, const QString& monthKey, const ImportOptions& options);


core::Message noFileMessage();
core::Message badMonthMessage();
core::Message hasRowsQuestion();
core::Message unreadableLineMessage(int line);

} // namespace deruriro::shifts
