// The buffered rows of one open view: a local copy that is moved through, edited and written back
// by row id. Invariants: every value has its field's type and is already brought to the field
// (cut, rounded); a row's original values are those last read from or written to the database;
// the buffer changes on a write only once its transaction commits, so it never claims to hold what
// a rolled-back transaction did not store; every change of the buffer and every move of the current
// row is announced to the row set's listeners, whoever makes it.
#pragma once
#include "platform/db/database.h"
#include "platform/db/rows_asked.h"
#include "platform/db/value.h"

#include <QAnyStringView>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace deruriro::db {

class DataSession;

// Which rows write() and revert() take: the current row, or every row.
enum class Buffering { Row, Table };

enum class RowState { Clean, Changed, Appended, Deleted };

// Unforced: fails when another connection changed a key field or a field this row changed since it
// was read. Forced: the last writer wins. Both fail when the row is gone.
enum class WriteMode { Unforced, Forced };

// One column of an open view.
struct ViewField {
    FieldDef field;    // the view's own type; field.name is the column's name
    FieldDef base;     // the base table's field it is read from and written to
    bool key = false;
    bool updatable = false;
};

class RowSet;

// Told of every change of a row set's rows and of every move of its current row, each as a pair:
// the first call while the row set still stands as before, the second once it stands as after,
// both with the same arguments. Positions count the shown rows (those not deleted), as position()
// and goTo() do; in a pair about rows they are those of the rows concerned: hidden rows before they
// go, inserted rows as they will stand. `last` is inclusive.
//
// - reset: anything may have changed (a re-query, the revert of every row, a failed save's revert);
//   read everything again, the current row included: no move is announced with it.
// - rows inserted: appended rows, a row inserted at a position, a deleted row a revert brings back.
// - rows hidden: a deleted row leaves the shown rows; so does an appended one a revert discards.
// - values changed: values, or the row state, of the shown rows between `firstRow` and `lastRow`
//   (a commit announces the written rows as one range, which may hold rows it did not change).
// - current row moved: another row, or none, is current. `from` and `to` are -1 for no shown row
//   (before the first, past the last, on a deleted row). Inserting or hiding rows shifts the current
//   row's position without a move (a deleted current row stays current, at -1, until a move). When
//   the current row leaves the buffer (an appended row reverted, a deleted row committed) or a
//   revert shows the deleted current row again, no row is current until the move that follows.
//
// While a row set notifies, nothing may change or move it (std::logic_error): a listener that must
// do so waits until the call has returned (a queued call). A listener may stop listening at any
// time, even inside a call. Lifetime: a listener destroyed first stops listening by itself; a row set destroyed first
// calls rowSetDestroyed() and forgets the listener. Either may go first.
class RowSetListener {
public:
    RowSetListener() = default;
    RowSetListener(const RowSetListener&) = delete;
    RowSetListener& operator=(const RowSetListener&) = delete;
    virtual ~RowSetListener();

    virtual void aboutToReset(const RowSet&) {}
    virtual void reset(const RowSet&) {}
    virtual void rowsAboutToBeInserted(const RowSet&, int /*first*/, int /*last*/) {}
    virtual void rowsInserted(const RowSet&, int /*first*/, int /*last*/) {}
    virtual void rowsAboutToBeHidden(const RowSet&, int /*first*/, int /*last*/) {}
    virtual void rowsHidden(const RowSet&, int /*first*/, int /*last*/) {}
    virtual void valuesAboutToChange(const RowSet&, int /*firstRow*/, int /*lastRow*/, int /*firstField*/,
                                     int /*lastField*/) {}
    virtual void valuesChanged(const RowSet&, int /*firstRow*/, int /*lastRow*/, int /*firstField*/,
                               int /*lastField*/) {}
    virtual void currentRowAboutToMove(const RowSet&, int /*from*/, int /*to*/) {}
    virtual void currentRowMoved(const RowSet&, int /*from*/, int /*to*/) {}
    // The row set is being destroyed, still whole; it has already forgotten this listener.
    virtual void rowSetDestroyed(const RowSet&) {}

private:
    friend class RowSet;
    std::vector<RowSet*> sources_;
};

// A listener that only runs its action each time the row set is read again (what a screen holding
// on to the cells or names of the rows shown must then forget).
class ResetWatch final : public RowSetListener {
public:
    explicit ResetWatch(std::function<void()> action) : action_(std::move(action)) {}
    void reset(const RowSet&) override { action_(); }

private:
    std::function<void()> action_;
};

