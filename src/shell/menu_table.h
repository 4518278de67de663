// The menu bar `mmenu` as data: seven pads, their items with the function number each hands to the
// screen it opens, the screens whose being open makes an item unavailable, and the module switches.
// The one source the menu widget, the rights rows of new users and the shipped `menuitem` rows are
// made from. Availability is worked out each time a pad drops down.
#pragma once
#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "core/settings.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace deruriro::shell {

enum class MenuAction {
    OpenScreen,     // opens `screen` with `values`
    SubMenu,        // the head of a sub-menu of pad 6
    OpenThenEndRun, // 07.01 and 07.06: the start form closes, the screen runs modally, the run ends
    Help,           // 系統操作說明
    Version,        // 軟體版本說明
    EndRun,         // 結束系統作業
};

struct MenuItem {
    QString funno;       // "01.01"; empty for the three items without a function number
    QString prompt;
    MenuAction action = MenuAction::OpenScreen;
    QString screen;      // the screen set the item opens
    std::vector<int> values; // handed to the screen: pad, item, and for some a third
    QStringList blockedBy;   // screens whose being open makes the item unavailable
    std::optional<core::Mark> moduleSwitch; // the module switch that makes it unavailable while '0'
    QString subMenu;         // the function number of the sub-menu head the item stands in
    bool separatorAfter = false;

    int pad() const { return funno.left(2).toInt(); }
    int item() const { return funno.mid(3, 2).toInt(); }
};

struct MenuPad {
    QString caption;
    std::vector<MenuItem> items; // menu order; a sub-menu's items follow its head
};

// The seven pads of the menu bar.
const std::vector<MenuPad>& menuTable();
// Every item with a function number, in menu order (63 of them).
std::vector<const MenuItem*> menuFunctions();
const MenuItem* menuItem(const QString& funno);

// What a menu item or start-form button whose screen is still to come says, naming its caption.
// The menu's and the start form's captions are Chinese in both languages, so the English text
// names the caption the clerk clicked.
core::Message notBuiltMessage(const QString& caption);

// Whether an item can be chosen now: none of its blocking screens open, its function not denied by
// the user's rights (`isgetright`), its module switch not '0'. A sub-menu head is tested without the
// switch (its items are greyed instead); the items without a function number are always available.
bool menuItemAvailable(const MenuItem& item, const core::Settings& settings,
                       const std::function<bool(const QString& screen)>& isOpen);

} // namespace deruriro::shell
