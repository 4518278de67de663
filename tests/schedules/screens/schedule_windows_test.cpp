// The windows that find a schedule document: the pick window lists from the typed number down from
// the highest; the search answers a typed number as it stands, lists the rows of one employee or of
// everyone for the row list to choose from, and tells nothing found and cancelled apart; its two
// boxes switch each other off.
#include "schedules/screens/schedule_search.h"
#include "schedules/screens/schedule_windows.h"
#include "schedules/screens/schedule_screens_fixture.h"

#include "framework/screens/lookup_inputs.h"

namespace deruriro::schedules::testing {
namespace {

using Kind = framework::SearchAnswer::Kind;

// Stores two documents and runs the search with scripted actions. The windows open inside one
// another, the row list from within the search's OK, so the actions for an inner window are
// registered before the click that opens it.
class WindowsTest : public ScheduleScreensTest {
protected:
    WindowsTest()
    {
        const QDate d(2025, 1, 2);
        // S00002 is stored first and has E2 before E1, so the lists show whether they sort by
        // document number and keep the line order within a document. E9 has no employee record,
        // and S00001 is the approved one.
        storeDocument("S00002", d, {{"E2", d, "A", "D20"}, {"E1", d, "B", "D10"}});
        storeDocument("S00001", d, {{"E1", d, "A", "D10"}, {"E9", d, "A", "D10"}}, 1);
    }
    framework::SearchAnswer search(const std::function<void(ScheduleSearch&)>& act)
    {
        // The actions have to end in a click that closes the search; its answer is returned only
        // then.
        whenShown<ScheduleSearch>(act);
        return openScheduleSearch(host, &area);
    }
    static void ok(ScheduleSearch& s) { QTest::mouseClick(s.findChild<QToolButton*>("cmdok"), Qt::LeftButton); }
    // The rows the row list shows as "number employee name", then `act` on it.
    static void inRowList(QStringList& listed, const std::function<void(LookSetTime&)>& act)
    {
        // act is copied because the callback runs after this function has returned. listed is held
        // by reference, so the caller's list must live until the row list has closed.
        whenShown<LookSetTime>([&listed, act](LookSetTime& list) {
            EXPECT_EQ(list.caption(), "人員排班資料瀏覽視窗");
            // Reads the row set behind the grid, so the fields are found by name whatever columns
            // the grid shows.
            const db::RowSet* rows = list.showGrid()->grid()->rowSet();
            for (int r = 0; r < rows->rowCount(); ++r)
                listed << rows->valueAt(r, rows->fieldIndex("tradeno")).toText() + u' '
                              + rows->valueAt(r, rows->fieldIndex("salesno")).toText() + u' '
                              + rows->valueAt(r, rows->fieldIndex("salesname")).toText();
            act(list);
        });
    }
};

TEST_F(WindowsTest, ThePickWindowListsFromTheTypedNumberDownFromTheHighest)
{
    // With the two documents of the fixture this makes nine, S00001 to S00009; the added ones have
    // no rows.
    for (int n = 3; n <= 9; ++n)
        storeDocument(u"S0000%1"_qs.arg(n), QDate(2025, 1, n), {});
    QStringList listed;
    // Starts as the opposite of what is expected, so the check at the end passes only if the
    // callback ran and read a ticked box.
    Qt::CheckState approved = Qt::Unchecked;
    whenShown<SeekSet>([&](SeekSet& pick) {
        EXPECT_EQ(pick.caption(), "排班資料選擇視窗");
        QAbstractItemModel* model = pick.showGrid()->grid()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            listed << model->index(r, 0).data().toString();
        EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), "核准");
        // The last row is the typed number itself, S00005, so the choice must come back as the
        // answer.
        pick.showGrid()->grid()->setCurrentIndex(model->index(model->rowCount() - 1, 0));
        QTest::mouseClick(pick.showGrid()->okButton(), Qt::LeftButton);
    });
    EXPECT_EQ(pickWindows.open(u"seekset", {u"S00005"_qs, 5, 20, &area}), std::optional<QString>(u"S00005"_qs));
    EXPECT_EQ(listed, (QStringList{"S00009", "S00008", "S00007", "S00006", "S00005"}));

