// The SQLite connection's main file, one per running program, kept beside the containers. SQLite
// writes the super-journal of a commit over several files beside the main file, and a recovering
// connection that cannot find it takes the commit as done: so the main file must survive a boot
// and be reached by every workstation through the same path. A run holds an advisory lock on its
// own lock file for its whole life; the files of runs that died are cleared, a super-journal only
// once no journal it names is left.
#pragma once
#include "platform/db/result.h"

#include <QString>

namespace deruriro::db {

class SqliteWorkFile {
public:
    // Creates `.deruriro-work-<id>.lock` in the folder and takes its lock; the work file beside it
    // is `.deruriro-work-<id>.db`.
    static Result<SqliteWorkFile> create(const QString& folder);
    SqliteWorkFile(SqliteWorkFile&& other) noexcept;
    SqliteWorkFile& operator=(SqliteWorkFile&&) = delete;
    SqliteWorkFile(const SqliteWorkFile&) = delete;
    // Removes the work file, its journal and the lock file (the connection is closed by then).
    ~SqliteWorkFile();

    const QString& path() const { return databasePath_; }

    // Removes what runs that are no longer alive left in the folder: their work files and
    // journals, their lock files, and each of their super-journals once no journal it names
    // exists. A run that still holds its lock is left alone.
    void clearStaleRuns() const;

private:
    SqliteWorkFile(QString folder, QString stem, int lockFd);

    QString folder_;
    QString stem_;
    QString databasePath_;
    int lockFd_ = -1;
};

} // namespace deruriro::db
