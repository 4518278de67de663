// The error a personnel rule gives when a table it reads is not in the database: one text for all
// of them, naming the table.
#pragma once
#include "platform/db/result.h"

namespace deruriro::personnel {

db::Error missingTable(const QString& table);

} // namespace deruriro::personnel
