// The transfer screen over a copy of the sample company whose month of punches the import screen
// has just brought in: what it opens with, the blank period, a month's transfer, the leave-only box
// and the cancellation with their questions and messages.
#include "framework/screens/range_choice.h"
#include "output/screens/range_selector.h"
#include "payroll_transfer/screens/payroll_transfer_screens.h"
#include "payroll_transfer/screens/transfer_screen.h"
#include "punches/screens/import_fixture.h"
#include "punches/screens/import_screen.h"

#include <QCheckBox>
#include <QLineEdit>

namespace deruriro::payroll_transfer {
namespace {

// Each test starts with the punches imported through the real import screen, so the attendance
// lines to be transferred are made the way a user makes them.
class TransferScreenTest : public punches::testing::ImportFixture {
protected:
    TransferScreenTest()
    {
        payroll_transfer::registerScreens(host, catalogue);
        exec(u"UPDATE RZ.SALES SET kclock = 1"_qs); // they punch the clock
        auto* import = openScreen<punches::ImportScreen>(framework::MenuPosition{3, 2});
        import->fileBox()->setText(clockFile());
        press(import->confirmButton());
        closeScreen(import);
        // Stops a failed import from showing up later as a wrong transfer; the reset then leaves
        // the message list empty for the test's own checks.
        EXPECT_EQ(texts(), QStringList{u"匯入存檔成功!"_qs});
        messages.reset();
    }
    TransferScreen* openTransfer() { return openScreen<TransferScreen>(framework::MenuPosition{3, 4}); }
    // Takes dates as typed, with the year counted from 1911: 0115.11.01 is 1 November 2026.
    static void setPeriod(TransferScreen* s, const QString& from, const QString& to)
    {
        s->dateRange()->beginInput()->setText(from);
        s->dateRange()->endInput()->setText(to);
    }
};

TEST_F(TransferScreenTest, OpensOnTodayAndEveryEmployeeAndABlankPeriodSendsTheFocusBack)
{
    ASSERT_TRUE(catalogue.has(u"chvktorz"_qs));
    TransferScreen* s = openTransfer();
    EXPECT_EQ(s->form()->windowTitle(), u"出勤資料結轉人事處理"_qs);
    EXPECT_EQ(s->dateRange()->beginInput()->text(), u"0115.11.30"_qs);
    EXPECT_EQ(s->dateRange()->endInput()->text(), u"0115.11.30"_qs);
    EXPECT_EQ(s->employeeRange()->beginInput()->text().trimmed(), u"E001"_qs);
    EXPECT_EQ(s->employeeRange()->endInput()->text().trimmed(), u"E003"_qs);
    EXPECT_EQ(s->transferDateBox()->text(), u"0115.11.30"_qs);
    EXPECT_FALSE(s->leaveOnlyBox()->isChecked());

    // Both buttons have to test the period themselves, the cancellation before it asks its
    // question.
    for (QAbstractButton* button : {s->confirmButton(), s->cancelButton()}) {
        messages.reset();
        s->dateRange()->beginInput()->clear();
        // Moves the focus away from the date first, so that finding it there afterwards proves the
        // screen sent it back.
        s->confirmButton()->setFocus();
        press(button);
        EXPECT_EQ(texts(), QStringList{u"期間不可為空白"_qs}); // before any question
        EXPECT_TRUE(s->dateRange()->beginInput()->hasFocus());
    }
    EXPECT_EQ(rows(u"SELECT count(*) FROM RZ.WKDAY"_qs), QStringList{u"0"_qs});
    closeScreen(s);
}

TEST_F(TransferScreenTest, AMonthTransfersThenTheLeaveBoxAndTheCancellationWalkThrough)
{
    TransferScreen* s = openTransfer();
    setPeriod(s, u"0115.11.01"_qs, u"0115.11.30"_qs);
    press(s->confirmButton());
    EXPECT_EQ(texts(), QStringList{u"匯入存檔成功!"_qs});
    // datadate is the transfer date offered by the screen, 30 November 2026, in the stored form
    // 20261130.
    EXPECT_EQ(rows(u"SELECT salesno, datadate FROM RZ.WKDAY ORDER BY salesno"_qs),
              (QStringList{u"E001|20261130"_qs, u"E002|20261130"_qs, u"E003|20261130"_qs}));
    // 3 employees times 30 days: every day of the month gets a row, also those without an
    // attendance line.
    EXPECT_EQ(rows(u"SELECT count(*) FROM RZ.WKDITEM"_qs), QStringList{u"90"_qs});
    EXPECT_EQ(rows(u"SELECT count(*) FROM VK.DAYITEM WHERE clsmark <> 1"_qs), QStringList{u"0"_qs});

    messages.reset();
    // The period is unchanged and its lines are now marked, so the second press is refused.
    press(s->confirmButton());
    EXPECT_EQ(texts(), QStringList{u"所選擇的範圍有已轉資料，請確認"_qs});

    // The leave-only box: the sample month holds no leave yet, then one day of it.
    messages.reset();
    // The attendance marks no longer matter with the box ticked, so the refusal changes from
    // already transferred to no leave found.
    s->leaveOnlyBox()->setChecked(true);
    press(s->confirmButton());
    EXPECT_EQ(texts(), QStringList{u"所選擇的範圍無請假資料，請確認"_qs});
    // No clsmark is given, and the line counts as not yet transferred.
    put("VK", "SRITEM", {"srno", "line_no", "salesno", "tradedate", "srtype", "srday"},
        {{punches::testing::C("L00001"), punches::testing::N(1), punches::testing::C("E002"),
          punches::testing::D(punches::testing::nov(3)), punches::testing::C(u"事假"_qs), punches::testing::N(1)}});
    messages.reset();
    press(s->confirmButton());
    EXPECT_EQ(texts(), QStringList{u"匯入存檔成功!"_qs});
    // The 3 rows of the month's transfer plus one for E002's leave; a leave-only run adds its own
    // row and does not merge into the earlier one.
    EXPECT_EQ(rows(u"SELECT count(*) FROM RZ.WKDAY"_qs), QStringList{u"4"_qs});

    // The cancellation with the box ticked opens the leave only; answered No it does nothing.
    const QString question = u"取消結轉註記,可再次結轉,但需先行刪除薪資之出勤資料"_qs;
    messages.reset();
    messages.script({core::kNo});
    press(s->cancelButton());
    EXPECT_EQ(texts(), QStringList{question});
    // The mark set by the transfer is still there after No.
    EXPECT_EQ(rows(u"SELECT count(*) FROM VK.SRITEM WHERE clsmark = 1"_qs), QStringList{u"1"_qs});
    messages.reset();
    messages.script({core::kYes});
    press(s->cancelButton());
    EXPECT_EQ(texts(), (QStringList{question, u"取消完成"_qs}));
    EXPECT_EQ(rows(u"SELECT count(*) FROM VK.SRITEM WHERE clsmark = 1"_qs), QStringList{u"0"_qs});
    // The attendance lines keep their marks, all 62 of them; the 90 payroll rows also cover days
    // that have no such line.
    EXPECT_EQ(rows(u"SELECT count(*) FROM VK.DAYITEM WHERE clsmark = 1"_qs).value(0).toInt(), 62);

    messages.reset();
    messages.script({core::kYes});
    // Without the tick the same button clears the attendance marks as well.
    s->leaveOnlyBox()->setChecked(false);
    press(s->cancelButton());
    EXPECT_EQ(texts(), (QStringList{question, u"取消完成"_qs}));
    EXPECT_EQ(rows(u"SELECT count(*) FROM VK.DAYITEM WHERE clsmark = 1"_qs), QStringList{u"0"_qs});
    messages.reset();
    // With the marks gone the period that was refused above is accepted again, even though the
    // earlier payroll rows were not deleted.
    press(s->confirmButton());
    EXPECT_EQ(texts(), QStringList{u"匯入存檔成功!"_qs});
    closeScreen(s);
}

} // namespace
} // namespace deruriro::payroll_transfer
