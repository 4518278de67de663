/*
 * Runs a grid screen's toolbar over one table-buffered view. Each action asks the state machine
 * whether its event is allowed, does its work on the rows, then steps the machine, shows the
 * resulting buttons and refreshes the view. The transition table is the single source for both the
 * permission and the new state, so the two can't drift apart. Closing is the exception: it logs
 * and releases the view without a step.
 */
#include "framework/grid_toolbar_actions.h"

#include "core/messages.h"
#include "framework/transition_table.h"

#include <initializer_list>
#include <stdexcept>

namespace deruriro::framework {
namespace {

using S = ScreenState;
using E = GridEvent;

// The record toolbar's button of each grid button, whose caption, picture and right it shares.
constexpr ToolbarButton kSameButton[kGridButtons] = {ToolbarButton::Save,  ToolbarButton::Undo, ToolbarButton::Print,
                                                     ToolbarButton::Close, ToolbarButton::Edit, ToolbarButton::Query,
                                                     ToolbarButton::Adjust};

// One transition. editSet chooses which of the two button sets is shown afterwards.
struct Row {
    std::initializer_list<ScreenState> from; // empty: any state
    GridEvent event;
    std::optional<ScreenState> to;           // nullopt: stays
    bool editSet;
};

// The table at the top of the header, row for row.
const Row kTable[] = {
    {{}, E::Start, S::Browsing, false},
    {{S::Browsing}, E::Edit, S::Editing, true},
    {{S::Editing}, E::Save, S::Browsing, false},
    {{S::Editing}, E::Undo, S::Browsing, false},
    {{S::Browsing}, E::Query, S::Browsing, false},
    {{S::Browsing}, E::Print, S::Browsing, false},
    {{S::Browsing}, E::Close, std::nullopt, false},
};

// Null when the event has no row for this state, which callers take as not allowed.
const Row* rowFor(ScreenState state, GridEvent event) { return transitionFor<Row>(std::span(kTable), state, event); }

} // namespace

// kSameButton is indexed by GridButton, so its order must follow that enumeration.
const ButtonCaption& gridButtonCaption(GridButton button) { return toolbarCaption(kSameButton[size_t(button)]); }

// In the order of kSameButton: save and undo are off while browsing, and everything else is on.
GridButtons GridButtons::browseSet() { return {{false, false, true, true, true, true, true}}; }
// While editing only save, undo and adjust are on, so the edit has to be ended before printing,
// querying or closing.
GridButtons GridButtons::editSet() { return {{true, true, false, false, false, false, true}}; }

bool GridToolbarMachine::allows(GridEvent event) const { return rowFor(state(), event) != nullptr; }

std::optional<ScreenState> GridToolbarMachine::apply(GridEvent event)
{
    const Row* row = rowFor(state(), event);
    if (!row)
        return std::nullopt;
    if (row->to)
        screen_.setState(*row->to);
    // Close leaves the buttons as they were, since the screen is going away.
    if (event != E::Close)
        buttons_ = row->editSet ? GridButtons::editSet() : GridButtons::browseSet();
    return state();
}

namespace {

db::RowSet& viewOf(db::DataSession& session, const GridToolbarConfig& config)
{
    db::RowSet* rows = session.find(config.ptablename.trimmed());
    if (!rows)
        throw std::invalid_argument("GridToolbarActions: the view " + config.ptablename.toStdString() + " is not open");
    return *rows;
}

} // namespace

// rows_ is found through config_, and keyField_ through rows_, so the class must declare them in
// that order. A wrong view, key field or buffering throws here, before any button can act.
GridToolbarActions::GridToolbarActions(core::Services& services, db::DataSession& session, GridToolbarConfig config,
                                       GridScreenView& view, RecordStateMachine& machine)
    : services_(services), config_(std::move(config)), view_(view), rows_(viewOf(session, config_)),
      keyField_(rows_.fieldIndex(config_.pdelkey.trimmed())), machine_(machine)
{
    if (keyField_ < 0)
        throw std::invalid_argument("GridToolbarActions: " + rows_.name().toStdString() + " has no field "
                                    + config_.pdelkey.toStdString());
    // Save and undo treat the view as a whole, which needs the changes of all its rows held back
    // until then.
    if (rows_.buffering() != db::Buffering::Table)
        throw std::invalid_argument("GridToolbarActions: " + rows_.name().toStdString() + " is not table-buffered");
}


void GridToolbarActions::step(GridEvent event)
{
    // A refused event gives nullopt, and the buttons are left alone.
    if (machine_.apply(event))
        view_.showButtons(machine_.buttons());
}

void GridToolbarActions::start() { step(E::Start); }

void GridToolbarActions::edit()
{
    if (!machine_.allows(E::Edit))
        return;
    step(E::Edit);
    view_.refresh();
}

int GridToolbarActions::purgeBlankKeys()
{
    int dropped = 0;
    // Runs from the last row down, so that a deletion can't shift a row still to be visited. The
    // current row moves along with the walk.
    for (int i = rows_.rowCount() - 1; i >= 0; --i) {
        rows_.goTo(i);
        // A row that can't be deleted is left in place and not counted.
        if (rows_.value(keyField_).isEmpty() && rows_.deleteRow().ok())
            ++dropped;
    }
    return dropped;
}

db::SaveWord GridToolbarActions::save()
{
    if (!machine_.allows(E::Save))
        return db::SaveWord::Abort;
    // Comes before the write so that lines left without a key are not saved as records.
    purgeBlankKeys();
    const db::SaveOutcome out = db::Document::wholeView(rows_).beforeWriting(beforeWrites_).save();
    // When the outcome is unknown, the screen stays in editing with its buttons unchanged, and the
    // last error is shown.
    if (out.inDoubt()) {
        core::msgbox(services_.messages, core::MessageKind::Stop, out.errors.back().message);
        return out.word;
    }
    if (out.committed())
        core::msgbox(services_.messages, core::MessageKind::Information, tr("存檔完畢!"));
    else
        core::msgbox(services_.messages, core::MessageKind::Stop, tr("存檔不成功!請重存!"));
    // Reached by a committed and by a failed save alike; both go back to browsing.
    step(E::Save);
    view_.refresh();
    return out.word;
}

void GridToolbarActions::undo()
{
    if (!machine_.allows(E::Undo))
        return;
    (void)db::Document::wholeView(rows_).undo();
    // Stepped after the rows are restored, so the refresh shows the old values together with the
    // browse buttons.
    step(E::Undo);
    view_.refresh();
}

void GridToolbarActions::query(const std::function<void()>& hook)
{
    if (!machine_.allows(E::Query))
        return;
    // The hook is optional; without one the step and the refresh still run.
    if (hook)
        hook();
    step(E::Query);
    view_.refresh();
}

void GridToolbarActions::print(const std::function<void()>& hook)
{
    if (!machine_.allows(E::Print))
        return;
    if (hook)
        hook();
    step(E::Print);
    view_.refresh();
}

void GridToolbarActions::close()
{
    if (!machine_.allows(E::Close))
        return;
    // Logged while the view can still give its caption. The result of the insert is ignored, so a
    // failed entry does not keep the screen open.
    core::LogEntry entry;
    entry.sysname = view_.caption();
    entry.tradeno = tr("離開處理");
    entry.cmdname = u"closebtn"_qs;
    (void)services_.changeLog.insertlog(entry);
    view_.release();
}

} // namespace deruriro::framework
