// The employee screen walked through as a clerk uses it: opened from the menu, an employee added
// with fields on several pages and lines on all five grids, saved, opened again, edited and undone,
// deleted with its lines; a failing write stores nothing; the settings that change what it shows;
// its small windows.
#include "framework/screens/adjust_window.h"
#include "framework/screens/screen_catalogue.h"
#include "framework/screens/screen_windows.h"
#include "output/screens/photo_input.h"
#include "personnel/employee_windows.h"
#include "framework/screens/sorted_browse_list.h"
#include "personnel/screens/attachment_window.h"
#include "personnel/screens/employee_help_windows.h"
#include "personnel/screens/photo_window.h"
#include "personnel/screens/proportional_picture.h"
#include "personnel/screens/data_sheet_print_screen.h"
#include "personnel/screens/employee_search_screen.h"
#include "personnel/screens/applicant_take.h"
#include "personnel/screens/attendance_totals_dialog.h"
#include "framework/screens/choice_inputs.h"
#include "personnel/screens/employee_screen.h"
#include "personnel/screens/screens_fixture.h"
#include "personnel/screens/seek_windows.h"
#include "framework/screens/show_grid.h"
#include "core/messages.h"
#include "core/settings_value.h"
#include "platform/db/row_set.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

namespace deruriro::personnel::testing {
namespace {

using framework::ToolbarButton;

// Three employees of whom only E001 has lines: one pay item at its default amount and one family
// member. Lines left behind or taken from another employee therefore show as soon as a test moves
// or deletes. The tests act through the screen's own buttons and boxes and check the result in the
// row sets or, by rows(), in the database. The expected values take the current day to be 5
// January 2024.
class EmployeeScreenTest : public ::testing::Test, public ScreensFixture {
protected:
    EmployeeScreenTest()
    {
        put("DEPT", {{{"deptno", C("A01")}, {"deptname", C("管理部")}}, {{"deptno", C("B01")}, {"deptname", C("生產部")}}});
        put("JOBGRADE", {{{"jobno", C("01")}, {"jobgrade", C("經理")}}});
        put("SITEM", {{{"sitemno", C("A01")}, {"itemtype", C("+")}, {"itemname", C("伙食津貼")}, {"payprice", N(2400)}},
                      {{"sitemno", C("L01")}, {"itemtype", C("-")}, {"itemname", C("遲到扣款")}}});
        put("SALES", {{{"salesno", C("E001")},
                       {"salesname", C("王大明")},
                       {"idno", C("A123456789")},
                       {"startdate", D(2023, 1, 5)},
                       {"datadate", D(2023, 1, 5)}},
                      {{"salesno", C("E002")}, {"salesname", C("林美玲")}, {"startdate", D(2020, 6, 1)}},
                      {{"salesno", C("E003")}, {"salesname", C("陳志強")}}});
        put("SAITEM", {{{"salesno", C("E001")}, {"sitemno", C("A01")}, {"payprice", N(2400)}}});
        put("SAFAM", {{{"salesno", C("E001")}, {"line_no", N(1)}, {"famname", C("王媽媽")}}});
    }

    EmployeeScreen* openScreen()
    {
        area.resize(1250, 850);
        area.show();
        // Opened through the catalogue with the menu position that the rights table is also
        // indexed by, so a test that sets rights for this pad and item reaches this screen.
        framework::StdScreen* s = catalogue.openMain(host, u"sales"_qs, {kEmployeePad, kEmployeeItem});
        // Qt gives keyboard focus only inside the active window. Without this, typeInto's focus
        // changes and the focus checks would not take effect.
        QApplication::setActiveWindow(&area);
        // Null when the catalogue opened nothing or a screen of another class. Tests that go on
        // without checking rely on the opening having worked.
        auto* screen = qobject_cast<EmployeeScreen*>(s);
        if (screen)
            (void)0;
        return screen;
    }
    static void press(EmployeeScreen* s, ToolbarButton b) { QTest::mouseClick(s->toolbar()->button(b), Qt::LeftButton); }
    // Null for a field whose input is not a line edit, such as the lists for sex or shift.
    static QLineEdit* box(EmployeeScreen* s, const QString& field) { return qobject_cast<QLineEdit*>(s->inputOf(field)); }
    // Types into a field's box and leaves it, as a clerk would.
    static void typeInto(EmployeeScreen* s, const QString& field, const QString& text)
    {
        QLineEdit* b = box(s, field);
        // The assertion leaves only this helper, so the calling test carries on after a missing
        // box; the field's name in the message tells which one it was.
        ASSERT_TRUE(b) << field.toStdString();
        // A box on a page that is not in front cannot take the focus, so its page is brought
        // forward first. The number and name stand outside the pages, match none of them and leave
        // the page as it is.
        for (int page = 0; page < s->pages()->count(); ++page)
            if (s->pages()->widget(page)->isAncestorOf(b))
                s->pages()->setCurrentIndex(page);
        b->setFocus();
        // Events posted by the focus change run before the selection is made, so the selection
        // stands and the typed text replaces the old value instead of joining it.
        QCoreApplication::processEvents();
        b->selectAll();
        for (const QChar c : text) {
            // Only ASCII characters have a key that keyClick can send. Chinese ones go as a key
            // event that carries its text with no key code.
            if (c.unicode() < 0x80)
                QTest::keyClick(b, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, b, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        // Leaving the box is what sets off its checks and conversions. The events are then run so
        // that the caller sees the finished state.
        QTest::keyClick(b, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    // Reads the first column of each row straight from the database, past the screen's buffers, so
    // it shows only what has been stored. Tests that need several columns join them with || in the
    // SQL, where one NULL would blank the whole text.
    QStringList rows(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        require(stmt ? db::Status() : db::Status(stmt.error()));
        QStringList out;
        while (*stmt->next())
            out << stmt->text(0);
        return out;
    }
    static bool anyChanges(EmployeeScreen* s)
    {
        // The header and all five line sets are asked, since a computed value written into a field
        // while only looking would mark a row changed and make a mere browse look like an edit.
        bool changed = s->header().hasChanges();
        for (db::RowSet* r : {s->lines().items, s->lines().employment, s->lines().family, s->lines().training,
                              s->lines().documents})
            changed = changed || r->hasChanges();
        return changed;
    }
    static void append(db::RowSet* view, std::initializer_list<std::pair<const char*, db::Value>> values)
    {
        // setValue writes to the current row, so this relies on the appended row becoming current.
        // The values go in past the grid, without what a cell does when the cursor enters or
        // leaves it.
        view->appendRow();
        for (const auto& [f, v] : values)
            require(view->setValue(f, v));
    }
};

TEST_F(EmployeeScreenTest, OpensFromTheMenuAndBrowsingLeavesNoChangedRow)
{
    EmployeeScreen* s = openScreen();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->form()->windowTitle(), "員工資料建立系統");
    // The flag is 2 while browsing and 1 while adding; other tests read it to see whether a save
    // went through or was refused.
    EXPECT_EQ(s->property("pCondflag").toInt(), 2);
    EXPECT_EQ(box(s, u"salesno"_qs)->text().trimmed(), "E001");
    QStringList tabs;
    // Pages count from 0, while lineGrid() takes the page's number counted from 1: the pay items
    // are page 2 and grid 3, the family page 5 and grid 6, the attachments page 8 and grid 9.
    for (int i = 0; i < s->pages()->count(); ++i)
        tabs << s->pages()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"基本資料", "薪資設定", "薪資項目", "詳細資料", "工作經歷", "家庭背景", "教育訓練",
                                 "備註", "附件"}));
    // What the screen computes is shown: the seniority rule's years and months (the first month,
    // entered after its first day, and the last, short of its half, do not count), days both ends.
    EXPECT_EQ(s->seniorityBox(0)->text(), "0");
    // Starting on 5 January 2023 and counted to 5 January 2024, February to December make the 11
    // months. The 365 days between the two dates become 366 with both ends counted.
    EXPECT_EQ(s->seniorityBox(1)->text(), "11");
    EXPECT_EQ(s->seniorityBox(2)->text(), "366");
    EXPECT_EQ(box(s, u"salesname"_qs)->text().trimmed(), "王大明");
    EXPECT_EQ(s->lineGrid(3)->gridModel()->index(0, 2).data(Qt::DisplayRole).toString().isEmpty(), false);
    EXPECT_FALSE(anyChanges(s));
    // Next, Next, Top: E002, E003 and back to E001. Each move recomputes what is shown, and none
    // of it may end up as a change in a row set.
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(s->navigatorBar()->button(i < 2 ? framework::NavigatorButton::Next : framework::NavigatorButton::Top),
                          Qt::LeftButton);
        EXPECT_FALSE(anyChanges(s)) << i;
    }
    EXPECT_EQ(box(s, u"salesno"_qs)->text().trimmed(), "E001");
    EXPECT_FALSE(s->addressButton(1)->isEnabled());

