// The writing side of a transfer, shared by its full and leave-only forms: the block of transfer
// numbers, the running totals as stored, the values checked against the payroll fields before any
// number is taken, and the save itself. The save is one transaction over both containers: before
// its first write it asks again whether the range already holds a transferred line and reads the
// running totals under the engine's lock, so two workstations take turns and neither pays a range
// twice nor loses the other's totals; then the total rows, the day rows, the marks and the totals.
// The first failed write rolls everything back.
#pragma once
#include "core/messages.h"
#include "payroll_transfer/payroll_rows.h"
#include "platform/db/database.h"

#include <QHash>

#include <functional>
#include <optional>
#include <vector>

namespace deruriro::payroll_transfer {

// The payroll container and the attendance container, as the databases are attached.
inline const QString kPayrollContainer = u"RZ"_qs;
inline const QString kLinesContainer = u"VK"_qs;

// `count` transfer numbers from the payroll counter, under its one lock: the prefix and five digits,
// passing over the numbers the total rows already bear. A block past 99999 is refused whole.
db::Result<std::vector<QString>> takeTransferNumbers(db::Database& db, core::MessageService& messages, QChar prefix,
                                                     int count);

// An employee master row's running totals, in the order of runningTotals().
struct StoredTotals {
    qint64 rowId = 0;
    std::vector<double> values;
};
// By employee number without trailing blanks: the first master row, in entry order, of each number
// the employees bear (one read of their range). With `locked`, the rows are kept from every other
// writer until the open transaction ends.
using StoredTotalsByEmployee = QHash<QString, StoredTotals>;
db::Result<StoredTotalsByEmployee> readRunningTotals(db::Database& db, const std::vector<EmployeeTransfer>& employees,
                                                     bool locked);

// The message that stops a run whose values a payroll field cannot hold: a total of the
// total row, or a running total once the run's total is added to it as stored. Nothing when every
// value fits. Day rows need no test of their own: each field is as wide as its total, and a total
// holds every day of one sign.
std::optional<core::Message> payrollValueRefusal(db::Database& db, const std::vector<EmployeeTransfer>& employees,
                                           const StoredTotalsByEmployee& stored);

// The lines a transfer marks as transferred, by row id, and the test it makes again inside the
// save before anything is written: whether its range now holds a transferred line.
struct LineMarks {
    QString table; // of the attendance container: DAYITEM, or SRITEM for the leave-only transfer
    std::vector<qint64> rowIds;
    std::function<db::Result<bool>(db::Database&)> alreadyTransferred;
};

enum class SaveStatus { Saved, AlreadyTransferred, Failed };

struct SaveResult {
    SaveStatus status = SaveStatus::Failed;
    std::optional<db::Error> error; // what failed, for Failed
};

// One number per employee, in order (numbers.size() == employees.size(), else std::invalid_argument).
SaveResult savePayrollTransfer(db::Database& db, const std::vector<EmployeeTransfer>& employees,
                               const std::vector<QString>& numbers, const LineMarks& marks);

} // namespace deruriro::payroll_transfer
