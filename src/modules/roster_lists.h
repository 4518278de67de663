// The lists the roster screen shows apart from the roster: the candidate tables of its employee and
// department pickers (every field plus the tick `selmk` at 0, in key order) and the browse of the
// stored schedule rows of a month (`lookstitem`). Each is a work table of the caller's session, made
// with bound reads; the browse reads the stored rows, never the roster's unsaved changes.
#pragma once
#include "modules/roster.h"
#include "platform/db/data_session.h"

namespace deruriro::modules {

// The active punching employees (`npaytype` false, `leftdate` empty, `kclock` true) by `salesno`.
db::Result<db::RowSet*> employeeCandidates(db::DataSession& session, const QString& table);
// Every department by `deptno`.
db::Result<db::RowSet*> departmentCandidates(db::DataSession& session, const QString& table);

// The browse: the month's stored rows of active punching employees (within the range without an
// employee list; in the list with one), whose own stored department is in the department list when
// one is given, by document number, date and employee, with the employee's name and the four times
// (the shift's by 2:42 '0', the row's own otherwise). Fields: tradeno, datadate, salesno, salesname,
// worktype, sttime, endtime, addtime, outtime.
db::Result<db::RowSet*> storedScheduleBrowse(db::DataSession& session, const QString& table, const RosterChoice& choice,
                                             bool timesFromSchedule);

} // namespace deruriro::modules
