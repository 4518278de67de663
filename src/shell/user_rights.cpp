/*
 * Works out rights rows, rights strings and default routes on plain values, with no table or view
 * involved. rowsOutOfDate and rebuiltRows go together: both pair a function with the first row of
 * exactly the same funno, one to decide and the other to act. Index 0 of a Rights array is the
 * usable box and governs the nine after it, and the string form keeps the same order.
 */
#include "shell/user_rights.h"

#include "core/mark_catalogue.h"
#include "shell/menu_table.h"

#include <algorithm>

namespace deruriro::shell {
namespace {

RightsRow rowOf(const MenuFunction& f, const Rights& rights)
{
    return {f.funno, f.funname, f.rem, f.menucol, f.menurow, rights};
}

} // namespace

std::vector<MenuFunction> shippedMenuFunctions()
{
    std::vector<MenuFunction> functions;
    // The menu table supplies only the number and the prompt; rem stays empty and both menu
    // positions 0.
    for (const MenuItem* item : menuFunctions())
        functions.push_back({item->funno, item->prompt, QString(), 0, 0});
    return functions;
}

Rights allRights()
{
    Rights r;
    r.fill(true);
    return r;
}

QString rightsString(const Rights& rights)
{
    QString s;
    for (bool r : rights)
        s += r ? u'1' : u'0';
    return s;
}

std::vector<RightsRow> rowsForNewUser(const std::vector<MenuFunction>& functions)
{
    std::vector<RightsRow> rows;
    for (const MenuFunction& f : functions)
        rows.push_back(rowOf(f, allRights()));
    return rows;
}

bool rowsOutOfDate(const std::vector<MenuFunction>& functions, const std::vector<RightsRow>& rows)
{
    for (const MenuFunction& f : functions) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const RightsRow& r) { return r.funno == f.funno; });
        // Only the number and the name are compared, so a change in rem, menucol or menurow alone
        // does not call for a rebuild.
        if (row == rows.end() || row->funname != f.funname)
            return true;
    }
    return false;
}

std::vector<RightsRow> rebuiltRows(const std::vector<MenuFunction>& functions, const std::vector<RightsRow>& stored)
{
    std::vector<RightsRow> rows;
    for (const MenuFunction& f : functions) {
        const auto old = std::find_if(stored.begin(), stored.end(), [&](const RightsRow& r) { return r.funno == f.funno; });
        // Everything but the rights comes from the function. A stored row whose number no function
        // has is left out of the result.
        rows.push_back(rowOf(f, old == stored.end() ? allRights() : old->rights));
    }
    return rows;
}

Rights withUsable(Rights rights, bool usable)
{
    // Must be read before the fills change the nine. Ticking with only ok3 set gives ok0 and ok3;
    // ticking with all nine clear gives all ten.
    const bool noneOfTheOthers = std::none_of(rights.begin() + 1, rights.end(), [](bool r) { return r; });
    if (!usable)
        std::fill(rights.begin() + 1, rights.end(), false);
    else if (noneOfTheOthers)
        std::fill(rights.begin() + 1, rights.end(), true);
    rights[0] = usable;
    return rights;
}

SignOffRoutes defaultRoutes(const core::Settings& settings)
{
    // A slot the module settings never wrote holds the settings string's filler: taken as it is,
    // every new user's route would name an approver who is nobody and could never sign.
    SignOffRoutes routes;
    // The length of kLeaveRoute bounds all three routes, so the other two lists need at least as
    // many slots, and none may exceed the five of SignOffRoutes.
    for (size_t i = 0; i < core::kLeaveRoute.size(); ++i) {
        routes.leave[i] = settings.enteredText(core::kLeaveRoute[i]);
        routes.outside[i] = settings.enteredText(core::kOutsideRoute[i]);
        routes.overtime[i] = settings.enteredText(core::kOvertimeRoute[i]);
    }
    return routes;
}

} // namespace deruriro::shell
