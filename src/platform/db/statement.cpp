#include "platform/db/statement.h"

#include "platform/db/database.h"
#include "platform/db/value_codec.h"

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
    if (!r || !*r)
        done_ = true;
    return r;
}

Status Statement::run()
{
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

Result<qint64> RowInserter::insert(Transaction& tx, std::span<const Value> values)
{
    database_->requireActive(tx);
    if (values.size() != fields_.size())
        throw std::invalid_argument("RowInserter::insert: one value per field expected");
    if (Status s = database_->stillInTransaction(); !s)
        return s.error();
    for (size_t i = 0; i < fields_.size(); ++i) {
        Result<Value> v = normalize(fields_[i], values[i]);
        if (!v)
            return v.error();
        bindValue(*impl_, int(i) + 1, *v);
    }
    Result<bool> r = impl_->step();
    impl_->reset();
    if (!r)
        return r.error();
    return impl_->lastInsertRowId();
}

} // namespace deruriro::db
