// The menu bar `mmenu` on a QMenuBar: the seven pads of the menu table with their access keys, each
// item greyed while its screen is open, its function denied or its module switched off, worked out
// again every time a pad or sub-menu drops down. An item opens its screen through the catalogue;
// one whose screen is not built yet says so.
#pragma once
#include "framework/screens/screen_catalogue.h"
#include "shell/menu_table.h"

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace deruriro::shell {

// What the menu asks of the running program.
struct MenuCommands {
    std::function<void()> endRun;         // the event loop ends
    std::function<void()> closeStartForm; // before 07.01 and 07.06
    std::function<void()> help;           // 系統操作說明
};

class MainMenu : public QObject {
    Q_OBJECT
public:
    MainMenu(QMenuBar* bar, framework::ScreenHost& host, const framework::ScreenCatalogue& catalogue,
             MenuCommands commands, QObject* parent = nullptr);

    // The action of a function number ("01.01"), or of an item without one by its prompt.
    QAction* action(const QString& funnoOrPrompt) const;
    // Works out which items can be chosen now, as a drop-down does.
    void refresh();

private:
    void choose(const MenuItem& item);
    bool isOpen(const QString& screen) const;

    framework::ScreenHost& host_;
    const framework::ScreenCatalogue& catalogue_;
    MenuCommands commands_;
    std::vector<std::pair<const MenuItem*, QAction*>> actions_;
};

} // namespace deruriro::shell
