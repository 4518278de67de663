/*
 * Builds menu data from plain strings: shortcut texts are split into caption and command, and the
 * edit captions are translated at each call.
 */
#include "framework/form_menu.h"

#include <QCoreApplication>

namespace deruriro::framework {

std::vector<ShortcutEntry> shortcutEntries(const QStringList& pshortcuts)
{
    std::vector<ShortcutEntry> entries;
    for (const QString& text : pshortcuts) {
        // Stops rather than skips, so later shortcuts are dropped too.
        if (text.trimmed().isEmpty())
            break;
        const qsizetype at = text.indexOf(u'@');
        // "Print@run@1" gives "Print" and "run@1"; without "@" the command is empty.
        entries.push_back({at < 0 ? text : text.left(at), at < 0 ? QString() : text.mid(at + 1).trimmed()});
    }
    return entries;
}

QStringList formMenuCaptions()
{
    return {QCoreApplication::translate("framework::form_menu", "剪  下"),
            QCoreApplication::translate("framework::form_menu", "複  製"),
            QCoreApplication::translate("framework::form_menu", "貼 上"),
            QCoreApplication::translate("framework::form_menu", "全 選")};
}

} // namespace deruriro::framework
