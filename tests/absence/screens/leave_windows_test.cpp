// The leave screen's approval block as the switches and the document's flag leave it, and the ways
// the search dialog, its line list and the browse list answer the screen.
#include "srest_fixture.h"

#include "absence/leave_searches.h"
#include "absence/screens/leave_search.h"
#include "absence/screens/leave_windows.h"
#include "framework/sorted_browse.h"
#include "framework/screens/name_column_delegate.h"
#include "framework/screens/show_grid.h"
#include "framework/screens/sorted_browse_list.h"
#include "personnel/screens/choice_list.h"
#include "personnel/screens/code_list_box.h"
#include "platform/text/big5_width.h"

#include <QToolButton>

namespace deruriro::absence::testing {
namespace {

// Drives the leave screen and its helper windows with simulated clicks over four seeded documents,
// then checks which number the screen shows, which boxes appeared and what the tables hold. A
// modal window blocks the click that opens it, so its handler is queued with whenShown before that
// click and runs inside the window's own event loop. Loops that open a screen per case release it
// and settle before the next case, so no window or selection carries over.
class LeaveWindowsTest : public SrestFixture {
protected:
    // Three documents of E001 (A01 stored) and one of E002 stored with department B01.
    void storeDocuments()
    {
        // L00002 is the only document with chkmk 1, so tests reach for it when they need an
        // approved one and for L00003 when they need one that is not. L00004 alone carries another
        // employee and department.
        put("VK", "SREST", {"srno", "datadate", "salesno", "deptno", "srtype", "srtday", "chkmk"},
            {{C("L00001"), D(nov(2)), C("E001"), C("A01"), C(u"事假"_qs), N(1), N(0)},
             {C("L00002"), D(nov(3)), C("E001"), C("A01"), C(u"病假"_qs), N(1), N(1)},
             {C("L00003"), D(nov(4)), C("E001"), C("A01"), C(u"事假"_qs), N(1), N(0)},
             {C("L00004"), D(nov(5)), C("E002"), C("B01"), C(u"事假"_qs), N(1), N(0)}});
        // L00002's day is split into two half-day lines. A list of lines therefore shows its
        // number twice, while a list of documents must show it once.
        put("VK", "SRITEM", {"srno", "line_no", "salesno", "srtype", "tradedate", "srday"},
            {{C("L00001"), N(1), C("E001"), C(u"事假"_qs), D(nov(2)), N(1)},
             {C("L00002"), N(1), C("E001"), C(u"病假"_qs), D(nov(3)), N(0.5)},
             {C("L00002"), N(2), C("E001"), C(u"病假"_qs), D(nov(3)), N(0.5)},
             {C("L00003"), N(1), C("E001"), C(u"事假"_qs), D(nov(4)), N(1)},
             {C("L00004"), N(1), C("E002"), C(u"事假"_qs), D(nov(5)), N(1)}});
    }
    // Cuts trailing blanks so the number compares equal to a plain literal such as "L00002".
    static QString current(SrestScreen* s) { return text::trimRight(s->header().value("srno").toText()); }
    // OK answers with the grid's current row, so the row (counted from 0) has to be made current
    // before the click.
    static void chooseRow(framework::ShowGrid* grid, int row)
    {
        grid->grid()->setCurrentIndex(grid->grid()->model()->index(row, 0));
        QTest::mouseClick(grid->okButton(), Qt::LeftButton);
    }
};

TEST_F(LeaveWindowsTest, TheBlockFollowsTheSwitchesAndAnApprovedDocumentIsGuarded)
{
    storeDocuments();
    // The stamp follows the document's chkmk and not the module switch: L00002 counts as stamped
    // in the first case although the block around it is hidden. Likewise Edit is refused there
    // with the module off, because the refusal depends on the approval and the missing right.
    const struct {
        const char* name;
        const char* module; // 5:2
        int mayEdit;        // _xsmmark
        const char* srno;
        bool shown, stamped, editRefused;
    } cases[] = {
        {"no approval module", "0", 0, "L00002", false, true, true},
        {"an approved document, and no right to edit approvals", "1", 0, "L00002", true, true, true},
        {"an approved document, with the right", "1", 1, "L00002", true, true, false},
        {"a document not approved", "1", 0, "L00003", true, false, false},
    };
    // The first case fills shortHeight and the other three fill fullHeight, so the comparison
    // after the loop needs at least one case with the block hidden and one with it shown.
    int shortHeight = 0, fullHeight = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both settings are in place before openSrest, so the screen is built under its own case's
        // switches.
        settings.setMark(core::Mark::ApprovalModule, QString::fromLatin1(c.module));
        settings.set(u"_xsmmark", c.mayEdit);
        messages.reset();
        SrestScreen* s = openSrest();
        s->navigator().showKey(QString::fromLatin1(c.srno));
        settle();
        ASSERT_EQ(current(s), c.srno);
        EXPECT_EQ(!s->approvalBlock()->isHidden(), c.shown);
        (c.shown ? fullHeight : shortHeight) = s->form()->sizeHint().height();
        EXPECT_EQ(s->approvalBlock()->stampShown(), c.stamped);
        EXPECT_FALSE(s->approvalBlock()->stamp()->pixmap().isNull()) << "the stamp is the company's jpg/g.gif";
        press(s, ToolbarButton::Edit);
        // A refused Edit leaves condflag at 2, the viewing state; an accepted one moves it to 3.
        EXPECT_EQ(s->condflag(), c.editRefused ? 2 : 3);
        // value(0) yields an empty string when no box was shown, so one comparison covers both the
        // refusal text and the silent case.
        EXPECT_EQ(messages.boxTexts().value(0), c.editRefused ? u"無修改已審核單據之權限"_qs : QString());
        // An accepted Edit is undone first, so the screen is not released in the middle of an
        // edit.
        if (!c.editRefused)
            press(s, ToolbarButton::Undo);
        static_cast<framework::StdScreen*>(s)->release();
        settle();
    }
    EXPECT_LT(shortHeight, fullHeight) << "without the block the window ends above it";

