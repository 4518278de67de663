// The help topic editor on screen over a help file as sites bring one: its query always ends on a
// topic (the first when nothing was chosen), the number boxes refuse what the rules refuse, a saved
// topic is what the help bar shows next, and a file another workstation wrote refuses the save and
// is shown as it now stands.
#include "unreached/screens/help_print_screen.h"
#include "unreached/screens/help_search.h"
#include "unreached/screens/help_topic_list.h"
#include "unreached/screens/helpzv_screen.h"
#include "unreached/screens/unreached_screens.h"

#include "framework/help_table.h"
#include "framework/help_table_file.h"
#include "framework/screens/help_bar.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/show_grid.h"
#include "personnel/personnel_fixture.h"
#include "support/when_shown.h"

#include <QApplication>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace deruriro::unreached {
namespace {

using deruriro::testing::whenShown;
using framework::testing::HelpRow;

class HelpScreensTest : public ::testing::Test, public personnel::testing::PersonnelFixture {
protected:
    // The topics are written out of order, B2 before A1, so a test that expects A1 first also
    // proves that the screens sort by number. The file has to exist before the environment is
    // initialised, because that is when its location is taken.
    HelpScreensTest()
    {
        writeHelpFile({{u"B2"_qs, u"請假單說明"_qs, u"假別"_qs, 2},
                       {u"A1"_qs, u"出勤資料"_qs, u"出勤"_qs, 1},
                       {u"C3"_qs, u"排班作業"_qs, u"排班"_qs, 3}});
        (void)environment.init(2, settings); // the start finds the help file
        registerScreens(host, catalogue);
        area.resize(1000, 700);
        area.show();
    }

    // Replaces the whole help file, so it serves both as the first set-up and as the other
    // workstation's write. A failed assertion leaves this function and not the calling test.
    void writeHelpFile(const std::vector<HelpRow>& rows)
    {
        const framework::testing::HelpTableFile f = framework::testing::helpTableFile(rows, true);
        // Table and memo come from the same build and are written together, since the table's
        // records refer to places in the memo file.
        for (const auto& [name, bytes] : {std::pair(u"helpzv.dbf"_qs, f.table), std::pair(u"helpzv.fpt"_qs, f.memo)}) {
            QFile out(folder.file(name));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
    }
    // The window is made active because the tests set the focus and type into whatever holds it;
    // keyboard focus needs an active window.
    HelpzvScreen* editor()
    {
        auto* s = new HelpzvScreen(host);
        framework::showMainScreen(s);
        QApplication::setActiveWindow(s->window());
        return s;
    }
    static QString shown(HelpzvScreen* s) { return s->topics()->value(u"helpno").toText(); }
    static void ok(framework::StdScreen& s) { QTest::mouseClick(s.findChild<QToolButton*>("cmdok"), Qt::LeftButton); }
    // Handling one event may queue another, so several rounds are run before a test looks at the
    // outcome.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Each key goes to the widget that has the focus at that moment, so a box must be focused
    // first. The narrowing to char limits this to plain Latin text; Chinese text is set directly
    // on the boxes.
    static void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
    }
    // Runs the editor's query with `act` on its search dialog.
    static void query(HelpzvScreen* s, const std::function<void(HelpSearch&)>& act)
    {
        // Moves to the last topic first, C3 with the three set up here. A query that ends on A1
        // has therefore really moved the editor.
        s->endAction();
        whenShown<HelpSearch>(act);
        s->queryAction();
    }

