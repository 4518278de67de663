// What differs between database systems: the connection (containers, statements, transactions)
// and the few pieces of SQL each spells its own way. Everything above this interface is generic.
// An engine holds exactly one connection; it is used from one thread.
#pragma once
#include "platform/db/result.h"
#include "platform/db/schema_def.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

namespace deruriro::db {

// One prepared statement of the engine. Parameters count from 1, result columns from 0; a NULL
// result column (an aggregate over no rows) reads as empty text, 0 or no bytes.
class StatementImpl {
public:
    virtual ~StatementImpl() = default;
    virtual void bindText(int index, const QString& s) = 0;
    virtual void bindReal(int index, double v) = 0;
    virtual void bindInteger(int index, qint64 v) = 0;
    virtual void bindBlob(int index, const QByteArray& b) = 0;
    // True while a result row is ready; false when the statement is done.
    virtual Result<bool> step() = 0;
    // Ready for the next run; the bindings stay.
    virtual void reset() = 0;
    virtual int columnCount() const = 0;
    virtual QString columnText(int column) const = 0;
    // The column's text as UTF-8 bytes, valid until the next step or reset.
    virtual QByteArrayView columnUtf8(int column) const = 0;
    virtual double columnReal(int column) const = 0;
    virtual qint64 columnInteger(int column) const = 0;
    virtual QByteArray columnBlob(int column) const = 0;
    virtual qint64 lastInsertRowId() const = 0;
    virtual int changes() const = 0; // rows touched by the last run
};

class Engine {
public:
    virtual ~Engine() = default;

    // -- connection
    // Makes the container reachable under `container` (creating its storage when missing).
    virtual Status attach(const QString& container, const QString& location) = 0;
    virtual Status detach(const QString& container) = 0;
    virtual Status execute(const QString& sql) = 0;
    virtual Result<std::unique_ptr<StatementImpl>> prepare(const QString& sql) = 0;
    virtual Status begin() = 0; // a write transaction: taken at once, waits for the busy timeout
    virtual Status commit() = 0;
    virtual void rollback() = 0;
    // Whether a transaction is open. The engine may end one by itself after a failed statement (a
    // full disk, a trigger's rollback); a write after that would be stored on its own.
    virtual bool inTransaction() const = 0;
    virtual Result<bool> tableExists(const QString& container, const QString& table) = 0;

    // -- dialect
    // The container that holds this run's work tables; it lives until the engine closes.
    virtual QString workContainer() const = 0;
    virtual QString quoteName(const QString& name) const = 0;
    virtual QString qualifiedTable(const QString& container, const QString& table) const = 0;
    // The declaration of one column: type, NOT NULL with the type's empty default, collation.
    virtual QString columnDeclaration(const FieldDef& field) const = 0;
    // The hidden row id column, kRowIdColumn, that every table carries.
    virtual QString rowIdDeclaration() const = 0;
    virtual QString createIndexSql(const QString& container, const QString& table,
                                   const QString& index, const QString& columnList) const = 0;
};

// The hidden row id of every table; never a field of a TableDef.
inline constexpr const char* kRowIdColumn = "_rid";

} // namespace deruriro::db
