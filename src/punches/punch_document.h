// Punch record documents: the raw-punch import that fills a document's lines from a clock file or
// the download program, and the clean-up of the lines before a save. Nothing here writes a table:
// the screen holds the lines until the clerk saves.
#pragma once
#include "core/messages.h"
#include "personnel/employee_record.h"
#include "platform/db/row_set.h"
#include "platform/os/launcher.h"
#include "punches/clock_download.h"
#include "punches/clock_file.h"
#include "punches/punch_records.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace deruriro::core {
class Settings;
}

namespace deruriro::punches {

// One line of a punch record document, every field as the line table stores it.
struct PunchDocumentLine {
    QString brcno;
    double line_no = 0;
    QString incardno;
    QString salesno;
    QString salesname;
    QDate brdate; // the header's date when the line was imported; empty on typed lines
    QString brtime;
    QString srtype;
    double srhour = 0;
    double oshour = 0;
    QString srno;
    QString outsno;
    QString outtime;
    QDate datadate;
    QString brushad;

    bool operator==(const PunchDocumentLine&) const = default;
};

struct PunchImportOptions {
    ClockLayout layout;              // read as the custom layout whatever 1:300 says
    bool useDownloadProgram = false; // 1:335 other than '0'
    DownloadOptions download;
};

// What the punch document screen reads from the settings.
struct PunchDocumentOptions {
    int hourDecimals = 0;      // 1:274, 0 to 2
    PunchImportOptions import;
};

PunchDocumentOptions punchDocumentOptionsFrom(const core::Settings& settings);

// What the hours columns take: (4 - d) digits, a point and d digits for d decimals, five digits
// for none, as the picture "99.99" says for 2; a cleared cell is no hours rather than a refused
// lone point.
QString hoursPattern(int decimals);

// The leave names of the line's drop-down, in their order.
const QStringList& punchLeaveNames();

struct PunchImportRequest {
    bool documentHasLines = false; // the replacement question is asked first
    QDate headerDate;              // becomes brdate of every imported line
    // The clock file chosen by the file prompt, asked only when the settings choose a file; nullopt
    // (cancelled) stops without a message.
    std::function<std::optional<QString>()> choosePath;
};

struct PunchImportServices {
    const std::vector<personnel::EmployeeRecord>& employees;
    const std::vector<TemporaryCard>& temporaryCards;
    core::MessageService& messages;
    os::Launcher& launcher;
    Pause pause;
    QString programFolder;
};

enum class PunchImportOutcome {
    Imported,
    Declined,       // No to the question, or the file prompt cancelled
    PathMissing,
    UnreadableFile, // the file cannot be read or holds a byte Big5 cannot read
    DownloadFailed,
    NoDownload,
    NoLines,        // nothing usable: the document keeps its lines
};

struct PunchImportResult {
    PunchImportOutcome outcome = PunchImportOutcome::NoLines;
    core::Message message;
    std::vector<PunchDocumentLine> lines; // numbered 1, 2, 3 ... in file order
    int skippedLines = 0;
    QString downloadFile; // the download file read, erased (1:288) only once the document is saved
};

PunchImportResult importPunchLines(const PunchImportRequest& request, const PunchImportOptions& options,
                                   PunchImportServices& services);

// The document's lines (the screen's line view) replaced by the imported ones; the rows removed
// leave the table at the save.
void replacePunchLines(db::RowSet& lines, const std::vector<PunchDocumentLine>& imported);

// The save's clean-up of the line view: lines numbered 0 or without an employee go, the rest
// carry the document number.
void preparePunchLines(db::RowSet& lines, const QString& brcno);

} // namespace deruriro::punches
