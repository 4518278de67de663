// `holdfmt` on screen: an empty month box taking the focus offers the working date's month in the
// date setting's form, a month HOLIDAY lacks is refused, a blank confirm leaves the caller's month.
#include "unreached/screens/holiday_screens.h"

#include "personnel/personnel_fixture.h"
#include "support/when_shown.h"
#include "unreached/holiday_list.h"

#include "framework/screens/search_screen_run.h"

#include <QApplication>
#include <QMdiArea>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace deruriro::unreached {
namespace {

using deruriro::testing::whenShown;
using personnel::testing::C;

class HoldfmtTest : public ::testing::Test, public personnel::testing::PersonnelFixture {
protected:
    HoldfmtTest()
    {
        // January 2024 is the one month the calendar holds, so any other month is unknown to it.
        put("HOLIDAY", {{{u"hmonth"_qs, C(u"202401"_qs)}}});
        area.show();
    }
    // OLD stands for the caller's month. The screen's raw answer goes through holidayMonthText,
    // which decides between the month entered, the caller's month and the word for a quit.
    QString run(const std::function<void(HoldfmtScreen&)>& act)
    {
        whenShown<HoldfmtScreen>(act);
        return holidayMonthText(framework::execSearchScreen(new HoldfmtScreen(host), &area), u"OLD"_qs);
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    static void ok(HoldfmtScreen& s) { QTest::mouseClick(s.findChild<QToolButton*>("cmdok"), Qt::LeftButton); }

    framework::OpenScreens openScreens;
    QMdiArea area;
    framework::ScreenHost host{services, openScreens, nullptr, &area, nullptr, nullptr};
};

TEST_F(HoldfmtTest, AnEmptyBoxOffersTheWorkingMonthInEitherFormOfTheMonthKey)
{
    // Both settings name January 2024. Setting 0 counts years from 1911, so 2024 is 113, written
    // in four digits as 0113 and followed by 01; setting 2 uses the year as it is.
    for (const auto& [format, offered] : {std::pair(u'0', u"011301"_qs), std::pair(u'2', u"202401"_qs)}) {
        useDateFormat(format);
        QString shown;
        const QString answer = run([&](HoldfmtScreen& s) {
            s.monthBox()->setFocus();
            // The month is offered in answer to the focus event, so the events are run before the
            // box is read and before it is cleared again.
            settle();
            shown = s.monthBox()->text();
            s.monthBox()->clear();
            ok(s);
        });
        EXPECT_EQ(shown, offered);
        EXPECT_EQ(answer, u"OLD"_qs); // confirmed blank: the caller's month stays
    }
}

TEST_F(HoldfmtTest, AMonthTheCalendarLacksIsRefusedAndAQuitAnswersNoshow)
{
    bool stayed = false;
    const QString answer = run([&](HoldfmtScreen& s) {
        s.monthBox()->setFocus();
        s.monthBox()->setText(u"202405"_qs);
        ok(s);
        settle();
        // Read while the unknown month is still in the box. The box then gets a month the calendar
        // holds, because the screen has to close before run can return.
        stayed = !s.releasing();
        s.monthBox()->setText(u"202401"_qs);
        ok(s);
    });
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(messages.boxTexts().contains(u"此資料不在檔內"_qs)) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(answer, u"202401"_qs);
    // Quitting is told apart from a blank confirm: it answers NOSHOW, where the blank gave the
    // caller's month back.
    EXPECT_EQ(run([](HoldfmtScreen& s) { s.cancel(); }), u"NOSHOW"_qs);
}

} // namespace
} // namespace deruriro::unreached
