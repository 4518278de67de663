// The windows that find a batch: a number typed in the search dialog is the answer with no browse
// list; a blank number searches the lines of a date range (of one employee) into the browse list,
// whose choice is the batch the editor moves to; a cancel leaves the editor where it was; the
// number box switches the other inputs; the pick window lists the batches from the typed number.
#include "daily/screens/attendance_windows.h"
#include "daily/screens/dayin_search.h"
#include "daily/screens/dayin_fixture.h"

#include "core/date_format.h"

#include <QTimer>

namespace deruriro::daily::testing {
namespace {

using framework::ToolbarButton;

class SearchTest : public DayinFixture {
protected:
    SearchTest()
    {
        storeBatch("A00001", {{"E1", "0800", "1700"}});
        storeBatch("A00002", {{"E2", "0800", "1700"}, {"E1", "0800", "1700"}});
        storeEmployee("E3", u"王大同"_qs, "D10", "C3");
        storeBatch("A00003", {{"E3", "0800", "1700"}});
        exec("DELETE FROM RZ.SALES WHERE salesno = 'E3'");
    }
    // The screen of the modal window on top, once it shows.
    template <typename Screen>
    static Screen* topWindow()
    {
        auto* dialog = qobject_cast<framework::ScreenDialog*>(QApplication::activeModalWidget());
        return dialog ? qobject_cast<Screen*>(dialog->screen()) : nullptr;
    }
    // Presses the editor's search button and runs `act` on the dialog as it shows.
    void search(DayinScreen* s, const std::function<void(DayinSearch&)>& act)
    {
        QTimer::singleShot(0, [act] {
            DayinSearch* dialog = topWindow<DayinSearch>();
            ASSERT_NE(dialog, nullptr);
            QApplication::setActiveWindow(dialog->window());
            act(*dialog);
        });
        QTimer::singleShot(8000, [] {
            if (auto* w = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a window was left open";
                if (auto* d = qobject_cast<framework::ScreenDialog*>(w))
                    d->screen()->release();
            }
        });
        press(s, ToolbarButton::Query);
    }
    // The dates of the search as the person types them.
    void dates(DayinSearch& d, const QDate& from, const QDate& to)
    {
        d.findChild<QLineEdit*>("xbeginno")->setText(core::formatDate(from, environment.dateFormat()));
        d.findChild<QLineEdit*>("xendno")->setText(core::formatDate(to, environment.dateFormat()));
    }
    static void ok(DayinSearch& d) { QTest::mouseClick(d.findChild<QToolButton*>("cmdok"), Qt::LeftButton); }
};

TEST_F(SearchTest, ATypedNumberIsTheAnswerAndACancelLeavesTheBatchShown)
{
    DayinScreen* s = openScreen();
    search(s, [](DayinSearch& d) {
        d.numberBox()->setFocus();
        type("A00002");
        ok(d);
    });
    EXPECT_EQ(s->cTradeno, "A00002    ");
    EXPECT_EQ(box(s, "Form1.fgetkey1.text1")->text(), "A00002");
    EXPECT_EQ(s->lineRows().rowCount(), 2);
    EXPECT_EQ(s->property("pCondflag").toInt(), 2);

    search(s, [](DayinSearch& d) { QTest::mouseClick(d.findChild<QToolButton*>("cmdcancel"), Qt::LeftButton); });
    EXPECT_EQ(s->cTradeno, "NOSHOW");
    EXPECT_EQ(box(s, "Form1.fgetkey1.text1")->text(), "A00002");

    // A number that is not on file is refused in its box, so OK does not answer with it.
    search(s, [](DayinSearch& d) {
        d.numberBox()->setFocus();
        type("A00009");
        ok(d);
        settle();
        EXPECT_FALSE(d.releasing());
        QTest::mouseClick(d.findChild<QToolButton*>("cmdcancel"), Qt::LeftButton);
    });
    EXPECT_TRUE(messages.boxTexts().contains("此資料不在檔內"));
}

TEST_F(SearchTest, ABlankNumberSearchesTheLinesOfTheDatesAndTheChoiceIsTheirBatch)
{
    DayinScreen* s = openScreen();
    QStringList listed;
    search(s, [this, &listed](DayinSearch& d) {
        EXPECT_EQ(d.findChild<QLineEdit*>("xendno")->text(), core::formatDate(day(5), environment.dateFormat())); // today
        dates(d, day(4), day(6));
        // Typing a number switches the employee and dates off; leaving the box blank switches them on.
        d.numberBox()->setFocus();
        type("A00001");
        key(Qt::Key_Tab);
        EXPECT_FALSE(d.employeeBox()->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), d.findChild<QToolButton*>("cmdok"));
        d.numberBox()->setFocus();
        qobject_cast<QLineEdit*>(d.numberBox())->clear();
        key(Qt::Key_Tab);
        EXPECT_TRUE(d.employeeBox()->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), d.employeeBox());
        type("E");
        EXPECT_EQ(d.employeeName(), "");
        type("1");
        EXPECT_EQ(d.employeeName(), "王小明"); // each keystroke looks the name up
        qobject_cast<QLineEdit*>(d.employeeBox())->clear();
        QTimer::singleShot(0, [&listed] {
            LookDayin* browse = topWindow<LookDayin>();
            ASSERT_NE(browse, nullptr);
            QApplication::setActiveWindow(browse->window());
            const db::RowSet* rows = browse->showGrid()->grid()->rowSet();
            for (int r = 0; r < rows->rowCount(); ++r)
                listed << rows->valueAt(r, rows->fieldIndex("tradeno")).toText() + u' '
                              + rows->valueAt(r, rows->fieldIndex("salesname")).toText();
            browse->showGrid()->grid()->setCurrentIndex(browse->showGrid()->grid()->model()->index(2, 0));
            QTest::mouseClick(browse->showGrid()->okButton(), Qt::LeftButton);
        });
        ok(d);
    });
    EXPECT_EQ(listed, (QStringList{"A00001 王小明", "A00002 李四", "A00002 王小明", "A00003 "}));
    EXPECT_EQ(s->cTradeno, "A00002    ");
    EXPECT_EQ(box(s, "Form1.fgetkey1.text1")->text(), "A00002");
    EXPECT_EQ(rows("SELECT count(*) FROM sqlite_temp_master"), QStringList{"0"});
}

