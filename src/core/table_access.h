// Opening tables into a data session, whole-table and record locks, and work tables made from field
// descriptors. A lock is a short write transaction: it is held exactly while its TableLock lives
// and is open, and a lock taken while another connection holds one is retried after the message,
// never given up. Work tables live in the run's work container and only temporary names are ever
// dropped by erasetemp.
#pragma once
#include "core/messages.h"
#include "platform/db/data_session.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace deruriro::core {

enum class OpenStatus {
    Opened,
    InUse,  // already open under that name among the caller's tables (openonly)
    Failed, // see OpenResult::error
};

struct OpenResult {
    OpenStatus status = OpenStatus::Failed;
    db::RowSet* rows = nullptr;   // when Opened
    std::optional<db::Error> error; // when Failed
    explicit operator bool() const { return status == OpenStatus::Opened; }
};

enum class LockKind { Table, Record };

class TableLock;

// The one retry loop of the locks: while another connection holds the write lock past the busy
// timeout, shows "S目前檔案被鎖定,請重試" (Table) or "S目前記錄被鎖定,請重試" (Record) and tries
// again, without limit. Refused while a transaction of this connection is already open: a lock
// never joins or nests in a caller's transaction. Any failure other than busy is returned.
db::Result<TableLock> takeLock(db::Database& db, MessageService& messages, LockKind kind,
                               db::RowSet* rows = nullptr);

// A held lock: the write transaction of the connection, in which the caller reads and writes.
// Dropped without unlock() it rolls back, so nothing half written under it is ever kept.
class [[nodiscard]] TableLock {
public:
    TableLock(TableLock&&) = default;
    TableLock& operator=(TableLock&&) = delete;

    bool held() const { return tx_ && tx_->active(); }
    // The open transaction; std::logic_error once the lock is released.
    db::Transaction& transaction();
    // `unlockdb`: writes the changed rows of the row set the lock was taken for (if any), commits
    // and releases. On a failure nothing is kept and the lock is released all the same.
    db::Status unlock();

private:
    friend db::Result<TableLock> takeLock(db::Database&, MessageService&, LockKind, db::RowSet*);
    TableLock(db::Transaction tx, db::RowSet* rows) : tx_(std::move(tx)), rows_(rows) {}

    std::optional<db::Transaction> tx_;
    db::RowSet* rows_ = nullptr;
};

// The two lock messages.
Message lockMessage(LockKind kind);

// One field descriptor of createdbf ("name C(10)", "n N(14,4)", "d D(8)", "x C(40)null", "f L",
// "m M", "i I"; also T and G). Every field is NOT NULL with its empty value, so a "null" suffix is
// read and has no further effect.
db::Result<db::FieldDef> parseFieldDescriptor(const QString& descriptor);

// The bare table name of a path or name: what follows the last '/' or '\', without an extension.
QString bareTableName(const QString& pathOrName);

class TableAccess {
public:
    TableAccess(db::DataSession& session, MessageService& messages) : session_(session), messages_(messages) {}

    // `openfile`: opens the table shared into the caller's session under its bare name. With no
    // container the work container is searched first, then VK, then RZ.
    OpenResult openfile(const QString& table, const QString& container = {},
                        db::Buffering buffering = db::Buffering::Row);
    // `openonly`: the same, for a table the caller means to have alone (its own work table or one
    // just closed). When the name is already open among the caller's tables it shows
    // "W檔案使用中(<name>)", opens nothing and returns InUse at once.
    OpenResult openonly(const QString& table, const QString& container = {},
                        db::Buffering buffering = db::Buffering::Row);

    // `lockfdb` / `lockrdb`: see takeLock. `rows` is the table whose changes unlock() writes.
    db::Result<TableLock> lockfdb(db::RowSet* rows = nullptr);
    db::Result<TableLock> lockrdb(db::RowSet* rows = nullptr);
    // `appenddb`: a blank row appended to `rows` and made current, under the record lock; the
    // caller fills it and unlock() stores it.
    db::Result<TableLock> appenddb(db::RowSet& rows);

    // `createdbf`: a work table named by the path's bare name with the described fields in order,
    // replacing one of that name (closed first when open); left open in the session.
    db::Result<db::RowSet*> createdbf(const QString& path, const QStringList& descriptors,
                                      db::Buffering buffering = db::Buffering::Row);

    // `erasetemp`: closes the temporary table when open, drops it from the work container and,
    // for a path with a folder, erases the files of that path with any extension. A name that is
    // no temporary name is refused and nothing is touched.
    db::Status erasetemp(const QString& pathOrName);

private:
    OpenResult open(const QString& table, const QString& container, db::Buffering buffering);
    std::optional<QString> findContainer(const QString& table, const QString& container);

    db::DataSession& session_;
    MessageService& messages_;
};

} // namespace deruriro::core
