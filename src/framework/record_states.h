// The states of a screen with the record toolbar and what each event does to them: the one table
// the toolbar, the navigator and the inputs follow. The widgets only paint what a step gives.
//
//   from     event                         to    toolbar   navigator              then
//   any      Start                         2     browse    as it is (all on)
//   2, 4     New                           1     input     all off
//   2, 4     Edit                          3     input     all off
//   2, 4     EditRefused (no rows to edit) -     -         -
//   2, 4     QueryStarted / PrintStarted   2     closed    -
//   2, 4     QueryEnded / PrintEnded       2     browse    -
//   1        SaveCommittedContinue         1     -         -                      the new action
//   3        SaveCommittedContinue         3     -         -                      the edit action
//   1, 3     SaveCommitted (No, or asked   2     browse    all on
//            nothing)
//   1, 3     SaveFailed                    2     browse    all on
//   1, 3     UndoStarted                   7     -         -
//   7        UndoEnded                     2     browse    all on
//   2, 4     DeleteStarted                 4     closed    -
//   4        DeleteDeclined                4     browse    -
//   4        DeleteFailed                  4     browse    -
//   4        DeletedPastTheEnd             4     browse    top, back (and browse) on; next, end off
//   4        DeletedInTheMiddle            4     browse    all four on
//
// "-" leaves a part as it is. An event that the table has no row for in the current state is
// refused (its button is disabled there), and nothing changes. Close leaves from 2 and 4 only.
#pragma once
#include "framework/toolbar_switches.h"

#include <optional>

namespace deruriro::framework {

// `pCondflag`.
enum class ScreenState : int { Adding = 1, Browsing = 2, Editing = 3, Deleting = 4, Undoing = 7 };

enum class RecordEvent {
    Start,
    New,
    Edit,
    EditRefused,
    QueryStarted,
    QueryEnded,
    PrintStarted,
    PrintEnded,
    SaveCommittedContinue,
    SaveCommitted,
    SaveFailed,
    UndoStarted,
    UndoEnded,
    DeleteStarted,
    DeleteDeclined,
    DeleteFailed,
    DeletedPastTheEnd,
    DeletedInTheMiddle,
    Close,
};

enum class FollowUp { None, NewAction, EditAction };

struct RecordStep {
    ScreenState state;
    ToolbarButtons toolbar;
    NavigatorButtons navigator;
    FollowUp then = FollowUp::None;
};

class RecordStateMachine {
public:
    explicit RecordStateMachine(ScreenState start = ScreenState::Browsing) : state_(start) {}

    ScreenState state() const { return state_; }
    const ToolbarButtons& toolbar() const { return toolbar_; }
    const NavigatorButtons& navigator() const { return navigator_; }

    // Whether the event has a row in the table for the current state.
    bool allows(RecordEvent event) const;
    // Applies the event: the state, toolbar and navigator after it, and what runs next. Refused
    // (nullopt, nothing changed) when the table has no row for it here.
    std::optional<RecordStep> apply(RecordEvent event);

    // The screens' own switch calls, which change the buttons but not the state.
    void setToolbar(const ToolbarButtons& buttons) { toolbar_ = buttons; }
    void setNavigator(const NavigatorButtons& buttons) { navigator_ = buttons; }
    // A screen's own code may set the state directly (a dialog designed in 3, a screen that replaces
    // an action); the buttons stay as they are.
    void setState(ScreenState state) { state_ = state; }

private:
    ScreenState state_;
    ToolbarButtons toolbar_ = ToolbarButtons::browseSet();
    NavigatorButtons navigator_ = NavigatorButtons::allEnabled();
};

// The inputs take typing only while adding or editing.
inline bool inputsEditable(ScreenState s) { return s == ScreenState::Adding || s == ScreenState::Editing; }

} // namespace deruriro::framework
