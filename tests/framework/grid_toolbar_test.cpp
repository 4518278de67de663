// The grid-table toolbar: its state walk row by row, and edit, save (blank-key rows dropped, the
// rest written forced in one transaction), undo and close over a whole table-buffered view.
#include "framework/grid_fixture.h"
#include "framework/grid_toolbar_actions.h"

#include "support/english_texts.h"

#include <gtest/gtest.h>

namespace deruriro::framework::testing {
namespace {

using E = GridEvent;
using S = ScreenState;

// Position i of the flags is paired with letter i of "SUPCERO", so the letters have to follow the
// order of GridButton. Browsing thus reads "--PCERO": the first two flags, save and undo, are off.
QString letters(const GridButtons& b)
{
    QString out;
    for (int i = 0; i < kGridButtons; ++i)
        out += b.enabled[size_t(i)] ? QChar("SUPCERO"[i]) : u'-';
    return out;
}

TEST(GridToolbarStates, TheWalkThroughEveryRowOfTheTable)
{
    // The machine works on this object instead of a state of its own, so screen is declared first
    // and has to outlive it.
    RecordStateMachine screen;
    GridToolbarMachine machine(screen);
    const struct {
        GridEvent event;
        bool allowed;
        ScreenState state;
        const char* buttons; // S save, U undo, P print, C close, E edit, R query, O adjust
    } walk[] = {
        {E::Start, true, S::Browsing, "--PCERO"},
        {E::Save, false, S::Browsing, "--PCERO"}, // save and undo start disabled
        {E::Undo, false, S::Browsing, "--PCERO"},
        {E::Query, true, S::Browsing, "--PCERO"},
        {E::Print, true, S::Browsing, "--PCERO"},
        {E::Edit, true, S::Editing, "SU----O"},
        {E::Edit, false, S::Editing, "SU----O"},
        {E::Close, false, S::Editing, "SU----O"}, // no leaving with unsaved rows
        {E::Query, false, S::Editing, "SU----O"},
        {E::Save, true, S::Browsing, "--PCERO"},
        {E::Edit, true, S::Editing, "SU----O"},
        {E::Undo, true, S::Browsing, "--PCERO"},
        {E::Close, true, S::Browsing, "--PCERO"},
    };
    // The rows form one continuous run: each event meets the state the row before left, so a row
    // can't be moved or dropped alone. A refused event repeats the state and letters of the row
    // above.
    for (const auto& step : walk) {
        SCOPED_TRACE("event " + std::to_string(int(step.event)));
        // allows has to be asked before apply, which may already move the machine to another
        // state.
        EXPECT_EQ(machine.allows(step.event), step.allowed);
        EXPECT_EQ(machine.apply(step.event).has_value(), step.allowed);
        EXPECT_EQ(machine.state(), step.state);
        EXPECT_EQ(screen.state(), step.state); // the screen's pCondflag is the toolbar's state
        EXPECT_EQ(letters(machine.buttons()), step.buttons);
    }
    // A state the grid screens never use refuses every button but the start.
    screen = RecordStateMachine(S::Adding);
    for (E e : {E::Edit, E::Save, E::Undo, E::Query, E::Print, E::Close})
        EXPECT_FALSE(machine.allows(e)) << int(e);
}

TEST(GridToolbarButtons, CaptionsPicturesAndRightsAreTheRecordToolbarsOwn)
{
    QStringList shown;
    for (int i = 0; i < kGridButtons; ++i) {
        const ButtonCaption& c = gridButtonCaption(GridButton(i));
        // shownCaption follows the language in force at the call, so the Chinese caption is taken
        // before EnglishTexts is built. That guard ends with each pass, and the next button starts
        // in Chinese again.
        const QString chinese = c.shownCaption();
        const deruriro::testing::EnglishTexts english;
        shown << QString::fromLatin1(c.objectName) + u' ' + chinese + u'/' + c.shownCaption() + u' '
                     + QString::fromLatin1(c.picture) + u' ' + QString::number(c.right);
    }
    EXPECT_EQ(shown, (QStringList{"savebtn 存檔\\<S/Save\\<S zvsave.bmp 0", "abortbtn 還原\\<U/Undo\\<U zvundo.bmp 0",
                                  "prnbtn 列印\\<P/Print\\<P zvprint.bmp 6", "closebtn 離開\\<C/Quit\\<C zvclose.bmp 0",
                                  "editbtn 修改\\<E/Edit\\<E zvedit.bmp 4", "seabtn 查詢\\<R/Read\\<R zvlocate.bmp 3",
                                  "showbtn 調整\\<O/Modi\\<O zvsource.bmp 7"}));
}

// The fixture plays the screen itself: the actions call back into showButtons, refresh, caption
// and release, and the tests read what these recorded. GridFixture is a base, so the database is
// open and GR attached before the member session is built on it.
class GridToolbarTest : public ::testing::Test, public GridFixture, public GridScreenView {
protected:
    GridToolbarTest()
    {
        storeDepts({"D1", "D2"});
        depts = &db::testing::openView(session, "DEPT_V", db::Buffering::Table);
        GridToolbarConfig config;
        // The view was opened as DEPT_V; the name is matched without regard to case.
        config.ptablename = "dept_v";
        config.pdelkey = "deptno";
        // Built only now because the constructor checks the opened view and throws if its key
        // field or buffering doesn't fit.
        actions.emplace(services, session, config, *this, screen);
        actions->start();
    }
    // Appending makes the new row the current one, which both setValue calls then fill. The row
    // stays in the view's buffer until a save.
    void addDept(const char* deptno, const char* name)
    {
        depts->appendRow();
        ASSERT_TRUE(depts->setValue("deptno", C(deptno)).ok());
        ASSERT_TRUE(depts->setValue("deptname", C(name)).ok());
    }
    QStringList stored() { return db::testing::texts(*db, "SELECT deptno || '=' || deptname FROM GR.DEPT ORDER BY _rid"); }