    framework::OpenScreens openScreens;
    QMdiArea area;
    framework::PickWindows pickWindows;
    framework::ScreenCatalogue catalogue;
    framework::ScreenHost host{services, openScreens, nullptr, &area, &pickWindows, &catalogue};
};

TEST_F(HelpScreensTest, AQueryEndsOnTheTopicChosenOrOnTheFirst)
{
    HelpzvScreen* s = editor();
    EXPECT_EQ(shown(s), "A1");
    // Cancelling does not return to the topic shown before the query; the editor goes to the first
    // one.
    query(s, [](HelpSearch& d) { d.cancel(); });
    EXPECT_EQ(shown(s), "A1");
    query(s, [](HelpSearch& d) {
        // The number box opens filled with ten blanks, which count as no number, so confirming
        // them also ends on the first topic.
        EXPECT_EQ(d.numberBox()->text(), QString(10, u' '));
        ok(d);
    });
    EXPECT_EQ(shown(s), "A1");

    // A topic part nobody holds shows the empty list; quitting it leaves the first topic.
    int listed = -1;
    // `listed` starts at -1, so the 0 expected below proves that the list was opened and empty,
    // not that it never appeared.
    query(s, [&](HelpSearch& d) {
        d.topicBox()->setFocus();
        d.topicBox()->setText(u"加班"_qs);
        // Text in the topic box switches the number box off, so the two ways of searching cannot
        // be filled in together.
        EXPECT_FALSE(d.findChild<QWidget*>("fgetkey1")->isEnabled());
        whenShown<personnel::ChoiceList>([&](personnel::ChoiceList& list) {
            listed = list.showGrid()->grid()->model()->rowCount();
            QTest::mouseClick(list.showGrid()->cancelButton(), Qt::LeftButton);
        });
        ok(d);
    });
    EXPECT_EQ(listed, 0);
    EXPECT_EQ(shown(s), "A1");

    // One found and chosen, and one typed.
    query(s, [&](HelpSearch& d) {
        // Blanks around the part are ignored, and a part is enough: 排班 finds the topic 排班作業. One
        // match still opens the list, which has to be confirmed.
        d.topicBox()->setText(u"  排班 "_qs);
        whenShown<personnel::ChoiceList>([&](personnel::ChoiceList& list) {
            listed = list.showGrid()->grid()->model()->rowCount();
            QTest::mouseClick(list.showGrid()->okButton(), Qt::LeftButton);
        });
        ok(d);
    });
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(shown(s), "C3");
    query(s, [](HelpSearch& d) {
        // The topic is emptied before the number box takes the focus, because topic text would
        // keep that box switched off.
        d.topicBox()->clear();
        d.numberBox()->setFocus();
        d.numberBox()->setText(u"B2"_qs);
        ok(d);
    });
    EXPECT_EQ(shown(s), "B2");
    EXPECT_EQ(s->condflag(), int(framework::ScreenState::Browsing));
    s->closeAction();
}

TEST_F(HelpScreensTest, ANumberTheFileLacksIsRefusedInTheSearchAndOneItHoldsWhileAdding)
{
    HelpzvScreen* s = editor();
    bool stayed = false;
    query(s, [&](HelpSearch& d) {
        // The number is typed as keys into the focused box and OK is clicked at once, so the check
        // has to hold the dialog back while it is being confirmed.
        d.numberBox()->setFocus();
        d.numberBox()->clear();
        type("Z9");
        ok(d);
        settle();
        // Taken before the second OK, while the dialog should still be open. The dialog must be
        // closed in the end, or the query would not return.
        stayed = !d.releasing();
        d.numberBox()->setText(u"          "_qs); // blank passes
        ok(d);
    });
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(messages.boxTexts().contains(u"此資料不在檔內"_qs)) << messages.boxTexts().join(u'|').toStdString();

    s->newAction();
    QLineEdit* number = s->numberInput()->textBox();
    // The search dialog was the active window meanwhile, so the editor is activated again before
    // keys are sent to it.
    QApplication::setActiveWindow(s->window());
    number->setFocus();
    type("A1");
    // The same number that a search demands is refused while adding: A1 exists, so the save is
    // turned down and the editor stays in the adding state. The undo leaves that state before the
    // screen is closed.
    s->saveAction();
    settle();
    EXPECT_TRUE(messages.boxTexts().contains(u"此編號已存在檔內"_qs));
    EXPECT_EQ(s->condflag(), int(framework::ScreenState::Adding));
    s->undoAction();
    s->closeAction();
}

TEST_F(HelpScreensTest, ASavedTopicIsWhatTheHelpBarShowsAndAFileChangedElsewhereRefusesTheSave)
{
    messages.script(core::kNo); // no further topic after the save
    HelpzvScreen* s = editor();
    s->newAction();
    s->numberInput()->textBox()->setFocus();
    type("N1");
    auto* details = s->findChild<QPlainTextEdit*>("textget1");
    details->setFocus();
    details->setPlainText(u"新增的說明"_qs);
    s->saveAction();
    EXPECT_EQ(s->lastWord(), db::SaveWord::Commit) << messages.boxTexts().join(u'|').toStdString();
    // The topic is read back from the file by the help bar's own lookup, so the check does not
    // rest on what the editor holds in memory.
    const framework::HelpLookup help = framework::lookUpHelpTopic(environment.helpFile(), u"N1"_qs);
    ASSERT_EQ(help.status, framework::HelpLookupStatus::Found);
    EXPECT_EQ(help.topic.details, u"新增的說明"_qs);

    // Another workstation writes the file; this one's edit is refused and the file shown.
    writeHelpFile({{u"A1"_qs, u"出勤資料"_qs, u"另一台寫的"_qs, 1}});
    // The editor still holds its former topics and does not yet know of the new file, so it can
    // begin the edit of A1 as usual; the clash comes out at the save.
    s->topAction();
    s->editAction();
    details->setFocus();
    details->setPlainText(u"這裡改的"_qs);
    s->saveAction();
    EXPECT_TRUE(messages.boxTexts().contains(u"存檔不成功!請檢查及重新輸入!(01111111111)"_qs))
        << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(s->condflag(), int(framework::ScreenState::Browsing));
    // The editor drops from four topics (A1, B2, C3 and N1) to the one now in the file, which
    // shows that it has read the file again.
    EXPECT_EQ(s->topics()->rowCount(), 1);
    EXPECT_EQ(details->toPlainText(), u"另一台寫的"_qs);
    // The refused text must not have reached the file either; the other workstation's details are
    // still there.
    EXPECT_EQ(framework::lookUpHelpTopic(environment.helpFile(), u"A1"_qs).topic.details, u"另一台寫的"_qs);
    s->closeAction();
}

TEST_F(HelpScreensTest, ThePrintStartsOnTheSmallestAndLargestNumberAndSaysWhenARangeHoldsNone)
{
    auto* p = new HelpPrintScreen(host);
    framework::showMainScreen(p);
    EXPECT_EQ(p->fromBox()->text(), "A1");
    EXPECT_EQ(p->toBox()->text(), "C3");
    // The bounds are crossed, from C3 to A1, so no number can lie between them even though both
    // exist.
    p->fromBox()->setText(u"C3"_qs);
    p->toBox()->setText(u"A1"_qs);
    p->runbtn(1, 0, 0, {});
    // Reading the last message this way gives an empty string when none was shown, so the test
    // fails with a comparison and does not abort.
    EXPECT_EQ(messages.boxTexts().value(messages.boxTexts().size() - 1), "無此資料");
    p->release();
}

TEST_F(HelpScreensTest, TheMenusHelpListsTheTopicsByNumberAndShowsTheOneChosen)
{
    QStringList listed;
    QString details;
    whenShown<personnel::ChoiceList>([&](personnel::ChoiceList& list) {
        QAbstractItemModel* model = list.showGrid()->grid()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            listed << model->index(r, 0).data().toString().trimmed() + u' ' + model->index(r, 1).data().toString().trimmed();
        // Row index 1 is B2 once the list is sorted by number, so the details expected at the end
        // are 假別.
        list.showGrid()->grid()->setCurrentIndex(model->index(1, 0));
        // The topic window is modal and keeps the OK click below from returning. The timer is
        // therefore started first and fires inside that window's event loop, where it reads the
        // text and closes it.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<framework::HelpTopicWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            details = window->findChild<QTextBrowser*>("details")->toPlainText();
            window->accept();
        });
        QTest::mouseClick(list.showGrid()->okButton(), Qt::LeftButton);
    });
    showHelpTopics(host, &area);
    EXPECT_EQ(listed, (QStringList{u"A1 出勤資料"_qs, u"B2 請假單說明"_qs, u"C3 排班作業"_qs}));
    EXPECT_EQ(details, u"假別"_qs);

    // Without a help file: the help bar's own message.
    QFile::remove(folder.file(u"helpzv.dbf"_qs));
    // Removing the table is enough to count as having no help file; the memo file is still in the
    // folder.
    showHelpTopics(host, &area);
    EXPECT_EQ(messages.boxTexts().value(messages.boxTexts().size() - 1), u"程式目錄中沒有說明檔 helpzv.dbf,無法顯示操作說明"_qs);
}

} // namespace
} // namespace deruriro::unreached
