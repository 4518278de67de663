// The approvers' screens over a few stored documents: the approver field as the settings start it,
// load, tick and confirm signing the route's slot, the blank row the grid adds signing nothing, a
// cleared address leaving its row without a notice, and "明細" opening the document's lines or,
// for overtime, the application itself.
#include "approvals/screens/chain_approval_screen.h"
#include "approvals/screens/line_viewer.h"
#include "overwork_fixture.h"

#include "framework/screens/name_column_delegate.h"

namespace deruriro::approvals::testing {
namespace {

// Drives the approval screens as an approver would: documents are stored first, the load button
// brings those waiting for the approver into the work list, rows are ticked or unticked, and the
// confirm button signs the ticked ones. The tests then compare the stored rows, the list and the
// message boxes. Settings are made before openApproval(), since the screen starts its approver
// field from them, and each opened screen is given back with closeScreen(). Detail windows are
// modal, so a handler is queued with onModal() before settle() lets them open.
class ChainApprovalScreenTest : public OverworkFixture {
protected:
    ChainApprovalScreenTest()
    {
        // E9 is the next approver in some routes, and this address is the one the list shows for a
        // notice to him.
        put("RZ", "SALES", {"salesno", "salesname", "email"}, {{C("E9"), C(u"主管"_qs), C("e9@example.com")}});
        settings.setMark(u"5", 2, 1, u"1");
        settings.setMark(u"5", 160, 1, u"1"); // the logged-in clerk's number, locked
    }
    ChainApprovalScreen* openApproval(DocumentKind kind, int bar)
    {
        auto* s = new ChainApprovalScreen(host, kind);
        framework::showMainScreen(s, framework::MenuPosition{6, bar});
        // Makes the area the active window, so that focus and key input reach the screen in it.
        QApplication::setActiveWindow(&area);
        settle();
        return s;
    }
    // A leave document of E1 waiting for E2 and then for `next`.
    void storeLeave(const char* number, const char* next = "")
    {
        // The document waits for E2 in the first slot. With an empty `next` E2 is the only
        // approver; with "E9" a second signature is still due after his.
        put("VK", "SREST", {"srno", "salesno", "datadate", "srtday", "chkmk", "rsalesno1", "rsalesno2"},
            {{C(number), C("E1"), D(day(1)), N(1.5), N(0), C("E2"), C(next)}});
    }
    QStringList leaveStates()
    {
        // Gives number, date of the first slot, mark and sender, for example "L2||0|" for a
        // document nobody has signed. The cast makes the mark read as a whole number.
        return rows(u"SELECT trim(srno), rsdate1, CAST(chkmk AS INTEGER), trim(sender) FROM VK.SREST ORDER BY srno"_qs);
    }
    static QModelIndex cell(ChainApprovalScreen* s, int row, int column)
    {
        return s->lineGrid()->grid()->model()->index(row, column);
    }
    static void clickCell(ChainApprovalScreen* s, int row, int column)
    {
        framework::RowSetGrid* g = s->lineGrid()->grid();
        // The click goes to the viewport, because visualRect() is in its coordinates and an item
        // view takes its mouse events there.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(cell(s, row, column)).center());
    }
};

TEST_F(ChainApprovalScreenTest, TheLeaveApprovalSignsTheTickedDocumentsForTheLockedApprover)
{
    ChainApprovalScreen* s = openApproval(DocumentKind::Leave, 7);
    EXPECT_EQ(s->screenName(), u"chkrest"_qs);
    EXPECT_EQ(s->condflag(), int(framework::ScreenState::Editing));
    // E2 is the employee number stored for the logged-in clerk in USERMARK.
    EXPECT_EQ(s->approverBox()->text().trimmed(), u"E2"_qs);
    EXPECT_FALSE(s->approverBox()->isEnabled());
    EXPECT_EQ(s->workList().rowCount(), 0);

    press(s->confirmButton());
    EXPECT_EQ(messages.boxTexts(), QStringList{u"無需核準資料"_qs});

    // L2 is stored before L1, and L1's lines in the order 2, 1, so the order checked below has to
    // come from the screens.
    storeLeave("L2");
    storeLeave("L1", "E9");
    put("VK", "SRITEM", {"srno", "line_no", "srnote"}, {{C("L1"), N(2), C("two")}, {C("L1"), N(1), C("one")}});
    press(s->loadButton());
    ASSERT_EQ(s->workList().rowCount(), 2);
    EXPECT_EQ(cell(s, 0, 0).data().toString().trimmed(), u"L1"_qs);
    // The cell holds the employee's number and the delegate turns it into the name, so the name is
    // asked of the delegate and not of the model.
    auto* names = dynamic_cast<framework::NameColumnDelegate*>(s->lineGrid()->grid()->itemDelegateForColumn(2));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->nameOf(u"E1"_qs), u"王小明"_qs);
    // The address belongs to E9, the approver after E2, and not to E2 himself.
    EXPECT_EQ(cell(s, 0, 11).data().toString().trimmed(), u"e9@example.com"_qs);

