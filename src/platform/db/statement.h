// Prepared statements: a general one for queries and the program's own statements (parameters
// always bound, never spliced into the SQL text), the walk over its result rows as a range whose
// failure stays with it, and a table-aware inserter for bulk writers that brings every value to its
// field exactly as a view's write would.
#pragma once
#include "platform/db/engine.h"
#include "platform/db/value.h"

#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace deruriro::db {

class Database;
class Rows;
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

    // The result rows from the start, walked as `for (const Row& row : rows)`; the statement
    // outlives the walk.
    Rows rows();

private:
    std::unique_ptr<StatementImpl> impl_;
    bool done_ = false;
};

// The row a walk stands on. Columns count from 0. A walk of a select knows its fields, so a value
// comes in its field's kind; a walk of a written statement names the kind.
class Row {
public:
    Value value(int column) const;
    Value value(QStringView field) const; // case-insensitive; an unknown name is a programming error
    Value value(int column, FieldType type) const;
    QString text(int column) const;
    double number(int column) const;
    qint64 integer(int column) const;
    // Every field of the select, in its order.
    std::vector<Value> values() const;
    // The row id, where the select asked for it.
    qint64 rowId() const;

private:
    friend class Rows;
    explicit Row(const Rows& rows) : rows_(rows) {}
    const Rows& rows_;
};

// The result rows of one run of a statement. A failed step ends the walk and is kept (status());
// so is a statement that could not be made at all, whose walk is empty. The statement is reset when
// the walk ends or is left early, so no read lock outlives it. Move-only.
class [[nodiscard]] Rows {
public:
    explicit Rows(Statement& statement);
    Rows(Statement statement, std::vector<FieldDef> fields, bool withRowId);
    explicit Rows(Error error);
    Rows(Rows&& other) noexcept;
    Rows& operator=(Rows&&) = delete;
    ~Rows();

    class Iterator {
    public:
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        const Row& operator*() const { return rows_->row_; }
        const Row* operator->() const { return &rows_->row_; }
        Iterator& operator++()
        {
            rows_->step();
            return *this;
        }
        void operator++(int) { rows_->step(); }
        bool operator==(std::default_sentinel_t) const { return !rows_ || !rows_->onRow_; }

    private:
        friend class Rows;
        explicit Iterator(Rows* rows) : rows_(rows) {}
        Rows* rows_ = nullptr;
    };

    // Runs the statement from its start.
    Iterator begin();
    std::default_sentinel_t end() const { return {}; }

    bool ok() const { return status_.ok(); }
    const Status& status() const { return status_; }
    const Error& error() const { return status_.error(); }
    const std::vector<FieldDef>& fields() const { return fields_; }

private:
    friend class Row;
    void step();

    std::optional<Statement> owned_;
    Statement* statement_ = nullptr;
    std::vector<FieldDef> fields_;
    bool withRowId_ = false;
    Status status_;
    bool onRow_ = false;
    Row row_{*this};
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
