/*
 * Builds the menu bar from the menu table and carries out the chosen item. The constructor makes
 * one action per table item and keeps the pairs in actions_, which refresh() and action() walk.
 * Whenever a pad or sub-menu is about to show, refresh() sets what is enabled; a click goes to
 * choose(), which tests the item again before it acts.
 */
#include "shell/screens/main_menu.h"

#include "core/messages.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace deruriro::shell {

MainMenu::MainMenu(QMenuBar* bar, framework::ScreenHost& host, const framework::ScreenCatalogue& catalogue,
                   MenuCommands commands, QObject* parent)
    : QObject(parent), host_(host), catalogue_(catalogue), commands_(std::move(commands))
{
    bar->clear();
    int padNumber = 0;
    for (const MenuPad& pad : menuTable()) {
        // The pad's number is its access key, so every pad opens from the keyboard.
        QMenu* menu = bar->addMenu(pad.caption + u"(&"_qs + QString::number(++padNumber) + u')');
        connect(menu, &QMenu::aboutToShow, this, &MainMenu::refresh);
        // Stays null until the pad's first sub-menu head, so a head must stand in the table before
        // the items that belong to it.
        QMenu* subMenu = nullptr;
        for (const MenuItem& item : pad.items) {
            QMenu* in = item.subMenu.isEmpty() ? menu : subMenu;
            QAction* action = nullptr;
            if (item.action == MenuAction::SubMenu) {
                subMenu = menu->addMenu(item.prompt);
                connect(subMenu, &QMenu::aboutToShow, this, &MainMenu::refresh);
                // The head's own action is kept, so refresh() can grey a whole sub-menu like a
                // single item.
                action = subMenu->menuAction();
            } else {
                action = in->addAction(item.prompt);
                // The lambda and actions_ hold the item's address, not a copy: the menu table must
                // stay in place as long as this menu lives.
                connect(action, &QAction::triggered, this, [this, &item] { choose(item); });
            }
            actions_.push_back({&item, action});
            // A head's items go into its sub-menu, so its separator follows the whole sub-menu.
            if (item.separatorAfter)
                in->addSeparator();
        }
    }
}

// The first match in table order wins. A prompt counts only for an item without a function number;
// with no match the result is null.
QAction* MainMenu::action(const QString& funnoOrPrompt) const
{
    for (const auto& [item, action] : actions_)
        if (item->funno == funnoOrPrompt || (item->funno.isEmpty() && item->prompt == funnoOrPrompt))
            return action;
    return nullptr;
}

bool MainMenu::isOpen(const QString& screen) const { return host_.openScreens.isnullobj(screen); }

void MainMenu::refresh()
{
    for (const auto& [item, action] : actions_)
        action->setEnabled(menuItemAvailable(*item, host_.services.settings, [this](const QString& s) { return isOpen(s); }));
}

void MainMenu::choose(const MenuItem& item)
{
    // An item greyed after its pad dropped down (a screen opened meanwhile) is chosen no more.
    if (!menuItemAvailable(item, host_.services.settings, [this](const QString& s) { return isOpen(s); }))
        return;
    core::Services& services = host_.services;
    switch (item.action) {
    case MenuAction::EndRun:
        if (commands_.endRun)
            commands_.endRun();
        return;
    case MenuAction::Help:
        if (commands_.help)
            commands_.help();
        return;
    // The head only drops its sub-menu down, which Qt does by itself.
    case MenuAction::SubMenu: return;
    case MenuAction::OpenScreen:
    case MenuAction::Version:
    case MenuAction::OpenThenEndRun: break;
    }
    // Tested before the start form is closed, so an item without a screen leaves the form standing
    // and the run going.
    if (!catalogue_.has(item.screen)) {
        core::msgbox(services.messages, notBuiltMessage(item.prompt));
        return;
    }
    if (item.action != MenuAction::OpenThenEndRun) {
        catalogue_.openMain(host_, item.screen, item.values);
        return;
    }
    if (commands_.closeStartForm)
        commands_.closeStartForm();
    // From here on the order matters: the start form is gone, the modal screen runs to its close,
    // and only then come the log entry of 07.01 and the end of the run.
    catalogue_.execModal(host_, item.screen, item.values, nullptr);
    if (item.funno == u"07.01") {
        core::LogEntry entry;
        entry.sysname = u"索引離開"_qs;
        entry.tradeno = services.settings.text(u"_xsysidkey");
        entry.cmdname = u"MMENU0701"_qs;
        (void)services.changeLog.insertlog(entry);
    }
    if (commands_.endRun)
        commands_.endRun();
}

} // namespace deruriro::shell
