/*
 * Keeps the toolbar's rules as data: a row of `kTable` pairs the states it starts from and an
 * event with the next state, a change to each button set and a follow-up. allows and apply use the
 * same lookup, so an event that was allowed is also applied as long as the state has not changed
 * in between. Nothing is painted here; callers take the buttons from the machine or from the
 * returned step.
 */
#include "framework/record_states.h"

#include "framework/transition_table.h"

#include <initializer_list>

namespace deruriro::framework {
namespace {

// What a row does to the toolbar: Browse, Input and Closed replace the whole set, while Codes
// switches the current set by the caller's codes.
enum class Toolbar { Keep, Browse, Input, Closed, Codes };
// AllOn and AllOff replace the whole set; the others, Keep aside, start from the current buttons
// and switch them.
enum class Navigator { Keep, AllOn, AllOff, PastTheEnd, Middle, First, Last, Between, Codes };

// `kTable` fills the fields by position, so their order is fixed; `then` comes last so that rows
// without a follow-up can omit it.
struct Row {
    // The list only refers to its elements. Those written inside `kTable` live as long as the
    // table; a list assigned to a Row later would be left dangling.
    std::initializer_list<ScreenState> from; // empty: any state
    RecordEvent event;
    std::optional<ScreenState> to;           // nullopt: stays
    Toolbar toolbar;
    Navigator navigator;
    FollowUp then = FollowUp::None;
};

using S = ScreenState;
using E = RecordEvent;

// The table at the top of the header, row for row.
const Row kTable[] = {
    {{}, E::Start, S::Browsing, Toolbar::Browse, Navigator::Keep},
    {{S::Browsing, S::Deleting}, E::New, S::Adding, Toolbar::Input, Navigator::AllOff},
    {{S::Browsing, S::Deleting}, E::Edit, S::Editing, Toolbar::Input, Navigator::AllOff},
    {{S::Browsing, S::Deleting}, E::EditRefused, std::nullopt, Toolbar::Keep, Navigator::Keep},
    {{S::Browsing, S::Deleting}, E::QueryStarted, S::Browsing, Toolbar::Closed, Navigator::Keep},
    {{S::Browsing}, E::QueryEnded, S::Browsing, Toolbar::Browse, Navigator::Keep},
    {{S::Browsing, S::Deleting}, E::PrintStarted, S::Browsing, Toolbar::Closed, Navigator::Keep},
    {{S::Browsing}, E::PrintEnded, S::Browsing, Toolbar::Browse, Navigator::Keep},
    {{S::Adding}, E::SaveCommittedContinue, S::Adding, Toolbar::Keep, Navigator::Keep, FollowUp::NewAction},
    {{S::Editing}, E::SaveCommittedContinue, S::Editing, Toolbar::Keep, Navigator::Keep, FollowUp::EditAction},
    {{S::Adding, S::Editing}, E::SaveCommitted, S::Browsing, Toolbar::Browse, Navigator::AllOn},
    {{S::Adding, S::Editing}, E::SaveFailed, S::Browsing, Toolbar::Browse, Navigator::AllOn},
    {{S::Adding, S::Editing}, E::UndoStarted, S::Undoing, Toolbar::Keep, Navigator::Keep},
    {{S::Undoing}, E::UndoEnded, S::Browsing, Toolbar::Browse, Navigator::AllOn},
    {{S::Browsing, S::Deleting}, E::DeleteStarted, S::Deleting, Toolbar::Closed, Navigator::Keep},
    {{S::Deleting}, E::DeleteDeclined, S::Deleting, Toolbar::Browse, Navigator::Keep},
    {{S::Deleting}, E::DeleteFailed, S::Deleting, Toolbar::Browse, Navigator::Keep},
    {{S::Deleting}, E::DeletedPastTheEnd, S::Deleting, Toolbar::Browse, Navigator::PastTheEnd},
    {{S::Deleting}, E::DeletedInTheMiddle, S::Deleting, Toolbar::Browse, Navigator::Middle},
    {{S::Browsing, S::Deleting}, E::Close, std::nullopt, Toolbar::Keep, Navigator::Keep},
    {{S::Adding, S::Editing}, E::SaveContinued, S::Browsing, Toolbar::Keep, Navigator::Keep},
    {{S::Browsing}, E::ContinueRefused, S::Browsing, Toolbar::Browse, Navigator::AllOn},
    {{S::Adding, S::Editing}, E::SaveRefused, std::nullopt, Toolbar::Keep, Navigator::Keep},
    {{S::Browsing, S::Deleting}, E::MovedToFirst, std::nullopt, Toolbar::Keep, Navigator::First},
    {{S::Browsing, S::Deleting}, E::MovedToLast, std::nullopt, Toolbar::Keep, Navigator::Last},
    {{S::Browsing, S::Deleting}, E::MovedBetween, std::nullopt, Toolbar::Keep, Navigator::Between},
    {{}, E::ToolbarSwitched, std::nullopt, Toolbar::Codes, Navigator::Keep},
    {{}, E::NavigatorSwitched, std::nullopt, Toolbar::Keep, Navigator::Codes},
};

// Null when no row fits. No two rows match the same state and event: SaveCommittedContinue has
// two, but one starts from Adding and the other from Editing. Keep it so when adding rows, or the
// result depends on which one the lookup picks.
const Row* rowFor(ScreenState state, RecordEvent event) { return transitionFor<Row>(std::span(kTable), state, event); }

} // namespace

std::optional<RecordEvent> navigatorMove(int mode)
{
    switch (mode) {
    case 1: return E::MovedToFirst;
    case 2: return E::MovedToLast;
    case 3: return E::MovedBetween;
    // No event at all, so RecordActions::onoffbtn leaves the buttons alone.
    default: return std::nullopt;
    }
}

// A row that changes nothing still counts: Close is allowed while browsing though it keeps state
// and buttons, and that is how close() knows it may go on.
bool RecordStateMachine::allows(RecordEvent event) const { return rowFor(state_, event) != nullptr; }

std::optional<RecordStep> RecordStateMachine::apply(RecordEvent event, const QStringList& codes)
{
    // Looked up once, before the state changes, so every part below follows the state the event
    // arrived in. New while Adding finds no row, since its row starts from 2 or 4, and leaves
    // everything untouched.
    const Row* row = rowFor(state_, event);
    if (!row)
        return std::nullopt;
    // Without a target the state stays: MovedToFirst from Deleting remains in 4 and only switches
    // the navigator.
    if (row->to)
        state_ = *row->to;
    switch (row->toolbar) {
    case Toolbar::Keep: break;
    case Toolbar::Browse: toolbar_ = ToolbarButtons::browseSet(); break;
    case Toolbar::Input: toolbar_ = ToolbarButtons::inputSet(); break;
    case Toolbar::Closed: toolbar_ = ToolbarButtons::closedSet(); break;
    case Toolbar::Codes: toolbar_ = onoffcmd(toolbar_, codes); break;
    }
    switch (row->navigator) {
    case Navigator::Keep: break;
    case Navigator::AllOn: navigator_ = NavigatorButtons::allEnabled(); break;
    case Navigator::AllOff: navigator_ = NavigatorButtons::allDisabled(); break;
    // T and B are switched on, N and E off: with no row after the deleted one, only first and
    // previous can lead anywhere.
    case Navigator::PastTheEnd: navigator_ = onoffpor(navigator_, {u"T1"_qs, u"B1"_qs, u"N0"_qs, u"E0"_qs}); break;
    case Navigator::Middle: navigator_ = onoffpor(navigator_, {u"ALL"_qs}); break;
    case Navigator::First: navigator_ = onoffbtn(navigator_, 1); break;
    case Navigator::Last: navigator_ = onoffbtn(navigator_, 2); break;
    case Navigator::Between: navigator_ = onoffbtn(navigator_, 3); break;
    case Navigator::Codes: navigator_ = onoffpor(navigator_, codes); break;
    }
    // The step holds its own copies, so it stays valid after later events; save() relies on this
    // when it reads `then` after applying SaveContinued.
    return RecordStep{state_, toolbar_, navigator_, row->then};
}

} // namespace deruriro::framework
