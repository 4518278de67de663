// The totals dialog as a clerk sees it: its period preset to the first and last day row of every
// employee (empty over an empty table), "歸零" chosen, and what OK and cancel answer.
#include "personnel/screens/attendance_totals_dialog.h"
#include "personnel/screens/screens_fixture.h"

#include "framework/screens/choice_inputs.h"
#include "framework/screens/range_choice.h"

#include <QToolButton>

namespace deruriro::personnel::testing {
namespace {

// Runs the totals dialog from opening to answer. The action for the shown dialog has to be set up
// before the dialog is opened, because the opening call returns only with the answer. Inside the
// action a test copies what the inputs show into its own variables and presses a button;
// afterwards it checks those copies and the returned request, which is empty after cancel.
class AttendanceTotalsDialogTest : public ::testing::Test, public ScreensFixture {
protected:
    std::optional<TotalsRequest> ask(std::function<void(AttendanceTotalsDialog&)> act)
    {
        whenShown<AttendanceTotalsDialog>(std::move(act));
        return askAttendanceTotals(host, &area);
    }
    static void press(AttendanceTotalsDialog& d, const char* button)
    {
        QTest::mouseClick(d.form()->findChild<QToolButton*>(QLatin1String(button)), Qt::LeftButton);
    }
};

TEST_F(AttendanceTotalsDialogTest, ThePeriodCoversEveryEmployeesDayRowsAndResetIsPreset)
{
    // The earliest day belongs to B1 and is neither the first row put nor A1's, so the preset has
    // to span all employees.
    put("WKDITEM", {{{"salesno", C("A1")}, {"tradedate", D(2024, 1, 3)}},
                    {{"salesno", C("B1")}, {"tradedate", D(2023, 12, 1)}},
                    {{"salesno", C("B1")}, {"tradedate", D(2024, 2, 29)}}});
    QString shownFrom, shownTo;
    int shownChoice = 0;
    const std::optional<TotalsRequest> asked = ask([&](AttendanceTotalsDialog& d) {
        // Runs the event loop briefly, so that work still queued when the dialog shows is done
        // before the inputs are read.
        QTest::qWait(50);
        shownFrom = d.period()->beginInput()->text();
        shownTo = d.period()->endInput()->text();
        shownChoice = d.choice()->value();
        press(d, "Command1");
    });
    // The boxes show years of the Republic of China calendar: 2023 - 1911 = 112, and 2024 gives
    // 113.
    EXPECT_EQ(shownFrom, u"0112.12.01"_qs);
    EXPECT_EQ(shownTo, u"0113.02.29"_qs);
    EXPECT_EQ(shownChoice, 1);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->choice, TotalsChoice::Reset);
    EXPECT_EQ(asked->from, QDate(2023, 12, 1));
    EXPECT_EQ(asked->to, QDate(2024, 2, 29));
}

TEST_F(AttendanceTotalsDialogTest, AnEmptyTableLeavesThePeriodEmptyAndCancelAnswersNothing)
{
    // Starts as "x", so an empty text afterwards proves that the action ran and read the box.
    QString shownFrom = u"x"_qs;
    const std::optional<TotalsRequest> asked = ask([&](AttendanceTotalsDialog& d) {
        QTest::qWait(50);
        shownFrom = d.period()->beginInput()->text().trimmed();
        d.choice()->setValue(2);
        press(d, "Command1");
    });
    EXPECT_EQ(shownFrom, QString());
    // An empty period does not hold OK back: the request comes with an invalid date.
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->choice, TotalsChoice::Accumulate);
    EXPECT_FALSE(asked->from.isValid());

    EXPECT_FALSE(ask([](AttendanceTotalsDialog& d) { press(d, "Command2"); }));
    EXPECT_TRUE(messages.boxTexts().isEmpty());
}

TEST_F(AttendanceTotalsDialogTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    put("WKDITEM", {{{"salesno", C("A1")}, {"tradedate", D(2024, 1, 3)}}});
    area.show();
    for (const bool english : {false, true}) {
        setEnglish(english);
        ask([&](AttendanceTotalsDialog& d) {
            shoot(&d, english ? u"getsawk_en"_qs : u"getsawk_zh"_qs);
            // Cancel closes the dialog, letting the loop open it again in the other language.
            press(d, "Command2");
        });
    }
}

} // namespace
} // namespace deruriro::personnel::testing
