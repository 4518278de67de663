// Typed reads of one described table in place of statement text: the fields, conditions and order are
// named, never written as SQL, and each engine writes the statement in its own dialect. Every
// compared value is brought to its field first (a text cut to the field's Big5 width at a character
// boundary, a number rounded to its decimals, a value of another kind refused as BadValue); text
// compares with trailing blanks not counting and orders in Big5 byte order; every order ends in entry
// order, so rows of equal keys come as they were entered. A table or field the description does not
// hold is a Definition error, given when the select runs, as a BadValue is.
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
    // The rows read are kept from every other writer until the open transaction ends.
    Select& forUpdate();

    Rows rows() const;
    // The fields of the first row; nothing when no row matches.
    Result<std::optional<std::vector<Value>>> first() const;
    Result<qint64> count() const;

private:
    friend class KeyedRead;
    struct Built {
        QString sql;
        std::vector<Value> values;
    };

    const FieldDef* field(const QString& name);
    void fail(Error error);
    Result<QString> condition(const Condition& c);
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

} // namespace deruriro::db
