#include "framework/form_menu.h"

namespace deruriro::framework {

std::vector<ShortcutEntry> shortcutEntries(const QStringList& pshortcuts)
{
    std::vector<ShortcutEntry> entries;
    for (const QString& text : pshortcuts) {
        if (text.trimmed().isEmpty())
            break;
        const qsizetype at = text.indexOf(u'@');
        entries.push_back({at < 0 ? text : text.left(at), at < 0 ? QString() : text.mid(at + 1).trimmed()});
    }
    return entries;
}

QStringList formMenuCaptions(bool english)
{
    if (english)
        return {u"Cut"_qs, u"Copy"_qs, u"Paste"_qs, u"Select all"_qs};
    return {u"剪  下"_qs, u"複  製"_qs, u"貼 上"_qs, u"全 選"_qs};
}

} // namespace deruriro::framework
