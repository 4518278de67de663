// The apply of incoming employee master data to the personnel database: each incoming employee with
// a code replaces the stored one, with the stored amounts the settings keep put back (read inside
// the write transaction, so they are what is stored as it writes), its previous-employment, family
// and training lines replaced by the incoming lines of its code, and, when the settings rebuild
// them, its pay items rebuilt from one salary structure and priced. Every change is planned in
// memory and written in one transaction: a failure anywhere leaves the five tables as they were.
// The incoming pay-item lines are never applied. The incoming files are erased as they are used up:
// the detail files once planned, the employee file at the end, whatever the outcome, so a failed
// apply is repeated from a new export.
#pragma once
#include "core/messages.h"
#include "platform/db/database.h"
#include "platform/db/dbase_file.h"
#include "unreached/transfer_options.h"

#include <QStringList>

namespace deruriro::unreached {

// The incoming rows, in the layouts of SALES, SAITEM, SACOM, SAFAM and SATRAN (a field matched by
// name; one the table lacks is dropped, one the rows lack is empty).
struct IncomingTransfer {
    db::DbfTable employees, payItems, previous, family, training;
    QString employeeFile;    // erased at the end; blank: none
    QStringList detailFiles; // erased once the plan is made
};

struct TransferOutcome {
    bool applied = false;
    core::Message message; // "資料傳輸成功" or "資料傳輸不成功,請重新傳輸!", an information box
    QString detail;        // why it failed, for the log
};

TransferOutcome applyTransfer(db::Database& db, IncomingTransfer incoming, const QString& structureCode,
                              const TransferOptions& options);

} // namespace deruriro::unreached
