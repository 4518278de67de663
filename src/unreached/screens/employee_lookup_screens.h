// `getidno` in the run: the console function `getidno(cSalesno)`, which answers `cSalesno` as the
// dialog leaves it.
#pragma once
#include "framework/screens/screen_catalogue.h"

namespace deruriro::unreached {

void registerEmployeeLookup(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::unreached
