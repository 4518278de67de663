// What the two grid screens of the organisation's reference data (`dept`, department_screen.h, and
// `jobgrade`, job_grade_screen.h) share: each is a grid-table screen over its whole view with query
// and print hidden.
#pragma once
#include "framework/screens/grid_toolbar_screen.h"

namespace deruriro::personnel {

// Opens the screen's view before its toolbar is attached; a view that cannot be opened is said once
// the screen shows, and the screen stays without rows (false).
bool openReferenceView(framework::GridTableScreen& screen, const QString& view);

void hideQueryAndPrint(framework::GridToolbar* bar);

} // namespace deruriro::personnel
