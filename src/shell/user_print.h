// The print of one user with the rights (`pusermark`) without its screen: the named values the
// layout `rpumark` reads come from the editor's current user, its rows from the user's rights rows
// as the editor shows them, copied into a work table of the run that is dropped once the output has
// run. No password reaches the report: neither as a value nor as a column of the rows.
#pragma once
#include "output/output_services.h"
#include "platform/db/row_set.h"

namespace deruriro::shell {

inline constexpr auto kUserPrintLayout = "rpumark";

// cLogno, cLogname, cDeptno, cAddress, cTel, cLogname2 .. cLogname5 and cRem of the current user.
report::Variables userPrintVariables(const db::RowSet& user);

// One output run of the print (the modes of output_routine.h and pages of the report button bar): the page count by a
// file run (`nTotpage` -1), then xReport2 with the layout over the rights rows. An error only when
// the work table cannot be made; the output road says its own failures.
db::Status printUser(const output::OutputContext& context, const db::RowSet& user, const db::RowSet& lines, int mode,
                     int first, int last, const QString& exportProgram);

} // namespace deruriro::shell
