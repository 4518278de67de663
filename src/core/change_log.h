// The change log `syszvlog`: who did what on which screen, one row per event, in a database file of
// its own in the program folder (or, where the data are on a database server, in a schema of its
// own there), reached over a connection of its own so that a log row never waits on, joins or is
// rolled back with a save of the data. Nothing is written, tested or created while setting 1:104 is
// not '1'; a log row that cannot be written is reported and never stops the caller.
#pragma once
#include "core/clock.h"
#include "core/message_service.h"
#include "core/settings.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

namespace deruriro::core {

class SqlDriver;
class SqlPassThrough;

inline constexpr auto kChangeLogTable = "syszvlog";
inline constexpr auto kChangeLogContainer = "ZVLOG";
inline constexpr auto kChangeLogFileName = "syszvlog.db";

// The current layout: datadate D, sysname C(20), tradeno C(20), starttime C(15), cmdname C(15),
// hostid C(20), osuser C(20), dbuser C(20), okmark C(15), rem M, transnote C(20).
db::TableDef changeLogTableDef();

// Setting 1:104 is '1'.
bool changeLogOn(const Settings& settings);

// The two halves of the workstation's network name "computer # user", each trimmed.
struct Workstation {
    QString computer;
    QString user;
    static Workstation current();
};

// The button names NEWBTN .. SHOWBTN (trimmed, any case) as the word of the language; any other
// name unchanged.
QString translateButton(const QString& cmdname);

// The working date as yyyymmdd, "/", the note and the run id, cut to the 20 bytes of `transnote`.
QString composeTransnote(const QDate& workingDate, const QString& note, const QString& runId);

struct LogEntry {
    QString sysname;
    QString tradeno;
    QString cmdname;
    QString okmark;      // '', "START", "COMMIT", "REVERT", "ABORT", "END"
    QString transnote;   // the caller's note
    QString table;       // suffix of the server table; '' from every caller
    QString dbver = u"DBF"_qs; // or "SQL"
    QString rem;
};

enum class LogOutcome {
    Written,
    Off,     // 1:104 is not '1'
    NoTable, // the log table does not exist: nothing written
    Failed,  // see LogResult::error; in the server edition the messages were shown
};

struct LogResult {
    LogOutcome outcome = LogOutcome::Off;
    std::optional<db::Error> error;
};

class ChangeLog {
public:
    // Nothing is opened until the log is first used. `server` serves the server edition; without
    // one the log has a road of its own, over libpq where the data folder names a database server,
    // and it answers as with no connection until `_xconnectionid` names one of its connections.
    ChangeLog(QString programFolder, const Settings& settings, const Clock& clock, MessageService& messages,
              Workstation workstation = Workstation::current(), SqlPassThrough* server = nullptr,
              int busyTimeoutMs = 10000);
    ~ChangeLog();

    const QString& filePath() const { return filePath_; }

    // `Crtzvlog`: the log table in the current layout, empty, replacing one of that name.
    db::Status Crtzvlog();
    // The file exists and holds the log table (never creates the file).
    db::Result<bool> exists();
    // The check at start (only while 1:104 is '1'): creates a missing log; brings a log of an older
    // layout, without `rem`, to the current one in one transaction, keeping every row and every
    // field the two layouts share.
    db::Status check();

    // `insertlog`: one row, as the writers of the system pass it.
    LogResult insertlog(const LogEntry& entry);

    // The log's own connection, opened on first use; and the table as its statements name it.
    db::Result<db::Database*> connection();
    static QString qualifiedTable(const db::Database& db);
    // A connection on the log of a program folder with its container attached, as every
    // workstation opens it: the file in the folder, or the server its data folder names.
    static db::Result<std::unique_ptr<db::Database>> open(const QString& programFolder, int busyTimeoutMs);
    const Settings& settings() const { return settings_; }

private:
    LogResult insertOnServer(const LogEntry& entry, const QDate& date, const QString& time, const QString& note,
                             const QString& cmdname);

    QString programFolder_;
    QString filePath_;
    const Settings& settings_;
    const Clock& clock_;
    MessageService& messages_;
    Workstation workstation_;
    SqlPassThrough* server_;
    std::unique_ptr<SqlDriver> ownDriver_;
    std::unique_ptr<SqlPassThrough> ownServer_;
    int busyTimeoutMs_;
    std::unique_ptr<db::Database> db_;
};

} // namespace deruriro::core
