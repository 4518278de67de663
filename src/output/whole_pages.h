// The work table of a printed form made up to whole pages: blank rows after the last line up to a
// multiple of the form's lines per page, so every page is drawn to its end.
#pragma once
#include "platform/db/database.h"

#include <optional>
#include <utility>

namespace deruriro::output {

// The rows of a work table of this run.
db::Result<int> workTableRows(db::Database& db, const QString& table);

// Appends the blank rows; an empty table gets none. The first blank row may carry one value (a
// "*以下空白*" under the last line).
db::Status padToWholePages(db::Database& db, const QString& table, int pageRows,
                           const std::optional<std::pair<QString, db::Value>>& firstBlank = std::nullopt);

} // namespace deruriro::output
