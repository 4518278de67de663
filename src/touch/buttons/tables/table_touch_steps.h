// The steps of a touch that both table maps take alike, over the basics of their hosts: the
// paid-table guard, the move of the setup selection and the gathering of one table for clearing.
#pragma once
#include "touch/buttons/tables/table_host_basics.h"

namespace deruriro::touch::buttons::tables {

// A paid table takes only the clear command: true (and told) when the touch must stop.
bool refusedWhilePaid(const TableButton& button, TableHostBasics& host);

// The setup map's selection moves to the button (the previous one loses its border); false, and
// nothing changed, while the tables are resized or moved.
bool selectForSetup(TableButton& button, TableHostBasics& host);

// The button, marked for the command, joins `ppklist`; false, and `alreadyGathered` told, when the
// list holds it (each map says that in its own words: only the area-record map's have English).
bool gatherOne(TableButton& button, TableHostBasics& host, const QString& alreadyGathered);

} // namespace deruriro::touch::buttons::tables