TEST_F(SearchTest, ADateRangeRunningBackwardsFindsNothing)
{
    DayinScreen* s = openScreen();
    bool empty = false;
    search(s, [this, &empty](DayinSearch& d) {
        dates(d, day(5), day(4));
        QTimer::singleShot(0, [&empty] {
            LookDayin* browse = topWindow<LookDayin>();
            ASSERT_NE(browse, nullptr);
            empty = browse->showGrid()->grid()->rowSet()->rowCount() == 0;
            QTest::mouseClick(browse->showGrid()->cancelButton(), Qt::LeftButton);
        });
        ok(d);
    });
    EXPECT_TRUE(empty);
    EXPECT_EQ(s->cTradeno, "          ");
    EXPECT_EQ(box(s, "Form1.fgetkey1.text1")->text(), "A00001"); // where it was
}

TEST_F(SearchTest, ThePickWindowListsTheBatchesFromTheTypedNumber)
{
    DayinScreen* s = openScreen();
    QStringList listed;
    QTimer::singleShot(0, [&listed] {
        SeekDayin* pick = topWindow<SeekDayin>();
        ASSERT_NE(pick, nullptr);
        EXPECT_EQ(pick->caption(), "出勤資料選擇視窗");
        for (int r = 0; r < pick->list()->rowCount(); ++r)
            listed << pick->list()->valueAt(r, 0).toText();
        QTest::mouseClick(pick->showGrid()->okButton(), Qt::LeftButton);
    });
    const std::optional<QString> chosen = pickWindows.open(u"seekdayin", {u"A00002"_qs, 5, 20, s});
    EXPECT_EQ(listed, (QStringList{"A00002", "A00003"}));
    EXPECT_EQ(chosen, std::optional<QString>(u"A00002"_qs));
}

} // namespace
} // namespace deruriro::daily::testing
