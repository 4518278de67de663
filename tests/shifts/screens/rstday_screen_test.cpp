// The rest-day calendar screen as a clerk uses it: a new calendar with the month's default, its
// weekends filled, an unknown shift and the counts left empty, saved under the key built from them;
// the same month and shift refused a second time; the copy and the search through their dialogs.
#include "shifts/screens/key_search_dialog.h"
#include "shifts/screens/rstday_screen.h"
#include "shifts/screens/screens_fixture.h"

#include "core/messages.h"
#include "framework/screens/record_toolbar.h"

#include <QLineEdit>

namespace deruriro::shifts::testing {
namespace {

using framework::ToolbarButton;

class RstdayScreenTest : public ::testing::Test, public ScreensFixture {
protected:
    RstdayScreenTest()
    {
        settings.setMark(u"1", 113, 1, u"1"_qs); // no question after a save
        shifts({{"A", "日班", "0800", "1700"}});
    }
    RstdayScreen* openScreen() { return openMain(new RstdayScreen(host), 1, 2); }
    static void close(RstdayScreen* s)
    {
        static_cast<framework::StdScreen*>(s)->release();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    using ScreensFixture::press;
    static void press(RstdayScreen* s, ToolbarButton b) { ScreensFixture::press(s->toolbar()->button(b)); }
    void storedCalendar(const char* key, const char* month, const char* shift, int dates)
    {
        put("VK", "RSTDAY", {{{u"rstno"_qs, C(QString::fromLatin1(key))}, {u"hmonth"_qs, C(QString::fromLatin1(month))},
                              {u"worktype"_qs, C(QString::fromLatin1(shift))}, {u"monthday"_qs, N(31)}, {u"hwkday"_qs, N(20)}}});
        for (int i = 1; i <= dates; ++i)
            put("VK", "RSTITEM", {{{u"rstno"_qs, C(QString::fromLatin1(key))}, {u"line_no"_qs, N(i)},
                                   {u"holdate"_qs, D(QDate(2024, 3, i))}, {u"worktype"_qs, C(QString::fromLatin1(shift))}}});
    }
};

TEST_F(RstdayScreenTest, ANewCalendarTakesTheMonthsWeekendsAndItsKeyAndCountsAtSave)
{
    RstdayScreen* s = openScreen();
    EXPECT_EQ(s->form()->windowTitle(), u"班別公休設定管理系統"_qs);
    EXPECT_FALSE(s->toolbar()->button(ToolbarButton::Print)->isVisible());
    press(s, ToolbarButton::New);
    settle();
    // The month box has the focus and today's month key (Taiwan years by default).
    EXPECT_EQ(QApplication::focusWidget(), s->monthInput()->textBox());
    EXPECT_EQ(s->monthInput()->textBox()->text(), u"011301"_qs);
    key(Qt::Key_Tab);
    typeInto(s->shiftInput()->textBox(), u"ZZ"_qs); // no such shift: taken as typed
    settle();
    EXPECT_EQ(s->shiftNameBox()->textBox()->text(), QString());
    press(s->weekendButton());
    EXPECT_EQ(s->dates()->rowCount(), 8);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
    press(s, ToolbarButton::Save);
    EXPECT_EQ(s->condflag(), int(framework::ScreenState::Browsing)) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(query(u"SELECT rstno, hmonth, monthday, worktype, hwkday FROM VK.RSTDAY"_qs),
              (std::vector<QStringList>{{"011301ZZ", "011301", "31", "ZZ", "23"}}));
    EXPECT_EQ(query(u"SELECT count(*), min(rstno), min(worktype) FROM VK.RSTITEM"_qs),
              (std::vector<QStringList>{{"8", "011301ZZ", "ZZ"}}));

    // The same month and shift again.
    press(s, ToolbarButton::New);
    settle();
    key(Qt::Key_Tab);
    typeInto(s->shiftInput()->textBox(), u"ZZ"_qs);
    press(s, ToolbarButton::Save);
    EXPECT_EQ(messages.boxTexts().value(0), u"此序號已存在，請重新輸入月份及班別"_qs);
    EXPECT_EQ(s->condflag(), int(framework::ScreenState::Adding));
    close(s);
}

TEST_F(RstdayScreenTest, TheCopyBringsAnotherCalendarsDatesAndTheSearchMovesToACalendar)
{
    storedCalendar("011303A", "011303", "A", 3);
    storedCalendar("011304A", "011304", "A", 1);
    RstdayScreen* s = openScreen();
    ASSERT_EQ(s->calendars()->value("rstno").toText().trimmed(), u"011303A"_qs);
    // The search: a cancel stays, a key moves there.
    whenShown<KeySearchDialog>([](KeySearchDialog& d) { d.cancel(); });
    press(s, ToolbarButton::Query);
    EXPECT_EQ(s->calendars()->value("rstno").toText().trimmed(), u"011303A"_qs);
    whenShown<KeySearchDialog>([](KeySearchDialog& d) {
        EXPECT_EQ(d.window()->windowTitle(), u"班別公休資料查詢"_qs);
        d.keyInput()->textBox()->setText(u"011304A"_qs);
        d.ok();
    });
    press(s, ToolbarButton::Query);
    EXPECT_EQ(s->calendars()->value("rstno").toText().trimmed(), u"011304A"_qs);
    EXPECT_EQ(s->dates()->rowCount(), 1);

    press(s, ToolbarButton::Edit);
    whenShown<KeySearchDialog>([](KeySearchDialog& d) {
        EXPECT_EQ(d.window()->windowTitle(), u"班別假日複製視窗"_qs);
        d.keyInput()->textBox()->setText(u"011303A"_qs);
        d.ok();
    });
    press(s->copyButton());
    EXPECT_EQ(s->dates()->rowCount(), 3);
    EXPECT_EQ(s->monthInput()->textBox()->text(), u"011303"_qs);
    // The copy moved this calendar onto the month of the other one: refused in the edit state too.
    press(s, ToolbarButton::Save);
    EXPECT_EQ(messages.boxTexts().value(0), u"此序號已存在，請重新輸入月份及班別"_qs);
    // Only the buffers changed: undo brings the calendar back as it was.
    press(s, ToolbarButton::Undo);
    EXPECT_EQ(s->dates()->rowCount(), 1);
    EXPECT_EQ(s->calendars()->value("hmonth").toText(), u"011304"_qs);
    EXPECT_EQ(query(u"SELECT count(*) FROM VK.RSTITEM WHERE rstno = '011304A'"_qs), (std::vector<QStringList>{{"1"}}));
    close(s);
}

TEST_F(RstdayScreenTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    storedCalendar("011303A", "011303", "A", 3);
    for (const bool english : {false, true}) {
        setEnglish(english);
        RstdayScreen* s = openScreen();
        shoot(s, english ? u"rstday_en"_qs : u"rstday_zh"_qs);
        whenShown<KeySearchDialog>([&](KeySearchDialog& d) {
            shoot(&d, english ? u"rstsfmt_en"_qs : u"rstsfmt_zh"_qs);
            d.cancel();
        });
        press(s, ToolbarButton::Query);
        close(s);
    }
}

} // namespace
} // namespace deruriro::shifts::testing
