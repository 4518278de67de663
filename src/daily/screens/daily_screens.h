// The screens of the daily attendance records: the batch editor `dayin` (menu 03.03) and the pick
// window of batch numbers `seekdayin` and the editor's adjustment window `scr_dayin`.
#pragma once
#include "framework/screens/screen_catalogue.h"

namespace deruriro::daily {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::daily
