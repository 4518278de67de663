// The record toolbar's actions on a document (a header with lines in both containers): new, save
// with the continue question, edit, undo, delete with its question, close, the failure code of a
// failed save and the change-log rows.
#include "record_fixture.h"
#include "support/english_texts.h"

namespace deruriro::framework::testing {
namespace {

// Runs new, save, edit, undo, delete and close against a real database whose questions are
// answered from a script. The fixture itself is the view handed to the actions, so the buttons
// they show and the calls they make land in its fields. Tests then compare the screen state, those
// recorded fields and the rows really stored. When a save is continued, the actions call the view,
// and the view calls back into them through the fixture's pointer.
class RecordActionsTest : public RecordFixture {
protected:
    RecordActionsTest()
    {
        // Stored before the views open, so they load three headers. Each gets two LN1 lines and no
        // LN2 line, and the counts in the tests rest on that: 3 headers, 6 LN1 rows, 0 LN2 rows.
        store({"A00001", "A00002", "A00003"});
        openDocument();
        // Without this pointer runNewAction and runEditAction would merely count the call, and a
        // continued save would not get back to newRecord or edit.
        actions = &own;
        own.start();
    }

    // Types a new document's header and one line into each line view.
    void typeDocument(const char* tradeno)
    {
        // A failed ASSERT leaves this helper, not the test that called it, so the test goes on
        // with a half-typed document.
        ASSERT_TRUE(hdr->setValue("tradeno", C(tradeno)).ok());
        ASSERT_TRUE(hdr->setValue("note", C("typed")).ok());
        lines1->appendRow();
        ASSERT_TRUE(lines1->setValue("tradeno", C(tradeno)).ok());
        ASSERT_TRUE(lines1->setValue("line_no", N(1)).ok());
        lines2->appendRow();
        ASSERT_TRUE(lines2->setValue("tradeno", C(tradeno)).ok());
        ASSERT_TRUE(lines2->setValue("line_no", N(1)).ok());
    }

