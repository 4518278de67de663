// The attendance-batch number of an import, taken from the counter `dayseqno` of SEQNO1 in its own
// short transaction before the batch is saved. A number once taken is used up whatever follows.
#pragma once
#include "core/message_service.h"
#include "platform/db/database.h"
#include "punches/attendance_batch.h"

namespace deruriro::punches {

// The engines' number function over `getbotno`. A refusal (counter past 99999, a broken counter
// table) is shown to the user and gives nullopt, so the run stops without a message of its own.
// `db` and `messages` must outlive the function.
TakeNumber batchNumbering(db::Database& db, core::MessageService& messages);

} // namespace deruriro::punches