    if (!screenshotFolder().isEmpty()) {
        for (bool en : {false, true}) {
            static_cast<framework::StdScreen*>(s)->release();
            // A deferred deletion waits for the event loop. Sending those events now lets a screen
            // just released go before the next one opens; the tests that open the screen
            // repeatedly do the same.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Set between the two screens, so that the one opened next is built in this language.
            setEnglish(en);
            EmployeeScreen* shown = openScreen();
            for (int page = 0; page < shown->pages()->count(); ++page) {
                shown->pages()->setCurrentIndex(page);
                shoot(shown, u"sales_page%1_%2"_qs.arg(page + 1).arg(en ? u"en"_qs : u"zh"_qs));
            }
            const QString lang = en ? u"en"_qs : u"zh"_qs;
            whenShown<EmployeeHelpWindow>([lang](EmployeeHelpWindow& w) {
                shoot(&w, u"salidno_"_qs + lang);
                w.okButton()->click();
            });
            shown->pages()->setCurrentIndex(0);
            QTest::mouseClick(shown->inputOf(u"idno"_qs), Qt::RightButton);
            whenShown<AttachmentWindow>([lang](AttachmentWindow& w) {
                shoot(&w, u"intdocft_"_qs + lang);
                w.closeButton()->click();
            });
            // E001 has no documents, so a line is added just to give the window something to open
            // on, and is reverted afterwards so that the screen is left without a change.
            shown->lines().documents->appendRow();
            shown->openAttachment(0);
            shown->lines().documents->revertAll();
            s = shown;
        }
    }
}

TEST_F(EmployeeScreenTest, AddSaveReopenUndoAndDeleteWithAllLines)
{
    EmployeeScreen* s = openScreen();
    press(s, ToolbarButton::New);
    ASSERT_EQ(s->property("pCondflag").toInt(), 1);
    EXPECT_TRUE(s->addressButton(1)->isEnabled());
    // An existing number is refused by its box; a lower-case one comes out upper case.
    typeInto(s, u"salesno"_qs, u"e001"_qs);
    // The typed e001 matches the stored E001, so the duplicate check works on the upper-case form.
    // value(0) gives an empty text when no box came up, which fails the comparison and does not
    // stop the run.
    EXPECT_EQ(messages.boxTexts().value(0), "此編號已存在檔內");
    typeInto(s, u"salesno"_qs, u"e009"_qs);
    EXPECT_EQ(box(s, u"salesno"_qs)->text().trimmed(), "E009");
    typeInto(s, u"salesname"_qs, u"張三"_qs);
    // Year 112 of the Republic calendar is 2023. From 1 January 2023 to 5 January 2024 is 369
    // days, 370 with both ends, which is the tduring expected in the stored row.
    typeInto(s, u"startdate"_qs, u"0112.01.01"_qs);
    typeInto(s, u"salaryb"_qs, u"32000"_qs);
    typeInto(s, u"workday"_qs, u"21"_qs);
    typeInto(s, u"incardno"_qs, u"c0009"_qs);

    // These are the open screen's own row sets, so `l` is not used after the screen is released
    // further down.
    const EmployeeLines& l = s->lines();
    // The lines are given neither an employee number nor a date; the save has to fill in both, as
    // the queries below check.
    append(l.items, {{"sitemno", C("A01")}, {"payprice", N(100)}});
    append(l.items, {{"sitemno", C("A01")}, {"payprice", N(200)}}); // one item twice: both kept
    append(l.items, {{"payprice", N(5)}});                           // no item: dropped
    append(l.employment, {{"line_no", N(1)}, {"befcom", C("舊公司")}});
    append(l.employment, {{"befcom", C("從未編號")}});
    append(l.family, {{"line_no", N(1)}, {"famname", C("張媽媽")}});
    append(l.training, {{"trplano", C("T1")}, {"tkind", C("消防")}}); // number 0, a course: kept
    append(l.training, {{"tkind", C("急救")}});                        // neither: dropped
    append(l.documents, {{"line_no", N(1)}, {"dockind", C("合約")}});
    // The answer is queued before the click because the question comes up inside the save.
    messages.script(core::kNo); // no further employee after this one
    press(s, ToolbarButton::Save);
    ASSERT_EQ(s->property("pCondflag").toInt(), 2) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_FALSE(s->addressButton(1)->isEnabled());

    // The figures come back as 32000.0 and 370.0 because the columns hold floating-point numbers.
    // other1 was not typed: 其他1 is what the save writes for it.
    EXPECT_EQ(rows(u"SELECT salesname || '|' || incardno || '|' || salaryb || '|' || workday || '|' || tduring || "
                   "'|' || other1 || '|' || datadate FROM RZ.SALES WHERE salesno = 'E009'"_qs),
              QStringList{"張三|C0009|32000.0|21.0|370.0|其他1|20240105"});
    // Two lines with the same item differ only by amount, so they are read in the order they were
    // inserted.
    EXPECT_EQ(rows(u"SELECT salesno || ':' || payprice || ':' || datadate FROM RZ.SAITEM WHERE salesno = 'E009' "
                   "ORDER BY _rid"_qs),
              (QStringList{"E009:100.0:20240105", "E009:200.0:20240105"}));
    EXPECT_EQ(rows(u"SELECT befcom FROM RZ.SACOM WHERE salesno = 'E009'"_qs), QStringList{"舊公司"});
    EXPECT_EQ(rows(u"SELECT famname FROM RZ.SAFAM WHERE salesno = 'E009'"_qs), QStringList{"張媽媽"});
    EXPECT_EQ(rows(u"SELECT tkind FROM RZ.SATRAN WHERE salesno = 'E009'"_qs), QStringList{"消防"});
    EXPECT_EQ(rows(u"SELECT dockind FROM RZ.SADOC WHERE salesno = 'E009'"_qs), QStringList{"合約"});
    // A line written before it was given its number would lie here under a blank one, belonging to
    // no employee.
    EXPECT_EQ(rows(u"SELECT count(*) FROM RZ.SAITEM WHERE salesno = ''"_qs), QStringList{"0"});

    // Opened again: edited, then undone, the employee is as stored.
    static_cast<framework::StdScreen*>(s)->release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    s = openScreen();
    // E009 sorts after E003, so the last record is the one just added. The screen is a new one, so
    // what it shows was read from the database.
    QTest::mouseClick(s->navigatorBar()->button(framework::NavigatorButton::End), Qt::LeftButton);
    ASSERT_EQ(box(s, u"salesno"_qs)->text().trimmed(), "E009");
    EXPECT_EQ(s->lines().items->rowCount(), 2);
    press(s, ToolbarButton::Edit);
    typeInto(s, u"salesname"_qs, u"改名"_qs);
    // goTo comes first because setValue works on the current row. The name is changed through its
    // box and the family line directly in its row set, so the undo has to take back both the
    // header and the lines.
    ASSERT_TRUE(s->lines().family->goTo(0));
    require(s->lines().family->setValue("famname", C("改了")));
    press(s, ToolbarButton::Undo);
    EXPECT_EQ(box(s, u"salesname"_qs)->text().trimmed(), "張三");
    EXPECT_EQ(columnOf(*s->lines().family, "famname"), QStringList{"張媽媽"});
    EXPECT_FALSE(anyChanges(s));

    // Deleted: the employee and every line of it go; nobody else's.
    messages.script(core::kYes);
    press(s, ToolbarButton::Delete);
    EXPECT_EQ(rows(u"SELECT count(*) FROM RZ.SALES WHERE salesno = 'E009'"_qs), QStringList{"0"});
    for (const char* table : {"SAITEM", "SACOM", "SAFAM", "SATRAN", "SADOC"})
        EXPECT_EQ(rows(u"SELECT count(*) FROM RZ.%1 WHERE salesno = 'E009'"_qs.arg(QLatin1String(table))),
                  QStringList{"0"})
            << table;
    // The one family line left is E001's, which shows that the delete was limited to the
    // employee's own number.
    EXPECT_EQ(rows(u"SELECT count(*) FROM RZ.SAFAM"_qs), QStringList{"1"});
}

TEST_F(EmployeeScreenTest, AFailedWriteStoresNothingAndNamesTheFailingView)
{
    EmployeeScreen* s = openScreen();
    // The trigger makes one insert fail inside the database, on a training line that the screen
    // itself accepts. The header and pay item in the same save would be stored without trouble.
    ASSERT_TRUE(
        db->prepare(u"CREATE TRIGGER RZ.refuse BEFORE INSERT ON SATRAN BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs)
            ->run()
            .ok());
    press(s, ToolbarButton::New);
    typeInto(s, u"salesno"_qs, u"E010"_qs);
    append(s->lines().items, {{"sitemno", C("A01")}});
    append(s->lines().training, {{"line_no", N(1)}, {"tkind", C("消防")}});
    press(s, ToolbarButton::Save);
    // One mark for each view written: the single 0, in fifth place, is the one that failed, and
    // the other ten are 1.
    EXPECT_TRUE(messages.boxTexts().join(u'|').contains(u"(11110111111)"_qs)) << messages.boxTexts().join(u'|').toStdString();
    // Neither row was at fault, yet both must be gone: the save is one transaction, so a failure
    // in a line table takes the header back with it.
    EXPECT_EQ(rows(u"SELECT count(*) FROM RZ.SALES WHERE salesno = 'E010'"_qs), QStringList{"0"});
    EXPECT_EQ(rows(u"SELECT count(*) FROM RZ.SAITEM WHERE salesno = 'E010'"_qs), QStringList{"0"});
}

TEST_F(EmployeeScreenTest, ABlankNumberIsRefusedOnSave)
{
    EmployeeScreen* s = openScreen();
    press(s, ToolbarButton::New);
    typeInto(s, u"salesname"_qs, u"無號"_qs);
    press(s, ToolbarButton::Save);
    EXPECT_EQ(messages.boxTexts().value(0), "員工代號不可為空白,請重新輸入");
    // Still adding after the refusal, so the clerk can supply the number and save again. The three
    // rows counted below are the seeded ones.
    EXPECT_EQ(s->property("pCondflag").toInt(), 1);
    EXPECT_EQ(rows(u"SELECT count(*) FROM RZ.SALES"_qs), QStringList{"3"});
}

TEST_F(EmployeeScreenTest, TheIdNumberIsCheckedAsItsBoxIsLeftAndWarningsDoNotStopTheSave)
{
    EmployeeScreen* s = openScreen();
    // Moves to E002, which has no ID of its own, so the number typed next can only clash with
    // E001's.
    QTest::mouseClick(s->navigatorBar()->button(framework::NavigatorButton::Next), Qt::LeftButton);
    press(s, ToolbarButton::Edit);
    // Typed in lower case, it still matches E001's stored A123456789, so the comparison is made on
    // the upper-case form.
    typeInto(s, u"idno"_qs, u"a123456789"_qs);
    EXPECT_EQ(messages.boxTexts().value(0), "此身份證號與員工[E001王大明]重覆請重新輸入");
    // Here the check digit is wrong. A counts as 10 and gives 1, the first eight digits weighted 8
    // down to 1 give 120, so the sum is 121 and the last digit has to be 9 to reach a multiple of
    // ten.
    typeInto(s, u"idno"_qs, u"A123456780"_qs);
    EXPECT_EQ(messages.boxTexts().value(1), "此身份證號輸入錯誤請重新輸入");
    press(s, ToolbarButton::Save);
    EXPECT_EQ(rows(u"SELECT idno FROM RZ.SALES WHERE salesno = 'E002'"_qs), QStringList{"A123456780"});
}

TEST_F(EmployeeScreenTest, Setting2x1DatesEverySaveAndDisablesTheDateBox)
{
    // The arguments are the setting group, the position in it, the number of characters and the
    // text. It is set before the screen opens, since the date box is already disabled when first
    // looked at.
    settings.setMark(u"2", 1, 1, u"1");
    EmployeeScreen* s = openScreen();
    EXPECT_FALSE(s->inputOf(u"datadate"_qs)->isEnabled());
    press(s, ToolbarButton::Edit);
    typeInto(s, u"salesname"_qs, u"王大名"_qs);
    messages.script(core::kNo);
    press(s, ToolbarButton::Save);
    // The stored date was 5 January 2023, so this value can only come from the save.
    EXPECT_EQ(rows(u"SELECT datadate FROM RZ.SALES WHERE salesno = 'E001'"_qs), QStringList{"20240105"});
    // The lines take the record's date too.
    EXPECT_EQ(rows(u"SELECT datadate FROM RZ.SAFAM WHERE salesno = 'E001'"_qs), QStringList{"20240105"});
}

TEST_F(EmployeeScreenTest, ASaveWithNothingChangedChangesNothingStored)
{
    settings.setMark(u"2", 1, 1, u"1"); // the save dates the record
    settings.setMark(u"1", 273, 1, u"0"); // the day counts show no decimals
    // Preparing the statement does not run it; next() does. The value goes in by SQL before the
    // screen opens, so it has decimals that the box will not show.
    auto update = db->prepare(u"UPDATE RZ.SALES SET spday = 1.25 WHERE salesno = 'E001'"_qs);
    ASSERT_TRUE(update && update->next());
    const QString stored = u"SELECT datadate || '|' || tduring || '|' || other1 || '|' || spday FROM RZ.SALES "
                           "WHERE salesno = 'E001'"_qs;
    const QStringList before = rows(stored);
    EmployeeScreen* s = openScreen();
    // Shown as 1 while 1.25 is stored. Writing the shown text back on a save would lose the
    // quarter day, which the comparisons below would catch.
    EXPECT_EQ(box(s, u"spday"_qs)->text(), "1");
    press(s, ToolbarButton::Edit);
    messages.script(core::kNo);
    press(s, ToolbarButton::Save);
    // The date setting alone must not make a save count as a change: record date, seniority and
    // captions stay as they were, and the family line keeps its blank date.
    EXPECT_EQ(rows(stored), before);
    EXPECT_EQ(rows(u"SELECT datadate FROM RZ.SAFAM WHERE salesno = 'E001'"_qs), QStringList{""});

    // A change made, the save dates the record and writes what it computes; the day count stays.
    press(s, ToolbarButton::Edit);
    typeInto(s, u"salesname"_qs, u"王大名"_qs);
    messages.script(core::kNo);
    press(s, ToolbarButton::Save);
    // Now the record is written: today's date, 366 days and the default caption. The day count is
    // still 1.25, as its box was not touched.
    EXPECT_EQ(rows(stored), QStringList{"20240105|366.0|其他1|1.25"});
}

TEST_F(EmployeeScreenTest, WhatTheSettingsShowAndHide)
{
    // Mark 1 shows only the computed seniority, 0 only the typed one, and a blank shows both.
    struct Seniority {
        const char16_t* mark;
        bool computed, typed;
    } seniority[] = {{u"1", true, false}, {u"0", false, true}, {u" ", true, true}};
    for (const Seniority& c : seniority) {
        settings.setMark(u"1", 289, 1, c.mark);
        EmployeeScreen* s = openScreen();
        s->pages()->setCurrentIndex(1);
        // isVisibleTo asks whether the box would show if its page did, so the answer does not
        // depend on the state of the windows around the page.
        EXPECT_EQ(s->seniorityBox(0)->isVisibleTo(s->pages()->widget(1)), c.computed) << int(c.mark[0]);
        EXPECT_EQ(s->seniorityBox(2)->isVisibleTo(s->pages()->widget(1)), c.computed) << int(c.mark[0]);
        EXPECT_EQ(s->inputOf(u"tyear"_qs)->isVisibleTo(s->pages()->widget(1)), c.typed) << int(c.mark[0]);
        static_cast<framework::StdScreen*>(s)->release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // With control 1 the seventh character of the right decides on the base pay and the eighth on
    // the insured amounts. The last row has 0 in both places but control 0, so the right is not
    // applied and everything shows.
    struct Rights {
        const char16_t* control;
        const char16_t* right;
        bool basePay, insured;
    } rights[] = {
        {u"1", u"1111110111", false, true},
        {u"1", u"1111111011", true, false},
        {u"0", u"1111110011", true, true},
    };
    for (const Rights& c : rights) {
        settings.setMark(u"1", 40, 1, c.control);
        // A new table for each case, holding only the cell for this screen's menu position, so
        // nothing from the case before is left in it.
        core::SettingTable table(60, 200);
        table.setCell(kEmployeePad, kEmployeeItem, QString::fromUtf16(c.right));
        settings.set(u"_xur", table);
        EmployeeScreen* s = openScreen();
        const std::string why = QString::fromUtf16(c.control).toStdString() + " " + QString::fromUtf16(c.right).toStdString();
        // isHidden tells whether the input itself was hidden. isVisible would be false here in
        // each case, because these fields are on a page that is not in front.
        EXPECT_EQ(!s->inputOf(u"salaryb"_qs)->isHidden(), c.basePay) << why;
        // Without the right to see base pay, the amount column leaves the pay item grid as well:
        // three columns where there were four.
        EXPECT_EQ(s->lineGrid(3)->gridModel()->columnCount(), c.basePay ? 4 : 3) << why;
        EXPECT_EQ(!s->inputOf(u"laboinsu"_qs)->isHidden(), c.insured) << why;
        EXPECT_EQ(!s->inputOf(u"healinsu"_qs)->isHidden(), c.insured) << why;
        EXPECT_FALSE(s->captionOf(u"salaryb"_qs)->isHidden()) << why; // the label stays
        static_cast<framework::StdScreen*>(s)->release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The table of the last case, with both rights at 0, is still set. Control 0 keeps it from
    // hiding anything in the screen opened below.
    settings.setMark(u"1", 40, 1, u"0");

    // The late caption from the pay item of 1:314, the early one by default.
    settings.setMark(u"1", 314, 3, u"L01");
    // Day counts with the two decimals of 1:273.
    settings.setMark(u"1", 273, 1, u"2");
    EmployeeScreen* s = openScreen();
    EXPECT_EQ(s->captionOf(u"latert"_qs)->text(), "遲到扣款");
    EXPECT_EQ(s->captionOf(u"earlyt"_qs)->text(), "早  退");
    // An empty count is shown with the two decimals as well, not as a blank or a bare 0.
    EXPECT_EQ(box(s, u"workday"_qs)->text(), "0.00");
    press(s, ToolbarButton::Edit);
    typeInto(s, u"workday"_qs, u"1.234"_qs);
    EXPECT_EQ(box(s, u"workday"_qs)->text(), "1.23"); // no third decimal is taken
    // The box could merely be showing fewer digits, so the value in the row set is checked too:
    // 1.23, not 1.234.
    EXPECT_EQ(s->header().value("workday").toNumber(), 1.23);
}

TEST_F(EmployeeScreenTest, TheLineCellsAsTheCursorEntersThem)
{
    EmployeeScreen* s = openScreen();
    press(s, ToolbarButton::Edit);
    // A typed amount stays as the code cell is passed again; a zero one takes the item's default.
    db::RowSet* items = s->lines().items;
    ASSERT_EQ(items->rowCount(), 1);
    // 1800 differs from the default of 2400, so a default wrongly applied to this row would show.
    // The line appended next has no amount and does need it.
    require(items->setValue("payprice", N(1800)));
    append(items, {{"sitemno", C("A01")}});
    framework::RowSetGrid* g = s->lineGrid(3)->grid();
    s->pages()->setCurrentIndex(2);
    for (int row : {0, 1}) {
        g->setFocus();
        // The cursor goes to column 1 first because setting a current cell that is already current
        // does nothing; only a real move into column 0 counts as entering it.
        g->setCurrentIndex(g->model()->index(row, 1));
        g->setCurrentIndex(g->model()->index(row, 0));
        // Work that the cell entry leaves for the event loop has to be done before the next row is
        // entered.
        QTest::qWait(20);
    }
    EXPECT_EQ(columnOf(*items, "payprice"), (QStringList{"1800", "2400"}));
    // A family line numbered 0 takes its row's number as its first cell is entered.
    append(s->lines().family, {{"famname", C("王爸爸")}});
    framework::RowSetGrid* f = s->lineGrid(6)->grid();
    s->pages()->setCurrentIndex(5);
    f->setFocus();
    f->setCurrentIndex(f->model()->index(1, 2));
    f->setCurrentIndex(f->model()->index(1, 0));
    QTest::qWait(20);
    // The new line is the second row, so its 0 becomes 2. The first line already had its number
    // and keeps it.
    EXPECT_EQ(columnOf(*s->lines().family, "line_no"), (QStringList{"1", "2"}));
    // "眷" is a check box over a 0/1 number.
    QTest::mouseClick(f->viewport(), Qt::LeftButton, {}, f->visualRect(f->model()->index(0, 7)).center());
    // Only the clicked row turns to 1. One click is enough, with no editor to open or commit.
    EXPECT_EQ(columnOf(*s->lines().family, "faminsu"), (QStringList{"1", "0"}));
    // "存/歿" is chosen from its list; the family ID comes out upper case.
    f->setCurrentIndex(f->model()->index(0, 3));
    // The list exists only while the cell is being edited, so the editor is opened before it is
    // looked for, and commitEdit then moves the choice into the row set.
    f->edit(f->currentIndex());
    auto* living = qobject_cast<QComboBox*>(f->findChild<QComboBox*>());
    ASSERT_TRUE(living);
    living->setCurrentIndex(1);
    ASSERT_TRUE(s->lineGrid(6)->commitEdit());
    f->setCurrentIndex(f->model()->index(0, 8));
    f->edit(f->currentIndex());
    // Gives the editor time to take the focus, because the keys below are sent to whichever widget
    // has it.
    QTest::qWait(20);
    ASSERT_TRUE(QApplication::focusWidget());
    for (const char c : std::string("b2")) {
        QTest::keyClick(QApplication::focusWidget(), c);
    }
    ASSERT_TRUE(s->lineGrid(6)->commitEdit());
    EXPECT_EQ(columnOf(*s->lines().family, "famlive").value(0).trimmed(), "歿");
    EXPECT_EQ(columnOf(*s->lines().family, "famidno").value(0).trimmed(), "B2");
    // The grid shows the item's sign and name beside its code.
    EXPECT_EQ(g->model()->index(0, 2).data(Qt::DisplayRole).toString().isEmpty(), false);
}

TEST_F(EmployeeScreenTest, F2InThePayItemCellPicksTheItemCode)
{
    EmployeeScreen* s = openScreen();
    press(s, ToolbarButton::Edit);
    framework::RowSetGrid* g = s->lineGrid(3)->grid();
    s->pages()->setCurrentIndex(2);
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 0));
    g->edit(g->currentIndex());
    QTest::qWait(20);
    // The cell's editor, not the grid, is what has to receive F2.
    QWidget* cell = QApplication::focusWidget();
    ASSERT_TRUE(cell);
    QString caption;
    QStringList listed;
    whenShown<SeekWindow>([&](SeekWindow& w) {
        caption = w.window()->windowTitle();
        listed = columnOf(*w.list(), "sitemno");
        // Picks the second of the two listed codes, L01, so the result cannot be confused with the
        // A01 that was in the cell already.
        w.showGrid()->grid()->setCurrentIndex(w.showGrid()->grid()->model()->index(1, 0));
        QTest::mouseClick(w.showGrid()->okButton(), Qt::LeftButton);
    });
    QTest::keyClick(cell, Qt::Key_F2);
    EXPECT_EQ(caption, "薪資項目查詢視窗");
    EXPECT_EQ(listed, (QStringList{"A01", "L01"})); // from the code in the cell
    // The picked code first lands in the open editor; the row set has it only once the edit is
    // committed.
    ASSERT_TRUE(s->lineGrid(3)->commitEdit());
    EXPECT_EQ(columnOf(*s->lines().items, "sitemno"), QStringList{"L01"});
}

TEST_F(EmployeeScreenTest, TheAttachmentWindowWritesOnlyWhileEditing)
{
    put("SADOC", {{{"salesno", C("E001")}, {"line_no", N(1)}, {"dockind", C("合約")}, {"docrem", C("")}}});
    EmployeeScreen* s = openScreen();
    ASSERT_EQ(s->lines().documents->rowCount(), 1);
    QString kindShown;
    bool readOnly = false;
    whenShown<AttachmentWindow>([&](AttachmentWindow& w) {
        kindShown = w.kindBox()->text();
        readOnly = w.kindBox()->isReadOnly();
        // setText works on a read-only box as well, so this puts a changed text in the window and
        // leaves it to the closing to discard it.
        w.kindBox()->setText(u"改了"_qs);
        w.closeButton()->click();
    });
    s->openAttachment(0);
    EXPECT_EQ(kindShown, "合約");
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(columnOf(*s->lines().documents, "dockind"), QStringList{"合約"}); // browsing: ignored
    EXPECT_FALSE(s->lines().documents->hasChanges());

    press(s, ToolbarButton::Edit);
    // The line's "瀏灠" cell is clicked.
    s->pages()->setCurrentIndex(8);
    framework::RowSetGrid* g = s->lineGrid(9)->grid();
    QTest::qWait(20);
    // Clicked before the watcher below is set, which works only because the window does not open
    // within the click itself but later, when the wait runs the event loop.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 4)).center());
    whenShown<AttachmentWindow>([&](AttachmentWindow& w) {
        readOnly = w.kindBox()->isReadOnly();
        w.kindBox()->setText(u"證照"_qs);
        w.summaryBox()->setText(u"駕照影本"_qs);
        w.closeButton()->click();
    });
    QTest::qWait(50);
    EXPECT_FALSE(readOnly);
    EXPECT_EQ(columnOf(*s->lines().documents, "dockind"), QStringList{"證照"});
    EXPECT_EQ(columnOf(*s->lines().documents, "docrem"), QStringList{"駕照影本"});

    // A double-click on the file name picks the file; a path inside the program folder is kept
    // relative to it.
    s->chooseFile = [this](const QString& prompt, const QString&) {
        EXPECT_EQ(prompt, "請選一張圖形檔:");
        return QDir(folder.path()).filePath(u"jpg/contract.jpg"_qs);
    };
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 3)).center());
    QTest::qWait(50);
    EXPECT_EQ(columnOf(*s->lines().documents, "docpath"), QStringList{"jpg/contract.jpg"});
}

