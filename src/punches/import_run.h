// One run of the attendance import: punches from a clock file, the download program or the stored
// punch lines, through card resolution, pairing and evaluation, into one new attendance batch. Every
// stop shows its message and writes nothing; the run keeps nothing between runs.
#pragma once
#include "core/message_service.h"
#include "platform/os/launcher.h"
#include "punches/attendance_batch.h"
#include "punches/attendance_data.h"
#include "punches/clock_download.h"
#include "punches/clock_file.h"
#include "punches/day_evaluation.h"
#include "punches/punch_pairing.h"
#include "shifts/shift_lookup.h"

#include <QDate>
#include <QString>

namespace deruriro::punches {

struct ImportOptions {
    shifts::ScheduleOptions schedule; // 1:257, 2:42, 2:43 and the date format 1:31
    ClockLayout layout;               // 1:300 .. 1:317, 2:1, 2:3 (its dateFormat follows 1:31 too)
    bool useDownloadProgram = false;  // 1:335 other than '0'
    DownloadOptions download;         // 1:336, 1:361, 1:376, 1:289, 1:288
    PairingOptions pairing;           // 2:4, 2:5, 1:315, 2:14, 2:15, 2:44
    EvaluationOptions evaluation;     // 1:274, 2:4, 1:315
    BatchOptions batch;               // 1:253, 1:256, 2:14, 2:15
};

enum class ImportSource {
    Settings = 1,      // the clock file or the download program, as the settings say
    StoredPunches = 2, // the stored punch lines of the two ranges
};

struct ImportRequest {
    ImportSource source = ImportSource::Settings;
    QString fileBox; // path of the clock file; its name is the duplicate-import key whatever the source
    QString employeeFrom, employeeTo;
    QDate dateFrom, dateTo;
    QDate today; // the working date, the batch's date
};

struct ImportServices {
    AttendanceData& data;
    BatchSink& sink;
    TakeNumber takeNumber;
    core::MessageService& messages;
    os::Launcher& launcher;
    Pause pause;
    QString programFolder; // where a relative download file name lies
};

enum class ImportOutcome {
    Saved,
    PathMissing,
    AlreadyImported,
    UnreadableFile,   // the chosen or downloaded file cannot be read or holds a byte Big5 cannot read
    DownloadFailed,   // the download program could not run to its end
    NoDownload,
    NoDayRecords,
    NoLines,
    NumberingNotSerial,
    NoNumber,
    SaveFailed,
    ReadFailed, // a table could not be read; nothing was written
};

struct ImportResult {
    ImportOutcome outcome = ImportOutcome::NoDayRecords;
    core::Message message; // what the box at the end showed (no text for NoNumber)
    BatchHeader header;
    std::vector<AttendanceLine> lines;
    int skippedLines = 0; // clock lines that gave nothing (blank card, bad time) or found no employee
    bool downloadEraseFailed = false; // 1:288 and a saved batch, yet the download file could not be erased
};

// The name part of a path: after the last '\' or '/', then after the first ':' of what is left.
QString getfilename(const QString& path);

ImportResult runImport(const ImportRequest& request, const ImportOptions& options, ImportServices& services);

// The stored-punch import opened from the software clock.
struct ClockImportRequest {
    QString employeeFrom, employeeTo;
    QDate dateFrom, dateTo;
    QString shiftFilter;   // blank: every shift
    QString lastDayCutoff; // blank: none; else punches after it on the last date are left out
    QDate today;
};

enum class ClockImportOutcome {
    Saved,
    BadCutoff,
    NoDayRecords,
    NoLines,
    NumberingNotSerial,
    NoNumber,
    SaveFailed,
    ReadFailed,
};

struct ClockImportResult {
    ClockImportOutcome outcome = ClockImportOutcome::NoDayRecords;
    core::Message message;
    BatchHeader header;
    std::vector<AttendanceLine> lines;
};

ClockImportResult runClockPunchImport(const ClockImportRequest& request, const ImportOptions& options,
                                      ImportServices& services);

} // namespace deruriro::punches
