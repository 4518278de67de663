// What an import run reads from the databases, each table once per run: employees, shifts, schedule
// rows, rest dates, temporary cards, stored punches and the batches already imported. The data layer
// implements it over the tables; tests over vectors.
#pragma once
#include "personnel/employee_record.h"
#include "punches/punch_records.h"
#include "shifts/schedule_records.h"
#include "shifts/shift_record.h"

#include <optional>
#include <vector>

namespace deruriro::punches {

class AttendanceData {
public:
    virtual ~AttendanceData() = default;
    // Every vector comes in entry (storage) order.
    virtual std::vector<personnel::EmployeeRecord> employees() = 0;
    virtual std::vector<shifts::ShiftRecord> shifts() = 0;
    virtual std::vector<shifts::ScheduleRow> scheduleRows() = 0;
    virtual std::vector<shifts::RestDate> restDates() = 0;
    virtual std::vector<TemporaryCard> temporaryCards() = 0;
    // The stored punch lines dated from `from` to `to`, both included.
    virtual std::vector<StoredPunch> storedPunches(const QDate& from, const QDate& to) = 0;
    // The first batch in number order whose import file equals the key exactly (letter case counts,
    // trailing blanks do not); deleted batches do not count.
    virtual std::optional<BatchHeader> batchImportedAs(const QString& key) = 0;
    // What made a read of this run fail, blank when none did. After a failure the rows read are
    // incomplete, so the run stops before it writes anything.
    virtual QString readFailure() const { return {}; }
};

} // namespace deruriro::punches
