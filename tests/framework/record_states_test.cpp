// The states of a record screen, one walk through the table row by row, and the switch calls
// onoffcmd, onoffpor and onoffbtn.
#include "button_letters.h"
#include "framework/record_states.h"

#include <gtest/gtest.h>

namespace deruriro::framework {
namespace {

using testing::letters;

using E = RecordEvent;
using S = ScreenState;

TEST(RecordStates, TheWalkThroughEveryRowOfTheTable)
{
    const struct {
        RecordEvent event;
        bool allowed;
        ScreenState state;
        const char* toolbar;   // N new, S query, E edit, D delete, C close, I save, A undo, P print, O adjust
        const char* navigator; // T top, B back, N next, E end, W browse
        FollowUp then = FollowUp::None;
        QStringList codes = {}; // of the two switches
    } walk[] = {
        {E::Start, true, S::Browsing, "NSEDC--PO", "TBNEW"},
        {E::SaveCommitted, false, S::Browsing, "NSEDC--PO", "TBNEW"}, // save is not in the browse set
        {E::UndoStarted, false, S::Browsing, "NSEDC--PO", "TBNEW"},
        {E::New, true, S::Adding, "-----IA--", "-----"},
        {E::New, false, S::Adding, "-----IA--", "-----"},
        {E::Close, false, S::Adding, "-----IA--", "-----"}, // no leaving with unsaved input
        {E::SaveCommittedContinue, true, S::Adding, "-----IA--", "-----", FollowUp::NewAction},
        {E::SaveCommitted, true, S::Browsing, "NSEDC--PO", "TBNEW"},
        {E::Edit, true, S::Editing, "-----IA--", "-----"},
        {E::SaveCommittedContinue, true, S::Editing, "-----IA--", "-----", FollowUp::EditAction},
        {E::SaveFailed, true, S::Browsing, "NSEDC--PO", "TBNEW"},
        {E::EditRefused, true, S::Browsing, "NSEDC--PO", "TBNEW"},
        {E::Edit, true, S::Editing, "-----IA--", "-----"},
        {E::UndoStarted, true, S::Undoing, "-----IA--", "-----"},
        {E::UndoEnded, true, S::Browsing, "NSEDC--PO", "TBNEW"},
        {E::QueryStarted, true, S::Browsing, "---------", "TBNEW"},
        {E::QueryEnded, true, S::Browsing, "NSEDC--PO", "TBNEW"},
        {E::PrintStarted, true, S::Browsing, "---------", "TBNEW"},
        {E::PrintEnded, true, S::Browsing, "NSEDC--PO", "TBNEW"},
        {E::DeleteStarted, true, S::Deleting, "---------", "TBNEW"},
        {E::DeleteDeclined, true, S::Deleting, "NSEDC--PO", "TBNEW"},
        {E::DeleteStarted, true, S::Deleting, "---------", "TBNEW"},
        {E::DeletedPastTheEnd, true, S::Deleting, "NSEDC--PO", "TB--W"},
        {E::DeleteStarted, true, S::Deleting, "---------", "TB--W"},
        {E::DeletedInTheMiddle, true, S::Deleting, "NSEDC--PO", "TBNEW"},
        {E::DeleteStarted, true, S::Deleting, "---------", "TBNEW"},
        {E::DeleteFailed, true, S::Deleting, "NSEDC--PO", "TBNEW"},
        {E::New, true, S::Adding, "-----IA--", "-----"}, // from 4 as from 2
        {E::UndoStarted, true, S::Undoing, "-----IA--", "-----"},
        {E::UndoEnded, true, S::Browsing, "NSEDC--PO", "TBNEW"},
        {E::DeleteStarted, true, S::Deleting, "---------", "TBNEW"},
        {E::DeleteDeclined, true, S::Deleting, "NSEDC--PO", "TBNEW"},
        {E::Edit, true, S::Editing, "-----IA--", "-----"},
        {E::DeleteStarted, false, S::Editing, "-----IA--", "-----"},
        {E::SaveCommitted, true, S::Browsing, "NSEDC--PO", "TBNEW"},
        {E::Close, true, S::Browsing, "NSEDC--PO", "TBNEW"},
        // A save the screen's own checks stop, then one answered Yes whose edit action refuses.
        {E::SaveRefused, false, S::Browsing, "NSEDC--PO", "TBNEW"},
        {E::Edit, true, S::Editing, "-----IA--", "-----"},
        {E::SaveRefused, true, S::Editing, "-----IA--", "-----"},
        {E::SaveCommittedContinue, true, S::Editing, "-----IA--", "-----", FollowUp::EditAction},
        {E::ContinueRefused, false, S::Editing, "-----IA--", "-----"},
        {E::SaveContinued, true, S::Browsing, "-----IA--", "-----"}, // the edit action starts from 2
        {E::ContinueRefused, true, S::Browsing, "NSEDC--PO", "TBNEW"},
        // The navigator's steps: only while browsing or after a delete.
        {E::MovedToFirst, true, S::Browsing, "NSEDC--PO", "--NEW"},
        {E::MovedBetween, true, S::Browsing, "NSEDC--PO", "TBNEW"},
        {E::MovedToLast, true, S::Browsing, "NSEDC--PO", "TB--W"},
        {E::New, true, S::Adding, "-----IA--", "-----"},
        {E::MovedToFirst, false, S::Adding, "-----IA--", "-----"},
        {E::SaveCommittedContinue, true, S::Adding, "-----IA--", "-----", FollowUp::NewAction},
        {E::SaveContinued, true, S::Browsing, "-----IA--", "-----"},
        {E::New, true, S::Adding, "-----IA--", "-----"}, // the new action that follows
        {E::UndoStarted, true, S::Undoing, "-----IA--", "-----"},
        {E::MovedBetween, false, S::Undoing, "-----IA--", "-----"},
        {E::UndoEnded, true, S::Browsing, "NSEDC--PO", "TBNEW"},
        {E::DeleteStarted, true, S::Deleting, "---------", "TBNEW"},
        {E::DeletedInTheMiddle, true, S::Deleting, "NSEDC--PO", "TBNEW"},
        {E::MovedToLast, true, S::Deleting, "NSEDC--PO", "TB--W"},
        // The screens' own switches, in any state.
        {E::ToolbarSwitched, true, S::Deleting, "NSEDC----", "TB--W", FollowUp::None, {"P0"}},
        {E::NavigatorSwitched, true, S::Deleting, "NSEDC----", "TBNEW", FollowUp::None, {"ALL"}},
        {E::Edit, true, S::Editing, "-----IA--", "-----"},
        {E::NavigatorSwitched, true, S::Editing, "-----IA--", "--N-W", FollowUp::None, {"N1"}},
        {E::ToolbarSwitched, true, S::Editing, "-----I---", "--N-W", FollowUp::None, {"A0"}},
    };
    RecordStateMachine machine;
    int row = 0;
    for (const auto& w : walk) {
        ++row;
        const std::optional<RecordStep> step = machine.apply(w.event, w.codes);
        EXPECT_EQ(step.has_value(), w.allowed) << "row " << row;
        EXPECT_EQ(machine.state(), w.state) << "row " << row;
        EXPECT_EQ(letters(machine.toolbar()), w.toolbar) << "row " << row;
        EXPECT_EQ(letters(machine.navigator()), w.navigator) << "row " << row;
        if (step) {
            EXPECT_EQ(step->then, w.then) << "row " << row;
        }
    }
}

TEST(RecordStates, InputsTakeTypingOnlyWhileAddingOrEditing)
{
    for (auto [state, editable] : {std::pair{S::Adding, true}, {S::Browsing, false}, {S::Editing, true},
                                   {S::Deleting, false}, {S::Undoing, false}})
        EXPECT_EQ(inputsEditable(state), editable) << int(state);
}

TEST(ToolbarSwitches, OnoffcmdPicksButtonsByLetterAndAllGivesTheBrowseSet)
{
    const struct {
        QStringList codes;
        const char* expected;
    } cases[] = {
        {{"ALL", "I1", "N0"}, "NSEDC--PO"},          // what follows ALL does not count
        {{"all"}, "NSEDC--PO"},
        {{"P0"}, "NSEDC----"},                        // print and adjust together
        {{"7x"}, "NSEDC--PO"},                        // any second character but '0' enables
        {{"I1", "A1", "N0", "S0", "E0", "D0", "C0", "P0"}, "-----IA--"},
        {{"C0", "N0"}, "-SED---PO"},                  // the letter, not the place, picks the button
        {{"X0", "Q1", "", "N"}, "NSEDC--PO"},          // unknown letters and codes without a switch
        {{"10", "20", "30", "40", "80", "51", "61", "70"}, "-----IA--"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(letters(onoffcmd(ToolbarButtons::browseSet(), c.codes)), c.expected) << c.codes.join(' ').toStdString();
}

TEST(ToolbarSwitches, OnoffporEnablesTheBrowseButtonWithAnyButtonAndOnoffbtnLeavesIt)
{
    const NavigatorButtons off = NavigatorButtons::allDisabled();
    EXPECT_EQ(letters(onoffpor(off, {"ALL"})), "TBNEW");
    EXPECT_EQ(letters(onoffpor(off, {"N1"})), "--N-W");
    EXPECT_EQ(letters(onoffpor(NavigatorButtons::allEnabled(), {"N0"})), "TB-EW"); // browse keeps its state
    EXPECT_EQ(letters(onoffpor(off, {"T0", "B0"})), "-----");
    EXPECT_EQ(letters(onoffpor(off, {"41"})), "---EW");

    EXPECT_EQ(letters(onoffbtn(off, 1)), "--NE-");
    EXPECT_EQ(letters(onoffbtn(NavigatorButtons::allEnabled(), 2)), "TB--W");
    EXPECT_EQ(letters(onoffbtn(off, 3)), "TBNE-");
    EXPECT_EQ(letters(onoffbtn(off, 4)), "-----");
}

} // namespace
} // namespace deruriro::framework
