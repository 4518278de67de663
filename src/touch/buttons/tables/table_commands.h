// The table commands a touch on a service map carries out by the command mode: the change of table
// (source, then target), the split and its undo, and the merge and merge-checkout gathering. Each
// change, split or undo writes in one transaction (table_command_writes.h) and changes buttons only
// after it committed. "The end of the command" sets the mode to 0 and starts the refresh timer;
// a failed server read ends the touch false with the mode and the timer as they stand.
#pragma once
#include "touch/buttons/tables/table_map_host.h"

namespace deruriro::touch::buttons::tables {

bool changeTouch(TableButton& button, TableMapHost& host); // mode 3
bool splitTouch(TableButton& button, TableMapHost& host);  // mode 4: the split, or its undo on a split mother
bool mergeTouch(TableButton& button, TableMapHost& host);  // modes 5 and 6

// The faces the split and its undo draw.
// A split member (mother or child) at its layout place, `state` the row's status and seating.
struct SplitFace {
    qint64 pkno = 0;
    QString tableno;
    TablePlace place;
    QString status, intime;
    double inpeople = 0, amount = 0;
    double usetime = 0; // the work row's, for the bar
    int prncond = 0;    // the work row's
};
void drawSplitMember(TableButton& button, const SplitFace& face, const posdata::FieldValues& mother,
                     TableMapHost& host);
// The mother after the undo: at its design place, empty, "0人".
void drawUndoneMother(TableButton& button, const posdata::FieldValues& mother, const TableColours& colours);

} // namespace deruriro::touch::buttons::tables
