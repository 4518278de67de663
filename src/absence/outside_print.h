// The printed form of one outside-work document: its lines in stored order, each with its header's
// date and remark and its employee's name and department (blank where they are missing), then blank
// rows up to whole pages of 30, handed to xReport2 with the layout rpoutside and the page count by
// a file run (`nTotpage` -1). A number without lines still goes out, as an empty form.
#pragma once
#include "output/output_services.h"
#include "personnel/work_tables.h"
#include "platform/db/database.h"

#include <QString>
#include <vector>

namespace deruriro::absence {

inline constexpr auto kOutsidePrintLayout = "rpoutside";
inline constexpr int kOutsidePrintPageLines = 30;

// The work table's 17 fields: every field of OUTSITEM, then `datadate`, `rem`, `salesname`, `deptno`.
db::Result<std::vector<db::FieldDef>> outsidePrintColumns(db::Database& db);
// The rows of `outsno` (taken as 10 characters) for a table of those columns, without the padding.
personnel::WorkTableFill outsidePrintFill(db::Database& db, const QString& outsno);

// The new work table `table` with the rows and the padding.
db::Status buildOutsidePrint(db::Database& db, const QString& table, const QString& outsno);

db::Status printOutsideDocument(const output::OutputContext& context, const QString& outsno, int mode, int first,
                                int last, const QString& exportProgram);

} // namespace deruriro::absence
