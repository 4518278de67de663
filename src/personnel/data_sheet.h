// The employee data sheet (`psalfmt` over the layout `rpsalfmt`) without its window: the employee
// row the screen shows turned into the named values the layout reads, coded fields spelled out,
// the amounts blanked by the user's rights on the employee screen, seniority typed or computed; and
// one output run of it over a work table of one row, so the sheet prints once whatever the view
// holds.
#pragma once
#include "core/settings.h"
#include "output/output_services.h"
#include "platform/db/row_set.h"

namespace deruriro::personnel {

inline constexpr auto kDataSheetLayout = "rpsalfmt";

// `employee`'s current row; `deptname` the department's name, empty when DEPT has none for the
// employee's department; `employeeRights` the user's rights string of the employee screen.
report::Variables dataSheetVariables(const db::RowSet& employee, const QString& deptname,
                                     const core::Settings& settings, const QString& employeeRights);

// One output run (the modes and pages of the report button bar): the page count by a file run
// (`nTotpage` -1), then xReport2. An error only when the values or the work row cannot be made; the
// output road says its own failures.
db::Status printDataSheet(const output::OutputContext& context, const db::RowSet& employee,
                          const QString& employeeRights, int mode, int first, int last, const QString& exportProgram);

} // namespace deruriro::personnel
