// Pairing single punches into employee-days: one in- and one out-time per employee and date, bounded
// by the attendance day of the day's shift, plus the noon-return punch and the designated-clock
// times. Day records come out by employee number, then the date's display text.
#pragma once
#include "personnel/employee_record.h"
#include "punches/punch_records.h"
#include "shifts/shift_lookup.h"

#include <QDate>
#include <QString>
#include <vector>

namespace deruriro::punches {

enum class PunchSource {
    ClockFile,     // the import's clock file in the custom layout, cards resolved
    StoredPunches, // the import's stored punch lines
    SoftwareClock, // the stored-punch import opened from the software clock
};

struct PairingOptions {
    bool designatedClock = false; // 2:4 '1': keep the punches of one clock position apart
    QString designatedPosition;   // 2:5(5)
    bool keepNoonReturn = false;  // 1:315 '1'
    bool importIncomplete = false; // 2:14 '1'
    QString placeholder;           // 2:15(4): stands for a missing time of an incomplete day
    bool addCrossNightDays = false; // 2:44 '1', stored punches of the import only
};

struct PairingInput {
    PunchSource source = PunchSource::ClockFile;
    std::vector<Punch> punches; // the punch list in its order (stored punches: employee, date, time)
    // Every stored punch line: the import's stored-punch source reads a cross-midnight window afresh
    // from them. Unused by the other sources.
    const std::vector<StoredPunch>* storedLines = nullptr;
    QDate dateFrom, dateTo; // the chosen date range, for the extra cross-night days
};

std::vector<DayRecord> pairPunches(const PairingInput& input, const PairingOptions& options,
                                   const shifts::ShiftCalendar& calendar,
                                   const personnel::EmployeeDirectory& employees);

// The punch list of stored punches: the lines whose employee (text order, both ends included) and
// date lie in the ranges, by employee, date and time. A non-blank lastDayCutoff drops the punches of
// the range's last date later than it (the software clock's import).
std::vector<Punch> selectStoredPunches(const std::vector<StoredPunch>& lines, QStringView employeeFrom,
                                       QStringView employeeTo, const QDate& dateFrom, const QDate& dateTo,
                                       QStringView lastDayCutoff = {});

// Sorts day records by employee number (Big5 order), then the date's display text; records of one
// employee-day keep their order.
void sortDayRecords(std::vector<DayRecord>& records, core::DateFormat format);

} // namespace deruriro::punches
