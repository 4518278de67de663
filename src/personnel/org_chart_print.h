// The chart's print (`pdeptorg`) without its screen: a work table of the lines of the nodes whose
// code lies in the range, both ends included, each with its node's name and level and its
// department's name, ordered by the node's level, then its code, then the line number; printed with
// the layout `rpdeptorg`, which heads each node and gives each line a row. A node without lines is
// not printed. Names come from the first node or department with that code, never from a join:
// codes may repeat, and a join would print such a line twice.
#pragma once
#include "output/output_services.h"

namespace deruriro::personnel {

inline constexpr auto kChartPrintLayout = "rpdeptorg";

// Makes `table` in the work container with the lines of the nodes from `from` to `to` (each cut to
// the code's width, trailing blanks not counting).
db::Status buildChartPrintTable(db::Database& db, const QString& table, const QString& from, const QString& to);

// One output run (the modes of output_routine.h, the pages of the report button bar): the table,
// then xReport2 with the page count by a file run (`nTotpage` -1); the table is dropped whatever the
// output did. An error only when the table cannot be made; the output road says its own failures.
db::Status printChart(const output::OutputContext& context, const QString& from, const QString& to, int mode, int first,
                      int last, const QString& exportProgram);

} // namespace deruriro::personnel