    void showButtons(const GridButtons& b) override { shown = letters(b); }
    void refresh() override { ++refreshes; }
    QString caption() const override { return u"部門資料建立"_qs; }
    void release() override { released = true; }

    // Members are destroyed in reverse order, so actions goes before the screen and session it was
    // given.
    db::DataSession session{*db};
    db::RowSet* depts = nullptr;
    RecordStateMachine screen;
    std::optional<GridToolbarActions> actions;
    QString shown;
    int refreshes = 0;
    bool released = false;
};

TEST_F(GridToolbarTest, SaveDropsTheBlankKeyRowsAndStoresTheRest)
{
    actions->edit();
    EXPECT_EQ(screen.state(), S::Editing);
    EXPECT_EQ(shown, "SU----O");
    addDept("D3", "三部");
    addDept("D4", "四部");
    addDept("", "沒有編號"); // a row whose number the user left blank
    // Rows count from 0, so this is D1. With the blank appended row that makes two dropped out of
    // five, leaving D2, D3 and D4.
    depts->goTo(0);
    ASSERT_TRUE(depts->setValue("deptno", C("  ")).ok()); // a stored row blanked is dropped too

    EXPECT_EQ(actions->save(), db::SaveWord::Commit);
    EXPECT_EQ(messages.boxTexts(), QStringList{"存檔完畢!"});
    EXPECT_EQ(messages.boxes().last().kind, core::MessageKind::Information);
    EXPECT_EQ(stored(), (QStringList{"D2=dept D2", "D3=三部", "D4=四部"}));
    EXPECT_EQ(screen.state(), S::Browsing);
    EXPECT_EQ(shown, "--PCERO");
    // Queried again: the rows as stored, nothing left to write.
    EXPECT_EQ(columnOf(*depts, "deptno"), (QStringList{"D2", "D3", "D4"}));
    EXPECT_FALSE(depts->hasChanges());
}

TEST_F(GridToolbarTest, SaveOverwritesWhatAnotherWorkstationSavedMeanwhile)
{
    actions->edit();
    auto other = db::testing::connect(folder.path(), false);
    ASSERT_TRUE(other->attach(gridContainer(), folder.path() + "/GR.db").ok());
    auto update = other->prepare("UPDATE GR.DEPT SET deptname = 'theirs' WHERE deptno = 'D1'");
    ASSERT_TRUE(update.ok());
    ASSERT_TRUE(update->run().ok());
    // The view was filled before the other connection wrote, so its row still has the old name.
    // The forced save puts 'ours' over 'theirs' instead of reporting a conflict.
    depts->goTo(0);
    ASSERT_TRUE(depts->setValue("deptname", C("ours")).ok());
    EXPECT_EQ(actions->save(), db::SaveWord::Commit);
    EXPECT_EQ(stored(), (QStringList{"D1=ours", "D2=dept D2"}));
}

TEST_F(GridToolbarTest, AFailedSaveStoresNothingShowsItsMessageAndDiscardsTheChanges)
{
    // Only the insert of D9 is refused. The changed D2 and the new D3 would be accepted by
    // themselves, so their absence afterwards shows that the whole save was rolled back.
    exec("CREATE TRIGGER GR.refuse BEFORE INSERT ON DEPT WHEN NEW.deptno = 'D9' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    actions->edit();
    depts->goTo(1);
    ASSERT_TRUE(depts->setValue("deptname", C("changed")).ok());
    addDept("D3", "三部");
    addDept("D9", "refused");
    EXPECT_EQ(actions->save(), db::SaveWord::Revert);
    EXPECT_EQ(messages.boxTexts(), QStringList{"存檔不成功!請重存!"});
    EXPECT_EQ(messages.boxes().last().kind, core::MessageKind::Stop);
    EXPECT_EQ(stored(), (QStringList{"D1=dept D1", "D2=dept D2"})); // one transaction: nothing of it stored
    EXPECT_EQ(columnOf(*depts, "deptname"), (QStringList{"dept D1", "dept D2"}));
    EXPECT_EQ(screen.state(), S::Browsing);
    EXPECT_EQ(shown, "--PCERO");
}

TEST_F(GridToolbarTest, UndoRestoresTheStoredRowsWithoutAWord)
{
    actions->edit();
    // One pending deletion and one pending new row, so undo has to bring D1 back as well as drop
    // D5.
    depts->goTo(0);
    ASSERT_TRUE(depts->deleteRow().ok());
    addDept("D5", "五部");
    actions->undo();
    EXPECT_EQ(columnOf(*depts, "deptno"), (QStringList{"D1", "D2"}));
    EXPECT_FALSE(depts->hasChanges());
    EXPECT_TRUE(messages.boxes().isEmpty());
    EXPECT_EQ(screen.state(), S::Browsing);
    EXPECT_EQ(logRows("cmdname"), QStringList{}); // no change-log row
}

TEST_F(GridToolbarTest, SaveInBrowseStateDoesNothing)
{
    // The view takes the row in browse state too; it is save that declines, answering Abort
    // without a message, though there is something to write.
    addDept("D3", "三部");
    EXPECT_EQ(actions->save(), db::SaveWord::Abort);
    EXPECT_TRUE(messages.boxes().isEmpty());
    EXPECT_EQ(stored(), (QStringList{"D1=dept D1", "D2=dept D2"}));
}

TEST_F(GridToolbarTest, CloseWritesItsChangeLogRowInEitherLanguage)
{
    // Of three closes the first is refused while editing and logs nothing, so two log rows remain,
    // each worded in the language in force at its close.
    actions->edit();
    actions->close();
    EXPECT_FALSE(released); // not while editing
    actions->undo();
    actions->close();
    EXPECT_TRUE(released);
    deruriro::testing::setEnglishMark(settings, true);
    const deruriro::testing::EnglishTexts installedEnglish;
    actions->close();
    EXPECT_EQ(logRows("sysname || '|' || tradeno || '|' || cmdname"),
              (QStringList{"部門資料建立|離開處理|closebtn", "部門資料建立|Quit|closebtn"}));
}

TEST_F(GridToolbarTest, EnglishMessages)
{
    deruriro::testing::setEnglishMark(settings, true);
    const deruriro::testing::EnglishTexts installedEnglish;
    actions->edit();
    actions->save();
    // Made after the first save, and without a WHEN clause, so it refuses every new department.
    // That first save had no changes and still reported completion.
    exec("CREATE TRIGGER GR.refuse BEFORE INSERT ON DEPT BEGIN SELECT RAISE(ABORT, 'refused'); END");
    actions->edit();
    addDept("D3", "x");
    actions->save();
    EXPECT_EQ(messages.boxTexts(), (QStringList{"Save completed!", "Save unsuccessful,please check and re-save!"}));
}

TEST_F(GridToolbarTest, AViewWithoutTheKeyFieldOrWithRowBufferingIsRefused)
{
    GridToolbarConfig config;
    config.ptablename = "DEPT_V"; // the class default key salesno is not one of its fields
    EXPECT_THROW(GridToolbarActions(services, session, config, *this, screen), std::invalid_argument);
    db::RowSet& hdr = db::testing::openView(session, "HDR_V", db::Buffering::Row);
    (void)hdr;
    config.ptablename = "HDR_V";
    config.pdelkey = "tradeno";
    EXPECT_THROW(GridToolbarActions(services, session, config, *this, screen), std::invalid_argument);
}

} // namespace
} // namespace deruriro::framework::testing
