/*
 * Builds the two readers of a run on one database and joins their failures, with that of records_
 * taking precedence.
 */
#include "payroll_transfer/settlement_store.h"

namespace deruriro::payroll_transfer {

// records_ is declared before period_, so it is given `attendance` before the move empties it.
SettlementStore::SettlementStore(db::Database& db, QString attendance, QString personnel)
    : records_(db, attendance, std::move(personnel)), period_(db, std::move(attendance))
{
}

QString SettlementStore::readFailure() const
{
    const QString earlier = records_.readFailure();
    return earlier.isEmpty() ? period_.readFailure() : earlier;
}

} // namespace deruriro::payroll_transfer