    // "明細": the document's lines, captioned with the employee's name.
    clickCell(s, 0, s->detailColumn());
    QString caption;
    QStringList notes;
    // Queued before settle(), so the handler runs while the viewer is open and ends it with
    // release(). Without it the modal window would hold up the test. The captured locals are still
    // alive then, because settle() comes back only after that.
    onModal<LineViewer>([&](LineViewer& v) {
        caption = v.form()->windowTitle();
        for (int r = 0; r < v.lineGrid()->grid()->model()->rowCount(); ++r)
            notes << v.lineGrid()->grid()->model()->index(r, 6).data().toString().trimmed();
        v.release();
    });
    settle();
    EXPECT_EQ(caption, u"王小明"_qs);
    EXPECT_EQ(notes, QStringList({u"one"_qs, u"two"_qs}));

    press(s->selectAllButton());
    press(s->selectNoneButton());
    EXPECT_EQ(cell(s, 1, 8).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    press(s->selectAllButton());
    // Row 1 is L2, as the list is sorted by number.
    s->workList().goTo(1);
    ASSERT_TRUE(s->workList().setValue("chkmk", db::Value::integer(0)).ok()); // L2 unticked
    messages.reset();
    press(s->confirmButton());
    EXPECT_EQ(messages.boxTexts(), QStringList{u"資料已更新完成"_qs});
    // The confirm empties the whole list, including L2, which was left unticked.
    EXPECT_EQ(s->workList().rowCount(), 0);
    const QString today = settings.date(u"_xtoday").toString(u"yyyyMMdd");
    // L1 has the working date in E2's slot but keeps the mark 0, because E9 has yet to sign. L2 is
    // unchanged.
    EXPECT_EQ(leaveStates(), QStringList({u"L1|"_qs + today + u"|0|"_qs, u"L2||0|"_qs}));

    // The scripted answer waits through the first load, which finds the list empty and asks
    // nothing, and is used by the second, which finds L2 in it.
    messages.script(core::kNo);
    press(s->loadButton()); // L2 alone waits now; the emptied list is loaded without asking
    EXPECT_EQ(messages.boxTexts().last(), u"資料已更新完成"_qs);
    ASSERT_EQ(s->workList().rowCount(), 1);
    press(s->loadButton());
    EXPECT_EQ(messages.boxTexts().last(), u"此核准單已有資料,是否刪除重新抓入"_qs);
    closeScreen(s);
}

TEST_F(ChainApprovalScreenTest, ABlankTickedRowSignsNothingAndAClearedAddressSendsNoNotice)
{
    settings.setMark(u"5", 161, 1, u"1"); // notices, with no mail server set
    storeLeave("L1", "E9");
    storeLeave("L2", "E9");
    ChainApprovalScreen* s = openApproval(DocumentKind::Leave, 7);

    // Entering the empty grid adds a row without a document number, which can be ticked like any
    // other.
    s->lineGrid()->enterGrid(); // the blank row of an empty list
    ASSERT_EQ(s->workList().rowCount(), 1);
    press(s->selectAllButton());
    press(s->confirmButton());
    // Both stored documents are still unsigned: the tick on the blank row matched neither of them.
    EXPECT_EQ(leaveStates(), QStringList({u"L1||0|"_qs, u"L2||0|"_qs}));

    press(s->loadButton());
    ASSERT_EQ(s->workList().rowCount(), 2);
    press(s->selectAllButton());
    s->workList().goTo(0);
    // Only the list's copy of L1's address is emptied; L2 keeps E9's.
    ASSERT_TRUE(s->workList().setValue("email", db::Value::character(QString())).ok());
    messages.reset();
    press(s->confirmButton());
    const QStringList said = messages.boxTexts();
    ASSERT_FALSE(said.isEmpty());
    // With no mail server the notice can't go out, and the message names the document concerned.
    // L2 appears in it and L1 doesn't, so a notice was tried for L2 alone.
    EXPECT_TRUE(said.last().contains(u"L2"_qs)) << said.join(u" / ").toStdString();
    EXPECT_FALSE(said.last().contains(u"L1"_qs)) << said.join(u" / ").toStdString();
    closeScreen(s);
}

TEST_F(ChainApprovalScreenTest, TheOvertimeDetailOpensTheApplicationAndNothingForABlankRow)
{
    storeApplication(u"W001"_qs, u"E1"_qs);
    // Puts E2 into the first approver's slot, which storeApplication() leaves unset; without it
    // the load would find nothing for him.
    exec(u"UPDATE VK.OVERWORK SET asalesno1 = 'E2'"_qs);
    ChainApprovalScreen* s = openApproval(DocumentKind::Overtime, 10);
    EXPECT_EQ(s->screenName(), u"chkoverwork"_qs);
    EXPECT_EQ(s->approverBox()->text().trimmed(), u"E2"_qs);

    s->lineGrid()->enterGrid();
    ASSERT_EQ(s->workList().rowCount(), 1);
    s->openDetail(0); // a modal window would block here
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    press(s->loadButton());
    ASSERT_EQ(s->workList().rowCount(), 1);
    QString shown;
    clickCell(s, 0, s->detailColumn());
    onModal<OverworkScreen>([&](OverworkScreen& w) {
        // Reads the application number from the key box of the opened screen, which shows that the
        // clicked row's document was passed on.
        shown = w.object(u"Form1.fgetkey1.text1"_qs)->property("text").toString().trimmed();
        static_cast<framework::StdScreen&>(w).release();
    });
    settle();
    EXPECT_EQ(shown, u"W001"_qs);
    closeScreen(s);
}

TEST_F(ChainApprovalScreenTest, TheOutsideWorkApprovalSharesTheStartFormsScreenNameAndShowsItsLines)
{
    put("VK", "OUTSIDE", {"outsno", "salesno", "datadate", "chkmk", "osalesno1"},
        {{C("O1"), C("E1"), D(day(1)), I(0), C("E2")}});
    put("VK", "OUTSITEM", {"outsno", "line_no", "srnote"}, {{C("O1"), N(1), C("visit")}});
    ChainApprovalScreen* s = openApproval(DocumentKind::OutsideWork, 8);
    EXPECT_EQ(s->screenName(), u"chkout"_qs);
    press(s->loadButton());
    ASSERT_EQ(s->workList().rowCount(), 1);
    // Column 3 holds the employee's number as well, but this delegate turns it into the
    // department, so E1 gives D10 and not a name.
    auto* dept = dynamic_cast<framework::NameColumnDelegate*>(s->lineGrid()->grid()->itemDelegateForColumn(3));
    ASSERT_NE(dept, nullptr);
    EXPECT_EQ(dept->nameOf(u"E1"_qs), u"D10"_qs);

    QStringList notes;
    clickCell(s, 0, s->detailColumn());
    onModal<LineViewer>([&](LineViewer& v) {
        EXPECT_EQ(v.screenName(), u"showout"_qs);
        // The note is in column 5 here, while the leave document's lines have it in column 6.
        notes << v.lineGrid()->grid()->model()->index(0, 5).data().toString().trimmed();
        v.release();
    });
    settle();
    EXPECT_EQ(notes, QStringList{u"visit"_qs});
    closeScreen(s);
}

} // namespace
} // namespace deruriro::approvals::testing
