// The bulletin screen on the sample company: menu 04.09 opens it modally; two new messages get
// consecutive numbers, a dateless one a number and no row, an unticked "訊息" a ticker place of 0;
// "詳細" shows the detail text read-only while browsing, and while editing its text is held back
// with the list, undone with it or saved with it.
#include "admin/screens/pubmsg_detail_screen.h"
#include "admin/screens/pubmsg_screen.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/show_grid.h"
#include "framework/screens/text_inputs.h"
#include "sample_program.h"
#include "shell/screens/pubmsg_view_screen.h"
#include "support/english_texts.h"
#include "support/when_shown.h"

#include <QAction>
#include <QDir>
#include <QTest>
#include <QTimer>

namespace deruriro::app {
namespace {

// Seeds two messages, the highest number being 5, and gives the tests ways to open the screen
// without the menu and to act inside the modal detail window.
class BulletinScreenTest : public testing::SampleProgram {
protected:
    BulletinScreenTest()
    {
        exec(u"DELETE FROM RZ.JQ_PUBMSG"_qs);
        exec(u"INSERT INTO RZ.JQ_PUBMSG (pkno, pubdate, pubrem, pubmemo, pubmark, runmark, runorder) VALUES "
             "(5, '20261102', '年終聚餐', '地點:三樓', 1, 1, 1), (2, '20261110', '停車場整修', '', 1, 0, 0)"_qs);
    }
    void exec(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        ASSERT_TRUE(stmt.ok()) << stmt.error().detail.toStdString();
        ASSERT_TRUE(stmt->run().ok());
    }
    admin::PubmsgScreen* openBulletin()
    {
        auto* s = new admin::PubmsgScreen(*host);
        framework::showMainScreen(s, framework::MenuPosition{4, 9});
        return s;
    }
    // setValue works on the current row, so the move to the position has to come first.
    static void put(db::RowSet& rows, int position, const char* field, const db::Value& value)
    {
        ASSERT_TRUE(rows.goTo(position));
        ASSERT_TRUE(rows.setValue(QLatin1StringView(field), value).ok());
    }
    // Runs `act` on the detail window the click of row's "詳細" cell opens, then leaves it.
    void clickDetail(admin::PubmsgScreen* s, int row, const std::function<void(admin::PubmsgDetailScreen*)>& act)
    {
        bool opened = false;
        // The click opens the window once the click is done: wait for it, then act.
        QTimer poll;
        poll.setInterval(10);
        // Looks every 10 ms whether the active modal window is a detail screen; another window, or
        // none, leaves the timer running for the next look.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<framework::ScreenDialog*>(QApplication::activeModalWidget());
            auto* detail = dialog ? qobject_cast<admin::PubmsgDetailScreen*>(dialog->screen()) : nullptr;
            if (!detail)
                return;
            // The timer stops before act runs: act may spin the event loop, as the screenshots do
            // with qWait, and another tick would then call act again on the same window.
            poll.stop();
            opened = true;
            act(detail);
            detail->leave();
        });
        poll.start();
        framework::RowSetGrid* grid = s->lineGrid()->grid();
        // Column 2 holds the "詳細" cell. visualRect gives viewport coordinates, so the click goes
        // to the viewport and not to the grid.
        const QRect cell = grid->visualRect(grid->model()->index(row, 2));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        // At most 50 waits of 10 ms: a window that does not open fails the test after about half a
        // second instead of hanging it.
        for (int i = 0; i < 50 && !opened; ++i)
            QTest::qWait(10);
        poll.stop();
        EXPECT_TRUE(opened);
    }
};

TEST_F(BulletinScreenTest, TheMenuOpensTheBulletinModally)
{
    bool modal = false;
    // Armed before the trigger, which returns only once the modal screen is closed. The release
    // comes whatever the screen's type, so a wrong one fails the check below and does not block
    // the test.
    deruriro::testing::whenShownLater<framework::StdScreen>([&modal](framework::StdScreen& shown) {
        modal = qobject_cast<admin::PubmsgScreen*>(&shown) != nullptr;
        shown.release();
    });
    menu->refresh();
    menu->action(u"04.09"_qs)->trigger();
    EXPECT_TRUE(modal);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
}

