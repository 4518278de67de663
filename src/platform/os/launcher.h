// Starting outside programs: an explicit program and argument list (never a shell, so no text of a
// setting can become a command line), a working folder, and a wait bounded by a timeout, or no wait
// at all for a program the person works in beside the system (the calculator).
#pragma once
#include <QString>
#include <QStringList>
#include <chrono>

namespace deruriro::os {

struct LaunchRequest {
    QString program;            // a relative name is looked for in workingFolder first, then on PATH
    QStringList arguments;
    QString workingFolder;      // empty: the current folder
    std::chrono::milliseconds timeout{std::chrono::minutes(10)}; // runAndWait only
};

enum class LaunchStatus {
    Finished,     // ran to its end (exitCode says how it went)
    NotStarted,   // missing, not executable, or the working folder does not exist
    TimedOut,     // killed after the timeout
    Crashed,
    Started,      // start only: running on its own, not waited for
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
    // Starts the program and returns at once, Started or NotStarted; the program runs on by itself
    // and outlives the run. A launcher that cannot do this says NotStarted.
    virtual LaunchResult start(const LaunchRequest& request);
};

// The real thing, through QProcess.
class ProcessLauncher : public Launcher {
public:
    LaunchResult runAndWait(const LaunchRequest& request) override;
    LaunchResult start(const LaunchRequest& request) override;
};

} // namespace deruriro::os