class RowSet final : private TransactionParticipant {
public:
    ~RowSet();
    RowSet(const RowSet&) = delete;
    RowSet& operator=(const RowSet&) = delete;

    const QString& name() const { return name_; }
    bool sendsChanges() const { return sendsChanges_; }
    Buffering buffering() const { return buffering_; }
    void setBuffering(Buffering b) { buffering_ = b; }
    const std::vector<ViewField>& fields() const { return fields_; }
    const RowsAsked& rowsAsked() const { return asked_; }
    int fieldIndex(QAnyStringView name) const; // -1 when the view has no such column

    // Reads the rows again with the parameters as they stand now and goes to the first row.
    // Refused while a view that sends changes holds unwritten changes (write or revert first).
    Status requery();

    // -- navigation over the rows not deleted. Moving never writes.
    int rowCount() const;
    bool hasCurrentRow() const;    // also true on a row just deleted, until the next move
    int position() const;          // 0-based among the rows shown; -1 with no current row or on a deleted one
    bool bof() const;
    bool eof() const;
    void top();
    void bottom();
    void skip(int rows = 1);       // past either end: bof() or eof()
    bool goTo(int position);
    // The first row at or after `key` in the view's order (key values for its leading order fields;
    // "after" follows each field's direction). Goes to eof() when there is none.
    bool seek(const std::vector<Value>& key);
    bool findRowId(qint64 rowId);

    // -- change notifications (see RowSetListener). Adding a listener twice adds it once; adding
    // one inside a notification is refused (std::logic_error).
    void addListener(RowSetListener* listener);
    void removeListener(RowSetListener* listener);
    bool notifying() const { return notifying_ > 0; }

    // -- the current row. With no current row every value reads as its field's empty value.
    const Value& value(int field) const;
    const Value& value(QAnyStringView name) const; // an unknown name throws std::logic_error
    const Value& original(int field) const;     // as read; empty on an appended row
    const Value& valueAt(int position, int field) const;
    RowState state() const;                     // std::logic_error without a current row
    RowState stateAt(int position) const;       // a shown row: never Deleted
    qint64 rowId() const;                       // 0 on an appended row or with no current row

    Status setValue(int field, const Value& value);
    Status setValue(QAnyStringView name, const Value& value);
    void appendRow();                           // a blank row at the end, made current
    // A blank row shown at `position` (0 .. rowCount(); rowCount() appends), made current. It is
    // written as a new row, so its row id, and with it its place in entry order, comes from the save.
    // Any other position is a programming error (std::out_of_range).
    void insertRow(int position);
    Status deleteRow();                         // the current row; it stays current until a move
    void deleteAllRows();
    bool hasChanges() const;

    // Discards buffered changes: appended rows go, deleted rows come back, values return to the
    // originals. revert() takes the current row under row buffering, every row under table
    // buffering; revertCurrentRow() and revertAll() say which. When the current row goes, the last
    // row becomes current.
    void revert();
    void revertCurrentRow();
    void revertAll();

    // Writes the changed rows (the current row under row buffering, every row under table
    // buffering) inside `tx`. Stops at the first row that fails. A view that does not send changes
    // writes nothing and keeps its rows as local work data.
    Status write(Transaction& tx, WriteMode mode);
    Status writeCurrentRow(Transaction& tx, WriteMode mode);

private:
    friend class DataSession;
    friend class Document;
    friend class CurrentRowGuard;

    struct Row {
        qint64 rowId = 0;
        bool appended = false; // not yet stored
        bool changed = false;
        bool deleted = false;
        bool pending = false;  // written in the open transaction
        qint64 pendingRowId = 0;
        std::vector<Value> values;
        std::unique_ptr<std::vector<Value>> original; // set once a stored row is edited
        quint64 serial = 0;    // the row's identity in this buffer, never reused
    };
    // Where the current row stands, kept by row identity: the row, or before the first or past the
    // last row when there is none.
    struct Place {
        quint64 serial = 0;
        size_t index = 0; // where the row stood: looked at first
        bool pastEnd = false;
    };
    struct Param {
        enum Kind { KeyValue, KeyValue2, ViewField } kind = KeyValue;
        QString view;
        QString field;
    };

