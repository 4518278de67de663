// The users editor worked through its buttons: a user created with a password logs in with it, an
// edit with a blank password keeps the old one, a delete takes every rights row, the rows rebuilt
// when the menu functions changed, the "可用" box, the copy of exactly the chosen user's rights, the
// search, a blank or taken id refused at the save, the print screen, and the screen and pick window
// as the program registers them.
#include "framework/screens/line_grid.h"
#include "support/english_texts.h"
#include "framework/screens/screen_windows.h"
#include "shell/login.h"
#include "shell/screens/seek_user.h"
#include "shell/screens/shell_screens.h"
#include "shell/screens/user_id_dialog.h"
#include "shell/screens/user_print_screen.h"
#include "shell/screens/users_screen.h"
#include "shell/users_fixture.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QPrinter>
#include <QTest>
#include <QTimer>

namespace deruriro::shell {
namespace {

using framework::ToolbarButton;

// The output road's screens and programs, which the editor's tests never reach.
class NoOutput final : public output::OutputScreens, public output::ExportPrograms, public output::FileOpener {
public:
    void showPreview(const report::Document&) override {}
    void showPreviewWindow(const output::ReportJob&) override {}
    std::pair<int, int> askPages(int, int first, int last) override { return {first, last}; }
    std::optional<QString> run(const QString&, const output::WorkTable&) override { return std::nullopt; }
    bool open(const QString&) override { return false; }
};

// Each test clicks the editor's own buttons and then compares three things: the grid, the messages
// and what the database holds. A press does not return until the dialog it opens has closed, so
// anything a dialog or message box will be answered with has to be set up before the press.
class UsersScreenTest : public ::testing::Test, public testing::UsersFixture {
protected:
    // The functions are handed over as a callable that copies the member at each call, so a test
    // can add a function before it opens the screen and the editor sees it.
    UsersScreen* openScreen()
    {
        auto* s = new UsersScreen(host, context, [this] { return functions; }, HashCost::Least);
        framework::showMainScreen(s, framework::MenuPosition{7, 3});
        return s;
    }
    static void press(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static void press(UsersScreen* s, ToolbarButton b) { press(s->toolbar()->button(b)); }
    // A labelled input's text box by the input's name.
    static QLineEdit* box(UsersScreen* s, const char* input)
    {
        return qobject_cast<QLineEdit*>(s->object(u"Form1."_qs + QLatin1StringView(input) + u".Text1"_qs));
    }
    static framework::LineGrid* grid(UsersScreen* s) { return qobject_cast<framework::LineGrid*>(s->object(u"Form1.xbrowse1")); }
    static QAbstractButton* copyButton(UsersScreen* s) { return qobject_cast<QAbstractButton*>(s->object(u"Form1.cmdcopy")); }
    // Runs `act` on the modal screen that the next step opens, once it shows.
    static void inModal(std::function<void(framework::StdScreen&)> act)
    {
        // The zero timer fires once an event loop runs, which is the dialog's own loop during the
        // press that follows. So this must be queued before that press, and `act` must end the
        // dialog, or the press would never return. The ASSERT leaves only this lambda and not the
        // test around it.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<framework::ScreenDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            act(*dialog->screen());
        });
    }
    // The id typed into the search or copy dialog, then its OK.
    static void answerDialog(const QString& id)
    {
        inModal([id](framework::StdScreen& s) {
            auto& dialog = dynamic_cast<UserIdDialog&>(s);
            qobject_cast<QLineEdit*>(dialog.object(u"Form1.fgetkey1.Text1"))->setText(id);
            // OK closes the dialog for a stored id or a blank one. An id that is not stored is
            // refused and the dialog stays up, so a test of that case needs its own steps ending
            // in a cancel.
            dialog.ok();
        });
    }
    // The grid's rows as "funno:ticks".
    static QStringList gridRows(UsersScreen* s)
    {
        const framework::GridModel* m = grid(s)->gridModel();
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r) {
            QString ticks;
            // Columns 2 to 11 hold the ten rights, so column c is digit c - 2 counted from 0.
            // Clearing column 4 of a full row therefore reads 1101111111.
            for (int c = 2; c < 12; ++c)
                ticks += m->index(r, c).data(Qt::CheckStateRole).toInt() == Qt::Checked ? u'1' : u'0';
            out << m->index(r, 0).data().toString() + u':' + ticks;
        }
        return out;
    }
    // A click on a check cell, as the grid's delegate makes it.
    static void tick(UsersScreen* s, int row, int column, bool on)
    {
        framework::GridModel* m = grid(s)->gridModel();
        ASSERT_TRUE(m->setData(m->index(row, column), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
        // Lets anything the edit has queued run first, so that the next gridRows reads the row in
        // its final state.
        QCoreApplication::processEvents();
    }
    LoginOutcome logsIn(const char* id, const char* password)
    {
        // Asks the program's real login on the same database, so a test proves that the stored
        // password works and not just that something was stored.
        return login(*db, QString::fromLatin1(id), QString::fromLatin1(password), HashCost::Least).outcome;
    }
    QStringList boxes() const { return messages.boxTexts(); }
    // The texts pile up over the whole test, so the checks pick them by position: value(0) is what
    // New showed, and mid(1) is what the save added after it.
    QStringList statuses() const
    {
        QStringList out;
        for (const auto& s : messages.statuses())
            out << s.text;
        return out;
    }

    // The rows of a stored user are measured against this list when Edit is pressed. A user
    // lacking one of these functions has its rows rebuilt, and a new user gets one row for each.
    std::vector<MenuFunction> functions = {{"01.01", "name 01.01", {}, 0, 0}, {"01.02", "name 01.02", {}, 0, 0}};
    framework::OpenScreens open;
    QMdiArea area;
    framework::PickWindows picks;
    // Members are built in the order they are declared, so the open screens, the area and the pick
    // windows must stand above the host that is given them. They are also destroyed after it.
    framework::ScreenHost host{services, open, nullptr, &area, &picks};
    QPrinter printer;
    NoOutput none;
    output::RunScratchFiles scratch;
    // The one `none` object is passed three times because it plays three parts: the output
    // screens, the export programs and the file opener.
    output::OutputContext context{services, printer, none, none, none, scratch};
};

TEST_F(UsersScreenTest, AUserCreatedWithAPasswordLogsInWithItAndHasTheRightsTicked)
{
    UsersScreen* s = openScreen();
    press(s, ToolbarButton::New);
    EXPECT_EQ(gridRows(s), (QStringList{"01.01:1111111111", "01.02:1111111111"}));
    EXPECT_EQ(statuses().value(0), "功能表整理中,請稍待!");
    box(s, "fgetkey1")->setText(u"  clerk "_qs);
    box(s, "getkey1")->setText(u"王小明"_qs);
    box(s, "getkey2")->setText(u" pw "_qs);
    qobject_cast<QAbstractButton*>(s->object(u"Form1.chkbox2"))->setChecked(true);
    tick(s, 1, 4, false); // 查詢 of 01.02
    // Answers the question that the save asks at its end, so it has to be in place before the
    // press.
    messages.script(core::kNo);
    press(s, ToolbarButton::Save);

    EXPECT_EQ(s->lastWord(), db::SaveWord::Commit);
    EXPECT_EQ(boxes(), QStringList{"存檔完畢!是否繼續"});
    EXPECT_EQ(statuses().mid(1), (QStringList{"密碼設定檢核中,請稍待!", "檢核完成,存檔中!"}));
    EXPECT_EQ(storedRights("clerk"), (QStringList{"01.01:1111111111", "01.02:1101111111"}));
    EXPECT_EQ(storedText(u"SELECT logname || '|' || smmark || '|' || transadd FROM VK.USERMARK"_qs), "王小明|1|0");
    // The rights rows have a logid column too, and it must stay empty so that the password is kept
    // in the user's own row alone.
    EXPECT_EQ(storedText(u"SELECT count(*) FROM VK.USERITEM WHERE logid <> ''"_qs), "0");
    EXPECT_EQ(logsIn("clerk", "pw"), LoginOutcome::LoggedIn);
    EXPECT_EQ(logsIn("clerk", ""), LoginOutcome::WrongPassword);
    EXPECT_TRUE(box(s, "getkey2")->text().isEmpty()); // nothing of the password stays on the screen
}

// The first save leaves the password box blank and changes only the name, so the old password must
// still log in. The second types a new one with blanks around it. The login then takes the trimmed
// text, and the old password must fail.
TEST_F(UsersScreenTest, AnEditWithABlankPasswordKeepsTheOldOneAndATypedOneReplacesIt)
{
    storeUser("clerk", "Clerk", "old", {"01.01:1111111111", "01.02:1111111111"});
    UsersScreen* s = openScreen();
    press(s, ToolbarButton::Edit);
    EXPECT_EQ(statuses().value(1), "檢核項目完成"); // the rows match the functions
    EXPECT_TRUE(box(s, "getkey2")->text().isEmpty());
    box(s, "getkey1")->setText(u"Clerk Two"_qs);
    // One answer for each of the two saves in this test. The second is used up by the later press
    // of Save.
    messages.script({core::kNo, core::kNo});
    press(s, ToolbarButton::Save);
    EXPECT_EQ(storedText(u"SELECT logname FROM VK.USERMARK"_qs), "Clerk Two");
    EXPECT_EQ(logsIn("clerk", "old"), LoginOutcome::LoggedIn);

    press(s, ToolbarButton::Edit);
    box(s, "getkey2")->setText(u"  new  "_qs);
    press(s, ToolbarButton::Save);
    EXPECT_EQ(logsIn("clerk", "new"), LoginOutcome::LoggedIn);
    EXPECT_EQ(logsIn("clerk", "old"), LoginOutcome::WrongPassword);
}

// The screen opens on the first user, A, which is the one deleted. AB begins with the same letter,
// so a delete that matched ids by their beginning would take its rows as well.
TEST_F(UsersScreenTest, DeletingRemovesTheUserAndEveryRightsRowOfItOnly)
{
    storeUser("A", "A", "", {"01.01:1111111111", "01.02:1111111111"});
    storeUser("AB", "AB", "", {"01.01:1111111111"});
    UsersScreen* s = openScreen();
    messages.script(core::kYes);
    press(s, ToolbarButton::Delete);
    EXPECT_EQ(boxes(), QStringList{"是否確定刪除?"});
    EXPECT_EQ(storedText(u"SELECT group_concat(logno) FROM VK.USERMARK"_qs), "AB");
    EXPECT_TRUE(storedRights("A").isEmpty());
    EXPECT_EQ(storedRights("AB"), QStringList{"01.01:1111111111"});
}

TEST_F(UsersScreenTest, AnEditAfterTheFunctionsChangedRebuildsTheRowsWithTheirRights)
{
    storeUser("clerk", "Clerk", "pw", {"01.01:1010101010", "09.09:0000000000"});
    functions.push_back({"01.03", "name 01.03", {}, 0, 0});
    UsersScreen* s = openScreen();
    press(s, ToolbarButton::Edit);
    EXPECT_EQ(boxes(), QStringList{"檢核項目有更新,請再定義權限"});
    // The flag is 3 while a user is edited. Elsewhere in these tests it is 2 while viewing and 1
    // while adding.
    EXPECT_EQ(s->condflag(), 3);
    EXPECT_EQ(gridRows(s), (QStringList{"01.01:1010101010", "01.02:1111111111", "01.03:1111111111"}));
    messages.script(core::kNo);
    press(s, ToolbarButton::Save);
    EXPECT_EQ(storedRights("clerk"), (QStringList{"01.01:1010101010", "01.02:1111111111", "01.03:1111111111"}));
}

TEST_F(UsersScreenTest, TheUsableBoxClearsItsRowAndTicksItWholeAgain)
{
    storeUser("clerk", "Clerk", "pw", {"01.01:1111111111", "01.02:1010000000"});
    UsersScreen* s = openScreen();
    press(s, ToolbarButton::Edit);
    tick(s, 0, 2, false);
    EXPECT_EQ(gridRows(s).value(0), "01.01:0000000000");
    tick(s, 0, 2, true);
    EXPECT_EQ(gridRows(s).value(0), "01.01:1111111111");
    // Column 2 is the usable box. The row goes from 1010000000 to all zeros, then to 0100000000,
    // and the last tick sets only the first digit because another right is already set. Filling
    // the row here would wrongly give all ones.
    tick(s, 1, 2, false);
    tick(s, 1, 3, true); // another right of an unusable row stays as clicked
    tick(s, 1, 2, true); // with one of the nine set, the others stay
    EXPECT_EQ(gridRows(s).value(1), "01.02:1100000000");
}

TEST_F(UsersScreenTest, CopyTakesExactlyTheChosenUsersRowsAndOnlyWhileEditing)
{
    storeUser("A", "A", "", {"01.01:0000000001"});
    storeUser("AB", "AB", "", {"01.01:1111111111", "01.02:1111111111"});
    storeUser("B", "B", "", {"01.01:1111111111", "01.02:1111111111"});
    UsersScreen* s = openScreen();
    // No dialog answer is queued here, because outside an edit the button must stop at its message
    // and open nothing.
    press(copyButton(s));
    EXPECT_EQ(boxes(), QStringList{"查詢模式下不可使用此功能"});

    // Moves to B, the last user, so that the user being edited is not the one copied from. Copying
    // A onto itself would prove nothing.
    press(s->navigatorBar()->button(framework::NavigatorButton::End));
    press(s, ToolbarButton::Edit);
    inModal([](framework::StdScreen& d) { dynamic_cast<UserIdDialog&>(d).cancel(); });
    press(copyButton(s));
    EXPECT_EQ(boxes().last(), "請選擇已建立的使用者識別碼複製");
    EXPECT_EQ(gridRows(s).size(), 2);

    answerDialog(u"A"_qs);
    press(copyButton(s));
    // The copied rows replace the old ones and are not merged with them: B had two rows and now
    // has the one row of A, so 01.02 is gone. AB has full rights, so a match on the beginning of
    // the id would show up here.
    EXPECT_EQ(gridRows(s), QStringList{"01.01:0000000001"});
    messages.script(core::kNo);
    press(s, ToolbarButton::Save);
    EXPECT_EQ(storedRights("B"), QStringList{"01.01:0000000001"});
    EXPECT_EQ(storedRights("A"), QStringList{"01.01:0000000001"});
    EXPECT_EQ(storedText(u"SELECT logname FROM VK.USERMARK WHERE logno = 'B'"_qs), "B"); // the header is not copied
}

TEST_F(UsersScreenTest, TheSearchShowsTheUserOrSaysSoAndShowsTheFirst)
{
    storeUser("A", "A", "", {"01.01:1111111111"});
    storeUser("B", "B", "", {"01.02:1111111111"});
    UsersScreen* s = openScreen();
    answerDialog(u"B"_qs);
    press(s, ToolbarButton::Query);
    EXPECT_EQ(box(s, "fgetkey1")->text(), "B");
    EXPECT_EQ(gridRows(s), QStringList{"01.02:1111111111"});
    EXPECT_EQ(s->condflag(), 2);

    // Written out in full because OK leaves this dialog open, and only the cancel at the end lets
    // the press of Query return.
    inModal([](framework::StdScreen& d) {
        auto& dialog = dynamic_cast<UserIdDialog&>(d);
        EXPECT_EQ(dialog.form()->windowTitle(), "權限設定查詢視窗");
        qobject_cast<QLineEdit*>(dialog.object(u"Form1.fgetkey1.Text1"))->setFocus();
        qobject_cast<QLineEdit*>(dialog.object(u"Form1.fgetkey1.Text1"))->setText(u"Z"_qs);
        dialog.ok(); // an id that is not there: refused, the dialog stays
        EXPECT_FALSE(dialog.releasing());
        dialog.cancel();
    });
    press(s, ToolbarButton::Query);
    EXPECT_EQ(boxes(), QStringList{"此資料不在檔內"});
    EXPECT_EQ(box(s, "fgetkey1")->text(), "B"); // a cancel seeks nothing

    answerDialog(QString()); // a blank id passes the dialog and finds no user
    press(s, ToolbarButton::Query);
    EXPECT_EQ(boxes().last(), "查無資料");
    EXPECT_EQ(box(s, "fgetkey1")->text(), "A");
    EXPECT_EQ(gridRows(s), QStringList{"01.01:1111111111"});
}

// Both refusals must leave the editor adding, with the flag still at 1, so that the user can
// correct the id and save again.
TEST_F(UsersScreenTest, NothingIsStoredWithoutAUserIdOrUnderAnotherUsersId)
{
    UsersScreen* s = openScreen();
    press(s, ToolbarButton::Edit); // no user to edit
    EXPECT_EQ(boxes(), QStringList{"無資料可修改，請點選新增功能"});
    EXPECT_EQ(s->condflag(), 2);

    press(s, ToolbarButton::New);
    press(s, ToolbarButton::Save);
    EXPECT_EQ(boxes().last(), "使用識別碼不可空白");
    EXPECT_EQ(s->condflag(), 1);
    box(s, "fgetkey1")->setText(u"A"_qs);
    // Stored only after the id was typed, so the clash can be found by the check at the save and
    // not by an earlier one.
    storeUser("A", "A", "", {"01.01:1111111111"}); // saved by another workstation meanwhile
    press(s, ToolbarButton::Save);
    EXPECT_EQ(boxes().last(), "此編號已存在檔內");
    EXPECT_EQ(s->condflag(), 1);
    EXPECT_EQ(storedText(u"SELECT count(*) FROM VK.USERMARK"_qs), "1");
    // The one row left is the other workstation's. Had the refused save written anything, 01.02
    // would be listed as well.
    EXPECT_EQ(storedText(u"SELECT group_concat(logno || funno) FROM VK.USERITEM"_qs), "A01.01");
}

TEST_F(UsersScreenTest, PrintOpensThePrintOfTheUserWithoutItsAdjustButton)
{
    storeUser("A", "A", "", {"01.01:1111111111"});
    UsersScreen* s = openScreen();
    QString shownId;
    // Starts at the value the test must not end with. If the print screen never opened, this would
    // stay true and the id would stay empty, and both checks would fail.
    bool adjustShown = true;
    inModal([&](framework::StdScreen& p) {
        auto& print = dynamic_cast<UserPrintScreen&>(p);
        shownId = qobject_cast<QLineEdit*>(print.object(u"Form1.getkey1.Text1"))->text();
        // Asks whether the button is hidden within the print screen itself, so the answer does not
        // depend on whether the window around it is on show.
        adjustShown = print.bar()->button(output::ReportButton::Adjust)->isVisibleTo(&print);
        print.bar()->button(output::ReportButton::Exit)->click();
    });
    press(s, ToolbarButton::Print);
    EXPECT_EQ(shownId, "A");
    EXPECT_FALSE(adjustShown);
    EXPECT_EQ(s->condflag(), 2);
}

// The editor and the pick window are both reached only through the names registered here, so a
// changed name breaks this test. The headings also show that the pick window lists the id and the
// name and nothing of the password.
TEST_F(UsersScreenTest, TheProgramReachesTheEditorAndTheUsersPickWindowByName)
{
    storeUser("A", "甲", "secret", {});
    storeUser("B", "乙", "", {});
    framework::ScreenCatalogue catalogue;
    registerScreens(host, catalogue);
    framework::StdScreen* opened = catalogue.openMain(host, u"usermark"_qs, {7, 3});
    ASSERT_TRUE(dynamic_cast<UsersScreen*>(opened));
    EXPECT_EQ(opened->caption(), "系統權限設定");

    QStringList listed;
    QStringList captions;
    inModal([&](framework::StdScreen& w) {
        auto& pick = dynamic_cast<SeekUser&>(w);
        const framework::GridModel* m = pick.showGrid()->grid()->gridModel();
        for (int c = 0; c < m->columnCount(); ++c)
            captions << m->headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < m->rowCount(); ++r)
            listed << m->index(r, 0).data().toString() + u'|' + m->index(r, 1).data().toString();
        // The row must be current before the choice is made, since its id is what the pick window
        // hands back.
        pick.showGrid()->grid()->setCurrentIndex(m->index(0, 0));
        pick.showGrid()->choose();
    });
    const std::optional<QString> chosen = picks.open(u"seekuser", {u"B"_qs, 5, 20, opened});
    EXPECT_EQ(chosen, std::optional<QString>(u"B"_qs));
    EXPECT_EQ(captions, (QStringList{"識別碼", "名稱"}));
    EXPECT_EQ(listed, QStringList{"B|乙"});
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the editor is drawn there in both
// languages while editing a user, and its search dialog, for a person to look at.
TEST_F(UsersScreenTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    functions = shippedMenuFunctions();
    exec(u"INSERT INTO VK.USERMARK (logno, logname, logid, deptno, logname2, tel, smmark, rsalesno1, rsalesno2) VALUES "
         "('ADMIN', '系統管理員', 'x', 'D01', '王經理', '02-2345-6789', 1, 'E001', 'E002')"_qs);
    // The rows are made from the same list the editor is given, so Edit finds them matching. The
    // numbers compare as text: 01.01 is below 03 and gets 1111110000, while 03.01 is not and gets
    // 1110110000.
    for (const MenuFunction& f : functions)
        exec(u"INSERT INTO VK.USERITEM (logno, funno, funname, ok0, ok1, ok2, ok3, ok4, ok5, ok6, ok7, ok8, ok9) VALUES "
             "('ADMIN', '%1', '%2', 1, 1, 1, %3, 1, 1, 0, 0, 0, 0)"_qs.arg(f.funno, f.funname, f.funno < u"03"_qs ? u"1"_qs : u"0"_qs));
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        open = framework::OpenScreens{};
        UsersScreen* s = openScreen();
        area.resize(1100, 820);
        area.show();
        qobject_cast<QWidget*>(s->parent())->resize(1060, 780);
        press(s, ToolbarButton::Edit);
        QTest::qWait(200);
        const QString suffix = english ? u"_en.png"_qs : u"_zh.png"_qs;
        area.grab().save(QDir(folderName).filePath(u"usermark"_qs + suffix));
        inModal([folderName, suffix](framework::StdScreen& d) {
            QTest::qWait(100);
            d.window()->grab().save(QDir(folderName).filePath(u"usermarkcopy"_qs + suffix));
            dynamic_cast<UserIdDialog&>(d).cancel();
        });
        press(copyButton(s));
        press(s, ToolbarButton::Undo);
        // Named with its class, so StdScreen's own release runs even if UsersScreen has one of its
        // own. The Undo before it ends the edit, and the wait after it lets pending events finish
        // before the next language.
        s->StdScreen::release();
        QTest::qWait(50);
    }
}

} // namespace
} // namespace deruriro::shell
