/*
 * Steps prepared statements and hands their rows out one at a time. A Rows walk drives
 * Statement::next() and keeps the outcome of the latest step, while a Row copies nothing: it reads
 * the statement's current columns when asked, so its answers change as the walk moves on. Walks
 * over a borrowed statement share its position with every other user of it. RowInserter goes to
 * the engine's statement directly, normalizing and binding each value before one step.
 */
#include "platform/db/statement.h"

#include "platform/db/database.h"
#include "platform/db/value_codec.h"

#include <stdexcept>
#include <utility>

namespace deruriro::db {

Statement& Statement::bind(int index, const Value& value)
{
    bindValue(*impl_, index, value);
    return *this;
}

Statement& Statement::bindText(int index, const QString& text)
{
    impl_->bindText(index, text);
    return *this;
}

Statement& Statement::bindInteger(int index, qint64 v)
{
    impl_->bindInteger(index, v);
    return *this;
}

Result<bool> Statement::next()
{
    if (done_) {
        impl_->reset();
        done_ = false;
    }
    Result<bool> r = impl_->step();
    // The reset waits for the next call, so a failure and the end of the rows leave the same mark.
    if (!r || !*r)
        done_ = true;
    return r;
}

Status Statement::run()
{
    // Drops a run that next() left half way, which would otherwise be continued from its current
    // row.
    impl_->reset();
    for (;;) {
        Result<bool> r = impl_->step();
        if (!r) {
            done_ = true;
            return r.error();
        }
        if (!*r)
            break;
    }
    impl_->reset();
    done_ = false;
    return {};
}

void Statement::reset()
{
    impl_->reset();
    done_ = false;
}

int Statement::columnCount() const { return impl_->columnCount(); }
Value Statement::value(int column, FieldType type) const { return readValue(*impl_, column, type); }
QString Statement::text(int column) const { return impl_->columnText(column); }
double Statement::number(int column) const { return impl_->columnReal(column); }
qint64 Statement::integer(int column) const { return impl_->columnInteger(column); }
qint64 Statement::lastInsertRowId() const { return impl_->lastInsertRowId(); }
int Statement::changes() const { return impl_->changes(); }
Rows Statement::rows() { return Rows(*this); }

Value Row::value(int column) const
{
    // A walk over a written statement has an empty field list, so every column throws here; such a
    // walk must use the overload that names the type.
    if (column < 0 || size_t(column) >= rows_.fields_.size())
        throw std::logic_error("Row::value: the walk knows no field for this column");
    return rows_.statement_->value(column, rows_.fields_[size_t(column)].type);
}

Value Row::value(QStringView field) const
{
    // A field's position in the list is its result column; where two names match, the first wins.
    for (size_t i = 0; i < rows_.fields_.size(); ++i)
        if (rows_.fields_[i].name.compare(field, Qt::CaseInsensitive) == 0)
            return rows_.statement_->value(int(i), rows_.fields_[i].type);
    throw std::logic_error("Row::value: no field " + field.toString().toStdString() + " in the walk");
}

Value Row::value(int column, FieldType type) const { return rows_.statement_->value(column, type); }
QString Row::text(int column) const { return rows_.statement_->text(column); }
double Row::number(int column) const { return rows_.statement_->number(column); }
qint64 Row::integer(int column) const { return rows_.statement_->integer(column); }

std::vector<Value> Row::values() const
{
    std::vector<Value> out;
    out.reserve(rows_.fields_.size());
    for (size_t i = 0; i < rows_.fields_.size(); ++i)
        out.push_back(rows_.statement_->value(int(i), rows_.fields_[i].type));
    return out;
}

qint64 Row::rowId() const
{
    if (!rows_.withRowId_)
        throw std::logic_error("Row::rowId: the select did not ask for the row id");
    // The row id is selected after the last field: with three fields in columns 0 to 2, it is
    // column 3.
    return rows_.statement_->integer(int(rows_.fields_.size()));
}

Rows::Rows(Statement& statement) : statement_(&statement) {}

Rows::Rows(Statement statement, std::vector<FieldDef> fields, bool withRowId)
    : owned_(std::move(statement)), fields_(std::move(fields)), withRowId_(withRowId)
{
    // Points into this object's own optional, so a move has to aim it afresh.
    statement_ = &*owned_;
}

Rows::Rows(Error error) : status_(std::move(error)) {}

// owned_ is declared before statement_ and so is already filled when the pointer is chosen. row_
// is left to its default initializer, which ties it to the new object.
Rows::Rows(Rows&& other) noexcept
    : owned_(std::move(other.owned_)),
      statement_(owned_ ? &*owned_ : other.statement_),
      fields_(std::move(other.fields_)),
      withRowId_(other.withRowId_),
      status_(std::move(other.status_)),
      onRow_(std::exchange(other.onRow_, false))
{
    // A moved-from optional still counts as filled, but its statement has lost its implementation;
    // the null pointer keeps the old object's destructor from resetting it.
    other.statement_ = nullptr;
}

Rows::~Rows()
{
    if (statement_)
        statement_->reset();
}

Rows::Iterator Rows::begin()
{
    // A walk built from an error has no statement: it equals end() at once and its status stays.
    if (!statement_)
        return Iterator(this);
    statement_->reset();
    status_ = {};
    step();
    return Iterator(this);
}

void Rows::step()
{
    Result<bool> more = statement_->next();
    if (!more) {
        // Failure and the last row both end the loop; only the status tells them apart, so check
        // ok() after walking.
        status_ = more.error();
        onRow_ = false;
        return;
    }
    onRow_ = *more;
}

Result<qint64> RowInserter::insert(Transaction& tx, std::span<const Value> values)
{
    database_->requireActive(tx);
    if (values.size() != fields_.size())
        throw std::invalid_argument("RowInserter::insert: one value per field expected");
    if (Status s = database_->stillInTransaction(); !s)
        return s.error();
    // A refused value returns before the step, so nothing is stored; parameters already bound are
    // overwritten by the next insert.
    for (size_t i = 0; i < fields_.size(); ++i) {
        Result<Value> v = normalize(fields_[i], values[i]);
        if (!v)
            return v.error();
        bindValue(*impl_, int(i) + 1, *v);
    }
    Result<bool> r = impl_->step();
    // Resets before looking at the result, so the inserter can be used again after a failed row
    // too.
    impl_->reset();
    if (!r)
        return r.error();
    return impl_->lastInsertRowId();
}

} // namespace deruriro::db
