// What a leave document's header keeps of its day lines (the first and last leave date, the total
// of the days) and what every line repeats of its header (number, employee, leave type). One rule
// for every writer of leave documents: the leave screen's save and the documents made from punch
// lines alike.
#pragma once
#include "platform/db/row_set.h"

#include <QDate>
#include <QString>

#include <span>

namespace deruriro::core {

// One line as the header reads it.
struct LeaveLineDays {
    QDate tradedate;
    double srday = 0;
};

struct LeaveHeaderTotals {
    QDate srbdate; // the earliest line date; blank without a dated line
    QDate sredate; // the latest
    double srtday = 0; // the sum of the lines' days, at the field's five decimals
};

LeaveHeaderTotals leaveHeaderFromLines(std::span<const LeaveLineDays> lines);

// Writes the totals into the header's current row (`srbdate`, `sredate`, `srtday`).
db::Status writeLeaveHeaderTotals(db::RowSet& header, const LeaveHeaderTotals& totals);

// The header's fields every line carries.
struct LeaveLineStamp {
    QString srno;
    QString salesno;
    QString srtype;
};

// Writes the stamp into the lines' current row (`srno`, `salesno`, `srtype`); a field already
// holding the value is left alone, so an unchanged line stays unchanged.
db::Status stampLeaveLine(db::RowSet& lines, const LeaveLineStamp& stamp);

} // namespace deruriro::core
