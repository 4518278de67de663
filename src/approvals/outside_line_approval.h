// The single-level approval of outside-work lines: the load of every line nobody has stamped (blank
// `sender`, empty `chkdate`) into the read-only list OUTSITEM_SS, all ticked in the list's copy of
// `oshour`, and the confirm that stamps the approver and the date on the ticked lines in one
// transaction. The stored hours, `chkmk` and the document header are never written; the signed rows
// stay on show until the next load.
#pragma once
#include "core/message_service.h"
#include "platform/db/row_set.h"

#include <QDate>

#include <functional>

namespace deruriro::approvals {

enum class OutsideLoadOutcome {
    Declined,     // the question to replace the list was answered No: the list as it was
    NothingWaits, // "S無未核准請假單": the list keeps its rows
    Loaded,       // the list holds every unstamped line, ticked, on its first row
    Failed,       // a read failed and was said; the list keeps its rows
};

// `replaceList` is asked only when the list's first row holds an outside-work number.
OutsideLoadOutcome loadOutsideLines(db::Database& db, core::MessageService& messages, db::RowSet& workList,
                                    const std::function<bool()>& replaceList = {});

enum class OutsideConfirmOutcome {
    NothingTicked, // "S無需核準資料": nothing written
    Saved,         // "S資料已更新完成"
    Failed,        // "S存檔不成功,請重存!": nothing stored
};

// Drops the unticked rows, then writes `approver` (as typed, cut to the field) and `date` (maybe
// blank) on the stored line of each remaining row's number and line, whatever another writer left
// there; a line no longer on file, or a row without a number, is skipped.
OutsideConfirmOutcome confirmOutsideLines(db::Database& db, core::MessageService& messages, const QString& approver,
                                          const QDate& date, db::RowSet& workList);

} // namespace deruriro::approvals
