// The scheduling wizard on screen over the roster's small company (SQLite): the month inputs, the
// weekend colours and hidden days, the load, the pickers, the browse and the cell window with a
// scripted leave screen.
#include "core/change_log.h"
#include "core/clock.h"
#include "core/environment.h"
#include "core/scripted_messages.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/temp_names.h"
#include "framework/screens/colour_number.h"
#include "framework/screens/screen_catalogue.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/show_grid.h"
#include "framework/show_grid_model.h"
#include "modules/roster_fixture.h"
#include "modules/screens/lookstitem_list.h"
#include "modules/screens/modules_screens.h"
#include "modules/screens/shift_key.h"
#include "modules/screens/workarrange_screen.h"
#include "modules/screens/workarrangei_screen.h"
#include "output/screens/range_selector.h"
#include "personnel/screens/multi_select_list.h"
#include "platform/os/launcher.h"
#include "support/when_shown.h"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace deruriro::modules::testing {
namespace {

using deruriro::testing::whenShown;

// Opens the wizard modally by name and drives it from a callback registered beforehand, since the
// modal call returns only once the screen has closed. Inputs, buttons and direct calls such as
// loadRoster and pickCell go through the screen to its roster, and the results are read back from
// the grid model, from its dataChanged signals or from the database. Windows that the wizard opens
// in turn are answered the same way: the callback has to be registered before the call that shows
// them. Message boxes are scripted, so their texts can be compared as lists.
class WorkarrangeTest : public RosterFixture {
protected:
    WorkarrangeTest()
    {
        (void)environment.init(1, settings);
        settings.set(u"_xtoday", nov(27));
        settings.set(u"_xsaturdaycolor", 8421631);
        settings.set(u"_xsundaycolor", 255);
        // These three marks set up what the cells show: rest days are marked, with * as the rest
        // marker and ! as the leave marker. They must stand before a roster is loaded.
        settings.setMark(u"2", 43, 1, u"1");
        settings.setMark(u"5", 6, 1, u"*");
        settings.setMark(u"5", 7, 1, u"!");
        (void)changeLog.Crtzvlog();
        registerScreens(host, catalogue);
        area.resize(1280, 800);
        area.show();
    }
    // Screens still waiting for deletion are destroyed here, ahead of the members they were opened
    // with.
    ~WorkarrangeTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Opens the wizard and acts on it while it shows.
    void withWizard(const std::function<void(WorkarrangeScreen&)>& act)
    {
        // A failed ASSERT inside act leaves only that lambda, so release() still runs and the
        // modal call can return. Without the release the test would hang in execModal.
        whenShown<WorkarrangeScreen>([act](WorkarrangeScreen& s) {
            act(s);
            s.release();
        });
        ASSERT_TRUE(catalogue.execModal(host, u"workarrange"_qs, {6, 17}, &area));
    }
    // Handling one event can post others, as when a refused input sends the focus back, so several
    // rounds are run before a test looks at the result.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Two columns stand before the days: day 1 is column 2 and day 31 is column 32, counted from
    // 0.
    static int column(int day) { return day + 1; }

