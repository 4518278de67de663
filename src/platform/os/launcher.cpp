#include "platform/os/launcher.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <signal.h>
#include <unistd.h>

namespace deruriro::os {

LaunchResult ProcessLauncher::runAndWait(const LaunchRequest& request)
{
    LaunchResult result;
    if (request.program.trimmed().isEmpty()) {
        result.detail = QStringLiteral("no program given");
        return result;
    }
    if (!request.workingFolder.isEmpty() && !QFileInfo(request.workingFolder).isDir()) {
        result.detail = QStringLiteral("working folder %1 does not exist").arg(request.workingFolder);
        return result;
    }

    QString program = request.program;
    if (QFileInfo(program).isRelative() && !request.workingFolder.isEmpty()) {
        const QString inFolder = QDir(request.workingFolder).absoluteFilePath(program);
        if (QFileInfo::exists(inFolder))
            program = inFolder;
    }

    QProcess process;
    process.setProgram(program);
    process.setArguments(request.arguments);
    if (!request.workingFolder.isEmpty())
        process.setWorkingDirectory(request.workingFolder);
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
        result.detail = QStringLiteral("no end after %1 ms").arg(request.timeout.count());
        return result;
    }
    result.exitCode = process.exitCode();
    result.status = process.exitStatus() == QProcess::NormalExit ? LaunchStatus::Finished : LaunchStatus::Crashed;
    if (result.status == LaunchStatus::Crashed)
        result.detail = process.errorString();
    return result;
}

} // namespace deruriro::os
