#include "platform/os/launcher.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <optional>

#include <signal.h>
#include <unistd.h>

namespace deruriro::os {
namespace {

// The program a request names, or nothing (the reason in `result`): a relative name is taken from
// the working folder when it lies there, else left for the search of PATH.
std::optional<QString> programOf(const LaunchRequest& request, LaunchResult& result)
{
    if (request.program.trimmed().isEmpty()) {
        result.detail = u"no program given"_qs;
        return std::nullopt;
    }
    if (!request.workingFolder.isEmpty() && !QFileInfo(request.workingFolder).isDir()) {
        result.detail = u"working folder %1 does not exist"_qs.arg(request.workingFolder);
        return std::nullopt;
    }
    QString program = request.program;
    if (QFileInfo(program).isRelative() && !request.workingFolder.isEmpty()) {
        const QString inFolder = QDir(request.workingFolder).absoluteFilePath(program);
        if (QFileInfo::exists(inFolder))
            program = inFolder;
    }
    return program;
}

// The process of the request, not yet started; false (the reason in `result`) when it names none.
bool prepare(QProcess& process, const LaunchRequest& request, LaunchResult& result)
{
    const std::optional<QString> program = programOf(request, result);
    if (!program)
        return false;
    process.setProgram(*program);
    process.setArguments(request.arguments);
    if (!request.workingFolder.isEmpty())
        process.setWorkingDirectory(request.workingFolder);
    return true;
}

} // namespace

LaunchResult Launcher::start(const LaunchRequest& request)
{
    LaunchResult result;
    result.detail = u"%1 cannot be started without waiting here"_qs.arg(request.program);
    return result;
}

LaunchResult ProcessLauncher::runAndWait(const LaunchRequest& request)
{
    LaunchResult result;
    QProcess process;
    if (!prepare(process, request, result))
        return result;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // Its own process group, so a timeout stops whatever the program started as well.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start();
    if (!process.waitForStarted()) {
        result.detail = process.errorString();
        return result;
    }
    if (!process.waitForFinished(int(request.timeout.count()))) {
        if (const qint64 pid = process.processId(); pid > 0)
            ::kill(-static_cast<pid_t>(pid), SIGKILL);
        process.kill();
        process.waitForFinished();
        result.status = LaunchStatus::TimedOut;
        result.detail = u"no end after %1 ms"_qs.arg(request.timeout.count());
        return result;
    }
    result.exitCode = process.exitCode();
    result.status = process.exitStatus() == QProcess::NormalExit ? LaunchStatus::Finished : LaunchStatus::Crashed;
    if (result.status == LaunchStatus::Crashed)
        result.detail = process.errorString();
    return result;
}

LaunchResult ProcessLauncher::start(const LaunchRequest& request)
{
    LaunchResult result;
    // Qt starts it in a session of its own, a child of init: it is never waited for, leaves no
    // zombie and lives on when the run ends. An exec that fails still comes back as false.
    QProcess process;
    if (!prepare(process, request, result))
        return result;
    if (!process.startDetached()) {
        result.detail = process.errorString();
        return result;
    }
    result.status = LaunchStatus::Started;
    return result;
}

} // namespace deruriro::os
