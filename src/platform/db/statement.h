// Prepared statements: a general one for queries and the program's own statements (parameters
// always bound, never spliced into the SQL text), and a table-aware inserter for bulk writers that
// brings every value to its field exactly as a view's write would.
#pragma once
#include "platform/db/engine.h"
#include "platform/db/value.h"

#include <memory>
#include <span>
#include <vector>

namespace deruriro::db {

class Database;
class Transaction;

// Parameters are written `?` in the SQL and count from 1; result columns count from 0.
class Statement {
public:
    explicit Statement(std::unique_ptr<StatementImpl> impl) : impl_(std::move(impl)) {}

    // Binds the value in its stored form. The value is stored as given: a statement that writes a
    // table must bring values to their fields first (normalize, or use RowInserter).
    Statement& bind(int index, const Value& value);
    Statement& bindText(int index, const QString& text);
    Statement& bindInteger(int index, qint64 v);

    // Steps to the next result row: true while one is ready. After false or a failure, the next
    // call starts a new run.
    Result<bool> next();
    // Runs a statement to its end (result rows ignored) and makes it ready to run again.
    Status run();
    void reset();

    int columnCount() const;
    Value value(int column, FieldType type) const;
    QString text(int column) const;
    double number(int column) const;
    qint64 integer(int column) const;

    qint64 lastInsertRowId() const;
    int changes() const;

private:
    std::unique_ptr<StatementImpl> impl_;
    bool done_ = false;
};

// Inserts rows into one table, the listed fields in the given order, the others left empty. Every
// value is brought to its field (cut, rounded, overflow refused) before anything is stored.
class RowInserter {
public:
    const std::vector<FieldDef>& fields() const { return fields_; }

    // Inserts one row inside `tx` (which must be active and of the same database); gives its row id.
    // `values` must hold one value per field (else std::invalid_argument).
    Result<qint64> insert(Transaction& tx, std::span<const Value> values);

private:
    friend class Database;
    RowInserter(Database* database, std::vector<FieldDef> fields, std::unique_ptr<StatementImpl> impl)
        : database_(database), fields_(std::move(fields)), impl_(std::move(impl))
    {
    }

    Database* database_;
    std::vector<FieldDef> fields_;
    std::unique_ptr<StatementImpl> impl_;
};

} // namespace deruriro::db
