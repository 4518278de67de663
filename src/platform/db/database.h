// The process's one connection to its containers, with their descriptions: creates tables from a
// TableDef (the only place the program's tables are made), hands out statements and transactions.
// At most one transaction is open at a time; the Database outlives every session and statement.
#pragma once
#include "platform/db/engine.h"
#include "platform/db/pg_engine.h"
#include "platform/db/schema_def.h"
#include "platform/db/sqlite_engine.h"
#include "platform/db/statement.h"

#include <map>
#include <utility>
#include <memory>
#include <vector>

namespace deruriro::db {

class Database;

// Something that holds buffered state tied to the outcome of the open transaction.
class TransactionParticipant {
public:
    virtual void transactionCommitted() = 0;
    virtual void transactionRolledBack() = 0;

protected:
    ~TransactionParticipant() = default;
};

// A write transaction, taken at once (other connections may still read). Rolled back when it goes
// out of scope uncommitted. Move-only.
class [[nodiscard]] Transaction {
public:
    Transaction(Transaction&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}
    Transaction& operator=(Transaction&&) = delete;
    Transaction(const Transaction&) = delete;
    ~Transaction() { rollback(); }

    // On failure the transaction is rolled back; either way it is over.
    Status commit();
    void rollback();
    bool active() const { return db_ != nullptr; }
    Database* database() const { return db_; }

private:
    friend class Database;
    explicit Transaction(Database* db) : db_(db) {}
    Database* db_;
};

class Database {
public:
    static Result<std::unique_ptr<Database>> openSqlite(const SqliteOptions& options);
    static Result<std::unique_ptr<Database>> openPostgres(const PgOptions& options);
    // The connection the data folder's setting names: the database server of its server.json, or
    // else the SQLite files in the folder (the work file beside them).
    static Result<std::unique_ptr<Database>> openData(const QString& dataFolder, int busyTimeoutMs = 10000);
    explicit Database(std::unique_ptr<Engine> engine);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    EngineKind engineKind() const { return engine_->kind(); }
    // The engine's SQL dialect, for the few callers that build a statement of their own.
    const Engine& dialect() const { return *engine_; }

    // Attaches a container's storage under the container's name and keeps its description.
    Status attach(const ContainerDef& container, const QString& location);
    Status detach(const QString& container);
    // Where an attached container's storage is; empty when it is not attached.
    QString location(const QString& container) const;

    // Where the storage of a container kept with the others of `folder` lives (a file there, or a
    // part of the server's database), and what can be done with storage that is not attached.
    QString storageLocation(const QString& folder, const QString& container) const
    {
        return engine_->storageLocation(folder, container);
    }
    QString stagingLocation(const QString& location) const { return engine_->stagingLocation(location); }
    Result<bool> storageExists(const QString& location) { return engine_->storageExists(location); }
    Status removeStorage(const QString& location);
    Status replaceStorage(const QString& from, const QString& to);

    // Whole copies of a container as a file, where the engine keeps containers in files (engine.h).
    bool copiesFiles() const { return engine_->copiesFiles(); }
    Status copyToFile(const QString& container, const QString& file);
    Status copyToFiles(const std::vector<std::pair<QString, QString>>& containerFiles);
    Status copyFromFile(const QString& file, const QString& container);
    Status copyStorageToFile(const QString& location, const QString& file);

    // The container of this run's work tables (always attached, starts empty).
    QString workContainer() const;
    const ContainerDef* container(const QString& name) const;
    const TableDef* table(const QString& container, const QString& table) const;
    // The view of that name in any attached container, and the container it belongs to.
    const ViewDef* view(const QString& name, QString* container = nullptr) const;

    // Creates the table with its tags (as indexes), replacing a table of that name and its rows,
    // and records the description in the container. One transaction of its own, or part of the
    // open one.
    Status createTable(const QString& container, const TableDef& table);
    // Drops the table; a work table takes the views recorded on it (recordView) along.
    Status dropTable(const QString& container, const QString& table);
    // Records a view in the description of an attached container, as createTable records a table,
    // replacing a view of that name: a work table of the run gets views like any other. Its base
    // table must be described in that container.
    Status recordView(const QString& container, const ViewDef& view);
    // Makes a tag's index again, replacing one of its name: its fields as stored, date-display
    // parts as display text in `display` (as stored without one).
    Status remakeTagIndex(const QString& container, const TableDef& table, const TagDef& tag,
                          std::optional<DateDisplay> display);
    Result<bool> tableExists(const QString& container, const QString& table);
    // What an attached container's storage holds, whatever its description says.
    Result<QStringList> tableNames(const QString& container);
    Result<std::vector<StoredColumn>> storedColumns(const QString& container, const QString& table);
    Result<qint64> rowIdHighWater(const QString& container, const QString& table);
    Status setRowIdHighWater(const QString& container, const QString& table, qint64 rowId);

    // Throws std::logic_error when a transaction is already open: none is ever nested.
    Result<Transaction> begin();
    bool inTransaction() const { return inTransaction_; }
    // A part of the open transaction that a failure inside it undoes on its own, so that the
    // transaction goes on as if the part had never been tried (what a failed statement leaves on
    // SQLite, and what a server needs told: there one failed statement spoils the transaction).
    // endPart(false) undoes the part; neither fails the transaction when the database ended it.
    void beginPart(Transaction& tx);
    void endPart(Transaction& tx, bool keep);

    Result<Statement> prepare(const QString& sql);
    // Names as this database's SQL writes them, for the few callers that build a statement.
    QString quoteName(const QString& name) const { return engine_->quoteName(name); }
    QString qualifiedTable(const QString& container, const QString& table) const
    {
        return engine_->qualifiedTable(container, table);
    }
    // An inserter for the listed fields of a table (all fields in table order when none is listed).
    Result<RowInserter> prepareInsert(const QString& container, const QString& table,
                                      const QStringList& fields = {});

private:
    friend class Transaction;
    friend class RowSet;
    friend class RowInserter;
    friend class BatchInserter;
    friend class Update;
    friend class Delete;

    void enlist(TransactionParticipant* p);
    void forget(TransactionParticipant* p);
    Status finishCommit();
    void finishRollback();
    void requireActive(const Transaction& tx) const;
    // Fails once the engine has ended the open transaction by itself, so that no later write of
    // it is stored on its own.
    Status stillInTransaction() const;
    Engine& engine() { return *engine_; }

    std::unique_ptr<Engine> engine_;
    std::map<QString, ContainerDef> containers_; // keyed by upper-case name
    std::map<QString, QString> locations_;       // likewise
    bool inTransaction_ = false;
    std::vector<TransactionParticipant*> participants_;
};

} // namespace deruriro::db
