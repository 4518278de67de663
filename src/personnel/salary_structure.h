// A salary structure's item codes: the non-blank codes of `noa1` .. `noa20` (additions), then of
// `nob1` .. `nob20` (deductions), in that order, one entry per slot, so a code in two slots comes
// twice. A structure that does not exist has none.
#pragma once
#include "platform/db/database.h"
#include "platform/db/row_set.h"

#include <QStringList>

namespace deruriro::personnel {

// The structure of that code (`PAYEX.tradeno`, blank-padded to 10 as typed).
db::Result<QStringList> structureItems(db::Database& db, const QString& tradeno);

// Appends one pay-item line per code with only its item code filled, as the employee's own lines:
// the employee screen's save stamps them and drops blank codes. The items already there do not count.
db::Status appendStructureItems(db::RowSet& payItems, const QStringList& codes);

} // namespace deruriro::personnel
