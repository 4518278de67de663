// Moving an installation's data between the SQLite files of its data folder and a database server,
// and back. Every table of VK and RZ is copied whole into containers the builder makes anew on the
// other side (every row with its row id, so entry order and the ids already given out survive), then
// checked against the source by row counts and a sample of values in every field, and only then put
// in place. The source is never changed: the files stay when the data go to the server, the server's
// database stays when they come back. Where the data live is the data folder's server setting, written
// or removed last, so a move that fails leaves the installation working where it was.
#pragma once
#include "core/date_format.h"
#include "platform/db/database.h"
#include "platform/db/server_setting.h"
#include "schema/status_sink.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace deruriro::schema {

struct MovedTable {
    QString container;
    QString table;
    qint64 rows = 0;
};

struct MoveReport {
    std::vector<MovedTable> tables; // every table of both containers, in the builder's order
    QStringList missing;            // containers the source does not hold (not yet built): left out
};

// From the files of `dataFolder` to `server` (whose schemas of VK and RZ are replaced); then the data
// folder names the server. Refused when the folder already names one. The server's database is
// first given a search path with the program's own schema, so that any session finds big5key and
// the comparisons of the program's texts; setting it needs the database's owner.
db::Result<MoveReport> moveToServer(const QString& dataFolder, const db::ServerSetting& server, StatusSink& status,
                                    core::DateFormat dateFormat);

// From the server the data folder names to new files in it; the files there before are first
// copied to `backupFolder`. Then the data folder names no server.
db::Result<MoveReport> moveToFiles(const QString& dataFolder, const QString& backupFolder, StatusSink& status,
                                   core::DateFormat dateFormat);

} // namespace deruriro::schema
