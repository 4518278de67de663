#include "platform/sheet/desktop_open.h"

#include <QFileInfo>

namespace deruriro::sheet {

os::LaunchRequest defaultApplicationRequest(const QString& path)
{
    os::LaunchRequest request;
    request.program = u"xdg-open"_qs;
    // An absolute path can never be taken for an option or a URL scheme by the opener.
    request.arguments = {QFileInfo(path).absoluteFilePath()};
    return request;
}

bool openWithDefaultApplication(os::Launcher& launcher, const QString& path, QString* detail)
{
    if (path.trimmed().isEmpty() || !QFileInfo(path).isFile()) {
        if (detail)
            *detail = u"no file %1"_qs.arg(path);
        return false;
    }
    const os::LaunchResult result = launcher.start(defaultApplicationRequest(path));
    if (result.status != os::LaunchStatus::Started) {
        if (detail)
            *detail = result.detail;
        return false;
    }
    return true;
}

} // namespace deruriro::sheet
