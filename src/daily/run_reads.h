// What every line of one run of the batch editor reads alike, read once in the run: the shift table
// and each date's rest dates. A run is one editing pass (New, Edit or the quick adjust's load, up to
// the save); the next run reads them again. A failed read is not kept, and a shift code the kept
// table lacks (a shift stored meanwhile, with a schedule that names it) reads the table again.
#pragma once
#include "punches/attendance_store.h"

#include <QDate>
#include <QSet>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace deruriro::daily {

class RunReads {
public:
    // A new run: the next reads go to the tables.
    void forget();
    // The shift table holding every code of `codes` that the tables hold; a failed read is empty
    // and reported by `store`.
    std::vector<shifts::ShiftRecord> shifts(punches::AttendanceStore& store, const QStringList& codes);
    std::vector<shifts::RestDate> restDatesOn(punches::AttendanceStore& store, const QDate& day);

private:
    std::optional<std::vector<shifts::ShiftRecord>> shifts_;
    QSet<QString> shiftCodes_; // of the kept table, without trailing blanks
    std::map<QDate, std::vector<shifts::RestDate>> restDates_;
};

} // namespace deruriro::daily
