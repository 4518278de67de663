// The run's work tables that personnel lists are shown from: made in the work container, filled in
// one transaction and opened in the caller's session, so a list shows exactly the rows in the order
// they were written. A failure leaves no half-filled table open.
#pragma once
#include "platform/db/data_session.h"

#include <functional>

namespace deruriro::personnel {

// Writes the rows of a new work table through the inserter (every field, in table order).
using WorkTableFill = std::function<db::Status(db::RowInserter& insert, db::Transaction& tx)>;

// Makes `table` in the work container and fills it, without reading it back: for a run that hands
// the table on by name. A failure leaves no table behind.
db::Status fillWorkTable(db::Database& db, const db::TableDef& table, const WorkTableFill& fill);

// Makes `table` in the work container (replacing one of that name, closed in `session` first),
// fills it and opens it in `session` with row buffering, in entry order.
db::Result<db::RowSet*> makeWorkTable(db::DataSession& session, const db::TableDef& table, const WorkTableFill& fill);

} // namespace deruriro::personnel
