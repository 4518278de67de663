// What the import screen works on: the five transfer files of one export read into memory (a
// missing or unreadable file refuses the whole set, naming it), and the incoming employees as the
// screen's grid edits them, in a work table of the employee layout with the structure code beside.
#pragma once
#include "unreached/transfer_apply.h"

#include "platform/db/data_session.h"

namespace deruriro::unreached {

// `<folder><yymmdd>B1.DBF` .. `B5.DBF`, the folder joined as typed.
db::Result<IncomingTransfer> readIncomingTransfer(const QString& folder, const QString& yymmdd);

// The structure code blank-padded or cut to 10.
QString structureCodeOf(const QString& typed);

// The employee layout and a last field `payexno` C(10), under the work table's name.
db::TableDef incomingEmployeeLayout(db::Database& db, const QString& name);
// The work table filled from the incoming employees, each row with the structure code.
db::Result<db::RowSet*> openIncomingEmployees(db::DataSession& session, const QString& name,
                                              const db::DbfTable& employees, const QString& structureCode);
// The rows of that work table as the apply takes them (the structure code left out).
db::DbfTable incomingEmployeesOf(const db::RowSet& rows);

} // namespace deruriro::unreached