    // Declared before the actions that take it, since members are built in order of declaration.
    RecordStateMachine machine;
    RecordActions own{services, session, documentConfig(), *this, machine};
};

TEST_F(RecordActionsTest, NewSaveAnsweredNoStoresTheDocumentAndBrowses)
{
    own.newRecord();
    EXPECT_EQ(own.state(), ScreenState::Adding);
    EXPECT_TRUE(own.newFlag());
    EXPECT_EQ(shownToolbar, ToolbarButtons::inputSet());
    EXPECT_EQ(shownNavigator, NavigatorButtons::allDisabled());
    EXPECT_EQ(lines1->rowCount(), 0); // the lines follow the blank header
    EXPECT_EQ(keyFocuses, 1);
    typeDocument("A00009");

    messages.script(core::kNo);
    EXPECT_EQ(own.save(), db::SaveWord::Commit);
    EXPECT_EQ(messages.boxTexts(), QStringList{"存檔完畢!是否繼續"});
    EXPECT_EQ(own.state(), ScreenState::Browsing);
    EXPECT_FALSE(own.newFlag());
    EXPECT_EQ(shownToolbar, ToolbarButtons::browseSet());
    EXPECT_EQ(shownNavigator, NavigatorButtons::allEnabled());
    // Counted by SQL rather than through the views, so that rows merely buffered there cannot pass
    // for stored ones.
    EXPECT_EQ(count("VK.HDR WHERE tradeno = 'A00009'"), 1);
    EXPECT_EQ(count("VK.LN1 WHERE tradeno = 'A00009'"), 1);
    EXPECT_EQ(count("RZ.LN2 WHERE tradeno = 'A00009'"), 1);
    EXPECT_EQ(lines1->rowCount(), 1); // queried again: what was stored
}

TEST_F(RecordActionsTest, ContinueAfterASaveRunsTheScreensNewOrEditActionAgain)
{
    own.newRecord();
    typeDocument("A00009");
    messages.script(core::kYes);
    own.save();
    // Yes makes the save call runNewAction, which counts and then calls newRecord on the same
    // actions. The blank record and the Adding state below come from that nested call.
    EXPECT_EQ(newActions, 1);
    EXPECT_EQ(own.state(), ScreenState::Adding);
    EXPECT_EQ(hdr->state(), db::RowState::Appended); // a fresh blank record
    EXPECT_EQ(hdr->value("tradeno"), C(""));
    EXPECT_EQ(shownToolbar, ToolbarButtons::inputSet());
    // Drops the blank record, so that the edit half starts from browsing.
    own.undo();

    ASSERT_TRUE(hdr->goTo(1));
    own.edit();
    ASSERT_TRUE(hdr->setValue("note", C("edited")).ok());
    messages.script(core::kYes);
    own.save();
    EXPECT_EQ(editActions, 1);
    EXPECT_EQ(own.state(), ScreenState::Editing);
    EXPECT_EQ(hdr->value("tradeno"), C("A00002")); // the same record
    EXPECT_EQ(shownToolbar, ToolbarButtons::inputSet());
}

TEST_F(RecordActionsTest, WithTheQuestionSwitchedOffASaveBrowsesAtOnceAndNothingChangedStillCommits)
{
    settings.setMark(u"1", 113, 1, u"1");
    own.edit();
    // No field was changed and no answer is scripted: the save still reports Commit, and the empty
    // box list proves it asked nothing.
    EXPECT_EQ(own.save(), db::SaveWord::Commit);
    EXPECT_TRUE(messages.boxTexts().isEmpty());
    EXPECT_EQ(own.state(), ScreenState::Browsing);
}

TEST_F(RecordActionsTest, AFailedSaveNamesTheViewRevertsEverythingAndShowsTheLastRecord)
{
    exec("CREATE TRIGGER VK.refuse BEFORE INSERT ON LN1 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    own.newRecord();
    typeDocument("A00009");
    EXPECT_EQ(own.save(), db::SaveWord::Revert);
    // A 0 in the code marks the view that failed, by its place: header first, then LN1, then LN2.
    // Here LN1 refuses, so the second digit is 0.
    EXPECT_EQ(messages.boxTexts(), QStringList{"存檔不成功!請檢查及重新輸入!(10111111111)"});
    EXPECT_EQ(own.state(), ScreenState::Browsing);
    EXPECT_EQ(shownToolbar, ToolbarButtons::browseSet());
    EXPECT_EQ(shownNavigator, NavigatorButtons::allEnabled());
    EXPECT_EQ(count("VK.HDR WHERE tradeno = 'A00009'"), 0);
    // The stored documents have no LN2 lines, so 0 means that the typed one was not kept either.
    EXPECT_EQ(count("RZ.LN2"), 0);
    EXPECT_EQ(hdr->value("tradeno"), C("A00003"));
    EXPECT_FALSE(hdr->hasChanges() || lines1->hasChanges() || lines2->hasChanges());
}

TEST_F(RecordActionsTest, UndoShowsTheLastRecordAfterNewAndTheStoredValuesAfterEdit)
{
    own.newRecord();
    typeDocument("A00009");
    own.undo();
    EXPECT_EQ(own.state(), ScreenState::Browsing);
    EXPECT_EQ(hdr->value("tradeno"), C("A00003"));
    EXPECT_EQ(lines1->rowCount(), 2);
    EXPECT_EQ(shownNavigator, NavigatorButtons::allEnabled());

    ASSERT_TRUE(hdr->goTo(0));
    own.edit();
    ASSERT_TRUE(hdr->setValue("note", C("changed")).ok());
    own.undo();
    EXPECT_EQ(hdr->value("tradeno"), C("A00001"));
    EXPECT_EQ(hdr->value("note"), C("stored A00001"));
    // Each undo logs the record shown after it: the first row names A00003, not the A00009 that
    // was typed and dropped.
    EXPECT_EQ(logRows("sysname || '|' || tradeno || '|' || cmdname"),
              (QStringList{"測試單據|A00003|放棄", "測試單據|A00001|放棄"}));
}

TEST_F(RecordActionsTest, DeleteAsksThenRemovesTheHeaderWithAllItsLines)
{
    ASSERT_TRUE(hdr->goTo(1));
    // goTo moves the header alone, so the lines must be queried again to belong to A00002.
    ASSERT_TRUE(lines1->requery().ok()); // as the navigator leaves them
    messages.script(core::kNo);
    EXPECT_EQ(own.remove(), db::SaveWord::Abort);
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].title, "訊息視窗");
    EXPECT_EQ(messages.boxes()[0].text, "是否確定刪除?");
    EXPECT_EQ(messages.boxes()[0].defaultButton, core::kNo);
    EXPECT_EQ(messages.boxes()[0].icon, core::MessageIcon::Question);
    // Declining does not return to Browsing: the state stays Deleting, with the browse buttons
    // back on.
    EXPECT_EQ(own.state(), ScreenState::Deleting);
    EXPECT_EQ(shownToolbar, ToolbarButtons::browseSet());
    EXPECT_EQ(count("VK.HDR"), 3);

    // In the middle: the record that followed, every move enabled.
    messages.script(core::kYes);
    EXPECT_EQ(own.remove(), db::SaveWord::Commit);
    EXPECT_EQ(count("VK.HDR"), 2);
    EXPECT_EQ(count("VK.LN1 WHERE tradeno = 'A00002'"), 0);
    EXPECT_EQ(hdr->value("tradeno"), C("A00003"));
    EXPECT_EQ(lines1->value("salesno"), C("A00003-1"));
    EXPECT_EQ(shownNavigator, NavigatorButtons::allEnabled());

    // The last record: the one before it, next and end off.
    messages.script(core::kYes);
    own.remove();
    EXPECT_EQ(hdr->value("tradeno"), C("A00001"));
    EXPECT_EQ(shownNavigator, onoffpor(NavigatorButtons::allEnabled(), {"N0", "E0"}));

