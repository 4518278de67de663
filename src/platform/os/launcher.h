// Starting outside programs: an explicit program and argument list (never a shell, so no text of a
// setting can become a command line), a working folder, and a wait bounded by a timeout.
#pragma once
#include <QString>
#include <QStringList>
#include <chrono>

namespace deruriro::os {

struct LaunchRequest {
    QString program;            // a relative name is looked for in workingFolder first, then on PATH
    QStringList arguments;
    QString workingFolder;      // empty: the current folder
    std::chrono::milliseconds timeout{std::chrono::minutes(10)};
};

enum class LaunchStatus {
    Finished,     // ran to its end (exitCode says how it went)
    NotStarted,   // missing, not executable, or the working folder does not exist
    TimedOut,     // killed after the timeout
    Crashed,
};

struct LaunchResult {
    LaunchStatus status = LaunchStatus::NotStarted;
    int exitCode = -1;
    QString detail; // what went wrong, for the caller's message or log
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // Runs the program to its end and waits; never throws for a program that cannot run.
    virtual LaunchResult runAndWait(const LaunchRequest& request) = 0;
};

// The real thing, through QProcess.
class ProcessLauncher : public Launcher {
public:
    LaunchResult runAndWait(const LaunchRequest& request) override;
};

} // namespace deruriro::os
