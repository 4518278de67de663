// The buffered rows of one open view: a local copy that is moved through, edited and written back
// by row id. Invariants: every value has its field's type and is already brought to the field
// (cut, rounded); a row's original values are those last read from or written to the database;
// the buffer changes on a write only once its transaction commits, so it never claims to hold what
// a rolled-back transaction did not store.
#pragma once
#include "platform/db/database.h"
#include "platform/db/value.h"

#include <QAnyStringView>

#include <map>
#include <memory>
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

    // -- the current row. With no current row every value reads as its field's empty value.
    const Value& value(int field) const;
    const Value& value(QAnyStringView name) const; // an unknown name throws std::logic_error
    const Value& original(int field) const;     // as read; empty on an appended row
    const Value& valueAt(int position, int field) const;
    RowState state() const;                     // std::logic_error without a current row
    qint64 rowId() const;                       // 0 on an appended row or with no current row

    Status setValue(int field, const Value& value);
    Status setValue(QAnyStringView name, const Value& value);
    void appendRow();                           // a blank row at the end, made current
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

    struct Row {
        qint64 rowId = 0;
        bool appended = false; // not yet stored
        bool changed = false;
        bool deleted = false;
        bool pending = false;  // written in the open transaction
        qint64 pendingRowId = 0;
        std::vector<Value> values;
        std::unique_ptr<std::vector<Value>> original; // set once a stored row is edited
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
    void revertRow(size_t index);
    void removeRows(const std::vector<bool>& remove, bool lastWhenCurrentGoes);
    bool needsWrite(const Row& row) const;
    Status writeRows(Transaction& tx, WriteMode mode, bool allRows);
    Status writeRow(Row& row, WriteMode mode);
    Status checkStored(const Row& row, const std::vector<int>& compared);
    Result<StatementImpl*> statement(const QString& sql);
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
    QString insertSql_;
    QString deleteSql_;
    std::vector<int> keyFields_;
    std::vector<bool> converts_; // the view's type differs from the base field's
    StatementImpl* insert_ = nullptr;
    std::vector<Param> params_;

    std::vector<Row> rows_;
    long long pos_ = -1; // -1 before the first row; rows_.size() past the last
    mutable std::vector<int> visible_;
    mutable bool visibleDirty_ = true;
    bool enlisted_ = false;
    std::map<QString, std::unique_ptr<StatementImpl>> statements_;
};

} // namespace deruriro::db
