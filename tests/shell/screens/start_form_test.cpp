// The start form: screen buttons under rights and the approval module, the launchers, the exits
// with their log row, the bulletin board's lines and a ticker step.
#include "framework/record_fixture.h"
#include "framework/screens/screen_windows.h"
#include "platform/text/full_width.h"
#include "schema/schema_parser.h"
#include "shell/screens/pubmsg_view_screen.h"
#include "shell/screens/start_form.h"
#include "support/when_shown.h"

#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace deruriro::shell {
namespace {

// Presses the start form's buttons and reads its bulletin parts with two messages in the table.
// Message 1 is older, has a detail text and runs in the ticker; message 2 is newer, has no detail
// text and stays on the board only. Screens, program starts and the end of the run go to recorders
// in the fixture, so no program is really started. The form is made at its first use, after the
// fixture has filled the table.
class StartFormTest : public ::testing::Test, public framework::testing::ServicesFixture {
protected:
    StartFormTest()
    {
        EXPECT_TRUE(db->createTable(u"RZ"_qs, *schema::rzSchema().table(u"JQ_PUBMSG"_qs)).ok());
        exec(u"INSERT INTO RZ.JQ_PUBMSG (pkno, pubdate, pubrem, pubmemo, pubmark, runmark, runorder) VALUES "
             "(1, '20240104', '年終聚餐', '地點:三樓', 1, 1, 1), (2, '20240105', '停車場整修', '', 1, 0, 0)"_qs);
        catalogue.add(u"sales"_qs, [this](framework::ScreenHost& h, const std::vector<int>& values) {
            opened.push_back(values);
            return new framework::StdScreen(h, u"sales"_qs);
        });
        settings.set(u"_xsysidkey", u"_RUN000001"_qs);
    }

    // Builds the form once and returns the same one afterwards, so a test can still change
    // settings or rows before its first call.
    StartForm& form()
    {
        // The starter writes down program and folder joined by a bar and reports success.
        if (!start) {
            start = std::make_unique<StartForm>(
                host, catalogue, [this](const QString& p, const QString& f) { started << p + u'|' + f; return true; },
                [this] { ++runsEnded; });
            start->create();
        }
        return *start;
    }
    QToolButton* button(const char* path) { return qobject_cast<QToolButton*>(form().object(QString::fromLatin1(path))); }