TEST_F(EmployeeScreenTest, TheHelpWindowsAndAPhotoPathThatCannotBeKept)
{
    EmployeeScreen* s = openScreen();
    QStringList shown;
    QString caption;
    whenShown<EmployeeHelpWindow>([&](EmployeeHelpWindow& w) {
        shown = w.shownLines();
        caption = w.form()->windowTitle();
        w.okButton()->click();
    });
    // The watcher is already set at this point, because the help window closes before the
    // right-click returns.
    QTest::mouseClick(s->inputOf(u"idno"_qs), Qt::RightButton);
    EXPECT_EQ(caption, "身份證統一編號輸入說明 ");
    EXPECT_EQ(shown, idNumberHelpLines());
    whenShown<EmployeeHelpWindow>([&](EmployeeHelpWindow& w) {
        shown = w.shownLines();
        caption = w.form()->windowTitle();
        w.okButton()->click();
    });
    QTest::mouseClick(s->inputOf(u"idmark"_qs), Qt::RightButton);
    EXPECT_EQ(caption, "所得人證號別輸入說明 ");
    EXPECT_EQ(shown, idKindHelpLines());
    // The list counts from 0, so index 9 is the tenth line; value() gives an empty text if there
    // are fewer.
    EXPECT_EQ(shown.value(9), "9)所得人為本國個人。輸入[0]或空白");

    // A 45-byte path outside the program folder does not fit the photo field: refused, and the
    // stored path stays.
    press(s, ToolbarButton::Edit);
    // A known path is stored first, so that a refusal which emptied or cut the field could be told
    // from one that left it alone.
    require(s->header().setValue("photopath", C("jpg/e001.jpg")));
    const QString far = u"/srv/photos/personnel/department/e0000001.jpg"_qs;
    // The path is plain ASCII, so its 45 characters are also 45 bytes. This guards the length the
    // case depends on if the text is edited.
    ASSERT_EQ(far.size(), 45);
    s->chooseFile = [far](const QString&, const QString&) { return far; };
    s->browsePhoto();
    EXPECT_TRUE(messages.boxTexts().value(0).contains(far)) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(s->header().value("photopath").toText().trimmed(), "jpg/e001.jpg");
    // One inside the program folder is kept relative to it.
    s->chooseFile = [this](const QString&, const QString&) { return QDir(folder.path()).filePath(u"jpg/e009.jpg"_qs); };
    s->browsePhoto();
    // The same kind of absolute path is accepted here because only jpg/e009.jpg, 12 characters, is
    // stored.
    EXPECT_EQ(s->header().value("photopath").toText().trimmed(), "jpg/e009.jpg");
}

