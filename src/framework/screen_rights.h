// The user's rights on a screen and on a menu item: the ten-character string `pUserright` a screen
// loads when it opens, which of its buttons a right hides, and the menu's `isgetright`. Every test
// reads password control (setting 1:40): while it is not '1' no right is ever tested.
#pragma once
#include "core/settings.h"

#include <QString>

#include <optional>

namespace deruriro::framework {

// The menu position a main screen was opened with.
struct MenuPosition {
    int pad = 0;
    int item = 0;
};

inline constexpr auto kAllRights = "1111111111";

// Password and rights control: setting 1:40 is '1'.
bool rightsControlled(const core::Settings& settings);

// The rights string of a screen opened with `position` (nullopt: opened with fewer arguments): under
// rights control the text of `_xur` at (pad, item) when that cell holds one, else every right; opened
// without a position every right; without rights control ten blanks, so no button tests anything.
QString loadUserRight(const core::Settings& settings, std::optional<MenuPosition> position);

// Whether a button that tests `position` (2 new/print, 3 query/preview … 7 adjust) is hidden for the
// life of the screen: under rights control its character of the rights string is '0'.
bool rightHides(const core::Settings& settings, const QString& userRight, int position);

// `isgetright`: under rights control, the rights string at (pad, item) begins with '0'. A cell without
// a rights string (not loaded) allows the function.
bool isgetright(const core::Settings& settings, int pad, int item);

} // namespace deruriro::framework
