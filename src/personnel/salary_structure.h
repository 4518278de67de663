// A salary structure's item codes: the non-blank codes of `noa1` .. `noa20` (additions), then of
// `nob1` .. `nob20` (deductions), in that order, one entry per slot, so a code in two slots comes
// twice. A structure that does not exist has none.
#pragma once
#include "platform/db/database.h"

#include <QStringList>

namespace deruriro::personnel {

// The structure of that code (`PAYEX.tradeno`, blank-padded to 10 as typed).
db::Result<QStringList> structureItems(db::Database& db, const QString& tradeno);

} // namespace deruriro::personnel
