// The save and delete of a shift change document (header DITRAN_V, lines DIITEM_V): the schedule
// rows the lines name get their former shifts back and then the new ones, written in the document's
// own transaction, so header, lines and schedule change together or not at all. Only the schedule
// rows concerned are read (by employee) and held; a day without a schedule row is never given one.
#pragma once
#include "platform/db/data_session.h"
#include "platform/db/document.h"

#include <QDate>

#include <vector>

namespace deruriro::absence {

// Lines numbered 0 or without an employee go; the others take the number and are numbered 1 to n
// in the order of their present numbers.
void prepareShiftChangeLines(db::RowSet& lines, const QString& dino);

// The views of the screen's session, the header on the document saved or deleted.
struct ShiftChangeViews {
    db::DataSession& session;
    db::RowSet& header;
    db::RowSet& lines;
};

// Saves the document under `dino` (its lines already prepared): the stored lines of an edited
// document, read now in stored order, give their days' rows the old shift back, then each line, in
// line order, gives its day's row the new shift. A line whose old shift is empty leaves its row as
// it is. On failure everything is reverted, the schedule's rows too, as the document save does.
db::SaveOutcome saveShiftChange(const ShiftChangeViews& views, const QString& dino, bool adding);

// Deletes the current document: each line, in line order, gives its day's row the old shift back
// (an empty one leaves the row as it is), in the delete's transaction.
db::SaveOutcome deleteShiftChange(const ShiftChangeViews& views);

} // namespace deruriro::absence