    whenShown<SeekSet>([&](SeekSet& pick) {
        QAbstractItemModel* model = pick.showGrid()->grid()->model();
        // With nothing typed the list runs down to the lowest number, so the last row is S00001.
        // Its approval is read from the check state, not from a text.
        approved = Qt::CheckState(model->index(model->rowCount() - 1, 3).data(Qt::CheckStateRole).toInt());
        QTest::mouseClick(pick.showGrid()->cancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(pickWindows.open(u"seekset", {u""_qs, 5, 20, &area}), std::nullopt);
    EXPECT_EQ(approved, Qt::Checked); // S00001 is approved
}

TEST_F(WindowsTest, BothBoxesBlankListEveryRowAndTheChoiceIsItsDocument)
{
    QStringList listed;
    const framework::SearchAnswer answer = search([&listed](ScheduleSearch& s) {
        inRowList(listed, [](LookSetTime& list) {
            // Row 2, counted from 0, is the E2 row of S00002; the answer is that row's document
            // number, not the row.
            list.showGrid()->grid()->setCurrentIndex(list.showGrid()->grid()->model()->index(2, 0));
            QTest::mouseClick(list.showGrid()->okButton(), Qt::LeftButton);
        });
        ok(s);
    });
    // Sorted by number, then by line: E2 comes before E1 in S00002 as it was stored. The row of E9
    // is listed with an empty name, which leaves the blank at its end.
    EXPECT_EQ(listed, (QStringList{"S00001 E1 王小明", "S00001 E9 ", "S00002 E2 李四", "S00002 E1 王小明"}));
    EXPECT_EQ(answer.kind, Kind::Number);
    EXPECT_EQ(answer.number, "S00002");
    // The text form is filled up with blanks to ten characters, here six and four.
    EXPECT_EQ(framework::searchAnswerText(answer), "S00002    ");
    EXPECT_EQ(workTables(), 0);
}

TEST_F(WindowsTest, AnEmployeesRowsANameShownNothingFoundAndCancelledAreToldApart)
{
    QStringList listed;
    QString name;
    framework::SearchAnswer answer = search([&](ScheduleSearch& s) {
        s.employeeBox()->setFocus();
        type("E1");
        // Leaving the box with Tab is what looks the name up, so the name is read only after the
        // events have settled.
        QTest::keyClick(s.employeeBox(), Qt::Key_Tab);
        settle();
        name = s.employeeName();
        // Cancelling the row list cancels the whole search, though rows were found.
        inRowList(listed, [](LookSetTime& list) { QTest::mouseClick(list.showGrid()->cancelButton(), Qt::LeftButton); });
        ok(s);
    });
    EXPECT_EQ(name, "王小明");
    EXPECT_EQ(listed, (QStringList{"S00001 E1 王小明", "S00002 E1 王小明"}));
    EXPECT_EQ(answer.kind, Kind::Cancelled);
    EXPECT_EQ(framework::searchAnswerText(answer), "NOSHOW    ");

    // E3 is a known employee without a schedule row, so the search finds nothing without the code
    // being unknown. No action is registered for the row list, as there is nothing to list.
    put("RZ", "SALES", {"salesno", "salesname"}, {{C("E3"), C(u"張三"_qs)}});
    answer = search([](ScheduleSearch& s) {
        s.employeeBox()->setFocus();
        type("E3");
        ok(s);
    });
    EXPECT_EQ(answer.kind, Kind::NothingFound);
    // Nothing found is ten blanks, while a cancel is NOSHOW filled up to ten, so a caller that
    // gets only the text can still tell them apart.
    EXPECT_EQ(framework::searchAnswerText(answer), QString(10, u' '));

    answer = search([](ScheduleSearch& s) { QTest::mouseClick(s.findChild<QToolButton*>("cmdcancel"), Qt::LeftButton); });
    EXPECT_EQ(answer.kind, Kind::Cancelled);
    EXPECT_EQ(workTables(), 0);
}

TEST_F(WindowsTest, ATypedNumberIsTheAnswerOneNotOnFileIsRefusedAndEachBoxSwitchesTheOtherOff)
{
    bool refusedStays = false;
    const framework::SearchAnswer answer = search([&](ScheduleSearch& s) {
        // The enabled state is read from the whole input, label and box together, while the typing
        // goes to the text box inside it.
        QWidget* employee = s.findChild<framework::FGetKey*>("fgetkey2");
        QWidget* number = s.findChild<framework::FGetKey*>("fgetkey1");
        s.numberBox()->setFocus();
        // One character is enough to switch the other input off, and clearing the box switches it
        // on again.
        type("S");
        EXPECT_FALSE(employee->isEnabled());
        s.numberBox()->clear();
        EXPECT_TRUE(employee->isEnabled());
        s.employeeBox()->setFocus();
        type("E");
        EXPECT_FALSE(number->isEnabled());
        s.employeeBox()->clear();
        EXPECT_TRUE(number->isEnabled());

        s.numberBox()->setFocus();
        // S00007 is not stored in this test, so OK must say so and leave the search open for
        // another try.
        type("S00007");
        ok(s);
        settle();
        refusedStays = !s.releasing();
        // Typing adds to what the box holds, so the refused number is cleared first.
        s.numberBox()->clear();
        type("S00002");
        ok(s);
    });
    EXPECT_TRUE(refusedStays);
    EXPECT_TRUE(messages.boxTexts().contains("此資料不在檔內"));
    EXPECT_EQ(answer.kind, Kind::Number);
    EXPECT_EQ(answer.number, "S00002");
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the search, its row list and the pick
// window are drawn there in both languages.
TEST_F(WindowsTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        setEnglish(english);
        const QString suffix = english ? u"_en"_qs : u"_zh"_qs;
        (void)search([&](ScheduleSearch& s) {
            s.employeeBox()->setFocus();
            type("E1");
            // Tab brings up the employee's name, so that it is in the picture.
            QTest::keyClick(s.employeeBox(), Qt::Key_Tab);
            shoot(&s, u"settsfmt"_qs + suffix);
            // Declared inside the callback, the list still lives long enough, because the row list
            // opens and closes within ok below.
            QStringList listed;
            inRowList(listed, [suffix](LookSetTime& list) {
                shoot(&list, u"looksettime"_qs + suffix);
                QTest::mouseClick(list.showGrid()->cancelButton(), Qt::LeftButton);
            });
            ok(s);
        });
        whenShown<SeekSet>([suffix](SeekSet& pick) {
            shoot(&pick, u"seekset"_qs + suffix);
            QTest::mouseClick(pick.showGrid()->cancelButton(), Qt::LeftButton);
        });
        (void)pickWindows.open(u"seekset", {u""_qs, 5, 20, &area});
    }
}

} // namespace
} // namespace deruriro::schedules::testing
