// The approver route a new leave, outside-work or overtime document starts with: the route of the
// user who makes it, from that user's USERMARK row, while password control (1:40) and the approval
// module (5:2) are both on. A document typed on its screen and one made from punch lines take it
// from here alike.
#pragma once
#include "core/settings.h"
#include "platform/db/database.h"

#include <QString>

#include <array>

namespace deruriro::shell {

enum class RouteKind { Leave, Outside, Overtime };
using SignOffRoute = std::array<QString, 5>; // approvers 1 to 5, employee numbers; blank = no step

// The route of the logged-in user (`_xnowuser`) for a new document of `kind`: rsalesno1..5,
// osalesno1..5 or asalesno1..5 of the user's row. Five blanks while either switch is off, and for a
// user without a row.
db::Result<SignOffRoute> newDocumentRoute(db::Database& db, const core::Settings& settings, RouteKind kind);

} // namespace deruriro::shell
