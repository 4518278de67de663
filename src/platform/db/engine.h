// What differs between database systems: the connection (containers, statements, transactions),
// where a container's storage lives, and the few pieces of SQL each spells its own way. Everything
// above this interface is generic. An engine holds exactly one connection; it is used from one thread.
#pragma once
#include "platform/db/result.h"
#include "platform/db/schema_def.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace deruriro::db {

// One prepared statement of the engine. Parameters count from 1, result columns from 0; a NULL
// result column (an aggregate over no rows) reads as empty text, 0 or no bytes.
class StatementImpl {
public:
    virtual ~StatementImpl() = default;
    virtual void bindText(int index, const QString& s) = 0;
    // Text already in UTF-8 (a date's digits): no round trip through UTF-16.
    virtual void bindUtf8(int index, QByteArrayView utf8) { bindText(index, QString::fromUtf8(utf8)); }
    virtual void bindReal(int index, double v) = 0;
    virtual void bindInteger(int index, qint64 v) = 0;
    virtual void bindBlob(int index, const QByteArray& b) = 0;
    // True while a result row is ready; false when the statement is done.
    virtual Result<bool> step() = 0;
    // Ready for the next run; the bindings stay.
    virtual void reset() = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    // A real reads as SQLite writes it ("2.0", "1.5") on every engine.
    virtual QString columnText(int column) const = 0;
    // The column's text as UTF-8 bytes, valid until the next step or reset.
    virtual QByteArrayView columnUtf8(int column) const = 0;
    virtual double columnReal(int column) const = 0;
    virtual qint64 columnInteger(int column) const = 0;
    virtual QByteArray columnBlob(int column) const = 0;
    // The row id of the last row an insert of Engine::insertSql wrote.
    virtual qint64 lastInsertRowId() const = 0;
    virtual int changes() const = 0; // rows touched by the last run
};

enum class EngineKind { Sqlite, PostgreSql };

// The date display formats a tag's key may be built in, in the order of the installation's setting.
enum class DateDisplay {
    TaiwanYear,   // yyyy.mm.dd with the Taiwan year, zero-padded; before 1912 "-" and three digits
    MonthDayYear, // mm/dd/yyyy
    YearMonthDay, // yyyy/mm/dd
    DayMonthYear, // dd/mm/yyyy
};

// One part of an index key: a column as stored, or a date column's display text.
struct IndexTerm {
    QString column;
    FieldType type = FieldType::Character;
    std::optional<DateDisplay> display;
};

// A column as the storage holds it, for reading a table whose layout may be older than its
// description: texts of any kind read as Memo, reals as Numeric, whole numbers as Integer, bytes as
// General.
struct StoredColumn {
    QString name;
    FieldType type = FieldType::Memo;
};

class Engine {
public:
    virtual ~Engine() = default;
    virtual EngineKind kind() const = 0;

    // -- connection
    // Makes the container's storage at `location` reachable under `container` (creating the
    // storage when missing).
    virtual Status attach(const QString& container, const QString& location) = 0;
    virtual Status detach(const QString& container) = 0;
    virtual Status execute(const QString& sql) = 0;
    virtual Result<std::unique_ptr<StatementImpl>> prepare(const QString& sql) = 0;
    // A write transaction over every attached container: taken at once, so writers of the same
    // containers on every connection take turns; waits for the busy timeout, then Busy.
    virtual Status begin() = 0;
    virtual Status commit() = 0;
    virtual void rollback() = 0;
    // Whether a transaction is open and can still write. The engine may end one by itself after a
    // failed statement (a full disk, a trigger's rollback); a write after that would be stored on
    // its own, or not at all.
    virtual bool inTransaction() const = 0;

    // -- what a container holds (names in any case)
    virtual Result<bool> tableExists(const QString& container, const QString& table) = 0;
    // The tables in the order they were created.
    virtual Result<QStringList> tableNames(const QString& container) = 0;
    virtual Result<std::vector<StoredColumn>> storedColumns(const QString& container, const QString& table) = 0;
    // The highest row id a table ever gave out (ids are never given out twice), and setting it after
    // rows were copied in with their ids.
    virtual Result<qint64> rowIdHighWater(const QString& container, const QString& table) = 0;
    virtual Status setRowIdHighWater(const QString& container, const QString& table, qint64 rowId) = 0;

