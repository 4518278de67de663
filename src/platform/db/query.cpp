/*
 * Turns named tables, fields and conditions into SQL text with `?` placeholders, plus a list of
 * values to bind in the same order. The chained calls only collect pieces and remember the first
 * error; nothing reaches the database until rows(), first(), count() or run() assembles the
 * statement, prepares it and binds. Update and Delete hold a Select as their filter and borrow its
 * table lookup, conditions and error slot. KeyedRead uses a Select once to write its statement,
 * then keeps that statement and rebinds it for each key.
 */
#include "platform/db/query.h"

#include "platform/db/ddl.h"
#include "platform/db/errors.h"

#include <algorithm>
#include <stdexcept>

namespace deruriro::db {
namespace {

bool isText(FieldType type) { return type == FieldType::Character || type == FieldType::Memo; }

// Each case yields exactly one `?`, which lets condition() push one value per comparison and keep
// text and values in step. begins_with and contains_text are SQL functions, so the connection must
// have them defined.
QString comparison(Compare c, const QString& column)
{
    switch (c) {
    case Compare::Equal: return column + u" = ?"_qs;
    case Compare::NotEqual: return column + u" <> ?"_qs;
    case Compare::Less: return column + u" < ?"_qs;
    case Compare::AtMost: return column + u" <= ?"_qs;
    case Compare::Greater: return column + u" > ?"_qs;
    case Compare::AtLeast: return column + u" >= ?"_qs;
    case Compare::BeginsWith: return u"begins_with(%1, ?)"_qs.arg(column);
    case Compare::Contains: return u"contains_text(%1, ?)"_qs.arg(column);
    }
    // Reached only by a value outside the enumeration.
    return {};
}

// Runs a write whose values are already brought to their fields; the rows it touched.
Result<int> runWrite(Database& db, const QString& sql, const std::vector<Value>& sets, const std::vector<Value>& conditions)
{
    Result<Statement> statement = db.prepare(sql);
    if (!statement)
        return statement.error();
    // Parameters count from 1 and run on across both lists, sets first because SET stands before
    // WHERE in the text: two sets and one condition bind as 1, 2 and 3.
    int index = 1;
    for (const std::vector<Value>* values : {&sets, &conditions})
        for (const Value& v : *values)
            statement->bind(index++, v);
    if (Status s = statement->run(); !s)
        return s.error();
    return statement->changes();
}

} // namespace

// On an unknown container or table def_ stays null and the error is kept, so later chained calls
// remain harmless and the run reports it. The described spelling, not the caller's, goes into
// table_.
Select::Select(Database& db, const QString& container, const QString& table) : db_(db)
{
    const ContainerDef* c = db.container(container);
    def_ = c ? c->table(table) : nullptr;
    if (!def_) {
        fail(errors::definition(u"no table %1.%2"_qs.arg(container, table)));
        return;
    }
    table_ = db.qualifiedTable(c->name, def_->name);
    fields_ = def_->fields;
}

// The first error wins, since later ones may only follow from it.
void Select::fail(Error error)
{
    if (!error_)
        error_ = std::move(error);
}

const FieldDef* Select::field(const QString& name)
{
    // No new error is needed here: the constructor recorded one when it left def_ null.
    if (!def_)
        return nullptr;
    const auto f = std::find_if(def_->fields.begin(), def_->fields.end(),
                                [&](const FieldDef& x) { return x.name.compare(name, Qt::CaseInsensitive) == 0; });
    if (f != def_->fields.end())
        return &*f;
    fail(errors::definition(u"table %1 has no field %2"_qs.arg(def_->name, name)));
    return nullptr;
}

// An empty list leaves the current choice as it is. An unknown name is skipped here, but field()
// has recorded the error, so build() refuses the select and never runs it with fewer columns.
Select& Select::fields(const QStringList& names)
{
    if (names.isEmpty())
        return *this;
    std::vector<FieldDef> asked;
    for (const QString& name : names)
        if (const FieldDef* f = field(name))
            asked.push_back(*f);
    fields_ = std::move(asked);
    return *this;
}

Select& Select::withRowId()
{
    withRowId_ = true;
    return *this;
}

// Gives the SQL of one comparison and appends its value to values_. The caller must add the text
// to conditions_ in the same order, or the placeholders would bind to the wrong values.
Result<QString> Select::condition(const Condition& c)
{
    const FieldDef* f = field(c.field);
    // error_ is certain to be set here, because field() returns null only when an error is already
    // held or has just been recorded.
    if (!f)
        return *error_;
    if ((c.compare == Compare::BeginsWith || c.compare == Compare::Contains) && !isText(f->type))
        return errors::definition(u"%1.%2 is no text field to match"_qs.arg(def_->name, f->name));
    Result<Value> stored = normalize(*f, c.value);
    if (!stored)
        return stored.error();
    values_.push_back(*stored);
    return comparison(c.compare, db_.quoteName(f->name));
}

Select& Select::where(const QString& field, Compare compare, const Value& value)
{
    Result<QString> sql = condition({field, compare, value});
    if (sql)
        conditions_ << *sql;
    else
        fail(sql.error());
    return *this;
}

Select& Select::between(const QString& field, const Value& from, const Value& to)
{
    return where(field, Compare::AtLeast, from).where(field, Compare::AtMost, to);
}

// An empty list adds no condition at all, so it does not narrow the rows.
Select& Select::whereAny(const std::vector<Condition>& any)
{
    QStringList alternatives;
    for (const Condition& c : any) {
        Result<QString> sql = condition(c);
        if (!sql) {
            fail(sql.error());
            return *this;
        }
        alternatives << *sql;
    }
    // AND binds tighter than OR, hence the parentheses. A = 1 followed by any of B = 2, C = 3
    // becomes A = ? AND (B = ? OR C = ?), with values 1, 2, 3.
    if (!alternatives.isEmpty())
        conditions_ << u'(' + alternatives.join(u" OR "_qs) + u')';
    return *this;
}

// Repeated calls add lesser sort keys after the earlier ones. The dialect writes the term from the
// field's type.
Select& Select::orderBy(const QString& name, bool descending)
{
    if (const FieldDef* f = field(name))
        order_ << db_.dialect().orderSql(db_.quoteName(f->name), f->type)
                      + (descending ? u" DESC"_qs : QString());
    return *this;
}

Select& Select::orderByTag(const QString& tag)
{
    if (!def_)
        return *this;
    const auto t = std::find_if(def_->tags.begin(), def_->tags.end(),
                                [&](const TagDef& x) { return x.name.compare(tag, Qt::CaseInsensitive) == 0; });
    if (t == def_->tags.end()) {
        fail(errors::definition(u"table %1 has no tag %2"_qs.arg(def_->name, tag)));
        return *this;
    }
    for (const IndexTerm& term : tagTerms(*def_, *t))
        if (term.column != QLatin1String(kRowIdColumn))
            orderBy(term.column);
    return *this;
}

Select& Select::limit(int rows)
{
    limit_ = rows;
    return *this;
}

Select& Select::unordered()
{
    unordered_ = true;
    return *this;
}

Select& Select::forUpdate()
{
    forUpdate_ = true;
    return *this;
}

QString Select::whereSql() const
{
    return conditions_.isEmpty() ? QString() : u" WHERE "_qs + conditions_.join(u" AND "_qs);
}

// Assembles the statement without touching the database. A count takes only the table and the
// conditions: order, limit, row id and update lock are ignored, so it counts all matching rows
// even when limit() was called.
Result<Select::Built> Select::build(bool countOnly) const
{
    if (error_)
        return *error_;
    QString sql = u"SELECT "_qs;
    if (countOnly) {
        sql += u"count(*)"_qs;
    } else {
        QStringList columns;
        for (const FieldDef& f : fields_)
            columns << db_.quoteName(f.name);
        // The row id goes last, so the positions of the named fields match fields_.
        if (withRowId_)
            columns << db_.quoteName(QLatin1String(kRowIdColumn));
        if (columns.isEmpty())
            return errors::definition(u"a select of no field from %1"_qs.arg(def_->name));
        sql += columns.join(u", "_qs);
    }
    sql += u" FROM "_qs + table_ + whereSql();
    if (!countOnly) {
        const QString entry = db_.quoteName(QLatin1String(kRowIdColumn));
        // The row id breaks ties and stays ascending even after a descending key: ordering by A
        // descending gives A DESC, then row id.
        const QString terms = order_.isEmpty() ? entry : order_.join(u", "_qs) + u", "_qs + entry;
        // unordered() counts only while no order was named; an explicit orderBy() still sorts.
        if (!unordered_ || !order_.isEmpty())
            sql += u" ORDER BY "_qs + terms;
        // Zero or a negative number means no limit.
        if (limit_ > 0)
            sql += u" LIMIT %1"_qs.arg(limit_);
        if (forUpdate_)
            sql += db_.dialect().forUpdateSql();
    }
    return Built{sql, values_};
}

Rows Select::rows() const
{
    Result<Built> built = build(false);
    if (!built)
        return Rows(built.error());
    Result<Statement> statement = db_.prepare(built->sql);
    if (!statement)
        return Rows(statement.error());
    for (size_t i = 0; i < built->values.size(); ++i)
        statement->bind(int(i) + 1, built->values[i]);
    return Rows(std::move(statement).value(), fields_, withRowId_);
}

Result<std::optional<std::vector<Value>>> Select::first() const
{
    // Works on a copy, so the limit of 1 replaces any limit set earlier without changing this
    // select.
    Select one = *this;
    Rows rows = one.limit(1).rows();
    std::optional<std::vector<Value>> found;
    for (const Row& row : rows) {
        found = row.values();
        break;
    }
    // A failed read also ends the loop, so only this check tells it from a select that matched
    // nothing.
    if (!rows.ok())
        return rows.error();
    return found;
}

Result<qint64> Select::count() const
{
    Result<Built> built = build(true);
    if (!built)
        return built.error();
    Result<Statement> statement = db_.prepare(built->sql);
    if (!statement)
        return statement.error();
    for (size_t i = 0; i < built->values.size(); ++i)
        statement->bind(int(i) + 1, built->values[i]);
    // count(*) without grouping gives one row even for an empty table, so only a failure needs
    // handling.
    Result<bool> row = statement->next();
    if (!row)
        return row.error();
    return statement->integer(0);
}

Result<KeyedRead> KeyedRead::prepare(Database& db, const QString& container, const QString& table,
                                     const QString& keyField, const QStringList& fields)
{
    Select select(db, container, table);
    const FieldDef* key = select.field(keyField);
    if (!key)
        return *select.error_;
    // A copy, because the KeyedRead keeps the key's description as its own for normalizing later
    // keys.
    const FieldDef keyDef = *key;
    // The empty value only serves to get the `= ?` written; it is never bound, as find() binds the
    // real key. With no order named, the limit of 1 picks the lowest row id.
    select.fields(fields).equals(keyDef.name, Value::empty(keyDef.type)).limit(1);
    Result<Select::Built> built = select.build(false);
    if (!built)
        return built.error();
    Result<Statement> statement = db.prepare(built->sql);
    if (!statement)
        return statement.error();
    return KeyedRead(keyDef, select.fields_, std::move(statement).value());
}

Result<std::optional<std::vector<Value>>> KeyedRead::find(const Value& key)
{
    Result<Value> stored = normalize(key_, key);
    if (!stored)
        return stored.error();
    // The statement is shared by all calls, so the previous run is ended before the next key is
    // bound.
    statement_.reset();
    statement_.bind(1, *stored);
    std::optional<std::vector<Value>> found;
    Rows rows(statement_);
    for (const Row& row : rows) {
        // Creates the vector first: a found row gives a filled vector, no row leaves the optional
        // empty.
        found.emplace();
        for (size_t i = 0; i < fields_.size(); ++i)
            found->push_back(row.value(int(i), fields_[i].type));
        break;
    }
    if (!rows.ok())
        return rows.error();
    return found;
}

// Set values are kept apart from the filter's, so set() and where() may be called in any order:
// where A = 1, then set B = 2, still binds 2 first and 1 second.
Update& Update::set(const QString& name, const Value& value)
{
    const FieldDef* f = filter_.field(name);
    if (!f)
        return *this;
    Result<Value> stored = normalize(*f, value);
    if (!stored) {
        filter_.fail(stored.error());
        return *this;
    }
    sets_ << filter_.db_.quoteName(f->name) + u" = ?"_qs;
    setValues_.push_back(*stored);
    return *this;
}

Update& Update::where(const QString& field, Compare compare, const Value& value)
{
    filter_.where(field, compare, value);
    return *this;
}

// Written straight into the filter, since the row id is not looked up among the described fields.
// It is joined by AND to any other conditions.
Update& Update::row(qint64 rowId)
{
    filter_.conditions_ << filter_.db_.quoteName(QLatin1String(kRowIdColumn)) + u" = ?"_qs;
    filter_.values_.push_back(Value::integer(rowId));
    return *this;
}

Result<int> Update::run(Transaction& tx)
{
    Database& db = filter_.db_;
    db.requireActive(tx);
    // Checked before def_ is used below: with no error held, the table is known to be described.
    if (filter_.error_)
        return *filter_.error_;
    if (sets_.isEmpty())
        return errors::definition(u"an update of no field of %1"_qs.arg(filter_.def_->name));
    // Asked just before the write, so that a transaction already ended is reported and the
    // statement is not run outside it.
    if (Status s = db.stillInTransaction(); !s)
        return s.error();
    return runWrite(db,
                    u"UPDATE "_qs + filter_.table_ + u" SET "_qs
                        + sets_.join(u", "_qs) + filter_.whereSql(),
                    setValues_, filter_.values_);
}

Delete& Delete::where(const QString& field, Compare compare, const Value& value)
{
    filter_.where(field, compare, value);
    return *this;
}

Result<int> Delete::run(Transaction& tx)
{
    Database& db = filter_.db_;
    db.requireActive(tx);
    if (filter_.error_)
        return *filter_.error_;
    if (Status s = db.stillInTransaction(); !s)
        return s.error();
    // With no set values, the conditions bind from parameter 1.
    return runWrite(db, u"DELETE FROM "_qs + filter_.table_ + filter_.whereSql(), {}, filter_.values_);
}

// The alias is written as given, unquoted, and also stands before the closing row id, which would
// be ambiguous in a join of several tables. With no fields the result is the row id alone.
QString orderTerms(const Database& db, const TableDef& table, const QString& alias, const QStringList& fields)
{
    const QString prefix = alias.isEmpty() ? QString() : alias + u'.';
    QStringList terms;
    for (const QString& name : fields) {
        const auto f = std::find_if(table.fields.begin(), table.fields.end(),
                                    [&](const FieldDef& x) { return x.name.compare(name, Qt::CaseInsensitive) == 0; });
        if (f == table.fields.end())
            throw std::logic_error("orderTerms: table " + table.name.toStdString() + " has no field "
                                   + name.toStdString());
        terms << db.dialect().orderSql(prefix + db.quoteName(f->name), f->type);
    }
    terms << prefix + db.quoteName(QLatin1String(kRowIdColumn));
    return terms.join(u", "_qs);
}

// Prepares a statement for this single call; for many keys, keep a KeyedRead instead. The result
// does not tell a missing row from a row whose field is empty.
Result<Value> firstValue(Database& db, const QString& container, const QString& table, const QString& keyField,
                         const Value& key, const QString& field)
{
    Result<KeyedRead> read = KeyedRead::prepare(db, container, table, keyField, {field});
    if (!read)
        return read.error();
    Result<std::optional<std::vector<Value>>> row = read->find(key);
    if (!row)
        return row.error();
    return *row ? (**row)[0] : Value::empty(read->fields()[0].type);
}

} // namespace deruriro::db
