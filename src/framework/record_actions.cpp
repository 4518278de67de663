/*
 * Button actions ask the state machine first whether the current state has a row for their event,
 * and return before touching data when it has none. They then move the state, work on the header
 * and, with `potom`, its line views through one Document, and have the screen paint the machine's
 * buttons. The machine is shared with the screen, so a nested action run from save can change the
 * state before control comes back.
 */
#include "framework/record_actions.h"

#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "platform/db/query.h"

namespace deruriro::framework {

bool tableHasRows(db::Database& db, const QString& table)
{
    for (const QString& container : {u"VK"_qs, u"RZ"_qs}) {
        if (!db.table(container, table))
            continue;
        // The first container that describes the table decides: an empty table in VK answers false
        // even when RZ holds rows under the same name. The outer result is false when the read
        // fails, the inner one when there is no row.
        const db::Result<std::optional<std::vector<db::Value>>> row = db::Select(db, container, table).first();
        return row && row->has_value();
    }
    return false;
}

RecordActions::RecordActions(core::Services& services, db::DataSession& session, RecordToolbarConfig config,
                             RecordScreenView& view, RecordStateMachine& machine)
    : services_(services), session_(session), config_(std::move(config)), view_(view), machine_(machine)
{
}


db::RowSet* RecordActions::mainView() const { return session_.find(config_.ptablename); }

std::vector<db::RowSet*> RecordActions::lineViews() const
{
    std::vector<db::RowSet*> lines;
    if (!config_.potom)
        return lines;
    // Keeps the order of `pitemtables`; a view that is not open is left out, so the result can be
    // shorter than the list.
    for (const QString& name : config_.pitemtables)
        if (!name.trimmed().isEmpty())
            if (db::RowSet* line = session_.find(name.trimmed()))
                lines.push_back(line);
    return lines;
}

// Built afresh for each call from the views open at that moment. Save, undo and remove need the
// header view open; without it this throws.
db::Document RecordActions::document() const
{
    db::RowSet* main = mainView();
    if (!main)
        throw std::logic_error("RecordActions: the main view is not open");
    return config_.potom ? db::Document::withLines(*main, lineViews()) : db::Document::singleTable(*main);
}

// For actions whose buttons can be painted at once. Those that must refresh first call apply
// themselves and paint afterwards.
void RecordActions::step(RecordEvent event, const QStringList& codes)
{
    if (machine_.apply(event, codes))
        view_.showButtons(machine_.toolbar(), machine_.navigator());
}

// The key is read from the screen at the moment of the call, so callers log before they refresh or
// release it. A log entry that can't be written doesn't stop the action.
void RecordActions::log(const QString& command)
{
    core::LogEntry entry;
    entry.sysname = view_.caption();
    entry.tradeno = view_.keyInputValue();
    entry.cmdname = command;
    (void)services_.changeLog.insertlog(entry);
}

void RecordActions::onoffcmd(const QStringList& codes) { step(RecordEvent::ToolbarSwitched, codes); }

void RecordActions::onoffpor(const QStringList& codes) { step(RecordEvent::NavigatorSwitched, codes); }

// A mode other than 1, 2 or 3 does nothing, and a known one is still refused while adding or
// editing.
void RecordActions::onoffbtn(int mode)
{
    if (const std::optional<RecordEvent> moved = navigatorMove(mode))
        step(*moved);
}

void RecordActions::refuseSave() { step(RecordEvent::SaveRefused); }

core::Message RecordActions::saveFailedMessage(const QString& failureCode)
{
    return {core::MessageKind::Information, tr("存檔不成功!請檢查及重新輸入!(%1)").arg(failureCode)};
}

void RecordActions::start() { step(RecordEvent::Start); }

void RecordActions::newRecord()
{
    if (!machine_.allows(RecordEvent::New))
        return;
    // State and flag change before the row is appended; the screen is painted once, at the end,
    // when header and lines agree.
    newFlag_ = true;
    machine_.apply(RecordEvent::New);
    if (db::RowSet* main = mainView())
        main->appendRow();
    // The line views follow the new blank header and come back empty.
    if (config_.potom && config_.pviewdbf)
        for (db::RowSet* line : lineViews())
            (void)line->requery();
    view_.refresh();
    view_.showButtons(machine_.toolbar(), machine_.navigator());
    view_.focusKeyInput();
}

bool RecordActions::edit()
{
    // Also false, with no message, in a state that has no Edit row, such as while adding.
    if (!machine_.allows(RecordEvent::Edit))
        return false;
    // Only "@" skips the test: a blank name is still looked up as a table.
    if (config_.peoffile.trimmed() != u"@" && !view_.tableHasRows(config_.peoffile.trimmed())) {
        core::msgbox(services_.messages, core::MessageKind::Information, tr("無資料可修改，請點選新增功能"));
        machine_.apply(RecordEvent::EditRefused);
        return false;
    }
    newFlag_ = false;
    machine_.apply(RecordEvent::Edit);
    view_.refresh();
    view_.showButtons(machine_.toolbar(), machine_.navigator());
    view_.focusKeyInput();
    return true;
}

void RecordActions::query(const std::function<void()>& seekprg)
{
    runHook(RecordEvent::QueryStarted, RecordEvent::QueryEnded, seekprg);
}

void RecordActions::print(const std::function<void()>& printprg)
{
    runHook(RecordEvent::PrintStarted, RecordEvent::PrintEnded, printprg);
}

// The ending event has a row only from browsing. If the hook itself moved the state on, say to
// Adding, that last step is refused and the hook's buttons stay.
void RecordActions::runHook(RecordEvent started, RecordEvent ended, const std::function<void()>& hook)
{
    if (!machine_.allows(started))
        return;
    newFlag_ = false;
    step(started);
    if (hook)
        hook();
    step(ended);
}

db::SaveWord RecordActions::save()
{
    if (!machine_.allows(RecordEvent::SaveCommitted))
        return db::SaveWord::Abort;
    // An outcome in doubt is handled before a plain failure, because the failure path goes back to
    // browsing and refreshes over what was typed.
    const db::SaveOutcome out = document().save();
    // The clerk's typing stays, and the screen in its state, until the record is looked up.
    if (out.inDoubt()) {
        // No event is applied and `newFlag_` keeps its value, so the same save can be tried again.
        core::msgbox(services_.messages, core::MessageKind::Stop, out.errors.back().message);
        return out.word;
    }
    if (!out.committed()) {
        core::msgbox(services_.messages, saveFailedMessage(out.failureCode));
        newFlag_ = false;
        step(RecordEvent::SaveFailed);
        view_.refresh();
        return out.word;
    }
    const bool ask = !services_.settings.isOn(core::Mark::NoContinueQuestion);
    if (ask
        && core::msgbox(services_.messages, core::MessageKind::YesNo, tr("存檔完畢!是否繼續"))
               == core::kYes) {
        // Read before SaveContinued, after which the state no longer tells a new record from an
        // edited one. From Adding: `next->then` is NewAction, SaveContinued moves 1 to 2, and the
        // New that runNewAction may apply is then allowed from 2.
        const std::optional<RecordStep> next = machine_.apply(RecordEvent::SaveCommittedContinue);
        // The screen's whole action, so a screen that numbers its documents shows the next number.
        // It starts from browsing, as the toolbar's button would.
        machine_.apply(RecordEvent::SaveContinued);
        // Cleared before the follow-up action, since newRecord sets it again.
        newFlag_ = false;
        if (next && next->then == FollowUp::NewAction)
            view_.runNewAction();
        else
            view_.runEditAction();
        // An action of the screen's own that refused leaves the screen browsing, as after a No.
        if (machine_.allows(RecordEvent::ContinueRefused)) {
            // Reached only when the action left the state at browsing, as edit does when its table
            // has no rows; one that began adding or editing skips this.
            step(RecordEvent::ContinueRefused);
            view_.refresh();
        }
        return out.word;
    }
    newFlag_ = false;
    step(RecordEvent::SaveCommitted);
    view_.refresh();
    return out.word;
}

void RecordActions::undo()
{
    if (!machine_.allows(RecordEvent::UndoStarted))
        return;
    // Applied without painting, so the screen sees only the buttons UndoEnded leaves. `newFlag_`
    // is not touched by an undo.
    machine_.apply(RecordEvent::UndoStarted);
    // Reverts every buffer; a discarded new record leaves the header on its last row; the line
    // views follow it.
    (void)document().undo();
    machine_.apply(RecordEvent::UndoEnded);
    log(u"abortbtn"_qs);
    view_.refresh();
    view_.showButtons(machine_.toolbar(), machine_.navigator());
    view_.focusKeyInput();
}

db::SaveWord RecordActions::remove()
{
    if (!machine_.allows(RecordEvent::DeleteStarted))
        return db::SaveWord::Abort;
    newFlag_ = false;
    // Closes the toolbar while the question is open. The state stays Deleting whatever the
    // outcome, and New, Edit and the navigator work from there as from browsing.
    step(RecordEvent::DeleteStarted);
    if (config_.pdelask) {
        core::BoxRequest question;
        question.kind = core::MessageKind::YesNo;
        // The information box's title, though the box asks a question.
        question.title = core::messageTitle(core::MessageKind::Information);
        question.text = tr("是否確定刪除?");
        question.icon = core::MessageIcon::Question;
        question.defaultButton = core::kNo;
        const int answer = services_.messages.ask(question);
        // Any answer but Yes declines, and No is the default button.
        if (answer != core::kYes) {
            step(RecordEvent::DeleteDeclined);
            view_.refresh();
            return db::SaveWord::Abort;
        }
    }
    const db::SaveOutcome out = document().remove();
    if (!out.committed()) {
        if (out.inDoubt())
            core::msgbox(services_.messages, core::MessageKind::Stop, out.errors.back().message);
        else
            core::msgbox(services_.messages, core::MessageKind::Information, tr("存檔不成功!請重存!"));
        step(RecordEvent::DeleteFailed);
    } else {
        // When the delete ran past the last row, next and end go off; otherwise all four navigator
        // buttons go on.
        step(out.passedLastRow ? RecordEvent::DeletedPastTheEnd : RecordEvent::DeletedInTheMiddle);
    }
    view_.refresh();
    return out.word;
}

void RecordActions::close()
{
    if (!machine_.allows(RecordEvent::Close))
        return;
    // Logged before release, because the entry takes its caption and key from the screen.
    log(u"closebtn"_qs);
    view_.release();
}

} // namespace deruriro::framework
