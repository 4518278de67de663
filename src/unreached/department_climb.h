// `getdeptlv`: the department above a department at a level of the organisation chart. From the
// department's own level (its first DEPT row), each step goes up to the node that lists the current
// department and stands deepest among those at or above the current level, until the wanted level
// is reached or no node lists it. A department DEPT lacks gives itself; a step that would reach a
// department already passed stops the climb there.
#pragma once
#include "platform/db/database.h"

namespace deruriro::unreached {

db::Result<QString> getdeptlv(db::Database& db, const QString& deptno, int level);

} // namespace deruriro::unreached