TEST_F(BulletinScreenTest, NewMessagesAreNumberedAtTheSaveAndADatelessOneLeavesAGap)
{
    admin::PubmsgScreen* s = openBulletin();
    s->editAction();
    db::RowSet& rows = s->actions().rows();
    ASSERT_EQ(rows.rowCount(), 2);
    // The empty text stands for the message without a date: it is the one that gets no pubdate.
    for (const char* text : {"健檢", "", "尾牙"}) {
        rows.appendRow();
        const int at = rows.rowCount() - 1;
        put(rows, at, "pubrem", db::Value::character(QString::fromUtf8(text)));
        if (*text)
            put(rows, at, "pubdate", db::Value::date(QDate(2026, 11, 20)));
        put(rows, at, "runorder", db::Value::integer(3));
    }
    put(rows, 4, "runmark", db::Value::integer(1));
    s->saveAction();
    EXPECT_EQ(messages.boxTexts().value(0), "存檔完畢!");
    // Numbers go on from the highest, 5: 健檢 gets 6, the dateless row uses up 7 without being
    // stored, and 尾牙 gets 8. The runorder 3 stays with 尾牙 and becomes 0 for 健檢, which has no
    // runmark. this-> is needed because the local rows hides the fixture's query.
    EXPECT_EQ(this->rows(u"SELECT pkno, pubrem, runmark, runorder FROM RZ.JQ_PUBMSG ORDER BY pkno"_qs),
              (QStringList{u"2|停車場整修|0|0"_qs, u"5|年終聚餐|1|1"_qs, u"6|健檢|0|0"_qs, u"8|尾牙|1|3"_qs}));
    EXPECT_EQ(s->condflag(), int(framework::ScreenState::Browsing));
}

TEST_F(BulletinScreenTest, TheDetailIsReadOnlyWhileBrowsingAndGoesWithTheListWhileEditing)
{
    admin::PubmsgScreen* s = openBulletin();
    db::RowSet& rows = s->actions().rows();
    // The row is found by its number, so the test does not depend on the order of the list.
    const int feast = rows.valueAt(0, rows.fieldIndex("pkno")).toNumber() == 5 ? 0 : 1;
    clickDetail(s, feast, [](admin::PubmsgDetailScreen* d) {
        EXPECT_EQ(d->textBox()->toPlainText(), u"地點:三樓"_qs);
        EXPECT_TRUE(d->textBox()->isReadOnly());
    });

    s->editAction();
    clickDetail(s, feast, [](admin::PubmsgDetailScreen* d) {
        // A failed ASSERT leaves just the lambda, so clickDetail still closes the window.
        ASSERT_FALSE(d->textBox()->isReadOnly());
        d->textBox()->setFocus();
        d->textBox()->setPlainText(u"地點:五樓"_qs);
    });
    // Leaving the detail window writes nothing to the table, which keeps 三樓 while the list is
    // unsaved.
    EXPECT_EQ(this->rows(u"SELECT pubmemo FROM RZ.JQ_PUBMSG WHERE pkno = 5"_qs), QStringList{u"地點:三樓"_qs});
    s->undoAction();
    EXPECT_EQ(this->rows(u"SELECT pubmemo FROM RZ.JQ_PUBMSG WHERE pkno = 5"_qs), QStringList{u"地點:三樓"_qs});

    s->editAction();
    clickDetail(s, feast, [](admin::PubmsgDetailScreen* d) {
        EXPECT_EQ(d->textBox()->toPlainText(), u"地點:三樓"_qs); // the undo took it back
        d->textBox()->setFocus();
        d->textBox()->setPlainText(u"地點:五樓"_qs);
    });
    // The save of the list also carries the detail text to the table.
    s->saveAction();
    EXPECT_EQ(this->rows(u"SELECT pubmemo FROM RZ.JQ_PUBMSG WHERE pkno = 5"_qs), QStringList{u"地點:五樓"_qs});
}

TEST_F(BulletinScreenTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        // This object lives to the end of the loop body, so it covers the screen from its opening
        // to its release.
        const deruriro::testing::EnglishTexts installed(english);
        const QString language = english ? u"en"_qs : u"zh"_qs;
        const auto shootModal = [folderName, language](const QString& name) {
            // The wait lets pending events, painting among them, run before the window is grabbed.
            QTest::qWait(200);
            QApplication::activeModalWidget()->grab().save(QDir(folderName).filePath(name + u"_"_qs + language + u".png"_qs));
        };
        admin::PubmsgScreen* s = openBulletin();
        QTest::qWait(200);
        window.grab().save(QDir(folderName).filePath(u"pubmsg_"_qs + language + u".png"_qs));
        clickDetail(s, 0, [&](admin::PubmsgDetailScreen*) { shootModal(u"pubmsgm"_qs); });
        // Armed first, as execModalScreen blocks until the handler releases the view.
        deruriro::testing::whenShown<shell::PubmsgViewScreen>([&](shell::PubmsgViewScreen& view) {
            shootModal(u"fpubmsg"_qs);
            view.release();
        });
        (void)framework::execModalScreen(new shell::PubmsgViewScreen(*host, u"地點:三樓\n停車:B2"_qs), &window);
        static_cast<framework::StdScreen*>(s)->release();
        // Deletes the released screen now, so that the next language starts without it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace deruriro::app
