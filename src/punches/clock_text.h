// The text of a clock file as an import reads it: the chosen file's, or what the download program
// leaves, split into its lines; or the way it failed with the message each failure shows. The
// attendance import and the punch record document read it alike.
#pragma once
#include "core/messages.h"
#include "punches/clock_download.h"
#include "punches/clock_file.h"

#include <QString>

namespace deruriro::punches {

enum class ClockTextFailure { None, PathMissing, UnreadableFile, NoDownload, DownloadFailed };

struct ClockText {
    ClockTextFailure failure = ClockTextFailure::None;
    core::Message message; // the failure's message, no text without one
    ClockLines file;      // the lines, without a failure
    QString downloadFile; // the download program's output file, when it was read
};

// "匯入路徑錯誤!!!請確認!!": no file at the chosen path.
core::Message pathMissingMessage();

struct ClockTextSource {
    bool useDownloadProgram = false;
    QString path; // the chosen file, without the download program
    const DownloadOptions* download = nullptr;
    QString programFolder;
};

ClockText readClockText(const ClockTextSource& source, os::Launcher& launcher, core::MessageService& messages,
                        const Pause& pause);

} // namespace deruriro::punches
