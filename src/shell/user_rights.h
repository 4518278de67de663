// The rules of the users and rights editor without its screen: a user's rights rows built from the
// menu functions (`menuitem`), brought up to date when the functions changed while every right
// already given is kept, the rights string a row saves, the "可用" box that switches a row, and the
// default sign-off routes of a new user.
#pragma once
#include "core/settings.h"

#include <QString>

#include <array>
#include <vector>

namespace deruriro::shell {

// One row of `menuitem`, the list of the menu functions a user's rights rows are built from.
struct MenuFunction {
    QString funno;
    QString funname;
    QString rem;
    int menucol = 0;
    int menurow = 0;
};

// The rows shipped with the program: one per function number of the menu table, its prompt as name.
std::vector<MenuFunction> shippedMenuFunctions();

inline constexpr int kRights = 10;
using Rights = std::array<bool, kRights>; // ok0 .. ok9

// One rights row of a user (USERITEM without its owner and blank password copy).
struct RightsRow {
    QString funno;
    QString funname;
    QString rem;
    int menucol = 0;
    int menurow = 0;
    Rights rights{};
};

Rights allRights();
// `usright`: '1' for each ticked right and '0' for each clear one, in the order ok0 .. ok9.
QString rightsString(const Rights& rights);

// A new user: one row per function, every right ticked.
std::vector<RightsRow> rowsForNewUser(const std::vector<MenuFunction>& functions);

// Whether a user's rows lag behind the functions: some function has no row of its number, or its row
// carries another name. Rows of functions the list no longer has do not count.
bool rowsOutOfDate(const std::vector<MenuFunction>& functions, const std::vector<RightsRow>& rows);

// The rows rebuilt from the functions, each keeping the rights of the stored row of its number, or
// every right when the user had none.
std::vector<RightsRow> rebuiltRows(const std::vector<MenuFunction>& functions, const std::vector<RightsRow>& stored);

// The "可用" box clicked to `usable`: clearing it clears the other nine; ticking it while the nine are
// all clear ticks them all; ticking it while any is set leaves them.
Rights withUsable(Rights rights, bool usable);

// The default routes of a new user from `_xsysmark5`: the leave route from positions 10, 20 … 50,
// the outside-work route from 60 … 100, the overtime route from 110 … 150, ten characters each. A
// slot still holding the settings' filler of ten '0's names no approver.
struct SignOffRoutes {
    std::array<QString, 5> leave;
    std::array<QString, 5> outside;
    std::array<QString, 5> overtime;
};
SignOffRoutes defaultRoutes(const core::Settings& settings);

} // namespace deruriro::shell
