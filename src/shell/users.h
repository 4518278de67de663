// Adding a user with a full set of rights rows, as the editor's 新增 would save it, for a program
// folder that ships one (the sample company's administrator).
#pragma once
#include "platform/db/database.h"
#include "shell/password.h"
#include "shell/user_rights.h"

namespace deruriro::shell {

// One USERMARK row (the password as its verifier) and one USERITEM row per function with every
// right, in one transaction.
db::Status addUser(db::Database& db, const QString& logno, const QString& logname, const QString& password,
                   const std::vector<MenuFunction>& functions, HashCost cost = HashCost::Interactive);

} // namespace deruriro::shell
