#include "punches/clock_text.h"

#include <QFile>
#include <QFileInfo>

namespace deruriro::punches {
namespace {

const QString kNoDownload = QStringLiteral("S無下載資料!!!!");
const QString kDownloadFailed = QStringLiteral("S卡鐘匯入程式無法執行完畢,請確認!!");
const QString kUnreadableFile = QStringLiteral("S刷卡資料檔案無法讀取,請確認!!");

QString unreadableLine(int line)
{
    return QStringLiteral("S刷卡資料第%1行含有無法辨識的字元,請確認!!").arg(line);
}

ClockText failed(ClockTextFailure failure, const QString& message) { return {failure, message, {}, {}}; }

} // namespace

const QString& pathMissingMessage()
{
    static const QString message = QStringLiteral("S匯入路徑錯誤!!!請確認!!");
    return message;
}

ClockText readClockText(const ClockTextSource& source, os::Launcher& launcher, core::MessageService& messages,
                        const Pause& pause)
{
    ClockText text;
    QByteArray bytes;
    if (!source.useDownloadProgram) {
        if (!QFileInfo(source.path).isFile())
            return failed(ClockTextFailure::PathMissing, pathMissingMessage());
        QFile file(source.path);
        if (!file.open(QIODevice::ReadOnly))
            return failed(ClockTextFailure::UnreadableFile, kUnreadableFile);
        bytes = file.readAll();
    } else {
        const DownloadResult download = runDownloadProgram(*source.download, source.programFolder, launcher, messages, pause);
        switch (download.status) {
        case DownloadStatus::Read: break;
        case DownloadStatus::NoDownload: return failed(ClockTextFailure::NoDownload, kNoDownload);
        case DownloadStatus::ProgramFailed: return failed(ClockTextFailure::DownloadFailed, kDownloadFailed);
        case DownloadStatus::Unreadable: return failed(ClockTextFailure::UnreadableFile, kUnreadableFile);
        }
        bytes = download.bytes;
        text.downloadFile = download.path;
    }
    text.file = splitClockFile(bytes);
    if (text.file.badLine)
        return failed(ClockTextFailure::UnreadableFile, unreadableLine(*text.file.badLine));
    return text;
}

} // namespace deruriro::punches
