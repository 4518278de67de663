// Renews the structure of a container and brings its rows back by field name: the old file is
// copied to the backup folder first, the new container is built aside, the rows are appended from
// the source in one transaction, and only then does the new file take the old one's place. Any
// failure leaves the old file in place and attached as before, and the copy where it was made.
#pragma once
#include "core/date_format.h"
#include "platform/db/database.h"
#include "schema/status_sink.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace deruriro::schema {

struct RebuildRequest {
    QString dataFolder;   // holds the container's file
    QString backupFolder; // receives a copy of the old file (replacing an earlier copy), made when missing
    QString sourceFolder; // holds the container file the rows come from; empty: the copy just made
    QStringList tables;   // the tables whose rows come back; empty: every table. The others stay empty.
    core::DateFormat dateFormat = core::DateFormat::TaiwanYear; // for the date-display tags
};

struct TableReload {
    QString table;
    bool sourceFound = false;  // the source holds a table of that name; without one the table stays empty
    qint64 rows = 0;           // rows appended
    QStringList missingFields; // fields the source lacks: empty in every row
    QStringList droppedFields; // fields of the source the table no longer has: their values are gone
};

struct RebuildReport {
    bool backupMade = false;  // there was an old file to copy
    bool sourceFound = false; // the source container file exists
    std::vector<TableReload> tables; // the listed tables in the container's order
};

// Called after each listed table with the count done and the count listed.
using RebuildProgress = std::function<void(int done, int total)>;

// Rows come back in the source's entry order, each field brought to its new definition by the data
// layer's rules (text cut at a character boundary, numbers rounded). A value the new field cannot
// hold (a number past its width) fails the run with a message naming table, row and field. A table
// whose shared fields all keep the definition the source's field catalogue records is copied as
// stored, row ids kept (the source is a file, read on the same connection where that is SQLite).
// No transaction may be open.
// A source folder that lacks the container's file fails the run before anything changes, unless
// there is no old container to keep.
db::Result<RebuildReport> rebuildContainer(db::Database& db, const db::ContainerDef& container,
                                           const RebuildRequest& request, StatusSink& status,
                                           const RebuildProgress& progress = {});

// The rows of each of `tables` (of `container`, attached to `db`) appended from the container
// attached as `sourceName` to `source` (`db` itself, or a connection of its own for a server),
// inside `tx`, as rebuildContainer brings them back; one report per table in `reloads`.
db::Status reloadTables(db::Database& db, db::Transaction& tx, db::Database& source, const QString& sourceName,
                        const QString& container, const std::vector<const db::TableDef*>& tables,
                        std::vector<TableReload>& reloads, const RebuildProgress& progress = {});

} // namespace deruriro::schema
