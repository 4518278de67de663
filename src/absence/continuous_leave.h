// One leave of several days as rows of the batch leave grid: a full day for every date of the range
// that is no rest date of the shift, the rest dates taken from that shift's calendars alone (the
// rest-day setting and the employee's schedule play no part), in date order.
#pragma once
#include "absence/leave_batch.h"
#include "shifts/shift_lookup.h"

#include <optional>
#include <utility>
#include <vector>

namespace deruriro::absence {

struct ContinuousLeaveRequest {
    QString salesno, deptno, srtype, sender, srnote;
    QString worktype;        // the employee's default shift, as the dialog shows it
    QString sttime, endtime; // that shift's times
    QDate from, to;
};

struct ContinuousLeave {
    std::optional<core::Message> refusal; // the dialog stays open and nothing is appended
    std::vector<LeaveBatchRow> rows;
};

// `calendar` holds the shifts and the rest dates (any calendar, any month).
ContinuousLeave continuousLeaveRows(const ContinuousLeaveRequest& request, const shifts::ShiftCalendar& calendar,
                                    const LeaveHoursOptions& hours);

// What the employee box fills: his name and default shift; nothing found gives found false.
struct ContinuousLeaveEmployee {
    bool found = false;
    QString salesname, worktype;
};
ContinuousLeaveEmployee continuousLeaveEmployee(db::Database& db, const QString& salesno);

// The start and end of a shift, both blank when the shift is not on file.
std::pair<QString, QString> continuousLeaveShiftTimes(db::Database& db, const QString& worktype);

// The shifts and every rest date of the calendars, read once for a confirm.
shifts::ShiftCalendar continuousLeaveCalendar(db::Database& db);

} // namespace deruriro::absence