    // -- storage of containers: a file in a folder, or a part of one database on a server
    virtual QString storageLocation(const QString& folder, const QString& container) const = 0;
    // Where a container is built aside before it takes the place of the one at `location`.
    virtual QString stagingLocation(const QString& location) const = 0;
    virtual Result<bool> storageExists(const QString& location) = 0;
    // Neither may touch an attached container's storage.
    virtual Status removeStorage(const QString& location) = 0;
    virtual Status replaceStorage(const QString& from, const QString& to) = 0;

    // -- whole copies of a container as a file (engines whose storage is no file have none)
    virtual bool copiesFiles() const = 0;
    // A snapshot of the attached container as one commit left it, however others write meanwhile,
    // into `file`, which is replaced only by a whole copy. No transaction may be open.
    virtual Status copyToFile(const QString& container, const QString& file) = 0;
    // Snapshots of several attached containers as one commit left them all: no commit of any
    // connection falls between them (writers wait until every file is read). Each file, pairs of
    // container and file, is replaced only by a whole copy. No transaction may be open.
    virtual Status copyToFiles(const std::vector<std::pair<QString, QString>>& containerFiles) = 0;
    // The attached container's content replaced by that of the container file `file`, as one
    // commit the other connections see whole or not at all. No transaction may be open.
    virtual Status copyFromFile(const QString& file, const QString& container) = 0;
    // The same snapshot of a container that is not attached, from its storage to `file`.
    virtual Status copyStorageToFile(const QString& location, const QString& file) = 0;

    // -- dialect
    // The container that holds this run's work tables; it lives until the engine closes.
    virtual QString workContainer() const = 0;
    virtual QString quoteName(const QString& name) const = 0;
    virtual QString qualifiedTable(const QString& container, const QString& table) const = 0;
    // The declaration of one column: type, NOT NULL with the type's empty default, text order.
    virtual QString columnDeclaration(const FieldDef& field) const = 0;
    // The hidden row id column, kRowIdColumn, that every table carries.
    virtual QString rowIdDeclaration() const = 0;
    virtual QString createIndexSql(const QString& container, const QString& table, const QString& index,
                                   const std::vector<IndexTerm>& terms) const = 0;
    virtual QString dropIndexSql(const QString& container, const QString& index) const = 0;
    // The display text of a stored date (`column` as the SQL names it: 'YYYYMMDD' or ''), character
    // for character as the program shows it, ten blanks for the blank date; deterministic, so an
    // index may use it.
    virtual QString dateDisplaySql(const QString& column, DateDisplay display) const = 0;
    // An ORDER BY term for a column (as the SQL names it) of that type: text in Big5 byte order.
    virtual QString orderSql(const QString& column, FieldType type) const = 0;
    // An insert of one row whose statement then gives lastInsertRowId().
    virtual QString insertSql(const QString& table, const QStringList& columns) const = 0;
    // An insert of `rows` rows in one statement (the columns' parameters row after row) whose rows
    // get consecutive row ids in their order, the last one given by lastInsertRowId(); empty where
    // the engine cannot promise that.
    virtual QString insertRowsSql(const QString& /*table*/, const QStringList& /*columns*/, int /*rows*/) const
    {
        return {};
    }
    // An insert of `rows` rows in one statement stored in their order (row ids rising with it),
    // for a writer that learns none of them; empty where the engine cannot promise that.
    virtual QString insertRowsInOrderSql(const QString& table, const QStringList& columns, int rows) const
    {
        return insertRowsSql(table, columns, rows);
    }
    // What follows a SELECT of rows about to be written (with its leading blank), so that no other
    // connection changes them before the transaction ends; empty where the write transaction
    // already keeps them.
    virtual QString forUpdateSql() const = 0;
    // An ORDER BY term for entry order of a table, also of one stored without the row id column.
    virtual QString entryOrderSql(bool hasRowIdColumn) const = 0;
};

// The hidden row id of every table; never a field of a TableDef.
inline constexpr const char* kRowIdColumn = "_rid";

} // namespace deruriro::db