TEST_F(EmployeeScreenTest, QueryAndBrowseGoToTheChosenEmployeeWithItsLines)
{
    EmployeeScreen* s = openScreen();
    whenShown<EmployeeSearchScreen>([](EmployeeSearchScreen& d) {
        QLineEdit* number = d.form()->findChild<framework::GetKey*>(u"fgetkey1"_qs)->textBox();
        number->setFocus();
        number->setText(u"E003"_qs);
        QTest::mouseClick(d.form()->findChild<QToolButton*>(u"Command1"_qs), Qt::LeftButton);
    });
    press(s, ToolbarButton::Query);
    // The answer keeps the field's full width of ten: E003 and six blanks. Comparisons elsewhere
    // trim for that reason.
    EXPECT_EQ(s->cSalesno, "E003      ");
    EXPECT_EQ(box(s, u"salesname"_qs)->text().trimmed(), "陳志強");
    // E003 has no family lines. A count of 1 would mean E001's were still showing beside the new
    // header.
    EXPECT_EQ(s->lines().family->rowCount(), 0);

    // Cancelled, nothing moves.
    whenShown<EmployeeSearchScreen>([](EmployeeSearchScreen& d) {
        QTest::mouseClick(d.form()->findChild<QToolButton*>(u"Command2"_qs), Qt::LeftButton);
    });
    press(s, ToolbarButton::Query);
    // A cancel is told by a text starting with NOSHOW, which is distinct from the blanks a search
    // without a result answers, so the screen knows to stay where it is.
    EXPECT_TRUE(s->cSalesno.startsWith(u"NOSHOW"));
    EXPECT_EQ(box(s, u"salesname"_qs)->text().trimmed(), "陳志強");

    whenShown<framework::SortedBrowseList>([](framework::SortedBrowseList& l) {
        // The list opens in number order, so its first row is E001. The screen was on E003, so
        // both the name and the family line checked below have to be reloaded.
        l.grid()->setCurrentIndex(l.model()->index(0, 0));
        QTest::mouseClick(l.okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(s->navigatorBar()->button(framework::NavigatorButton::Browse), Qt::LeftButton);
    EXPECT_EQ(box(s, u"salesname"_qs)->text().trimmed(), "王大明");
    EXPECT_EQ(columnOf(*s->lines().family, "famname"), QStringList{"王媽媽"});
    EXPECT_FALSE(anyChanges(s));
}

// A search that finds nobody answers blanks, not a cancel: the screen shows its first employee.
TEST_F(EmployeeScreenTest, ASearchThatFindsNobodyShowsTheFirstEmployee)
{
    // Starts from the last employee, since from E001 a screen that had not moved would look the
    // same as one that went to the first.
    EmployeeScreen* s = openScreen();
    QTest::mouseClick(s->navigatorBar()->button(framework::NavigatorButton::End), Qt::LeftButton);
    ASSERT_EQ(box(s, u"salesno"_qs)->text().trimmed(), "E003");
    whenShown<EmployeeSearchScreen>([](EmployeeSearchScreen& d) {
        QLineEdit* name = d.form()->findChild<framework::GetKey*>(u"getkey2"_qs)->textBox();
        name->setFocus();
        name->setText(u"無此人"_qs);
        QTest::mouseClick(d.form()->findChild<QToolButton*>(u"Command1"_qs), Qt::LeftButton);
    });
    press(s, ToolbarButton::Query);
    EXPECT_EQ(s->cSalesno, QString(10, u' '));
    EXPECT_EQ(box(s, u"salesno"_qs)->text().trimmed(), "E001");
}

TEST_F(EmployeeScreenTest, ListsStoreTheirValuesAndTheDefaultShiftItsFirstCharacter)
{
    put("WITEM", {{{"worktype", C("DAY1")}, {"start", C("0800")}, {"end", C("1700")}}});
    EmployeeScreen* s = openScreen();
    auto* shift = qobject_cast<QComboBox*>(s->inputOf(u"worktype"_qs));
    auto* sex = qobject_cast<QComboBox*>(s->inputOf(u"sex"_qs));
    auto* edu = qobject_cast<QComboBox*>(s->inputOf(u"edu"_qs));
    ASSERT_TRUE(shift && sex && edu);
    // An entry is the code, start and end joined by two blanks. The shift is put in before the
    // screen opens so that the list has it.
    EXPECT_EQ(shift->itemText(1), "DAY1  0800  1700");
    // The signal alone is sent, as a clerk's choice would send it, so whether anything is written
    // depends on the handler seeing that the screen is browsing.
    emit sex->activated(1); // browsing: nothing is written
    EXPECT_FALSE(anyChanges(s));
    press(s, ToolbarButton::Edit);
    emit shift->activated(1);
    emit sex->activated(1);
    emit edu->activated(5);
    EXPECT_EQ(s->header().value("worktype").toText().trimmed(), "D");
    // The second entry stores 2: sex is kept as the position counted from 1, where education below
    // is kept as the entry's text.
    EXPECT_EQ(s->header().value("sex").toNumber(), 2);
    EXPECT_EQ(s->header().value("edu").toText().trimmed(), "大學");
    messages.script(core::kNo);
    press(s, ToolbarButton::Save);
    EXPECT_EQ(rows(u"SELECT worktype || sex || edu FROM RZ.SALES WHERE salesno = 'E001'"_qs), QStringList{"D2.0大學"});
    // Only D is stored, not DAY1, so the list finds its entry again by comparing first characters.
    EXPECT_EQ(shift->currentIndex(), 1); // shown again by the first character
}

TEST_F(EmployeeScreenTest, TheAddressButtonsAndTheEnlargedPhoto)
{
    EmployeeScreen* s = openScreen();
    press(s, ToolbarButton::Edit);
    QTest::mouseClick(s->addressButton(1), Qt::LeftButton);
    // With no addressInput set the button only reports that the function is not there; once the
    // callback is given below, the same kind of click uses it.
    EXPECT_EQ(messages.boxTexts().value(0), "「地址輸入法」功能尚未建立"); // no address input yet
    s->addressInput = [](QWidget*) { return u"台北市信義路1號"_qs; };
    typeInto(s, u"add2"_qs, u"  郵政信箱  "_qs);
    QTest::mouseClick(s->addressButton(2), Qt::LeftButton);
    // The blanks typed around the old text are gone and the address is joined on without a space.
    // The cursor ends up after it, with the focus in the box, ready for more typing.
    EXPECT_EQ(box(s, u"add2"_qs)->text(), "郵政信箱台北市信義路1號");
    EXPECT_EQ(box(s, u"add2"_qs)->cursorPosition(), int(box(s, u"add2"_qs)->text().size()));
    EXPECT_EQ(QApplication::focusWidget(), box(s, u"add2"_qs));
    press(s, ToolbarButton::Undo);
    EXPECT_FALSE(s->addressButton(2)->isEnabled());

    // The enlarged photo chooses a picture whatever the screen's state; it lands in the buffer.
    s->chooseFile = [this](const QString&, const QString&) { return QDir(folder.path()).filePath(u"jpg/e001.jpg"_qs); };
    whenShown<PhotoWindow>([](PhotoWindow& w) {
        // The first click runs chooseFile, the second closes the window, which lets the
        // double-click below return.
        w.chooseButton()->click();
        QTest::mouseClick(w.form()->findChild<QPushButton*>(u"Command1"_qs), Qt::LeftButton);
    });
    s->pages()->setCurrentIndex(0);
    QTest::mouseDClick(s->photo()->picture(), Qt::LeftButton);
    // The screen is still browsing, yet the path is in the header's row set. Nothing here saves
    // it, so the database is not changed.
    EXPECT_EQ(s->property("pCondflag").toInt(), 2);
    EXPECT_EQ(s->header().value("photopath").toText().trimmed(), "jpg/e001.jpg");
}

TEST_F(EmployeeScreenTest, PrintOpensTheSheetOfTheEmployeeShownAndAdjustOpensTheScreensWindow)
{
    // The print and adjust buttons open further screens, so the host is given the catalogue they
    // are found in.
    host.catalogue = &catalogue;
    EmployeeScreen* s = openScreen();
    // Moves the row set itself, not the navigator, so the print has to take its number from the
    // current row and not from an earlier move.
    ASSERT_TRUE(s->header().goTo(1)); // E002
    QString printed;
    whenShown<DataSheetPrintScreen>([&](DataSheetPrintScreen& p) {
        printed = p.form()->findChild<framework::GetKey*>(u"getkey1"_qs)->textBox()->text();
        p.release();
    });
    press(s, ToolbarButton::Print);
    EXPECT_EQ(printed, "E002");
    EXPECT_EQ(s->cSalesno.trimmed(), "E002");
    EXPECT_EQ(s->header().value("salesno").toText(), "E002"); // still the printed employee
    EXPECT_TRUE(messages.boxTexts().isEmpty());
    QString opened;
    // A zero timer fires once the click below has opened its dialog and is waiting in it. The
    // dialog only wraps the screen, so the window looked for is its screen().
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<framework::ScreenDialog*>(QApplication::activeModalWidget());
        auto* window = dialog ? qobject_cast<framework::AdjustWindow*>(dialog->screen()) : nullptr;
        ASSERT_TRUE(window);
        opened = window->objectName();
        window->closeButton()->click();
    });
    press(s, ToolbarButton::Adjust);
    EXPECT_EQ(opened.toLower(), "scr_sales");
}

TEST_F(EmployeeScreenTest, RecalculationFillsTheTotalsOnlyWhileEditingAndUndoTakesThemBack)
{
    // E001's two days add up to 2 days worked, 7 late and 0.5 of leave. E002's row is there to
    // show that another employee's attendance stays out of the totals.
    put("WKDITEM", {{{"salesno", C("E001")}, {"tradedate", D(2024, 1, 2)}, {"workday", N(1)}, {"spday", N(0.5)}},
                    {{"salesno", C("E001")}, {"tradedate", D(2024, 1, 3)}, {"workday", N(1)}, {"latert", N(7)}},
                    {{"salesno", C("E002")}, {"tradedate", D(2024, 1, 3)}, {"workday", N(1)}}});
    EmployeeScreen* s = openScreen();
    const auto accumulate = [](AttendanceTotalsDialog& d) {
        d.choice()->setValue(2);
        QTest::mouseClick(d.form()->findChild<QToolButton*>(u"Command1"_qs), Qt::LeftButton);
    };
    // The false means that no dialog has to appear. While browsing the button does nothing, and
    // the same callback is used again for the real run.
    whenShown<AttendanceTotalsDialog>(accumulate, false);
    QTest::mouseClick(s->recalcButton(), Qt::LeftButton); // browsing: no dialog, nothing changes
    QCoreApplication::processEvents();
    EXPECT_EQ(s->header().value("workday").toNumber(), 0);

    press(s, ToolbarButton::Edit);
    whenShown<AttendanceTotalsDialog>(accumulate);
    QTest::mouseClick(s->recalcButton(), Qt::LeftButton);
    EXPECT_EQ(s->header().value("workday").toNumber(), 2);
    EXPECT_EQ(s->header().value("latert").toNumber(), 7);
    EXPECT_EQ(s->header().value("spdayt").toNumber(), 0.5);
    // Attendance and employee both have a field called spday. The leave taken goes to spdayt, so
    // the employee's own spday is left at 0.
    EXPECT_EQ(s->header().value("spday").toNumber(), 0); // the entitlement stays
    EXPECT_EQ(s->window()->focusWidget(), s->inputOf(u"workday"_qs));
    press(s, ToolbarButton::Undo);
    EXPECT_EQ(s->header().value("workday").toNumber(), 0);
}

TEST_F(EmployeeScreenTest, TheApplicantCopyFillsTheGridsAndTheSaveStampsTheEmployeeNumber)
{
    // The applicant and the family line are joined by tradeno, not by an employee number, so the
    // copied line has no salesno of E001 until the save gives it one.
    put("INTVIEW", {{{"tradeno", C("P001")}, {"salesname", C("陳美玲")}}});
    put("INTFAM", {{{"tradeno", C("P001")}, {"line_no", N(1)}, {"famname", C("陳大同")}}});
    EmployeeScreen* s = openScreen(); // E001: family lines, no previous employment
    press(s, ToolbarButton::Edit);
    whenShown<ApplicantNumberDialog>([](ApplicantNumberDialog& d) {
        d.numberBox()->setFocus();
        d.numberBox()->setText(u"P001"_qs);
        QTest::mouseClick(d.form()->findChild<QToolButton*>(u"Command1"_qs), Qt::LeftButton);
    });
    QTest::mouseClick(s->form()->findChild<QPushButton*>(u"cmdint"_qs), Qt::LeftButton);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString(); // no question
    EXPECT_EQ(s->header().value("salesname").toText(), "陳美玲");
    // The applicant's line has replaced 王媽媽, not joined her, and that without a question, although
    // E001 already had a family line.
    EXPECT_EQ(columnOf(*s->lines().family, "famname"), QStringList{"陳大同"});
    EXPECT_EQ(s->window()->focusWidget(), s->inputOf(u"salesname"_qs));
    press(s, ToolbarButton::Save);
    QCoreApplication::processEvents();
    // A new session reads the table afresh, so it sees what was stored and not the screen's
    // buffers. One row in all means that the old line was deleted and the new one carries E001.
    db::DataSession check(*db);
    db::RowSet* family = check.openTable(u"RZ"_qs, u"SAFAM"_qs, db::Buffering::Row).value();
    EXPECT_EQ(columnOf(*family, "salesno"), QStringList{"E001"});
    EXPECT_EQ(columnOf(*family, "famname"), QStringList{"陳大同"});
}

} // namespace
} // namespace deruriro::personnel::testing

