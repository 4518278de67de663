// What the approval screens do to their work list besides the chain's load and sign-off: whether
// the list holds an earlier load (so replacing it is asked first), ticking or clearing every row,
// and the work table of one document's lines that a line viewer shows. The list is a view that
// sends nothing, so a tick changes only the screen's copy.
#pragma once
#include "approvals/approval_kinds.h"
#include "platform/db/data_session.h"

namespace deruriro::approvals {

// True when the list's first row carries a document number: a blank row that the grid added to
// an empty list is no earlier load.
bool holdsEarlierLoad(const KindDescriptor& kind, const db::RowSet& workList);

// "全選" (1) and "全不選" (0): the tick `chkmk` of every row; the list keeps its current row.
db::Status setEveryTick(db::RowSet& workList, bool ticked);

// Writes the lines of leave document or outside-work document `number` (SRITEM, OUTSITEM), every
// field, by `line_no`, into the new work table `table`; no row for a number nothing is stored
// under. Overtime has no line viewer: its detail is the application itself.
db::Status fillDocumentLines(db::Database& db, const QString& table, DocumentKind kind, const db::Value& number);

// The department the employee belongs to now (the outside-work document has none of its own),
// without trailing blanks; blank when he is not on file.
db::Result<QString> currentDepartment(db::Database& db, const QString& salesno);

} // namespace deruriro::approvals
