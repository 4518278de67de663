// Opening a finished file in the desktop's default application for its kind (`xdg-open`), with
// the path as the one argument of an explicit argument list. The application is started, never
// waited for: it stays with the user after the call, as a spreadsheet the program handed over does.
#pragma once
#include "platform/os/launcher.h"

#include <QString>

namespace deruriro::sheet {

// The request that opens `path` with its default application: `xdg-open <absolute path>`.
os::LaunchRequest defaultApplicationRequest(const QString& path);

// Opens the file through the launcher's start (never waited for); false when it does not exist or
// the opener could not be started, with the reason in `detail`.
bool openWithDefaultApplication(os::Launcher& launcher, const QString& path, QString* detail = nullptr);

} // namespace deruriro::sheet
