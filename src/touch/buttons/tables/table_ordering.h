// The ordering touch of a dining-table button (command mode 0): the serving user, the order hold and
// (on a server) the checkout lock, the host's ordering screen while this terminal holds the table,
// the second customer screen's start, and the status paint. The hold is taken by one conditional
// update, so of two terminals touching one free table only the one whose update changed the record
// opens the ordering screen; a table held under this terminal's id is used without being taken or
// given back.
#pragma once
#include "touch/buttons/tables/table_map_host.h"

namespace deruriro::touch::buttons::tables {

// The touch's terminal id: the machine name up to any '#', trimmed, with `byMachine`; else the run id.
QString terminalId(bool byMachine, const QString& runId);

// Ends with the status paint and the timer running again; false after a failed read of the server
// (the timer then stays stopped).
bool orderingTouch(TableButton& button, TableMapHost& host);

// The second screen's program is started when its summary's `Autoexit` is below 0 (the tables are
// made first when missing, `Autoexit` -1); a start that fails keeps it below 0 for the next touch and
// says why.
void startSecondScreen(TableMapHost& host);

} // namespace deruriro::touch::buttons::tables
