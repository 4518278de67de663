// The save, undo and delete of the record a screen shows, as one unit: a main view and up to ten
// line views written in one transaction, every write attempted, and on any failure nothing stored
// and every buffer reverted; or the save and undo of a whole view edited in a grid. Plain data work:
// the screen shows the messages and keeps the state.
#pragma once
#include "platform/db/row_set.h"

#include <functional>
#include <vector>

namespace deruriro::db {

// The word a save or delete leaves for the change log. Unknown: the connection to the server was
// lost during the commit and whether it was stored could not be learnt; a save keeps what was
// typed, so the clerk can look the record up before saving again.
enum class SaveWord { Commit, Revert, Abort, Unknown };
QString toText(SaveWord word); // "COMMIT", "REVERT", "ABORT", "UNKNOWN"

struct SaveOutcome {
    SaveWord word = SaveWord::Abort;
    // One character per write, in the order main view, line view 1 .. 10 (then the row sets written
    // beside them): '0' failed, '1' succeeded or not needed.
    QString failureCode = u"11111111111"_qs;
    // Why: each failed write in order, then whatever failed after the outcome (a re-query).
    std::vector<Error> errors;
    // A committed delete moved past the last row (or the view showed no row): the main view now
    // stands on its last row, with no row after it.
    bool passedLastRow = false;

    bool committed() const { return word == SaveWord::Commit; }
    bool inDoubt() const { return word == SaveWord::Unknown; }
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
    // A grid screen that edits one whole view without a header: the view under table buffering,
    // every changed row written forced, queried again after every save and undo. It has no delete
    // of its own (remove() is a programming error): the grid deletes rows in the buffer. Throws
    // std::invalid_argument for a view under row buffering.
    static Document wholeView(RowSet& view);

    // Row sets of other tables that a document's save and delete write beside it, forced, in the
    // same transaction, and revert with it on failure; a delete never deletes their rows (the
    // schedule rows a shift change rewrites). Their writes take the failure code's positions after
    // the line views. Throws std::invalid_argument on a screen without lines, for more views than
    // the code holds, or for one of the document's own views.
    Document& alsoWriting(std::vector<RowSet*> rowSets);

    // A step the save runs inside its transaction before the writes, on what is stored now (new
    // rows numbered past what other workstations stored meanwhile). Writers take the transaction in
    // turn, so no other save comes between the step and the writes. Its failure fails the save as
    // a failed write of the main view.
    using BeforeWrites = std::function<Status(Transaction& tx)>;
    Document& beforeWriting(BeforeWrites step);

    // Writes the main view (its current row under row buffering, all changed rows under table
    // buffering) and every changed row of each line view. Commit: the line views are queried again.
    // Failure: rolled back, every buffer reverted, the main view on its last row, the line views
    // queried again to follow it. A whole view is reverted and queried again either way. A commit
    // whose outcome is unknown (Unknown) leaves every buffer as it was, changes kept.
    SaveOutcome save();
    // Deletes the current row of the main view and every row of each line view (forced). Commit:
    // the main view shows the row after the deleted one (queried again on a document screen), or
    // its last row, saying so in passedLastRow. Failure: as for save.
    SaveOutcome remove();
    // Discards every buffered change; after a discarded new row the main view shows its last row.
    Status undo();

private:
    enum class Kind { SingleTable, WithLines, WholeView };

    Document(RowSet& main, std::vector<RowSet*> lines, Kind kind)
        : main_(&main), lines_(std::move(lines)), kind_(kind), document_(kind == Kind::WithLines)
    {
    }
    void markFailed(SaveOutcome& out, int position, const Error& error) const;
    void markAllFailed(SaveOutcome& out, const Error& error) const;
    void afterFailure(SaveOutcome& out, bool currentRowOnly);
    bool writeAllInOneTransaction(SaveOutcome& out, bool deleting);
    void requeryLines(std::vector<Error>& errors);
    void requeryWholeView(std::vector<Error>& errors);

    RowSet* main_;
    std::vector<RowSet*> lines_;
    std::vector<RowSet*> beside_;
    BeforeWrites beforeWrites_;
    Kind kind_;
    bool document_; // a header with line views
};

} // namespace deruriro::db
