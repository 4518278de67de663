// The states of a screen with the record toolbar and what each event does to them: the one table
// the toolbar, the navigator and the inputs follow. The widgets only paint what a step gives, and
// nothing changes the state or the buttons but a row of this table.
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
//   1, 3     SaveContinued                 2     -         -
//   2        ContinueRefused               2     browse    all on
//   1, 3     SaveCommitted (No, or asked   2     browse    all on
//            nothing)
//   1, 3     SaveFailed                    2     browse    all on
//   1, 3     SaveRefused                   -     -         -
//   1, 3     UndoStarted                   7     -         -
//   7        UndoEnded                     2     browse    all on
//   2, 4     DeleteStarted                 4     closed    -
//   4        DeleteDeclined                4     browse    -
//   4        DeleteFailed                  4     browse    -
//   4        DeletedPastTheEnd             4     browse    top, back (and browse) on; next, end off
//   4        DeletedInTheMiddle            4     browse    all four on
//   2, 4     MovedToFirst                  -     -         onoffbtn(1): top, back off; next, end on
//   2, 4     MovedToLast                   -     -         onoffbtn(2): next, end off; top, back on
//   2, 4     MovedBetween                  -     -         onoffbtn(3): all four on
//   any      ToolbarSwitched               -     onoffcmd of the codes given
//   any      NavigatorSwitched             -     -         onoffpor of the codes given
//
// "-" leaves a part as it is. An event that the table has no row for in the current state is
// refused (its button is disabled there), and nothing changes. Close leaves from 2 and 4 only.
// SaveContinued hands a save answered Yes over to the screen's whole new or edit action, which
// starts from browsing as its button would; ContinueRefused follows when that action refused, and
// leaves the screen as after a No. SaveRefused is a save the screen's own checks (or its document
// number) stopped before anything was written: the screen stays as it was.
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
    SaveContinued,
    ContinueRefused,
    SaveRefused,
    MovedToFirst,
    MovedToLast,
    MovedBetween,
    ToolbarSwitched,
    NavigatorSwitched,
};

// The navigator's `onoffbtn(mode)` as the event of the table: 1 first row, 2 last row, 3 in
// between; nothing for any other mode.
std::optional<RecordEvent> navigatorMove(int mode);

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
    // (nullopt, nothing changed) when the table has no row for it here. `codes` are the switch
    // codes of ToolbarSwitched and NavigatorSwitched; other events ignore them.
    std::optional<RecordStep> apply(RecordEvent event, const QStringList& codes = {});

private:
    // The `pCondflag` property written (a dialog designed to take typing at once, a site's start
    // program) and the grid toolbar's table, which keeps its state here: the buttons stay as they are.
    friend class StdScreen;
    friend class GridToolbarMachine;
    void setState(ScreenState state) { state_ = state; }

    ScreenState state_;
    ToolbarButtons toolbar_ = ToolbarButtons::browseSet();
    NavigatorButtons navigator_ = NavigatorButtons::allEnabled();
};

// The inputs take typing only while adding or editing.
inline bool inputsEditable(ScreenState s) { return s == ScreenState::Adding || s == ScreenState::Editing; }

} // namespace deruriro::framework
