#include "framework/open_screens.h"

namespace deruriro::framework {

void OpenScreens::add(const QString& name, QObject* screen) { screens_.insert(name.toLower(), screen); }

QObject* OpenScreens::find(QStringView name) const
{
    const auto it = screens_.constFind(name.toString().toLower());
    return it == screens_.constEnd() ? nullptr : it->data();
}

bool OpenScreens::isnullobj(QStringView text) const
{
    const qsizetype dot = text.indexOf(u'.');
    return find(dot < 0 ? text : text.left(dot)) != nullptr;
}

} // namespace deruriro::framework
