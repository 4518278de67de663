/*
 * Takes the picture's name without its last suffix for the bundled fallback, which must exist
 * before the theme is asked.
 */
#include "framework/screens/icons.h"

#include <QFileInfo>

namespace deruriro::framework {

QIcon buttonIcon(const char* themeName, const char* picture)
{
    const QString stem = QFileInfo(QString::fromLatin1(picture)).completeBaseName();
    const QIcon fallback(u":/framework/icons/"_qs + stem + u".png"_qs);
    return QIcon::fromTheme(QString::fromLatin1(themeName), fallback);
}

} // namespace deruriro::framework
