// The document counters of the numbering page: the fields of the one `SEQNO1` record of VK, shown
// as stored and replaced by what is typed into their boxes. A write takes the whole counter table's
// lock, the lock every take of a number takes (`getbotno`), so it is serialised with the takes of
// every workstation and no take is torn; a typed counter is stored as typed, also one below numbers
// already given.
#pragma once
#include "core/message_service.h"
#include "platform/db/database.h"

#include <QHash>
#include <QString>

namespace deruriro::admin {

// The stored counters by field name (lower case), each its ten positions padded with blanks; all
// blank when the table has no record yet.
db::Result<QHash<QString, QString>> readCounters(db::Database& db);

// Puts the typed text into the counter field of the record, brought to the field's width, making
// the record first when the table has none. A lock held by another workstation is waited for with
// "S目前檔案被鎖定,請重試" and tried again.
db::Status storeCounter(db::Database& db, core::MessageService& messages, const QString& field,
                        const QString& typed);

} // namespace deruriro::admin