    framework::OpenScreens open;
    QMdiArea area;
    framework::ScreenHost host{services, open, nullptr, &area};
    framework::ScreenCatalogue catalogue;
    std::vector<std::vector<int>> opened;
    QStringList started;
    int runsEnded = 0;
    // Declared last so that the form is destroyed before the host and the catalogue it was built
    // from.
    std::unique_ptr<StartForm> start;
};

TEST_F(StartFormTest, ScreenButtonsOpenTheirScreenASecondTimeTooUnlessARightRefuses)
{
    // Unlike a menu item, a button is not held back by its open screen: two presses give two
    // windows.
    form().pressScreenButton(u"sales"_qs, 4, 1, false);
    form().pressScreenButton(u"sales"_qs, 4, 1, false);
    EXPECT_EQ(opened, (std::vector<std::vector<int>>{{4, 1}, {4, 1}}));
    EXPECT_EQ(area.subWindowList().size(), 2);

    settings.setMark(u"1", 40, 1, u"1");
    core::SettingTable rights(60, 200);
    // Denies pad 4, item 1, the numbers that the sales button passes; the count of opened screens
    // must stay at two.
    rights.setCell(4, 1, u"0111111111"_qs);
    settings.set(u"_xur", rights);
    form().pressScreenButton(u"sales"_qs, 4, 1, false);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(messages.boxTexts(), QStringList{"使用權限不足,不可使用此功能"});

    settings.setMark(u"5", 2, 1, u"0");
    form().pressScreenButton(u"chkrest"_qs, 6, 7, true);
    // The catalogue has no chkrest, so a press that got past the module switch would have added a
    // message that it is not built. The count of one shows that the press stopped before that.
    EXPECT_EQ(messages.boxTexts().size(), 1); // nothing opens, nothing is said
    // This button passes false and is not tied to the module, so it goes on to the catalogue and
    // is told that its screen is missing.
    form().pressScreenButton(u"witem"_qs, 1, 1, false);
    EXPECT_EQ(messages.boxTexts().last(), "「班別資料管理系統」功能尚未建立");
}

TEST_F(StartFormTest, LaunchersStartTheirProgramInItsFolderOrSayWhyNot)
{
    form().pressLauncher(1); // no folder, no program: a click is not left unanswered
    form().psys03exe = u"pay.bin"_qs; // a program without its folder
    form().pressLauncher(3);
    form().psys02exe = u"missing"_qs;
    form().psys02path = folder.path();
    // Here the folder exists but holds no such file, the third way to the same message.
    form().pressLauncher(2);
    EXPECT_EQ(messages.boxTexts(), QStringList(3, u"路徑未設定或系統未安裝!"_qs));
    EXPECT_TRUE(started.isEmpty());
    const QString program = folder.write(u"payroll/pay.bin"_qs, "x");
    // The blanks around the program name must be dropped, or the path joined from folder and name
    // would not match the file written above.
    form().psys06exe = u" pay.bin "_qs;
    form().psys06path = folder.file(u"payroll"_qs);
    button("Form1.sys06btn")->click();
    // The program is passed with its full path, and its own folder comes along as the second
    // value.
    EXPECT_EQ(started, QStringList{program + u'|' + folder.file(u"payroll"_qs)});
}

TEST_F(StartFormTest, AnExitLogsItsRowAndEndsTheRun)
{
    button("Form1.exit2")->click();
    EXPECT_EQ(runsEnded, 1);
    QStringList rows = logRows("sysname || '|' || tradeno || '|' || cmdname");
    // The whole log is compared, so the exit writes exactly one row and creating the form wrote
    // none.
    EXPECT_EQ(rows, QStringList{"離開系統|_RUN000001|FMENUEXIT2"});
}

TEST_F(StartFormTest, TheBoardAndTheTickerReadTheBulletinTable)
{
    StartForm& f = form();
    auto* first = qobject_cast<QLabel*>(f.object(u"Form1.pageframe1.fmain.pubcon.Label1"));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->text().endsWith(u"停車場整修")); // the newest first
    // Two messages fill two lines and the third is hidden. The form is never shown, so isVisible
    // would be false for every label; isVisibleTo asks only whether this one was hidden itself.
    EXPECT_FALSE(qobject_cast<QLabel*>(f.object(u"Form1.pageframe1.fmain.pubcon.Label3"))->isVisibleTo(&f));
    EXPECT_EQ(f.pages()->currentIndex(), 0);
    f.tickerStep();
    // One step puts the first character of the ticker message, 年終聚餐, into the box in its
    // full-width form.
    EXPECT_EQ(f.tickerBox()->text(), text::fullWidth(u"年"_qs));
    EXPECT_EQ(f.tickerState().pscroorder, 2);
    EXPECT_DOUBLE_EQ(settings.number(u"_xtop3"), 3.25);
    EXPECT_DOUBLE_EQ(settings.number(u"_xleft3"), 27.75);
}

TEST_F(StartFormTest, ABoardLineOpensItsDetailTextToReadAndSelectButNotChange)
{
    StartForm& f = form();
    QString shown, afterTyping, selected;
    // Must be set up before openBoardLine, which waits until the view is released. For the same
    // reason the locals taken by reference are still alive when the function runs.
    deruriro::testing::whenShown<PubmsgViewScreen>([&](PubmsgViewScreen& view) {
        QPlainTextEdit* box = view.textBox();
        shown = box->toPlainText();
        box->setFocus();
        box->selectAll();
        selected = box->textCursor().selectedText();
        // All text is selected at this point, so an editable box would have replaced it with the
        // x.
        QTest::keyClicks(box, u"x"_qs);
        afterTyping = box->toPlainText();
        view.release();
    });
    // Lines count from 0 in the order shown, newest first, so 1 is the message with pkno 1 and 0
    // the one with pkno 2.
    f.openBoardLine(1); // the older message, the one with a detail text
    EXPECT_EQ(shown, u"地點:三樓"_qs);
    EXPECT_EQ(selected, shown);
    EXPECT_EQ(afterTyping, shown);
    f.openBoardLine(0); // no detail text: nothing opens
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace deruriro::shell