    RowSet(Database& db, DataSession& session) : db_(db), session_(session) {}
    static Result<std::unique_ptr<RowSet>> open(Database& db, DataSession& session, const QString& container,
                                                const ViewDef& view, Buffering buffering);

    void transactionCommitted() override;
    void transactionRolledBack() override;

    Row* current();
    const Row* current() const;
    const std::vector<int>& visible() const;
    void rowsChanged() { visibleDirty_ = true; }
    void requireNoPending(const char* what) const;
    void requireQuiet(const char* what) const;
    static RowState stateOf(const Row& row);
    // Row indexes: -1 before the first row, rows_.size() past the last.
    long long firstShown() const;
    long long lastShown() const;
    long long stepFrom(long long index, int rows) const;
    int positionOf(long long index) const; // -1 when not a shown row
    void moveTo(long long index);
    Place place() const;
    void restore(const Place& place);
    void insertAt(size_t index, int position);
    void revertRow(size_t index);
    void revertStoredRow(size_t index);
    // Drops the marked rows, keeping the current row's identity; when the current row is dropped,
    // gives the index of the row that followed it (or rows_.size()) and leaves no row current.
    std::optional<size_t> dropRows(const std::vector<bool>& remove);
    template <typename Call>
    void notify(const Call& call);
    bool needsWrite(const Row& row) const;
    Status writeRows(Transaction& tx, WriteMode mode, bool allRows);
    Status writeRow(Row& row, WriteMode mode);
    // Appended rows, insertBatch_ of them, in one statement.
    Status insertRows(const std::vector<Row*>& rows);
    void bindInsert(StatementImpl& stmt, int& index, const Row& row) const;
    void markWritten(Row& row);
    Status checkStored(const Row& row, const std::vector<int>& compared);
    Result<StatementImpl*> statement(const QString& sql);
    QString chosenSql(size_t count) const;
    // The value as the base field stores it (the view may hold another type of the same kind).
    Value baseValue(int field, const Value& v) const;

    Database& db_;
    DataSession& session_;
    QString name_;
    QString table_; // qualified base table
    bool sendsChanges_ = false;
    Buffering buffering_ = Buffering::Row;
    std::vector<ViewField> fields_;
    std::vector<Value> blank_;
    std::vector<std::pair<int, bool>> orderFields_; // column, descending; -1 when not a column
    QString selectSql_;
    QString selectHead_; // SELECT … FROM …
    QString filterSql_;  // the view's filter, bracketed; empty without one
    QString orderSql_;   // " ORDER BY …", or empty
    bool joined_ = false;
    RowsAsked asked_ = RowsAsked::all();
    QString insertSql_;
    QString deleteSql_;
    std::vector<int> keyFields_;
    std::vector<bool> converts_; // the view's type differs from the base field's
    StatementImpl* insert_ = nullptr;
    QString insertRowsSql_; // empty where the engine inserts one row per statement
    StatementImpl* insertRows_ = nullptr;
    int insertBatch_ = 1;
    std::vector<Param> params_;

    std::vector<Row> rows_;
    long long pos_ = -1; // -1 before the first row; rows_.size() past the last
    mutable std::vector<int> visible_;
    mutable bool visibleDirty_ = true;
    bool enlisted_ = false;
    std::map<QString, std::unique_ptr<StatementImpl>> statements_;
    quint64 nextSerial_ = 1;
    std::vector<RowSetListener*> listeners_; // null where one stopped listening during a call
    int notifying_ = 0;
};

// Puts the current row back on the row it stood on (or before the first or past the last row) when
// it goes out of scope, after a lookup moved it. It follows the row, not its position: rows inserted
// or hidden meanwhile do not matter. A row deleted meanwhile is made current again, as it stood just
// after its delete; a row gone from the buffer (re-query, revert of an appended row, commit of a
// delete) leaves the pointer where it stands. The row set must outlive the guard.
class CurrentRowGuard {
public:
    explicit CurrentRowGuard(RowSet& rows) : rows_(rows), place_(rows.place()) {}
    ~CurrentRowGuard();
    CurrentRowGuard(const CurrentRowGuard&) = delete;
    CurrentRowGuard& operator=(const CurrentRowGuard&) = delete;

private:
    RowSet& rows_;
    RowSet::Place place_;
};

} // namespace deruriro::db
