// The running attendance totals of an employee (page 8 of the employee screen), recomputed from the
// payroll day rows `WKDITEM` of a period or reset to zero, and the answer of the dialog `getsawk`
// that asks for the period and the choice: "Y", the choice, and the two dates in the display
// format, each ten characters; one blank when cancelled.
#pragma once
#include "core/date_format.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace deruriro::personnel {

enum class TotalsChoice { Reset = 1, Accumulate = 2 };

struct TotalsRequest {
    TotalsChoice choice = TotalsChoice::Reset;
    QDate from; // blank when WKDITEM held no rows as the dialog opened
    QDate to;
};

QString totalsAnswerText(const TotalsRequest& request, core::DateFormat format);
// Nothing for a cancelled dialog (an answer that does not begin with "Y"). A choice other than '2'
// resets; a date that does not read is blank.
std::optional<TotalsRequest> readTotalsAnswer(const QString& answer, core::DateFormat format);

// An employee field of the totals and the day-row field summed into it.
struct TotalsField {
    const char* employeeField;
    const char* dayField;
};
// The seventeen totals, in the order of page 8 ("出勤天數" first).
const std::vector<TotalsField>& attendanceTotalFields();

// The value of each total, in the order above: zeros for a reset, otherwise the sums over every day
// row of the employee in the period, both ends included, whichever transfer wrote it. A period with
// a blank end finds no rows.
db::Result<std::vector<double>> attendanceTotals(db::Database& db, const QString& salesno, const TotalsRequest& request);

} // namespace deruriro::personnel
