// Cancelling a transfer: the period's marks of the employee range cleared, so the period can be
// transferred again. The payroll rows, the running totals and the numbers stay as they are; the
// question says so. Both tables are cleared in one transaction, so a failure opens nothing.
#pragma once
#include "core/messages.h"
#include "payroll_transfer/transfer_run.h"
#include "platform/db/database.h"

namespace deruriro::payroll_transfer {

enum class CancelOutcome { Cancelled, BlankPeriod, Declined, Failed };

struct CancelResult {
    CancelOutcome outcome = CancelOutcome::Failed;
    QString detail; // what the database said, for Failed
};

// The request's period, employee range and box: with the box ticked only the leave lines open
// again, without it the attendance lines as well (whatever the employee's clock flag). Asks first;
// every message is shown.
CancelResult cancelTransfer(db::Database& db, core::MessageService& messages, const TransferRequest& request);

} // namespace deruriro::payroll_transfer
