// The menu's screens of the organisation: `dept`, `deptorg` and `jobgrade`.
#pragma once
#include "framework/screens/screen_catalogue.h"

namespace deruriro::personnel {

void registerOrganisationScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::personnel