    // Delete is never guarded: an approved document goes when the clerk confirms.
    settings.setMark(core::Mark::ApprovalModule, u"1");
    // The right to edit approvals is withheld on purpose: the same settings that made Edit refuse
    // L00002 above must still let Delete through.
    settings.set(u"_xsmmark", 0);
    SrestScreen* s = openSrest();
    s->navigator().showKey(u"L00002"_qs);
    settle();
    // The answer is scripted before the click because the question is asked while the click is
    // being handled.
    messages.script(core::kYes);
    press(s, ToolbarButton::Delete);
    EXPECT_EQ(rows("SELECT count(*) FROM VK.SREST WHERE srno = 'L00002'"), QStringList{"0"});
    // L00002 had two lines, so a zero here shows that the lines go together with their header.
    EXPECT_EQ(rows("SELECT count(*) FROM VK.SRITEM WHERE srno = 'L00002'"), QStringList{"0"});
}

// Each case is a function run inside the search dialog, paired with the document the screen must
// show afterwards and the rows the line list must have offered. The Query click returns only when
// the dialog has closed, so the checks can follow it directly.
TEST_F(LeaveWindowsTest, WhatTheSearchAnswersTheScreen)
{
    storeDocuments();
    struct Case {
        const char* name;
        std::function<void(LeaveSearch&)> act;
        const char* shows; // the document the screen shows after it
        QStringList listed; // the line list's numbers, when it opened
    };
    QStringList listed;
    // Queues a reader for the line list that records column 0 of each row and then runs the given
    // step. It has to be called before ok, whose click opens the list. The step is captured by
    // value because the handler runs after this call has returned; listed is captured by reference
    // and outlives it.
    const auto list = [&listed](std::function<void(personnel::ChoiceList&)> then) {
        whenShown<personnel::ChoiceList>([&listed, then](personnel::ChoiceList& l) {
            listed.clear();
            for (int r = 0; r < l.showGrid()->grid()->model()->rowCount(); ++r)
                listed << l.showGrid()->grid()->model()->index(r, 0).data().toString().trimmed();
            then(l);
        });
    };
    const auto ok = [](LeaveSearch& f) { QTest::mouseClick(f.form()->findChild<QToolButton*>(u"cmdok"_qs), Qt::LeftButton); };
    const Case cases[] = {
        {"a typed number", [&](LeaveSearch& f) { f.numberBox()->setText(u"L00002"_qs); ok(f); }, "L00002", {}},
        {"an employee's lines across his documents, one chosen",
         [&](LeaveSearch& f) {
             f.employeeBox()->setText(u"E001"_qs);
             // Row 2 of L00001, L00002, L00002, L00003 is the second line of L00002, so choosing a
             // line leads to the document it belongs to.
             list([](personnel::ChoiceList& l) { chooseRow(l.showGrid(), 2); });
             ok(f);
         },
         "L00002", {"L00001", "L00002", "L00002", "L00003"}},
        {"a department's lines by the department stored on the document",
         [&](LeaveSearch& f) {
             // The box is set by position, so the code B01 is first looked up in codes(), which
             // runs parallel to the box's entries.
             f.departmentBox()->setCurrentIndex(f.departmentBox()->codes().indexOf(u"B01"_qs));
             list([](personnel::ChoiceList& l) { chooseRow(l.showGrid(), 0); });
             ok(f);
         },
         "L00004", {"L00004"}},
        {"the line list cancelled: the screen stays",
         [&](LeaveSearch& f) {
             f.employeeBox()->setText(u"E001"_qs);
             list([](personnel::ChoiceList& l) { QTest::mouseClick(l.showGrid()->cancelButton(), Qt::LeftButton); });
             ok(f);
         },
         "L00003", {"L00001", "L00002", "L00002", "L00003"}},
        {"nothing found: the first document, without a message",
         [&](LeaveSearch& f) { f.employeeBox()->setText(u"E003"_qs); ok(f); }, "L00001", {}},
        {"no criterion: nothing to search, the screen stays", [&](LeaveSearch& f) { ok(f); }, "L00003", {}},
        {"cancel", [](LeaveSearch& f) { f.cancel(); }, "L00003", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases that open no line list never touch listed, so rows from the case before would
        // otherwise be compared with their empty expectation.
        listed.clear();
        messages.reset();
        SrestScreen* s = openSrest();
        // Starting on L00003 keeps the outcomes apart: staying shows L00003, falling back to the
        // first document shows L00001, and the successful searches land on L00002 or L00004.
        s->navigator().showKey(u"L00003"_qs);
        settle();
        whenShown<LeaveSearch>(c.act);
        press(s, ToolbarButton::Query);
        EXPECT_EQ(current(s), c.shows);
        EXPECT_EQ(listed, c.listed);
        EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
        static_cast<framework::StdScreen*>(s)->release();
        settle();
    }
}

TEST_F(LeaveWindowsTest, TheCriteriaExcludeOneAnotherAndTheEmployeeGivesHisDepartment)
{
    auto* f = new LeaveSearch(host);
    // Opening returns while the window is still up, so the checks run straight on it without
    // whenShown. The dialog is held in a local to keep it alive until the end of the test.
    const std::unique_ptr<framework::ScreenDialog> dialog = framework::openModalWindow(f, &area);
    f->numberBox()->setText(u"L"_qs);
    EXPECT_FALSE(f->employeeBox()->parentWidget()->isEnabled());
    EXPECT_FALSE(f->departmentBox()->isEnabled());
    f->numberBox()->clear();
    EXPECT_TRUE(f->employeeBox()->parentWidget()->isEnabled());
    EXPECT_TRUE(f->departmentBox()->isEnabled());
    f->employeeBox()->setText(u"E001"_qs);
    // setText does not emit editingFinished, so the signal is sent by hand to trigger the lookup
    // of the name and department.
    emit f->employeeBox()->editingFinished();
    EXPECT_EQ(f->employeeName(), u"王大明"_qs);
    // With nothing selected the index is -1 and value() gives an empty string, so a missing
    // selection shows up as a failed comparison.
    EXPECT_EQ(f->departmentBox()->codes().value(f->departmentBox()->currentIndex()), u"A01"_qs);
    EXPECT_FALSE(f->numberBox()->parentWidget()->isEnabled()) << "the employee stays the criterion";
    f->cancel();
}

TEST_F(LeaveWindowsTest, TheBrowseListAnswersTheChosenDocumentOrLeavesTheScreenWhereItIs)
{
    storeDocuments();
    // Both rounds start on L00003, so the chosen document L00002 cannot be mistaken for a screen
    // that simply stayed.
    for (const bool choose : {true, false}) {
        SCOPED_TRACE(choose ? "chosen" : "cancelled");
        SrestScreen* s = openSrest();
        s->navigator().showKey(u"L00003"_qs);
        settle();
        QStringList names;
        whenShown<framework::SortedBrowseList>([choose, &names](framework::SortedBrowseList& list) {
            QAbstractItemModel* m = list.model();
            for (int r = 0; r < m->rowCount(); ++r)
                names << m->index(r, 3).data().toString().trimmed();
            if (choose) {
                // Row 1 is the second document, L00002. The list answers with its current row, so
                // that is set before choose().
                list.grid()->setCurrentIndex(m->index(1, 0));
                list.choose();
            } else {
                list.cancel();
            }
        });
        // The action is called directly and not through press, so the test settles by itself
        // before looking at the screen.
        s->browseAction();
        settle();
        EXPECT_EQ(names, (QStringList{u"王大明"_qs, u"王大明"_qs, u"王大明"_qs, u"林美玲"_qs}))
            << "each document once, named";
        EXPECT_EQ(current(s), choose ? "L00002" : "L00003");
        static_cast<framework::StdScreen*>(s)->release();
        settle();
    }
}

TEST_F(LeaveWindowsTest, ThePickWindowListsFromTheTypedNumberWithTheEmployeesName)
{
    storeDocuments();
    // A blank entry lists from the first number; "L00003" starts at that document and runs on to
    // L00004, so the typed text is a starting point and not a filter.
    const struct {
        const char* typed;
        QStringList listed;
    } cases[] = {
        {"", {"L00001|王大明|1.00", "L00002|王大明|1.00", "L00003|王大明|1.00", "L00004|林美玲|1.00"}},
        {"L00003", {"L00003|王大明|1.00", "L00004|林美玲|1.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QStringList listed;
        whenShown<personnel::SeekWindow>([&listed](personnel::SeekWindow& w) {
            const QAbstractItemModel* m = w.showGrid()->grid()->model();
            // The name column draws the name of the number it holds.
            auto* names = dynamic_cast<framework::NameColumnDelegate*>(w.showGrid()->grid()->itemDelegateForColumn(3));
            // A failed assertion returns from this handler only, leaving the window open until the
            // fixture's eight-second watch releases it.
            ASSERT_TRUE(names);
            for (int r = 0; r < m->rowCount(); ++r)
                listed << QStringList{m->index(r, 0).data().toString().trimmed(),
                                      names->nameOf(m->index(r, 3).data().toString()),
                                      m->index(r, 5).data().toString().trimmed()}
                              .join(u'|');
            // No row is selected first, so OK answers with the top row. The check below expects
            // exactly that: the part before the first '|' of the first listed entry.
            QTest::mouseClick(w.showGrid()->okButton(), Qt::LeftButton);
        });
        const std::optional<QString> answer =
            picks.open(u"seeksr"_qs, framework::PickRequest{QString::fromLatin1(c.typed), 3, 5, &area});
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(answer.value_or(QString()).trimmed(), c.listed.value(0).section(u'|', 0, 0));
    }
}

TEST_F(LeaveWindowsTest, TheBrowseListSortsDatesByTheirShownTextAndFindsFromTheTypedKey)
{
    // The two dates are picked so that calendar order and text order disagree: 31 December 2025 is
    // earlier, yet "01/05/2026" sorts before "12/31/2025".
    put("VK", "SREST", {"srno", "datadate", "salesno"},
        {{C("L00001"), D(QDate(2026, 1, 5)), C("E001")}, {C("L00002"), D(QDate(2025, 12, 31)), C("E001")}});
    db::DataSession session(*db);
    const QString table = u"leavebrs"_qs;
    db::Result<db::RowSet*> rows = buildLeaveBrowseList(session, table);
    ASSERT_TRUE(rows.ok());
    const framework::SortedBrowseConfig config = leaveBrowseConfig(core::DateFormat::MonthDayYear);
    framework::SortedRows byDate;
    // Entry 1 of the configuration is the date order and entry 0 the number order; the indexes
    // below depend on that sequence.
    byDate.sort(**rows, config.entries[1].key);
    EXPECT_EQ(byDate.key(0), "01/05/2026") << "a month-first date sorts as it reads";
    EXPECT_EQ(byDate.key(1), "12/31/2025");
    framework::SortedRows byNumber;
    byNumber.sort(**rows, config.entries[0].key);
    EXPECT_EQ(byNumber.find(u"L00002"), 1);
    // "L9" is greater than "L00002" from its second character on, so the search ends at 2, the row
    // count, and not at -1.
    EXPECT_EQ(byNumber.find(u"L9"), 2) << "past the last row";
    // Closed last, once both orders have been read.
    session.close(table);
}

} // namespace
} // namespace deruriro::absence::testing
