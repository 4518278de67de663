// The employee lists the employee screen shows from a work table of its own, and the joining of
// the keys ticked in a multi-select list.
#pragma once
#include "platform/db/data_session.h"

#include <QString>

namespace deruriro::personnel {

// The browse list behind the employee screen's browse button: every field of SALES with the
// department's name (`deptname`) and the job grade's (`jobgrade`) beside it, for the employees whose
// `leftmark` is not 1, by `salesno` (equal numbers in entry order). A name comes from the first
// department or grade with that number, never from a join: departments may share a number, and a
// join would list such an employee twice. No department or grade of that number leaves it blank.
// Made in the work container under `table` and opened in `session`.
db::Result<db::RowSet*> buildEmployeeBrowseList(db::DataSession& session, const QString& table);

// What a multi-select list answers for OK: the keys of the rows whose tick field is 1 (or true),
// in the rows' order, each without surrounding blanks, joined by ","; empty when none is ticked.
QString joinTickedKeys(const db::RowSet& rows, QStringView keyField, QStringView tickField);

// What it answers for a cancel: ten blanks.
inline QString multiSelectCancelled() { return QString(10, u' '); }

} // namespace deruriro::personnel
