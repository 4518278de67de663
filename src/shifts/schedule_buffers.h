// The open schedule document's buffers (`SETTIME_V`, its current row, and `STITEM_V`, all its rows)
// read into a draft and the draft written back. A row keeps its stored row as long as it keeps its
// id, so the rows stored first stay first for the lookups; rows without an id, or with one the
// buffers do not hold, are new rows at their place in the draft.
#pragma once
#include "platform/db/row_set.h"
#include "shifts/schedule_editing.h"

namespace deruriro::shifts {

ScheduleDraft readDraft(const db::RowSet& header, const db::RowSet& lines);
ScheduleRow rowAt(const db::RowSet& lines, int position);

// Values are set only where they differ, so an untouched row stays unchanged in the buffer.
db::Status applyDraft(db::RowSet& header, db::RowSet& lines, const ScheduleDraft& draft);
db::Status setRowAt(db::RowSet& lines, int position, const ScheduleRow& row);

// The save's preparation and checks on the buffers: the rows dropped, stamped, dated, given ids and
// numbered, then checked. In one-day mode a row takes the document's date when it is new or was
// edited, or when the document's date differs from the one it was read with: a stored document
// saved unchanged keeps the dates of its rows. The buffers are left as the preparation made them whatever the checks
// found; the caller writes them (one transaction) unless `stopsSave`. Nothing is checked for a
// document without rows.
struct PreparedSave {
    QList<core::Message> notes; // in the order they are shown
    bool stopsSave = false;
};
db::Result<PreparedSave> prepareScheduleSave(db::Database& db, db::RowSet& header, db::RowSet& lines,
                                             const QString& tradeno, const QDate& documentDate, bool oneDay,
                                             core::DateFormat dateFormat);

} // namespace deruriro::shifts
