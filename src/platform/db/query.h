// Typed reads of one described table in place of statement text: the fields, conditions and order are
// named, never written as SQL, and each engine writes the statement in its own dialect. Every
// compared value is brought to its field first (a text cut to the field's Big5 width at a character
// boundary, a number rounded to its decimals, a value of another kind refused as BadValue); text
// compares with trailing blanks not counting and orders in Big5 byte order; every order ends in entry
// order, so rows of equal keys come as they were entered. A table or field the description does not
// hold is a Definition error, given when the select runs, as a BadValue is. The writes no row set
// makes (a counter, a stamp, a table emptied) are named the same way and run inside the caller's
// transaction.
#pragma once
#include "platform/db/database.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace deruriro::db {

// BeginsWith is the one named prefix match (the prefix's trailing blanks not counting), Contains the
// literal, case-sensitive one; both take text fields only.
enum class Compare { Equal, NotEqual, Less, AtMost, Greater, AtLeast, BeginsWith, Contains };

struct Condition {
    QString field;
    Compare compare = Compare::Equal;
    Value value;
};

class Select {
public:
    // The table of an attached container, by its description; names in any case.
    Select(Database& db, const QString& container, const QString& table);

    // The fields read, in this order; every field in table order when none are named.
    Select& fields(const QStringList& names);
    // The row id as well, for Row::rowId().
    Select& withRowId();
    Select& where(const QString& field, Compare compare, const Value& value);
    Select& equals(const QString& field, const Value& value) { return where(field, Compare::Equal, value); }
    // from <= field <= to.
    Select& between(const QString& field, const Value& from, const Value& to);
    // At least one of the conditions holds.
    Select& whereAny(const std::vector<Condition>& any);
    Select& orderBy(const QString& field, bool descending = false);
    // The tag's fields, as its index orders them.
    Select& orderByTag(const QString& tag);
    Select& limit(int rows);
    // The rows as the engine finds them, with no order asked: for a large read that the caller puts
    // in order itself, cheaper than the engine's sort of many wide rows.
    Select& unordered();
    // The rows read are kept from every other writer until the open transaction ends.
    Select& forUpdate();

    Rows rows() const;
    // The fields of the first row; nothing when no row matches.
    Result<std::optional<std::vector<Value>>> first() const;
    Result<qint64> count() const;

private:
    friend class KeyedRead;
    friend class Update;
    friend class Delete;
    struct Built {
        QString sql;
        std::vector<Value> values;
    };

    const FieldDef* field(const QString& name);
    void fail(Error error);
    Result<QString> condition(const Condition& c);
    QString whereSql() const;
    Result<Built> build(bool countOnly) const;

    Database& db_;
    QString table_; // as the engine names it
    const TableDef* def_ = nullptr;
    std::optional<Error> error_;
    std::vector<FieldDef> fields_;
    bool withRowId_ = false;
    QStringList conditions_;
    std::vector<Value> values_;
    QStringList order_;
    int limit_ = 0;
    bool forUpdate_ = false;
    bool unordered_ = false;
};

// The first row, in entry order, whose key field holds a value: the name beside a code, the source of
// a copy. One statement prepared once and run for each key, holding no lock between calls, so a
// lookup per row never loads the table. The Database outlives the read.
class KeyedRead {
public:
    // A Definition error when the table or one of the fields is not described.
    static Result<KeyedRead> prepare(Database& db, const QString& container, const QString& table,
                                     const QString& keyField, const QStringList& fields);

    // The asked fields of that row, in the order asked; nothing when no row holds the key. A key the
    // field cannot hold is a BadValue error.
    Result<std::optional<std::vector<Value>>> find(const Value& key);
    const std::vector<FieldDef>& fields() const { return fields_; }

private:
    KeyedRead(FieldDef key, std::vector<FieldDef> fields, Statement statement)
        : key_(std::move(key)), fields_(std::move(fields)), statement_(std::move(statement))
    {
    }

    FieldDef key_;
    std::vector<FieldDef> fields_;
    Statement statement_;
};

// One field of the first row holding the key; the field's empty value when there is none.
Result<Value> firstValue(Database& db, const QString& container, const QString& table, const QString& keyField,
                         const Value& key, const QString& field);

// Writes fields of the rows the conditions hold (every row without one), each value brought to its
// field first as a view's write would; inside the caller's open transaction, never on its own.
class Update {
public:
    Update(Database& db, const QString& container, const QString& table) : filter_(db, container, table) {}

    Update& set(const QString& field, const Value& value);
    Update& where(const QString& field, Compare compare, const Value& value);
    Update& equals(const QString& field, const Value& value) { return where(field, Compare::Equal, value); }
    // The row of that id only.
    Update& row(qint64 rowId);

    // The rows written.
    Result<int> run(Transaction& tx);

private:
    Select filter_;
    QStringList sets_;
    std::vector<Value> setValues_;
};

// Removes the rows the conditions hold (every row without one), inside the caller's open
// transaction.
class Delete {
public:
    Delete(Database& db, const QString& container, const QString& table) : filter_(db, container, table) {}

    Delete& where(const QString& field, Compare compare, const Value& value);
    Delete& equals(const QString& field, const Value& value) { return where(field, Compare::Equal, value); }

    // The rows removed.
    Result<int> run(Transaction& tx);

private:
    Select filter_;
};

// For a statement of its own over a described table (a work table filled with looked-up names):
// the ORDER BY terms of its fields, `alias.` before each, text in Big5 order, ending in entry order.
// A field the table does not describe is a programming error.
QString orderTerms(const Database& db, const TableDef& table, const QString& alias, const QStringList& fields);

} // namespace deruriro::db
