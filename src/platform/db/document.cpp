#include "platform/db/document.h"

#include <algorithm>
#include <stdexcept>

namespace deruriro::db {

QString toText(SaveWord word)
{
    switch (word) {
    case SaveWord::Commit: return u"COMMIT"_qs;
    case SaveWord::Revert: return u"REVERT"_qs;
    case SaveWord::Abort: return u"ABORT"_qs;
    case SaveWord::Unknown: return u"UNKNOWN"_qs;
    }
    return {};
}

Document Document::withLines(RowSet& main, std::vector<RowSet*> lines)
{
    if (int(lines.size()) > kMaxLineViews)
        throw std::invalid_argument("Document: at most ten line views");
    for (RowSet* line : lines) {
        if (!line || line == &main)
            throw std::invalid_argument("Document: a line view is missing or is the main view");
        if (&line->session_ != &main.session_)
            throw std::invalid_argument("Document: line views must belong to the main view's session");
        if (line->buffering() != Buffering::Table)
            throw std::invalid_argument("Document: line views use table buffering");
    }
    return Document(main, std::move(lines), Kind::WithLines);
}

Document Document::singleTable(RowSet& table) { return Document(table, {}, Kind::SingleTable); }

Document Document::wholeView(RowSet& view)
{
    if (view.buffering() != Buffering::Table)
        throw std::invalid_argument("Document: a whole view is saved under table buffering");
    return Document(view, {}, Kind::WholeView);
}

Document& Document::alsoWriting(std::vector<RowSet*> rowSets)
{
    if (!document_)
        throw std::invalid_argument("Document: only a document with lines writes row sets beside it");
    if (int(lines_.size() + beside_.size() + rowSets.size()) > kMaxLineViews)
        throw std::invalid_argument("Document: more views than the failure code holds");
    for (RowSet* rows : rowSets) {
        if (!rows || rows == main_ || std::find(lines_.begin(), lines_.end(), rows) != lines_.end())
            throw std::invalid_argument("Document: a row set beside is missing or one of the document's own");
        beside_.push_back(rows);
    }
    return *this;
}

Document& Document::beforeWriting(BeforeWrites step)
{
    beforeWrites_ = std::move(step);
    return *this;
}

void Document::markFailed(SaveOutcome& out, int position, const Error& error) const
{
    out.failureCode[position] = u'0';
    out.errors.push_back(error);
}

// Nothing could be written at all (no transaction, or the commit failed): every view concerned fails.
void Document::markAllFailed(SaveOutcome& out, const Error& error) const
{
    for (int i = 0; i <= int(lines_.size() + beside_.size()); ++i)
        out.failureCode[i] = u'0';
    out.errors.push_back(error);
}

void Document::requeryLines(std::vector<Error>& errors)
{
    if (!document_)
        return;
    for (RowSet* line : lines_)
        if (Status s = line->requery(); !s)
            errors.push_back(s.error());
}

void Document::requeryWholeView(std::vector<Error>& errors)
{
    if (kind_ == Kind::WholeView)
        if (Status s = main_->requery(); !s)
            errors.push_back(s.error());
}

void Document::afterFailure(SaveOutcome& out, bool currentRowOnly)
{
    out.word = SaveWord::Revert;
    if (kind_ == Kind::WholeView) {
        main_->revertAll();
        requeryWholeView(out.errors);
        return;
    }
    if (currentRowOnly)
        main_->revertCurrentRow();
    else
        main_->revert();
    if (document_)
        for (RowSet* line : lines_)
            line->revertAll();
    for (RowSet* rows : beside_)
        rows->revertAll();
    main_->bottom();
    requeryLines(out.errors);
}

// Every write of one save or delete in one transaction, each attempted even after one failed.
// True when all were committed; otherwise the outcome names the failed views and every buffer is
// put back (only the current header row for a delete).
bool Document::writeAllInOneTransaction(SaveOutcome& out, bool deleting)
{
    auto tx = main_->db_.begin();
    if (!tx) {
        markAllFailed(out, tx.error());
        afterFailure(out, deleting);
        return false;
    }
    if (beforeWrites_ && !deleting) {
        if (const Status s = beforeWrites_(*tx); !s) {
            markFailed(out, 0, s.error());
            tx->rollback();
            afterFailure(out, deleting);
            return false;
        }
    }
    bool ok = true;
    // Each view's writes are a part of their own, so that a refused one leaves the others to be tried.
    const auto attempt = [&](int position, const auto& write) {
        Database& db = main_->db_;
        db.beginPart(*tx);
        const Status s = write();
        db.endPart(*tx, s.ok());
        if (!s) {
            markFailed(out, position, s.error());
            ok = false;
        }
    };
    attempt(0, [&] {
        return deleting ? main_->writeCurrentRow(*tx, WriteMode::Forced)
                        : main_->write(*tx, kind_ == Kind::SingleTable ? WriteMode::Unforced : WriteMode::Forced);
    });
    for (size_t i = 0; document_ && i < lines_.size(); ++i)
        attempt(int(i) + 1, [&] { return lines_[i]->write(*tx, WriteMode::Forced); });
    for (size_t i = 0; i < beside_.size(); ++i)
        attempt(int(lines_.size() + i) + 1, [&] { return beside_[i]->write(*tx, WriteMode::Forced); });
    if (!ok) {
        tx->rollback();
        afterFailure(out, deleting);
        return false;
    }
    if (Status s = tx->commit(); !s) {
        markAllFailed(out, s.error());
        // Nothing is known of a lost commit: a save keeps what was typed rather than throw it away
        // as failed; a delete shows what the views hold now.
        if (s.error().kind == ErrorKind::OutcomeUnknown && !deleting) {
            out.word = SaveWord::Unknown;
            return false;
        }
        afterFailure(out, deleting);
        if (s.error().kind == ErrorKind::OutcomeUnknown)
            out.word = SaveWord::Unknown;
        return false;
    }
    out.word = SaveWord::Commit;
    return true;
}

SaveOutcome Document::save()
{
    SaveOutcome out;
    // A save with nothing changed commits nothing and succeeds: it must not wait for, or fail on,
    // a write lock another workstation holds.
    const auto changes = [](const RowSet* rows) { return rows->hasChanges(); };
    const bool changed = main_->hasChanges()
                         || (document_ && std::any_of(lines_.begin(), lines_.end(), changes))
                         || std::any_of(beside_.begin(), beside_.end(), changes);
    if (!changed) {
        out.word = SaveWord::Commit;
        requeryLines(out.errors);
        requeryWholeView(out.errors);
        return out;
    }
    if (writeAllInOneTransaction(out, false)) {
        requeryLines(out.errors);
        requeryWholeView(out.errors);
    }
    return out;
}

SaveOutcome Document::remove()
{
    if (kind_ == Kind::WholeView)
        throw std::logic_error("Document::remove: a whole view has no delete of its own");
    SaveOutcome out;
    if (main_->hasCurrentRow() && main_->state() != RowState::Deleted)
        (void)main_->deleteRow(); // a current row that is not deleted can always be
    if (document_)
        for (RowSet* line : lines_)
            line->deleteAllRows();

    if (!writeAllInOneTransaction(out, true))
        return out;

    // The committed delete left the main view on the row after the deleted one, or past the end.
    out.passedLastRow = main_->eof();
    if (out.passedLastRow) {
        if (document_)
            if (Status s = main_->requery(); !s)
                out.errors.push_back(s.error());
        main_->bottom();
    } else if (document_) {
        const qint64 shown = main_->rowId();
        if (Status s = main_->requery(); !s)
            out.errors.push_back(s.error());
        if (!main_->findRowId(shown))
            main_->bottom();
    }
    requeryLines(out.errors);
    return out;
}

Status Document::undo()
{
    if (kind_ == Kind::WholeView) {
        main_->revertAll();
        std::vector<Error> errors;
        requeryWholeView(errors);
        return errors.empty() ? Status() : Status(errors.front());
    }
    const bool wasNew = main_->hasCurrentRow() && main_->state() == RowState::Appended;
    main_->revert();
    if (document_)
        for (RowSet* line : lines_)
            line->revertAll();
    if (wasNew)
        main_->bottom();
    std::vector<Error> errors;
    requeryLines(errors);
    if (!errors.empty())
        return errors.front();
    return {};
}

} // namespace deruriro::db