    // Later members take earlier ones as arguments, so host and services must stay below what they
    // use.
    deruriro::testing::TempFolder folder;
    core::Settings settings;
    core::FixedClock clock{QDateTime(nov(27), QTime(9, 41))};
    core::Environment environment{folder.path(), clock};
    core::ScriptedMessages messages;
    core::ChangeLog changeLog{folder.path(), settings, clock, messages, core::Workstation{"PC01", "mary"}, nullptr, 50};
    core::TempNames tempNames{folder.path()};
    os::ProcessLauncher launcher;
    core::Services services{settings, environment, *db, messages, changeLog, clock, tempNames, launcher};
    framework::OpenScreens open;
    QMdiArea area;
    framework::PickWindows pickWindows;
    framework::ScreenCatalogue catalogue;
    framework::ScreenHost host{services, open, nullptr, &area, &pickWindows, &catalogue};
};

TEST_P(WorkarrangeTest, OpensOnTodaysMonthWithWeekendColoursAndNoThirtyFirst)
{
    withWizard([&](WorkarrangeScreen& s) {
        EXPECT_EQ(messages.boxTexts(), QStringList{});
        // 2026 less 1911 gives 115.
        EXPECT_EQ(s.yearBox()->text(), u"115"_qs); // the Taiwan year
        EXPECT_EQ(s.monthBox()->text(), u"11"_qs);
        EXPECT_EQ(s.firstDayBox()->text(), u"1"_qs);
        EXPECT_EQ(s.lastDayBox()->text(), u"30"_qs);
        EXPECT_EQ(QApplication::focusWidget(), s.monthBox());
        // The grid keeps columns for 31 days in any month and hides the surplus, so a column
        // number means the same day whatever month is loaded.
        EXPECT_TRUE(s.grid()->isColumnHidden(column(31)));
        EXPECT_FALSE(s.grid()->isColumnHidden(column(30)));
        // An empty start and the highest number as the end make the range cover all employees
        // until the user narrows it.
        EXPECT_EQ(s.employeeRange()->beginInput()->text(), u""_qs);
        EXPECT_EQ(s.employeeRange()->endInput()->text(), u"P7"_qs);
    });
}

TEST_P(WorkarrangeTest, ALoadShowsTheMonthPaintsItsWeekendsAndEmptiesTheList)
{
    withWizard([&](WorkarrangeScreen& s) {
        s.employeeListBox()->setText(u"A1,B2"_qs);
        s.loadRoster();
        ASSERT_EQ(s.gridModel()->rowCount(), 2);
        // The load empties the list once it has used it, so the next load falls back on the range.
        EXPECT_EQ(s.employeeListBox()->text(), u""_qs);
        const auto cell = [&](int row, int day) { return s.gridModel()->index(row, column(day)); };
        EXPECT_EQ(cell(0, 3).data().toString(), u"ABCD*"_qs);
        const auto brush = [&](int day) { return qvariant_cast<QBrush>(cell(0, day).data(Qt::BackgroundRole)).color(); };
        EXPECT_EQ(brush(7), framework::colourFromNumber(8421631)); // Saturday 7 November
        EXPECT_EQ(brush(8), framework::colourFromNumber(255));     // Sunday
        EXPECT_EQ(brush(9), QColor(Qt::white));
        EXPECT_EQ(s.pyear(), 2026);
        EXPECT_EQ(s.pmonth(), 11);

        // Year 117 is 2028, a leap year, so February keeps the 29th visible and hides the 30th.
        s.yearBox()->setText(u"117"_qs);
        s.monthBox()->setText(u"2"_qs);
        s.loadRoster();
        EXPECT_EQ(s.gridModel()->rowCount(), 1); // the range again; of the three only B2, who has no rows at all
        EXPECT_FALSE(s.grid()->isColumnHidden(column(29)));
        EXPECT_TRUE(s.grid()->isColumnHidden(column(30)));
    });
}

TEST_P(WorkarrangeTest, AYearOrMonthThatNamesNoMonthIsRefused)
{
    withWizard([&](WorkarrangeScreen& s) {
        struct Case {
            QLineEdit* box;
            const char* typed;
            const char* message;
        };
        for (const Case& c : {Case{s.monthBox(), "13", "月份輸入錯誤，請重新輸入"}, Case{s.monthBox(), "0", "月份輸入錯誤，請重新輸入"},
                              Case{s.yearBox(), "0", "年份輸入錯誤，請重新輸入"}}) {
            SCOPED_TRACE(c.typed);
            // The reset comes before the focus moves, so the list compared below holds this case's
            // message alone.
            messages.reset();
            // The check runs when the box loses the focus, not when its text changes. The box
            // therefore gets the focus first, and moving on to the load button sets the check off.
            c.box->setFocus();
            settle();
            c.box->setText(QLatin1String(c.typed));
            s.loadButton()->setFocus();
            settle();
            EXPECT_EQ(messages.boxTexts(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(QApplication::focusWidget(), c.box);
            // A valid month goes back in, otherwise leaving the month box for the next case would
            // raise another message.
            c.box->setText(u"11"_qs);
        }
        s.monthBox()->setFocus();
        settle();
        s.monthBox()->setText(u"2"_qs);
        s.loadButton()->setFocus();
        settle();
        EXPECT_EQ(s.lastDayBox()->text(), u"28"_qs); // February 2026
        EXPECT_EQ(s.pmonth(), 11);                   // the loaded month stays until a load
    });
}

TEST_P(WorkarrangeTest, CancelledPickersLeaveTheirLists)
{
    withWizard([&](WorkarrangeScreen& s) {
        s.employeeListBox()->setText(u"A1"_qs);
        s.departmentListBox()->setText(u"D10"_qs);
        // The answer is registered before the picker opens, because the call does not come back
        // until its list is closed. The second list needs a registration of its own.
        whenShown<personnel::MultiSelectList>([](personnel::MultiSelectList& l) { l.cancel(); });
        s.pickEmployees();
        whenShown<personnel::MultiSelectList>([](personnel::MultiSelectList& l) { l.cancel(); });
        s.pickDepartments();
        // The two boxes do not end alike: the employee list is empty after the cancelled pickers,
        // while the department list keeps D10.
        EXPECT_EQ(s.employeeListBox()->text(), u""_qs);
        EXPECT_EQ(s.departmentListBox()->text(), u"D10"_qs);
        const auto tables = [&] {
            // This table lists the temporary tables of the SQLite connection, so the query works
            // on that engine only.
            return rows(u"SELECT count(*) FROM sqlite_temp_master WHERE type = 'table'"_qs).at(0).at(0);
        };
        const QString before = tables();
        // Position 1 is the second candidate, and the 1 in selmk marks it as chosen before the
        // list is confirmed.
        whenShown<personnel::MultiSelectList>([](personnel::MultiSelectList& l) {
            (void)l.grid()->rowSet()->goTo(1);
            (void)l.grid()->rowSet()->setValue(u"selmk", db::Value::numeric(1));
            l.ok();
        });
        s.pickDepartments();
        // The choice replaces the earlier D10 and is not added to it.
        EXPECT_EQ(s.departmentListBox()->text(), u"D20"_qs); // the second by key
        EXPECT_EQ(tables(), before); // the candidate table goes with its list
    });
}

TEST_P(WorkarrangeTest, TheBrowseShowsStoredRowsOrSaysThereAreNone)
{
    withWizard([&](WorkarrangeScreen& s) {
        // Starting at -1 tells a browse window that never showed from one that showed no rows.
        int rows = -1;
        whenShown<LookstitemList>([&](LookstitemList& l) {
            rows = l.showGrid()->grid()->model()->rowCount();
            l.showGrid()->cancel();
        });
        s.browse();
        EXPECT_EQ(rows, 5); // November's rows of "1" and A1, the one without a document included
        // The browse follows the month typed in the box, with no load in between. September has no
        // rows, so a message comes instead of a window and no callback is registered for one.
        s.monthBox()->setText(u"9"_qs);
        s.browse();
        EXPECT_EQ(messages.boxTexts().value(0), u"查無資料"_qs);
    });
}

TEST_P(WorkarrangeTest, TheCellWindowStoresIntoTheRosterAndOnlyThatCellIsDrawn)
{
    withWizard([&](WorkarrangeScreen& s) {
        s.loadRoster();
        const int a1 = s.roster()->rowOf(u"A1");
        // Connected after the load, so the load's own signals are not recorded. Each signal names
        // a rectangle, which is spread into single cells so that a repaint wider than the one cell
        // would be noticed.
        std::vector<QModelIndex> drawn;
        QObject::connect(s.gridModel(), &QAbstractItemModel::dataChanged,
                         [&](const QModelIndex& from, const QModelIndex& to) {
                             for (int r = from.row(); r <= to.row(); ++r)
                                 for (int c = from.column(); c <= to.column(); ++c)
                                     drawn.push_back(s.gridModel()->index(r, c));
                         });
        whenShown<WorkarrangeiScreen>([](WorkarrangeiScreen& w) {
            EXPECT_EQ(w.nameBox()->text(), u"王小明"_qs);
            EXPECT_EQ(w.shiftInput()->textBox()->text(), u"ABCD"_qs);
            EXPECT_EQ(w.leaveNote()->text(), u"病假：0800-1200"_qs);
            EXPECT_TRUE(w.restBox()->isEnabled());
            EXPECT_FALSE(w.timeBoxes()[0]->isEnabled());
            // ABCD becomes M while the rest marker stays. The sick leave belongs to the shift
            // ABCD, so M gets no leave marker and the cell reads M*, although M*! would fit.
            w.shiftInput()->textBox()->setText(u"M"_qs);
            w.store();
        });
        s.pickCell(a1, 3);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].row(), a1);
        EXPECT_EQ(drawn[0].column(), column(3));
        EXPECT_EQ(drawn[0].data().toString(), u"M*"_qs);
        // Index 3 is A1's ABCD row in load order, after the N of employee 1 and A1's own N and M.
        EXPECT_TRUE(s.roster()->snapshot()[3].worktype == u"ABCD"_qs); // the snapshot stays as loaded

        drawn.clear();
        whenShown<WorkarrangeiScreen>([](WorkarrangeiScreen& w) { w.cancelButton()->click(); });
        // The 5th of B2 already shows its leave marker; drawing it again gives the same text, so
        // the model sends no signal.
        s.pickCell(s.roster()->rowOf(u"B2"), 5); // a cancelled window, a cell drawn as it stood
        EXPECT_TRUE(drawn.empty());
    });
}

TEST_P(WorkarrangeTest, TheLeaveButtonPassesTheShiftInItsInputAndALeaveSavedThereStays)
{
    withWizard([&](WorkarrangeScreen& s) {
        s.loadRoster();
        const int b2 = s.roster()->rowOf(u"B2");
        QStringList opened;
        // The window's leave hook is replaced, so the button runs this lambda. It records what it
        // was given and writes a leave line straight to the table, apart from anything the window
        // itself would store.
        whenShown<WorkarrangeiScreen>([&](WorkarrangeiScreen& w) {
            // The leave screen, scripted: it saves a line of that day and shift in its own transaction.
            w.openLeave = [&](framework::StdScreen&, const QString& salesno, const QDate& date, const QString& shift) {
                opened << salesno + u'|' + date.toString(Qt::ISODate) + u'|' + shift;
                put("VK", "SRITEM", {"srno", "salesno", "line_no", "tradedate", "worktype", "srtype"},
                    {{C("R9"), C(salesno), N(1), D(date), C(shift), C(u"事假"_qs)}});
            };
            w.leaveButton()->click();
            w.cancelButton()->click();
        });
        s.pickCell(b2, 6);
        EXPECT_EQ(opened, QStringList{u"B2|2026-11-06|"_qs}); // an empty cell passes an empty code
        // The window was cancelled, yet the cell shows the new leave: the line was already stored,
        // and the cell is drawn again after a cancel too.
        EXPECT_EQ(s.gridModel()->index(b2, column(6)).data().toString(), u"!"_qs);
        s.exitButton()->click();
    });
    // One line was added by the hook to the four that stood there before, and the cancel did not
    // take it back.
    EXPECT_EQ(count("VK.SRITEM"), 5);
}

TEST_P(WorkarrangeTest, OperationButtonsAndPicksReachTheRosterAndDrawOnlyTheirCells)
{
    withWizard([&](WorkarrangeScreen& s) {
        s.loadRoster();
        const int one = s.roster()->rowOf(u"1"), b2 = s.roster()->rowOf(u"B2");
        int drawn = 0;
        // A signal counts as many cells as its rectangle covers, so one signal for a whole row
        // would not pass as a single cell.
        QObject::connect(s.gridModel(), &QAbstractItemModel::dataChanged,
                         [&](const QModelIndex& from, const QModelIndex& to) {
                             drawn += (to.row() - from.row() + 1) * (to.column() - from.column() + 1);
                         });
        // Continuous mode is switched on first, so that one copy source serves several targets
        // until the stop button ends the operation.
        s.continuousButton()->click();
        s.operationButton(RosterOperation::Copy)->click();
        // The first pick after pressing Copy names the source and draws nothing; the three picks
        // that follow are targets, which gives three drawn cells.
        s.pickCell(one, 2);
        for (int day : {10, 11, 12})
            s.pickCell(b2, day);
        EXPECT_EQ(drawn, 3);
        for (int day : {10, 11, 12})
            EXPECT_EQ(s.gridModel()->index(b2, column(day)).data().toString(), u"N"_qs);
        s.stopButton()->click();
        EXPECT_EQ(s.operations()->active(), RosterOperation::None);

        s.operationButton(RosterOperation::Delete)->click();
        // Of the three listed employees B2 is taken out of the grid, which leaves two rows.
        s.pickEmployee(b2);
        EXPECT_EQ(s.gridModel()->rowCount(), 2);

        // The rest-day source is read as the button is pressed.
        settings.setMark(u"2", 43, 1, u"0");
        messages.reset();
        s.operationButton(RosterOperation::RestToggle)->click();
        EXPECT_EQ(messages.boxTexts(), QStringList{u"休假參照班別公休檔時，無法使用此功能"_qs});
    });
}

TEST_P(WorkarrangeTest, ASaveStoresTheRosterAndLoadsItAgain)
{
    settings.setMark(u"1", 253, 1, u"0");
    settings.setMark(u"1", 254, 1, u"S");
    withWizard([&](WorkarrangeScreen& s) {
        s.loadRoster();
        s.continuousButton()->click();
        s.operationButton(RosterOperation::Copy)->click();
        s.pickCell(s.roster()->rowOf(u"1"), 2);
        for (int day : {10, 11, 12})
            s.pickCell(s.roster()->rowOf(u"B2"), day);
        s.stopButton()->click();
        // Clears earlier texts, so the comparison shows that the save raised exactly one message.
        messages.reset();
        s.saveButton()->click();
        EXPECT_EQ(messages.boxTexts(), QStringList{u"存檔成功"_qs});
        // The save loads the roster anew, so the row is looked up again instead of reusing a
        // number from before.
        const int b2 = s.roster()->rowOf(u"B2");
        for (int day : {10, 11, 12})
            EXPECT_EQ(s.gridModel()->index(b2, column(day)).data().toString(), u"N"_qs);
        // Four rows from the first load plus the three copied to B2 make seven.
        EXPECT_EQ(s.roster()->snapshot().size(), 7u); // loaded again from the new document
    });
    // Read after the wizard has closed: all seven rows stand under the one new document, including
    // those that came from S1 and S2.
    EXPECT_EQ(rows(u"SELECT count(*) FROM VK.STITEM WHERE tradeno = 'S00001'"_qs).at(0).at(0), u"7"_qs);
}

// Only SQLite is instantiated, since the picker test counts tables through a SQLite system table.
INSTANTIATE_TEST_SUITE_P(Sqlite, WorkarrangeTest, ::testing::Values(deruriro::testing::TestEngine::Sqlite),
                         deruriro::testing::engineName);

} // namespace
} // namespace deruriro::modules::testing
