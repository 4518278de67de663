// The lists that find a leave document: the day lines of an employee or of a department's
// documents, put into a work table of the run for the search's line list, and the documents with
// their employee's name for the browse list. A list names each employee from the first employee
// stored under the number (as he is named now), so a document is listed once.
#pragma once
#include "platform/db/data_session.h"

#include <QString>

namespace deruriro::absence {

struct LeaveLineSearch {
    QString salesno; // the lines of this employee, when given
    QString deptno;  // else the lines of the documents stored with this department
};

// Writes into the new work table `table` every field of SRITEM and `salesname`, and with a
// department also the document's `deptno`, ordered by document number and line number. Every value
// reaches the statement as a bound parameter.
db::Status searchLeaveLines(db::Database& db, const QString& table, const LeaveLineSearch& search);

// Makes `table` in the work container, one row per document: every field of SREST and `salesname`,
// in number order, opened in `session`.
db::Result<db::RowSet*> buildLeaveBrowseList(db::DataSession& session, const QString& table);

} // namespace deruriro::absence
