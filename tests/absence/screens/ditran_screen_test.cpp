// The shift change screen on a copy of the sample company, as a clerk uses it: the old shift
// filled as the cells are left, the save writing the new shift into the schedule, the delete with
// its question putting the old one back, and the navigator after the last document goes.
#include "absence/screens/ditran_screen.h"
#include "app/screens/sample_company.h"
#include "core/date_format.h"
#include "core/mark_catalogue.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/name_column_delegate.h"
#include "framework/screens/get_key.h"
#include "framework/screens/record_toolbar.h"
#include "personnel/screens/employee_search_screen.h"
#include "support/when_shown.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QToolButton>
#include <QLineEdit>
#include <QTest>

namespace deruriro::absence::testing {
namespace {

using framework::ToolbarButton;

QDate nov(int d) { return QDate(2026, 11, d); }

// Drives the screen with clicks and keys and reads the stored tables with plain SQL, so a check on
// the database does not depend on what the screen shows.
class DitranScreenTest : public app::testing::SampleCompany {
protected:
    DitranScreen* openDitran()
    {
        auto* s = qobject_cast<DitranScreen*>(framework::showMainScreen(
            catalogue.make(host, u"ditran"_qs, menuValues(u"ditran"_qs)), framework::MenuPosition{2, 5}));
        if (!s)
            throw std::runtime_error("ditran is not in the catalogue");
        // Keys go to the application's focus widget, so the window must be active before a test
        // types.
        QApplication::setActiveWindow(&area);
        settle();
        return s;
    }
    static void press(DitranScreen* s, ToolbarButton b)
    {
        QTest::mouseClick(s->toolbar()->button(b), Qt::LeftButton);
        settle();
    }
    // Columns are counted from 1, as in the screen's constants, while the model counts from 0. The
    // grid takes the focus first, so that the move to the cell happens as it would for a clerk.
    static void goToCell(DitranScreen* s, int row, int column)
    {
        framework::RowSetGrid* g = s->lineGrid()->grid();
        g->setFocus();
        settle();
        g->setCurrentIndex(g->model()->index(row, column - 1));
        settle();
    }
    static void typeIntoCell(DitranScreen* s, int row, int column, const QString& text)
    {
        goToCell(s, row, column);
        // The focus widget is asked for again at each key, because the first key can open a cell
        // editor that takes over the focus. Each character is cut to one byte, so the text must be
        // plain ASCII such as codes and dates.
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
        // Tab leaves the cell, and leaving it is what makes the screen fill the old shift.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
    }
    static QString shown(DitranScreen* s, int row, int column)
    {
        return s->lineGrid()->gridModel()->index(row, column - 1).data().toString();
    }
    // What a read-only column paints: the name or time its delegate finds for the row's code.
    static QString painted(DitranScreen* s, int row, int column)
    {
        framework::RowSetGrid* g = s->lineGrid()->grid();
        auto* d = dynamic_cast<framework::NameColumnDelegate*>(g->itemDelegateForColumn(column - 1));
        // Gives a blank when the column has no name delegate, so a wrong column fails the
        // comparison.
        return d ? d->nameOf(shown(s, row, column)) : QString();
    }
    // Dates are typed in the format the environment is set to, not in a fixed one.
    QString date(const QDate& d) const { return core::formatDate(d, environment.dateFormat()); }
    // The first row, or a blank when the query finds none.
    QString one(const QString& sql) { return rows(sql).value(0); }
    // Each row becomes one string with its columns joined by '|'; a statement that cannot be
    // prepared throws, so a mistyped query is not taken for an empty table.
    QStringList rows(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        if (!stmt)
            throw std::runtime_error(stmt.error().detail.toStdString());
        QStringList out;
        for (;;) {
            auto more = stmt->next();
            if (!more || !*more)
                return out;
            QStringList row;
            for (int c = 0; c < stmt->columnCount(); ++c)
                row << stmt->text(c);
            out << row.join(u'|');
        }
    }
    // The shift the schedule holds for that employee and day, blank without a row; the lowest _rid
    // wins if there are several. Dates are stored as digits, so nov(3) is looked up as 20261103.
    QString scheduled(const char* salesno, const QDate& d)
    {
        return one(u"SELECT worktype FROM VK.STITEM WHERE salesno = '%1' AND datadate = '%2' ORDER BY _rid"_qs
                       .arg(QLatin1String(salesno), d.toString(u"yyyyMMdd"_qs)));
    }
};

TEST_F(DitranScreenTest, ALineTakesItsOldShiftItsSaveRewritesTheScheduleAndItsDeleteRestoresIt)
{
    const QString defaultShift = one(u"SELECT worktype FROM RZ.SALES WHERE salesno = 'E002'"_qs);
    const QString before = scheduled("E002", nov(3));
    // Without a scheduled shift there would be nothing for the date to bring up or for the delete
    // to restore.
    ASSERT_FALSE(before.isEmpty()) << "the sample schedules E002 through November";

    DitranScreen* s = openDitran();
    press(s, ToolbarButton::New);
    const QString number = qobject_cast<QLineEdit*>(s->object(u"Form1.fgetkey1.text1"_qs))->text();
    EXPECT_FALSE(number.trimmed().isEmpty()) << "New proposes the next number";

    typeIntoCell(s, 0, DitranScreen::kEmployeeColumn, u"E002"_qs);
    EXPECT_EQ(shown(s, 0, DitranScreen::kLineNoColumn), "1.0");
    EXPECT_EQ(painted(s, 0, DitranScreen::kNameColumn), "林美玲");
    EXPECT_EQ(shown(s, 0, DitranScreen::kOldShiftColumn), defaultShift) << "the default shift first";
    db::RowSet& lines = s->lineRows();
    // The default shift is cleared first, so that the value checked after the date is typed must
    // have been filled in again and is not left over from the employee cell.
    ASSERT_TRUE(lines.setValue("oworktype", db::Value::character({})).ok());
    typeIntoCell(s, 0, DitranScreen::kDateColumn, date(nov(3)));
    EXPECT_EQ(shown(s, 0, DitranScreen::kOldShiftColumn), before) << "then the schedule's, once the date is there";
    typeIntoCell(s, 0, DitranScreen::kNewShiftColumn, u"A"_qs);
    EXPECT_EQ(painted(s, 0, DitranScreen::kStartColumn), "0800");

    messages.script({core::kNo}); // "Y存檔完成,是否繼續"
    press(s, ToolbarButton::Save);
    EXPECT_EQ(s->condflag(), 2) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(scheduled("E002", nov(3)), "A");
    // The old shift is stored with the line beside the new one, so the document still holds what
    // the delete must put back.
    EXPECT_EQ(rows(u"SELECT dino, line_no, salesno, datadate, oworktype, worktype FROM VK.DIITEM"_qs),
              QStringList{number.trimmed() + u"|1.0|E002|20261103|"_qs + before + u"|A"_qs});

    // The screen is closed and opened again so that the next checks read the stored document, not
    // the rows left from typing.
    static_cast<framework::StdScreen*>(s)->release();
    settle();
    DitranScreen* again = openDitran();
    ASSERT_EQ(again->lineRows().rowCount(), 1);
    EXPECT_EQ(shown(again, 0, DitranScreen::kNewShiftColumn), "A");

    // The first delete is declined and must leave the schedule on A; only the second, answered
    // Yes, may put the old shift back.
    messages.script({core::kNo});
    press(again, ToolbarButton::Delete);
    EXPECT_EQ(scheduled("E002", nov(3)), "A") << "No keeps the document";
    messages.script({core::kYes});
    press(again, ToolbarButton::Delete);
    EXPECT_EQ(scheduled("E002", nov(3)), before);
    EXPECT_TRUE(rows(u"SELECT dino FROM VK.DITRAN"_qs).isEmpty());
    const QStringList texts = messages.boxTexts();
    EXPECT_TRUE(texts.contains(u"確定刪除本筆資料"_qs)) << texts.join(u'|').toStdString();
    // The last document gone, there is nothing after it to go to.
    EXPECT_FALSE(again->navigatorBar()->button(framework::NavigatorButton::Next)->isEnabled());
    EXPECT_FALSE(again->navigatorBar()->button(framework::NavigatorButton::End)->isEnabled());
}

TEST_F(DitranScreenTest, TypedNumbersTakeNothingFromTheCounterAndABlankOneIsRefused)
{
    // This setting leaves the number box open to typing; New still proposes a number from the
    // counter.
    settings.setMark(core::Mark::ShiftChangeNumbering, u"1");
    DitranScreen* s = openDitran();
    QLineEdit* number = qobject_cast<QLineEdit*>(s->object(u"Form1.fgetkey1.text1"_qs));
    press(s, ToolbarButton::New);
    // Kept for the end of the test, where New must offer the same number again.
    const QString proposed = number->text();
    ASSERT_FALSE(proposed.trimmed().isEmpty());
    ASSERT_TRUE(number->isEnabled()) << "a typed number may overwrite the proposal";

    number->setFocus();
    // The proposal is wiped and the box left by Tab, so the save meets a blank number while the
    // line itself is filled.
    number->clear();
    QTest::keyClick(number, Qt::Key_Tab);
    settle();
    typeIntoCell(s, 0, DitranScreen::kEmployeeColumn, u"E002"_qs);
    // Two answers are queued, and no further script call comes before the save of T1 below.
    messages.script({core::kOk, core::kNo});
    press(s, ToolbarButton::Save);
    EXPECT_TRUE(messages.boxTexts().contains(u"單號不可空白,請輸入單號"_qs)) << messages.boxTexts().join(u'|').toStdString();
    // The refused save keeps the document open with its line, so only the number has to be typed
    // before saving again.
    EXPECT_EQ(s->condflag(), 1) << "still adding";
    EXPECT_TRUE(rows(u"SELECT dino FROM VK.DITRAN"_qs).isEmpty());

    number->setFocus();
    number->setText(u"T1"_qs);
    QTest::keyClick(number, Qt::Key_Tab);
    settle();
    press(s, ToolbarButton::Save);
    EXPECT_EQ(rows(u"SELECT dino FROM VK.DITRAN"_qs), QStringList{u"T1"_qs});
    press(s, ToolbarButton::New);
    // Had the save of T1 used up a number, New would now propose the next one.
    EXPECT_EQ(number->text(), proposed) << "the counter did not move";
}

TEST_F(DitranScreenTest, ASaveTheScheduleRefusesIsSaidAndLeavesNothingStored)
{
    const QString before = scheduled("E002", nov(3));
    // The trigger aborts each update of the schedule, so the save fails at the point where the new
    // shift is to be written over the old one.
    auto refuse = db->prepare(
        u"CREATE TRIGGER VK.refuse_schedule BEFORE UPDATE ON STITEM BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs);
    ASSERT_TRUE(refuse.ok());
    ASSERT_TRUE(refuse->run().ok());

    DitranScreen* s = openDitran();
    press(s, ToolbarButton::New);
    typeIntoCell(s, 0, DitranScreen::kEmployeeColumn, u"E002"_qs);
    typeIntoCell(s, 0, DitranScreen::kDateColumn, date(nov(3)));
    typeIntoCell(s, 0, DitranScreen::kNewShiftColumn, u"A"_qs);
    press(s, ToolbarButton::Save);
    // The clerk is told to save again.
    EXPECT_TRUE(messages.boxTexts().contains(u"存檔不成功,請重存!"_qs)) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(s->condflag(), 2) << "browsing";
    // Header and lines are both checked, because the failure in the schedule must take back the
    // whole document and not just its own update.
    EXPECT_TRUE(rows(u"SELECT dino FROM VK.DITRAN"_qs).isEmpty());
    EXPECT_TRUE(rows(u"SELECT dino FROM VK.DIITEM"_qs).isEmpty());
    EXPECT_EQ(scheduled("E002", nov(3)), before);
}

TEST_F(DitranScreenTest, ARightClickOnTheEmployeeCellTakesTheSearchsAnswerUnlessCancelled)
{
    DitranScreen* s = openDitran();
    // The context menu event is sent by hand, as a simulated right click would not produce one. It
    // carries the cell's centre both in the viewport and on the screen.
    const auto rightClick = [s] {
        framework::RowSetGrid* g = s->lineGrid()->grid();
        const QRect cell = g->visualRect(g->model()->index(0, DitranScreen::kEmployeeColumn - 1));
        QContextMenuEvent event(QContextMenuEvent::Mouse, cell.center(), g->viewport()->mapToGlobal(cell.center()));
        // The search runs inside this call, so its handler must be registered before each right
        // click.
        QApplication::sendEvent(g->viewport(), &event);
        settle();
    };
    // Reads the row behind the grid rather than the text shown.
    const auto salesno = [s] { return s->lineRows().valueAt(0, s->lineRows().fieldIndex("salesno")).toText(); };
    press(s, ToolbarButton::New);
    // The current cell is the line number, so the right click has to find the employee cell by its
    // position.
    goToCell(s, 0, DitranScreen::kLineNoColumn);
    deruriro::testing::whenShown<personnel::EmployeeSearchScreen>([](personnel::EmployeeSearchScreen& d) {
        QLineEdit* number = d.form()->findChild<framework::GetKey*>(u"fgetkey1"_qs)->textBox();
        number->setFocus();
        number->setText(u"E003"_qs);
        // Command1 takes the number typed into the search; Command2, used further down, cancels
        // it.
        QTest::mouseClick(d.form()->findChild<QToolButton*>(u"Command1"_qs), Qt::LeftButton);
    });
    rightClick();
    EXPECT_EQ(salesno(), "E003");
    deruriro::testing::whenShown<personnel::EmployeeSearchScreen>([](personnel::EmployeeSearchScreen& d) {
        QTest::mouseClick(d.form()->findChild<QToolButton*>(u"Command2"_qs), Qt::LeftButton);
    });
    rightClick();
    // E003 from the first search must survive; a cancel that handed back a blank would show here.
    EXPECT_EQ(salesno(), "E003") << "a cancel changes nothing";
}

} // namespace
} // namespace deruriro::absence::testing
