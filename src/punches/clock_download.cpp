/*
 * Runs the download program, shows the wait second by second and returns the output file's bytes.
 * Each early return sets its own status, and `path` is filled only when the file was read.
 */
#include "punches/clock_download.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace deruriro::punches {

QString downloadWaitText(int second)
{
    // Second 1 takes the first entry and second 6 starts over; seconds 3 and 4 look alike. A value
    // below 1 would index before the array.
    static const char* const dots[] = {".", "..", "...", "...", "...."};
    return QCoreApplication::translate("punches::clock_download", "資料下載中請稍候") + QLatin1String(dots[(second - 1) % 5]);
}

DownloadResult runDownloadProgram(const DownloadOptions& options, const QString& programFolder,
                                  os::Launcher& launcher, core::MessageService& messages, const Pause& pause)
{
    DownloadResult result;
    os::LaunchRequest request;
    request.program = options.command;
    // The program folder is the current folder the settings' relative names start from.
    request.workingFolder = options.folder.isEmpty() || programFolder.isEmpty()
                                ? options.folder
                                : QDir(programFolder).absoluteFilePath(options.folder);
    request.timeout = std::chrono::duration_cast<std::chrono::milliseconds>(options.timeout);
    const os::LaunchResult launched = launcher.runAndWait(request);
    if (launched.status != os::LaunchStatus::Finished) {
        result.status = DownloadStatus::ProgramFailed;
        result.detail = launched.detail;
        return result;
    }

    for (int second = 1; second <= options.waitSeconds; ++second) {
        messages.showStatus(downloadWaitText(second), false);
        pause(std::chrono::seconds(1));
    }
    // Shown for one more second even when waitSeconds is 0, so a wait of 3 pauses four times.
    messages.showStatus(QCoreApplication::translate("punches::clock_download", "資料下載完畢!!!!"), false);
    pause(std::chrono::seconds(1));
    messages.clearStatus();

    const QString path = QDir(programFolder).absoluteFilePath(options.outputFile);
    // An empty name would resolve to the program folder itself, so it is ruled out first.
    if (options.outputFile.isEmpty() || !QFileInfo(path).isFile()) {
        result.status = DownloadStatus::NoDownload;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = DownloadStatus::Unreadable;
        result.detail = file.errorString();
        return result;
    }
    result.bytes = file.readAll();
    file.close();
    result.status = DownloadStatus::Read;
    result.path = path;
    return result;
}

} // namespace deruriro::punches
