// The save, undo and delete of the record a screen shows, as one unit: a main view and up to ten
// line views written in one transaction, every write attempted, and on any failure nothing stored
// and every buffer reverted. Plain data work: the screen shows the messages and keeps the state.
#pragma once
#include "platform/db/row_set.h"

#include <vector>

namespace deruriro::db {

// The word a save or delete leaves for the change log.
enum class SaveWord { Commit, Revert, Abort };
QString toText(SaveWord word); // "COMMIT", "REVERT", "ABORT"

struct SaveOutcome {
    SaveWord word = SaveWord::Abort;
    // One character per write, in the order main view, line view 1 .. 10: '0' failed, '1' succeeded
    // or not needed.
    QString failureCode = QStringLiteral("11111111111");
    // Why: each failed write in order, then whatever failed after the outcome (a re-query).
    std::vector<Error> errors;

    bool committed() const { return word == SaveWord::Commit; }
};

class Document {
public:
    static constexpr int kMaxLineViews = 10;

    // A document screen: the header view and its line views, all of one session, the line views
    // under table buffering. Every write is forced: the last save wins. Throws
    // std::invalid_argument for more than ten line views or one that breaks these rules.
    static Document withLines(RowSet& main, std::vector<RowSet*> lines);
    // A single-table screen: one view, saved unforced, so another user's change meanwhile makes the
    // save fail ("01111111111").
    static Document singleTable(RowSet& table);

    // Writes the main view (its current row under row buffering, all changed rows under table
    // buffering) and every changed row of each line view. Commit: the line views are queried again.
    // Failure: rolled back, every buffer reverted, the main view on its last row, the line views
    // queried again to follow it.
    SaveOutcome save();
    // Deletes the current row of the main view and every row of each line view (forced). Commit:
    // the main view shows the row after the deleted one (queried again on a document screen), or
    // its last row. Failure: as for save.
    SaveOutcome remove();
    // Discards every buffered change; after a discarded new row the main view shows its last row.
    Status undo();

private:
    Document(RowSet& main, std::vector<RowSet*> lines, bool hasLines)
        : main_(&main), lines_(std::move(lines)), document_(hasLines)
    {
    }
    void markFailed(SaveOutcome& out, int position, const Error& error) const;
    void markAllFailed(SaveOutcome& out, const Error& error) const;
    void afterFailure(SaveOutcome& out, bool currentRowOnly);
    bool writeAllInOneTransaction(SaveOutcome& out, bool deleting);
    void requeryLines(std::vector<Error>& errors);

    RowSet* main_;
    std::vector<RowSet*> lines_;
    bool document_;
};

} // namespace deruriro::db
