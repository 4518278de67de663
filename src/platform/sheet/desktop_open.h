// Opening a finished file in the desktop's default application for its kind (`xdg-open`), with
// the path as the one argument of an explicit argument list. The application is started, never
// waited for: it stays with the user after the call, as a spreadsheet the program handed over does.
#pragma once
#include "platform/os/launcher.h"

#include <QString>

namespace deruriro::sheet {

// Starts a program and returns as soon as it runs (or could not be started); the program outlives
// the call. The run's launcher does this; tests record the request.
class DesktopStarter {
public:
    virtual ~DesktopStarter() = default;
    // Finished when the program was started, NotStarted (with the reason) when it could not be.
    virtual os::LaunchResult start(const os::LaunchRequest& request) = 0;
};

// The request that opens `path` with its default application: `xdg-open <absolute path>`.
os::LaunchRequest defaultApplicationRequest(const QString& path);

// Opens the file; false when it does not exist or the opener could not be started, with the
// reason in `detail`.
bool openWithDefaultApplication(DesktopStarter& starter, const QString& path, QString* detail = nullptr);

} // namespace deruriro::sheet