namespace deruriro::personnel::testing {
namespace {

// Every field the pages show stands on its page with its caption, its input bound to that field
// of SALES_V (a list shows and writes its field itself), in both languages: the captions have no
// English and stay as they are.
TEST_F(EmployeeScreenTest, EveryFieldStandsOnItsPageWithItsCaption)
{
    // Index -1 stands for the part of the screen outside the pages. The pages that are missing
    // here are those of the five line grids.
    struct Page {
        int index;
        const char16_t* fields; // field:caption, a blank caption where the field has none of its own
    } pages[] = {
        {-1, u"salesno:員工代號 salesname:中文姓名 datadate:建檔日期 leftmark:"},
        {0, u"sex:性        別 birthdate:出生日期 idno:身份證號 idmark:證號別 marr: people1:扶養人數 people2:眷口人數 "
            u"fam:合計 edu:學        歷 schoolname: spec1:專        長 spec2: spec3: startdate:到職日期 "
            u"leftdate:離職日期 add1:戶籍地址 add2:通訊地址 areacode:郵遞區號 addmark: tel:電  話 fax:傳  真 "
            u"mobtel:行動電話 bbcall:B.B.CALL email:E-mail attention:聯 絡 人 relatn:關        係 "
            u"tel_att:聯絡人電話 incardno:門禁卡號"},
        {1, u"deptno:部        門 jobno:職等代號 posin:中文職稱 eposin:英文職稱 esalesname:英文姓名 "
            u"salarytype:薪  資  別 paytype:發薪方式 trantype:領薪方式 worktype:上班班別 kclock: "
            u"salaryb:底        薪 laboinsu:勞保保額 labordate:加保日期 healinsu:健保保額 lastsdd:最近調薪日 "
            u"allbon:全勤獎金 allpre: otrate:加班費率 ot: taxtype:課稅方式 tax:固定稅額 taxrate:比        率 "
            u"account:轉帳帳號 accname:戶        名 bankno:銀        行 npaytype: npbdate:留職停薪期間 從 "
            u"npedate:至 spday:特休天數 tyear: tmonth:"},
        {3, u"tallh:身高 wegt:體重 bloodtype:血型 bornl:出 生 地 cur1:國 籍-1 paspotno1:護 照-1 cur2:國 籍-2 "
            u"paspotno2:護 照-2 r1:宗 教-1 r2:宗 教-2 atype:兵役狀況 adate:退伍日期 akind:兵役種類 drvidbic: "
            u"drvidcar: otherdrvid:其他 langche: langtai: langhawa: langeng: langjap: langoth:其他 "
            u"hobby1:興趣嗜好 hobby2: hobby3: wkbdate:起始日期 wkedate:終止日期 carrierno:核准字號"},
        {7, u"remark: workday:出勤天數 ot1h:1類加班(H) ot2h:2類加班(H) ot3h:3類加班(H) ot4h:假日加班(H) "
            u"latert:遲  到 earlyt:早  退 sday:病假天數 eday:事假天數 dday:喪假天數 hday:公傷假天數 fday:公假天數 "
            u"spdayt:特休假天數 maday:婚假天數 pday:產假天數 dother1: dother2:"},
    };
    // A caption holds blanks of its own: the entries part where a field name begins.
    const QRegularExpression entry(u"([a-z_0-9]+):(.*?)(?= [a-z_0-9]+:|$)"_qs);
    for (const bool en : {false, true}) {
        setEnglish(en);
        EmployeeScreen* s = openScreen();
        ASSERT_TRUE(s);
        for (const Page& page : pages)
            for (auto it = entry.globalMatch(QString::fromUtf16(page.fields)); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // From "marr: people1:扶養人數" come marr with an empty caption and people1 with its
                // own. The caption runs up to a blank followed by the next name and colon, so 性
                // 別 keeps its inner blanks.
                const QString f = m.captured(1), caption = m.captured(2);
                const std::string why = f.toStdString() + (en ? " en" : " zh");
                QWidget* input = s->inputOf(f);
                ASSERT_TRUE(input) << why;
                // For index -1 the input must lie outside the whole page frame; otherwise it must
                // be on just the page named.
                EXPECT_EQ(page.index < 0 ? !s->pages()->isAncestorOf(input)
                                         : s->pages()->widget(page.index)->isAncestorOf(input),
                          true)
                    << why;
                if (!caption.isEmpty()) {
                    ASSERT_TRUE(s->captionOf(f)) << why;
                    EXPECT_EQ(s->captionOf(f)->text(), caption) << why;
                }
                // Lists have no bound source to compare, and fam is left out as well; for these
                // the place and the caption are all that is checked.
                if (qobject_cast<QComboBox*>(input) || f == u"fam")
                    continue;
                // A line edit inside a GetKey takes its binding from that parent. Other inputs,
                // such as a check or a box on its own, carry it as a property.
                auto* key = qobject_cast<framework::GetKey*>(input->parentWidget());
                const QString bound = qobject_cast<QLineEdit*>(input) && key ? key->controlSource()
                                                                              : input->property("controlSource").toString();
                EXPECT_EQ(bound.toLower(), u"sales_v."_qs + f) << why;
            }
        static_cast<framework::StdScreen*>(s)->release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// In English mode the photo's path caption reads as the photo input's does; the small windows'
// other texts are given only in Chinese and stay so.
TEST_F(EmployeeScreenTest, TheSmallWindowsInEnglishMode)
{
    // Set before the screen opens, as the texts of the screen and its windows are read from what
    // is then built.
    setEnglish(true);
    EmployeeScreen* s = openScreen();
    QString ok, photoCaption, close, kindCaption;
    whenShown<EmployeeHelpWindow>([&](EmployeeHelpWindow& w) {
        ok = w.okButton()->text();
        w.okButton()->click();
    });
    s->pages()->setCurrentIndex(0);
    QTest::mouseClick(s->inputOf(u"idno"_qs), Qt::RightButton);
    whenShown<PhotoWindow>([&](PhotoWindow& w) {
        photoCaption = w.form()->findChild<QLabel*>(u"Label1"_qs)->text();
        w.form()->findChild<QPushButton*>(u"Command1"_qs)->click();
    });
    QTest::mouseDClick(s->photo()->picture(), Qt::LeftButton);
    whenShown<AttachmentWindow>([&](AttachmentWindow& w) {
        close = w.closeButton()->text();
        kindCaption = w.form()->findChild<QLabel*>(u"Label1"_qs)->text();
        w.closeButton()->click();
    });
    // The screen is only browsing and E001 has no documents, so this line exists just to open the
    // window on.
    s->lines().documents->appendRow();
    s->openAttachment(0);
    // The only one of these texts that changes with the language; the buttons, the kind caption
    // and the page title below are expected in Chinese.
    EXPECT_EQ(photoCaption, "ImagePath");
    EXPECT_EQ(ok, "確定");
    EXPECT_EQ(close, "關閉");
    EXPECT_EQ(kindCaption, "資料類別");
    EXPECT_EQ(s->pages()->tabText(0), "基本資料");
}

} // namespace
} // namespace deruriro::personnel::testing
