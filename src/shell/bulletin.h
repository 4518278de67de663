// The start form's reads of the bulletin table `JQ_PUBMSG` of RZ: the board's fifteen newest
// published lines, a line's detail text read at the click, and the ticker message of an order
// number. Nothing here writes the table.
#pragma once
#include "core/date_format.h"
#include "platform/db/database.h"

#include <QString>

#include <optional>
#include <vector>

namespace deruriro::shell {

inline constexpr int kBoardLines = 15;

struct BoardLine {
    qint64 pkno = 0;
    QString text; // the date in the working date format, a blank, `pubrem`
};

// The published messages (`pubmark` 1), newest first, at most fifteen.
db::Result<std::vector<BoardLine>> boardLines(db::Database& db, core::DateFormat format);
// `pubmemo` of the message with that key (the newest when several share it); empty when none.
db::Result<QString> detailText(db::Database& db, qint64 pkno);
// `pubrem` of the ticker message (`runmark` 1) of that order number; nothing when there is none.
db::Result<std::optional<QString>> tickerText(db::Database& db, int order);

} // namespace deruriro::shell
