// The extra entries of a screen's right-click menu: each of `pshortcut1` .. `pshortcut5` is a caption,
// "@" and the command the entry runs. An entry is added only when every one before it was, so a
// blank `pshortcut1` adds none at all.
#pragma once
#include <QString>
#include <QStringList>

#include <vector>

namespace deruriro::framework {

struct ShortcutEntry {
    QString caption; // the text before the first "@"
    QString command; // the text after it, without leading and trailing blanks
};

std::vector<ShortcutEntry> shortcutEntries(const QStringList& pshortcuts);

// The four edit commands of the form's own menu.
QStringList formMenuCaptions();

} // namespace deruriro::framework
