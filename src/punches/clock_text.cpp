/*
 * Gets the bytes of a clock file, either from the chosen path or from what the download program
 * leaves, and hands them to readClockLines for splitting. Each step that fails returns at once
 * with its own failure and translated message, so lines come back only when both the reading and
 * the decoding succeeded.
 */
#include "punches/clock_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace deruriro::punches {
namespace {

const char* const kNoDownload = QT_TRANSLATE_NOOP("punches::clock_text", "無下載資料!!!!");
const char* const kDownloadFailed = QT_TRANSLATE_NOOP("punches::clock_text", "卡鐘匯入程式無法執行完畢,請確認!!");
const char* const kUnreadableFile = QT_TRANSLATE_NOOP("punches::clock_text", "刷卡資料檔案無法讀取,請確認!!");

core::Message said(const char* text)
{
    // The literals are only marked by QT_TRANSLATE_NOOP and are looked up here, so both places
    // must name the same context or the source text is shown untranslated.
    return {core::MessageKind::Information, QCoreApplication::translate("punches::clock_text", text)};
}

core::Message unreadableLine(int line)
{
    core::Message m = said(QT_TRANSLATE_NOOP("punches::clock_text", "刷卡資料第%1行含有無法辨識的字元,請確認!!"));
    m.text = m.text.arg(line);
    return m;
}

// Fills ClockText by position, so the order must follow the struct; the lines and the download
// file stay empty even when the bytes had been read.
ClockText failed(ClockTextFailure failure, const core::Message& message) { return {failure, message, {}, {}}; }

} // namespace

core::Message pathMissingMessage() { return said(QT_TRANSLATE_NOOP("punches::clock_text", "匯入路徑錯誤!!!請確認!!")); }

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
            return failed(ClockTextFailure::UnreadableFile, said(kUnreadableFile));
        bytes = file.readAll();
    } else {
        // source.download must point to options whenever useDownloadProgram is set.
        const DownloadResult download = runDownloadProgram(*source.download, source.programFolder, launcher, messages, pause);
        switch (download.status) {
        case DownloadStatus::Read: break;
        case DownloadStatus::NoDownload: return failed(ClockTextFailure::NoDownload, said(kNoDownload));
        case DownloadStatus::ProgramFailed: return failed(ClockTextFailure::DownloadFailed, said(kDownloadFailed));
        case DownloadStatus::Unreadable: return failed(ClockTextFailure::UnreadableFile, said(kUnreadableFile));
        }
        bytes = download.bytes;
        text.downloadFile = download.path;
    }
    text.file = readClockLines(bytes);
    if (text.file.badLine)
        return failed(ClockTextFailure::UnreadableFile, unreadableLine(*text.file.badLine));
    return text;
}

} // namespace deruriro::punches
