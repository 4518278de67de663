// The SQLite engine: one connection per process; each container is one file attached under the
// container's name, in rollback-journal mode so that a transaction over several containers is
// atomic; the run's work tables live in the connection's own main file, removed when it closes.
// That file sits beside the containers (sqlite_work_file.h says why).
#pragma once
#include "platform/db/engine.h"

#include <memory>

namespace deruriro::db {

struct SqliteOptions {
    // Where the run's work file goes: the folder of the containers that one transaction may write
    // together, reached by every workstation through the same path. Required.
    QString workFolder;
    int busyTimeoutMs = 10000;  // how long a statement waits for another connection's lock
};

Result<std::unique_ptr<Engine>> openSqliteEngine(const SqliteOptions& options);

// The file that holds a container in a folder: the container's name and ".db" ("VK.db").
QString sqliteContainerFile(const QString& folder, const QString& container);

} // namespace deruriro::db
