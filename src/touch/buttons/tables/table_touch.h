// What a touch on a dining-table button does, and its status paint. A paid table takes only the
// clear command; a setup map copies the table's layout record into the host's setup inputs; a
// service map stops the refresh timer and acts by the command mode: the ordering touch under the
// order hold (table_ordering.h), the clear and reserve gathering into `ppklist`, the table
// commands (table_commands.h). The refresh timer
// runs again only where the ordering touch ends (its refusal of a reserved table included).
#pragma once
#include "touch/buttons/tables/table_map_host.h"

namespace deruriro::touch::buttons::tables {

// What the table map reads of its host's settings.
struct TableMapSettings {
    double servicePercent = 0;   // 7:258(5)
    bool amountShown = false;    // 7:340 '1'
    double warningPercent = 0;   // 8:358(2); 0 counts as 80
    double alarmPercent = 0;     // 8:360(2); 0 none
    bool verificationOpens = false; // 8:369 '0'
    VerificationScreen verificationScreen = VerificationScreen::Class2; // 7:323 '0' class2, else class3
    bool secondScreen = false;   // 3:91 '2'
    bool terminalByMachine = false; // 0:96 '!'
    bool compactFace = false;    // 7:350 '0': a split member shows its name and seating time only
};
TableMapSettings tableMapSettings(const core::Settings& s);

// `execbtn.Click`: false after the paid-table guard and after a failed read of the server.
bool touchTable(TableButton& button, TableMapHost& host);

// Repaints the button from its record (nothing when there is none), a merged main table's bound
// tables with it; false after a failed read, its message shown.
bool paintStatus(TableButton& button, TableMapHost& host);

// The text the host's lock handling holds while it is on.
inline const QString kLockHandling = u"鎖定處理"_qs;

} // namespace deruriro::touch::buttons::tables
