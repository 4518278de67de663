/*
 * Gathers normalized rows in one flat list and writes them with a multi-row statement whenever a
 * batch is full; rows left over at the end go through the one-row inserter. Without a multi-row
 * statement each row is inserted at once and nothing is kept. Rows wait in memory between calls,
 * so finish() must run before the transaction commits.
 */
#include "platform/db/batch_inserter.h"

#include "platform/db/database.h"
#include "platform/db/value_codec.h"

#include <algorithm>
#include <stdexcept>

namespace deruriro::db {
namespace {

// Each statement's own work (its start and end, the table's row-id counter) is paid once a batch
// of up to kBatchRows rows.
constexpr int kBatchRows = 32;
constexpr qsizetype kMostParameters = 999; // the least any SQLite build allows

} // namespace

Result<BatchInserter> BatchInserter::prepare(Database& db, const QString& container, const QString& table,
                                             const QStringList& fields)
{
    auto single = db.prepareInsert(container, table, fields);
    if (!single)
        return single.error();
    BatchInserter out(db, std::move(single).value());
    QStringList columns;
    for (const FieldDef& f : out.single_.fields())
        columns << f.name;
    // Each row takes one parameter per column: 10 columns give min(32, 99) = 32 rows, 40 give 24,
    // and 500 give 1, which leaves many_ unset and add() on the one-row path.
    const int rows = columns.isEmpty() ? 0 : int(std::min<qsizetype>(kBatchRows, kMostParameters / columns.size()));
    if (rows < 2)
        return out;
    const QString sql = db.engine().insertRowsInOrderSql(
        db.qualifiedTable(db.container(container)->name, db.table(container, table)->name), columns, rows);
    if (sql.isEmpty())
        return out;
    auto many = db.engine().prepare(sql);
    if (!many)
        return many.error();
    out.many_ = std::move(many).value();
    out.batchRows_ = rows;
    out.kept_.reserve(size_t(rows * columns.size()));
    return out;
}

Status BatchInserter::add(Transaction& tx, std::span<const Value> values)
{
    const std::vector<FieldDef>& fields = single_.fields();
    if (values.size() != fields.size())
        throw std::invalid_argument("BatchInserter::add: one value per field expected");
    if (!many_) {
        auto r = single_.insert(tx, values);
        return r ? Status() : Status(r.error());
    }
    db_->requireActive(tx);
    for (size_t i = 0; i < fields.size(); ++i) {
        Result<Value> v = normalize(fields[i], values[i]);
        if (!v) {
            kept_.resize(kept_.size() - i); // the bad row is not kept
            return v.error();
        }
        kept_.push_back(std::move(v).value());
    }
    if (kept_.size() < size_t(batchRows_) * fields.size())
        return {};
    return flush();
}

Status BatchInserter::flush()
{
    if (Status s = db_->stillInTransaction(); !s)
        return s;
    // Parameters count from 1 across the whole batch: with 3 columns, the second row's first value
    // is kept_[3] and goes to parameter 4.
    for (size_t i = 0; i < kept_.size(); ++i)
        bindValue(*many_, int(i) + 1, kept_[i]);
    kept_.clear();
    Result<bool> r = many_->step();
    many_->reset();
    return r ? Status() : Status(r.error());
}

// Fewer than batchRows_ rows remain here, too few for the fixed-size statement, so they are
// inserted one by one in the order added. The first error ends the loop, and the list is emptied
// either way.
Status BatchInserter::finish(Transaction& tx)
{
    const size_t perRow = single_.fields().size();
    Status s;
    for (size_t at = 0; s && at < kept_.size(); at += perRow)
        if (auto r = single_.insert(tx, std::span<const Value>(kept_).subspan(at, perRow)); !r)
            s = r.error();
    kept_.clear();
    return s;
}

} // namespace deruriro::db
