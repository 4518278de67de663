// The bulletin screen's save over its list of JQ_PUBMSG rows: new messages numbered past the
// list's largest number in list order, the ticker place cleared on every row outside the ticker;
// then, inside the save's transaction, the new numbers lifted past the table's largest when another
// workstation stored higher ones after this list was read. Stored numbers stay positive and unique.
#pragma once
#include "platform/db/database.h"
#include "platform/db/row_set.h"

namespace deruriro::admin {

// Before the save: a row numbered 0, or a new row holding a stored row's number (a copy), takes the
// largest number plus one, which becomes the largest; a row whose `runmark` is 0 gets `runorder` 0.
db::Status numberMessages(db::RowSet& list);

// Inside the save's transaction, before the writes: the rows not yet stored keep their order and
// their gaps, moved up together until the smallest of them is above the table's largest number.
db::Status liftNewNumbers(db::Database& db, db::RowSet& list);

} // namespace deruriro::admin
