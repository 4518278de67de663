/*
 * Keeps guarded pointers to open screens under lower-case names, without owning them. A destroyed
 * screen turns its pointer null; lookups skip such entries, and the next add under that name
 * removes them.
 */
#include "framework/open_screens.h"

namespace deruriro::framework {

void OpenScreens::add(const QString& name, QObject* screen)
{
    QList<QPointer<QObject>>& copies = screens_[name.toLower()];
    copies.removeAll(nullptr);
    if (!copies.contains(screen))
        copies.append(screen);
}

QObject* OpenScreens::find(QStringView name) const
{
    const auto it = screens_.constFind(name.toString().toLower());
    if (it == screens_.constEnd())
        return nullptr;
    // Copies stand in the order they were added, so the oldest living one answers.
    for (const QPointer<QObject>& copy : *it)
        if (copy)
            return copy.data();
    return nullptr;
}

bool OpenScreens::isnullobj(QStringView text) const
{
    const qsizetype dot = text.indexOf(u'.');
    return find(dot < 0 ? text : text.left(dot)) != nullptr;
}

} // namespace deruriro::framework
