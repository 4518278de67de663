// One output run of a print of this folder: its work table made in the run's work container and
// filled by the caller, then handed to the output routine with the layout and the variables, the
// pages counted by the page-count mode `nTotpage` (a file run first with -1, the layout's own total
// with 0), and dropped again whatever the output did.
#pragma once
#include "output/output_services.h"
#include "personnel/work_tables.h"

namespace deruriro::shifts {

// `columns` names the work table's fields (its name is not used); `links` the tables linked to its
// rows; `wholePageRows` above 0 appends blank rows up to whole pages of that many. An error only
// when the table cannot be made or filled; the output road says its own failures.
db::Status runPrint(const output::OutputContext& context, const std::vector<db::FieldDef>& columns,
                    const personnel::WorkTableFill& fill, report::Variables variables, const QString& layout,
                    int mode, int first, int last, const QString& exportProgram,
                    const std::vector<report::TableLink>& links = {}, int wholePageRows = 0, int pageCountMode = -1);

// The fields of a described table, in table order; empty when it is not described.
std::vector<db::FieldDef> tableFields(db::Database& db, const QString& container, const QString& table);

} // namespace deruriro::shifts
