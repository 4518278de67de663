// New rows for one table from a bulk writer that needs no row id back, stored in the order given
// and, where the engine allows, many to a statement. Every row added is stored once finish() has
// succeeded inside the same transaction; a failure leaves the transaction to be rolled back.
#pragma once
#include "platform/db/statement.h"

#include <memory>
#include <span>
#include <vector>

namespace deruriro::db {

class BatchInserter {
public:
    // As Database::prepareInsert: the fields named, or all of the table's.
    static Result<BatchInserter> prepare(Database& db, const QString& container, const QString& table,
                                         const QStringList& fields = {});

    // Brings the values to their fields (a bad value fails here, naming its field) and keeps the
    // row until its batch is full. `values` holds one value per field (else std::invalid_argument).
    Status add(Transaction& tx, std::span<const Value> values);
    // Stores the rows still kept.
    Status finish(Transaction& tx);

private:
    BatchInserter(Database& db, RowInserter single) : db_(&db), single_(std::move(single)) {}
    Status flush();

    Database* db_;
    RowInserter single_;
    std::unique_ptr<StatementImpl> many_; // none where the engine inserts one row per statement
    int batchRows_ = 1;
    std::vector<Value> kept_; // the kept rows' values, field after field
};

} // namespace deruriro::db
