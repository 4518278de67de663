// The pay-item routines as console functions: a calculation takes the context as an object of the
// run's names and hands it back changed, reading the item's settings from the current row of the
// workspace's open STERM (none open: every setting off); the lookups read the tables the console
// holds open.
#pragma once
#include "framework/screens/console_functions.h"

namespace deruriro::unreached {

void addPayItemFunctions(framework::ConsoleFunctions& functions);

} // namespace deruriro::unreached
