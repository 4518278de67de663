// The rules of the temporary-card documents (`TPCARD` with its lines `TPCITEM`): the card check a
// save runs before anything is written, the lines a save keeps and stamps, and what the line cells
// fill in. The check reads only the saved lines of the document's own cards, once per save.
#pragma once
#include "core/messages.h"
#include "platform/db/database.h"
#include "platform/db/row_set.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace deruriro::absence {

// One line of the document as the check reads it.
struct CardLine {
    double lineNo = 0;
    QString salesno;
    QString incardno;
    QDate rcpdate; // invalid: empty
};

// The lines shown, in grid order (the ones the save will drop included).
std::vector<CardLine> cardLinesOf(const db::RowSet& lines);

// Every line in order against the saved lines: the first saved line lending the same card on the
// same receive date (blank card and empty date are values like any other) must be the same
// employee's. The refusal of the first line that fails, or nothing when every line passes.
db::Result<std::optional<core::Message>> checkTemporaryCards(db::Database& db, const std::vector<CardLine>& lines);

// Lines numbered 0 or without an employee are dropped; the others take the document's number
// (trimmed) and its application date.
db::Status prepareTemporaryCardLines(db::RowSet& lines, const QString& tpcno, const QDate& datadate);

// The line cells, while adding or editing. A line number of 0 becomes the row's place (from 1);
// an empty date takes the working date; an employee left writes his department (blank when no
// employee has the number). Each writes only when it changes something.
void cardLineNumberEntered(db::RowSet& lines, int row);
void cardDateEntered(db::RowSet& lines, int row, const char* field, const QDate& today);
db::Status cardEmployeeLeft(db::Database& db, db::RowSet& lines, int row);

} // namespace deruriro::absence
