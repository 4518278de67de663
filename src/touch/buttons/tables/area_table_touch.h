// A touch on a table of the lighter table map (`zvtablebtn`), whose state is the table's columns in
// its area's record: the paid-table guard, the setup selection, and on a service map the ordering
// touch (the login id serves, no hold), clear gathering and the change of table, which may cross
// areas (the area is the first character of the table number) and commits whole. Its command
// messages speak English in English mode; the status is the dining text or ''. The other commands
// only stop and restart the refresh timer.
#pragma once
#include "touch/buttons/tables/area_table_host.h"

namespace deruriro::touch::buttons::tables {

// "用餐中", in English mode "Dine In": the one status an area-record table can show besides ''.
QString areaDiningText();

// The text colour of `tbnowcond` after a touch beside the surface: green on a paid table, else black.
qint64 statusTextColour(const QString& shownStatus);

// `execbtn.Click`: false after the paid-table guard, a failed read of the server and a key outside
// the area record's columns.
bool touchAreaTable(TableButton& button, AreaTableHost& host);

// The paint from the area record of the host's area (nothing when there is none); false after a
// failed read or a key outside the record's columns, the message shown.
bool paintAreaTable(TableButton& button, AreaTableHost& host);

} // namespace deruriro::touch::buttons::tables
