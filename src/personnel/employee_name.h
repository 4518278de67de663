// The name an employee number stands for, as every box that shows a name beside a number reads it.
#pragma once
#include "platform/db/database.h"

#include <QString>

#include <optional>

namespace deruriro::personnel {

// The name of the first employee stored under the number (trailing blanks not counting); nothing
// when there is none.
db::Result<std::optional<QString>> employeeName(db::Database& db, const QString& salesno);

} // namespace deruriro::personnel