    // The only record, then none at all: an empty screen in the browse set.
    own.onoffpor({"ALL"});
    messages.script(core::kYes);
    own.remove();
    EXPECT_EQ(hdr->rowCount(), 0);
    EXPECT_EQ(lines1->rowCount(), 0);
    messages.script(core::kYes);
    // With no row left to remove, the delete still reports Commit.
    EXPECT_EQ(own.remove(), db::SaveWord::Commit);
    EXPECT_EQ(shownToolbar, ToolbarButtons::browseSet());
    EXPECT_EQ(own.state(), ScreenState::Deleting);
}

TEST_F(RecordActionsTest, ADeleteThatFailsRemovesNothingAndWithoutTheQuestionAsksNothing)
{
    RecordToolbarConfig config = documentConfig();
    config.pdelask = false;
    // A machine of its own keeps these actions apart from the fixture's, and it is declared first
    // so that it outlives them.
    RecordStateMachine quietMachine;
    RecordActions quiet{services, session, config, *this, quietMachine};
    exec("CREATE TRIGGER RZ.refuse BEFORE DELETE ON LN2 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The trigger fires per deleted row, and store() writes no LN2 lines, so without this one
    // nothing would refuse the delete.
    exec("INSERT INTO RZ.LN2 (tradeno, line_no) VALUES ('A00001', 1)");
    ASSERT_TRUE(lines2->requery().ok());
    EXPECT_EQ(quiet.remove(), db::SaveWord::Revert);
    EXPECT_EQ(messages.boxTexts(), QStringList{"存檔不成功!請重存!"});
    EXPECT_EQ(count("VK.HDR"), 3);
    // Three documents with two lines each: the LN1 lines of A00001 are still there too.
    EXPECT_EQ(count("VK.LN1"), 6);
    EXPECT_EQ(quiet.state(), ScreenState::Deleting);
}

TEST_F(RecordActionsTest, CloseLeavesFromBrowsingOnlyAndLogsTheKey)
{
    own.newRecord();
    own.close();
    EXPECT_FALSE(released); // not with unsaved input
    own.undo();
    own.close();
    EXPECT_TRUE(released);
    // The refused close left no row: the log holds just the undo and the close that released the
    // screen.
    EXPECT_EQ(logRows("cmdname || '|' || tradeno"), (QStringList{"放棄|A00003", "closebtn|A00003"}));
}

TEST_F(RecordActionsTest, EditIsRefusedWhileTheNamedTableIsEmpty)
{
    RecordToolbarConfig config = documentConfig();
    config.peoffile = "WITEM";
    RecordStateMachine guardedMachine;
    RecordActions guarded{services, session, config, *this, guardedMachine};
    // Lower case on purpose: the fixture's tableHasRows ignores case, so this matches WITEM.
    emptyTables << "witem";
    EXPECT_FALSE(guarded.edit());
    EXPECT_EQ(messages.boxTexts(), QStringList{"無資料可修改，請點選新增功能"});
    EXPECT_EQ(guarded.state(), ScreenState::Browsing);
    emptyTables.clear();
    EXPECT_TRUE(guarded.edit());
    EXPECT_EQ(guarded.state(), ScreenState::Editing);
}

TEST_F(RecordActionsTest, EnglishModeSaysItInEnglish)
{
    deruriro::testing::setEnglishMark(settings, true);
    const deruriro::testing::EnglishTexts installedEnglish;
    exec("CREATE TRIGGER RZ.refuse BEFORE INSERT ON LN2 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    own.newRecord();
    typeDocument("A00009");
    own.save();
    own.onoffpor({"ALL"});
    messages.script(core::kNo);
    own.remove();
    EXPECT_EQ(messages.boxTexts(),
              (QStringList{"Save unsuccessful,please check and re-input!!(11011111111)", "Are you sure you deleted?"}));
    EXPECT_EQ(messages.boxes()[1].title, "Message window");
}

// A single-table screen saves without force: another workstation's change meanwhile fails it.
TEST_F(RecordActionsTest, ASingleTableSaveFailsOnAnotherUsersChange)
{
    // Built from the defaults instead of documentConfig, so potom and pviewdbf are not switched on
    // and there are no line views.
    RecordToolbarConfig config;
    config.ptablename = "HDR_V";
    config.pitemtables = {};
    config.pmainfield = "tradeno";
    RecordStateMachine singleMachine;
    RecordActions single{services, session, config, *this, singleMachine};
    ASSERT_TRUE(hdr->goTo(0));
    single.edit();
    ASSERT_TRUE(hdr->setValue("note", C("mine")).ok());
    // The order matters: the edit is already in the view's buffer when the second connection
    // stores its own note, so the save meets a row changed since it was read. The header is the
    // first view, hence the leading 0 in the code.
    auto other = db::testing::connect(folder, false);
    db::testing::texts(*other, "SELECT 1"); // the other connection is live
    auto update = other->prepare("UPDATE VK.HDR SET note = 'theirs' WHERE tradeno = 'A00001'");
    ASSERT_TRUE(update->run().ok());
    EXPECT_EQ(single.save(), db::SaveWord::Revert);
    EXPECT_EQ(messages.boxTexts(), QStringList{"存檔不成功!請檢查及重新輸入!(01111111111)"});
}

} // namespace
} // namespace deruriro::framework::testing
