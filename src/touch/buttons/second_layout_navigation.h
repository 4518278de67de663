// The second layout's navigation: menus (`tmenubtn`) in the kind container and the chosen menu's
// items (`tgmenubtn`) in the goods container, both styled by style c, and the pager `pointbtnt`
// of either (`ppmode` 1 the menus, 2 the items), which ends every turn, also at either end, with
// the order grid's next row. A touch on a menu's caption chooses nothing (framework::CaptionTile).
// A failed server read shows its message and answers false, the container cleared and the page
// counters as they then stood.
//
// | after         | pvxmenuno    | pvxgno                     | menus        | items               |
// |---------------|--------------|----------------------------|--------------|---------------------|
// | menu touch    | touched menu | first item (kept if none)  | as they were | P counted, C = 1    |
// | page turn     | as it was    | as it was                  | C (mode 1)   | C (mode 2)          |
#pragma once
#include "touch/buttons/second_layout_host.h"

namespace deruriro::touch::buttons {

// The kind container's first fill, which belongs to the host: the shown menus, P counted, C = 1,
// the pager's `ppmode` 1.
bool showSecondLayoutMenus(SecondLayoutHost& host);
// `tmenubtn.Shape1`: the menu made current and its items' first page shown.
bool touchSecondLayoutMenu(SecondLayoutHost& host, int number);
// `pointbtnt`'s back and next.
bool turnSecondLayoutPage(SecondLayoutHost& host, int mode, Turn turn);

} // namespace deruriro::touch::buttons
