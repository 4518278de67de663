/*
 * Keeps the shift table and the rest dates of each day asked for, so that repeated questions are
 * answered from memory until forget() empties both.
 */
#include "daily/run_reads.h"

#include "platform/text/big5_width.h"

#include <algorithm>

namespace deruriro::daily {

void RunReads::forget()
{
    shifts_.reset();
    shiftCodes_.clear();
    restDates_.clear();
}

std::vector<shifts::ShiftRecord> RunReads::shifts(punches::AttendanceStore& store, const QStringList& codes)
{
    // Codes are compared without trailing blanks, and blank ones are ignored. A code the tables do
    // not hold stays lacking, so each call naming it reads again.
    const bool lacking = std::any_of(codes.begin(), codes.end(), [this](const QString& code) {
        const QString trimmed = text::trimRight(code);
        return !trimmed.isEmpty() && !shiftCodes_.contains(trimmed);
    });
    if (shifts_ && !lacking)
        return *shifts_;
    // A failure already standing in the store hides whether this read went well, so its result is
    // handed on but not kept.
    const bool failedBefore = store.failure().has_value();
    std::vector<shifts::ShiftRecord> read = store.shifts();
    if (failedBefore || store.failure())
        return read;
    shiftCodes_.clear();
    for (const shifts::ShiftRecord& shift : read)
        shiftCodes_.insert(text::trimRight(shift.worktype));
    shifts_ = read;
    return read;
}

std::vector<shifts::RestDate> RunReads::restDatesOn(punches::AttendanceStore& store, const QDate& day)
{
    // A day without rest dates is kept too, as an empty list.
    if (const auto kept = restDates_.find(day); kept != restDates_.end())
        return kept->second;
    const bool failedBefore = store.failure().has_value();
    std::vector<shifts::RestDate> read = store.restDatesOn(day);
    if (!failedBefore && !store.failure())
        restDates_.emplace(day, read);
    return read;
}

} // namespace deruriro::daily
