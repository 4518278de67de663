// The start's archive of a large change log: above 10000 rows every row is copied to
// upd/zvlog<yyyymmdd>_<hh>.csv and the log is emptied. No row is ever lost: the copy is written,
// read back and compared before the rows are deleted, all under the log's write lock, and a failed
// commit takes the file away again. An archive never replaces an earlier one: a name already taken
// gets "_2", "_3" ... before the extension.
#pragma once
#include "core/change_log.h"

#include <QDate>
#include <QTime>

namespace deruriro::core {

inline constexpr qint64 kArchiveThreshold = 10000;

enum class ArchiveOutcome {
    Off,       // 1:104 is not '1': the log is neither tested, created nor archived
    Small,     // 10000 rows or fewer
    Archived,
    Postponed, // the log was in use and the user left the archive to a later start
};

struct ArchiveResult {
    ArchiveOutcome outcome = ArchiveOutcome::Off;
    QString file; // the archive written
    qint64 rows = 0;
};

// The archive's path: "zvlog", the working date as yyyymmdd, "_", the hour as two digits, ".csv",
// in `updFolder`; with "_2", "_3" ... when the name is taken.
QString archivePath(const QString& updFolder, const QDate& workingDate, const QTime& now);

// The log's rows as the archive holds them: the field names, then one line per row in entry order;
// texts quoted (quotes doubled), the date as yyyymmdd, lines ended by CR LF, encoded in code page
// 950 so that a spreadsheet in Taiwan opens it as it stands.
struct ArchiveRows {
    QByteArray bytes;
    qint64 rows = 0;
};
db::Result<ArchiveRows> changeLogCsv(db::Database& db);

// The archive step of the start. While another workstation holds the log, asks
// "Y異動記錄檔使用中無法封存,下次封存(是)或要等待(否)": Yes postpones, No tries again.
db::Result<ArchiveResult> archiveChangeLog(ChangeLog& log, MessageService& messages, const Clock& clock,
                                           const QString& updFolder);

} // namespace deruriro::core
