// The first layout's navigation: a menu's touch makes it current and fills the kinds with the
// menu's first page and the menu items with the first kind's; a kind's touch fills the items with
// its own; the pager `pointbtn` turns the page of the container its `ppmode` names (1 menus, 2
// kinds, 3 items). A touch fills the items' prices from the goods master, a page turn from the
// items' own rows. Each handler answers false after a failed server read, the message shown; what
// it set before stays (a touched kind stays current with its items empty).
//
// | after      | pvxmenuno     | pvxkno                   | pvxgno                   | kinds    | items    |
// |------------|---------------|--------------------------|--------------------------|----------|----------|
// | menu touch | touched menu  | first kind (kept if none) | first item (kept if none) | P, C = 1 | P, C = 1 |
// | kind touch | button's menu | touched kind             | first item (kept if none) | as it was | P, C = 1 |
// | page turn  | as it was     | as it was                | as it was                | C (mode 2) | C (mode 3) |
#pragma once
#include "touch/buttons/button_hosts.h"

namespace deruriro::touch::buttons {

// The first fill of `menuctn` a host opens with, as the pager expects it: the menus in ascending
// `vxmno`, P counted, C = 1, the pager's `ppmode` 1.
bool showMenus(RestaurantHost& host);
// The touch of menu button `number` (`mmenubtn.Shape1`) and of kind button `number`.
bool touchMenu(RestaurantHost& host, int number);
bool touchKind(RestaurantHost& host, int number);
// `pointbtn`'s back and next; a mode it does not know only refreshes the screen.
bool turnMenuPage(RestaurantHost& host, int mode, Turn turn);

} // namespace deruriro::touch::buttons
