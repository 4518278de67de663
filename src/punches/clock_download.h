// The clock vendor's download program: started from its configured folder without a shell, waited
// for, then the configured seconds more with a status window, and its output file read as bytes.
// The file is never erased here: the import erases it once its batch is saved (1:288), so a run
// that stops leaves the punches for the next one.
#pragma once
#include "core/message_service.h"
#include "platform/os/launcher.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>

namespace deruriro::punches {

struct DownloadOptions {
    QString folder;          // 1:336(25), trimmed; a relative folder lies in the program folder
    QString command;         // 1:361(15), trimmed: the program itself, never a command line
    QString outputFile;      // 1:376(20), trimmed; a relative name lies in the program folder
    int waitSeconds = 0;     // 1:289(3)
    bool eraseAfter = false; // 1:288 '1': the import erases the file after a saved batch
    std::chrono::seconds timeout{600};
};

enum class DownloadStatus {
    Read,          // bytes hold the output file
    ProgramFailed, // the program could not be started, crashed or ran past the timeout
    NoDownload,    // the output file does not exist
    Unreadable,    // it exists but cannot be read
};

struct DownloadResult {
    DownloadStatus status = DownloadStatus::NoDownload;
    QByteArray bytes;
    QString detail;
    QString path; // the output file, as found
};

// `pause` waits the given time (tests pass one that returns at once).
using Pause = std::function<void(std::chrono::milliseconds)>;

// The status texts shown during second k (from 1) of the wait.
QString downloadWaitText(int second);

DownloadResult runDownloadProgram(const DownloadOptions& options, const QString& programFolder,
                                  os::Launcher& launcher, core::MessageService& messages, const Pause& pause);

} // namespace deruriro::punches
