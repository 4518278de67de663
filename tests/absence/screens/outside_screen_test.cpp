// The outside-work screen walked through on a copy of the sample company (one employee per document,
// the approval module on, serial numbers with prefix 'O'): New's number and the save's take, the
// cells of the grid typed into, the lines a save drops, the guard on a signed-off document, a
// converted document saved again, typed numbers, the search's answers and the printed form.
#include "srest_fixture.h"

#include "absence/screens/outside_print_screen.h"
#include "absence/screens/outside_screen.h"
#include "absence/screens/outside_search.h"
#include "absence/screens/outside_windows.h"
#include "core/document_kinds.h"
#include "framework/screens/record_toolbar.h"
#include "framework/screens/show_grid.h"
#include "output/output_fixture.h"
#include "output/screens/report_output.h"
#include "personnel/screens/choice_list.h"
#include "personnel/screens/seek_windows.h"

#include <QDir>
#include <QFile>

namespace deruriro::absence::testing {
namespace {

using output::ReportButton;

// Answers each dialog as if the user had cancelled it, with no file name or with false, so a
// report step that asks for one goes on without a real dialog blocking the test.
class NoDialogs : public output::OutputDialogs {
public:
    std::optional<QString> saveFile(QWidget*, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> openReportFile(QWidget*) override { return std::nullopt; }
    bool pageSetup(QPrinter&, QWidget*) override { return false; }
    bool choosePrinter(QPrinter&, QWidget*) override { return false; }
};

// Ignores the draft and returns a default result at once, so no mail window opens.
class NoMail : public mail::ComposeWindow {
public:
    mail::ComposeResult compose(const mail::MailDraft&) override { return {}; }
};

// Adds the outside-work screen to the leave fixture. The helpers here reuse names of the base, and
// a member of the same name hides the base's versions, so inside these tests press, goToCell,
// typeIntoCell and shown accept an OutsideScreen and not a SrestScreen.
class OutsideScreenTest : public SrestFixture {
protected:
    // The base constructor has already run and set _xsmmark to 1, so tests start with the right to
    // edit approvals and take it away themselves. The marks are set here, before a screen is
    // opened.
    OutsideScreenTest()
    {
        settings.setMark(core::Mark::DayDecimals, u"2");
        settings.setMark(core::Mark::OutsideTimesByShift, u"0");
        settings.setMark(core::Mark::OutsideDayNoonRest, u"0");
    }
    OutsideScreen* openOutside()
    {
        auto* s = qobject_cast<OutsideScreen*>(framework::showMainScreen(
            catalogue.make(host, u"outside"_qs, menuValues(u"outside"_qs)), framework::MenuPosition{2, 3}));
        // The cast gives null both for a missing entry and for a screen of another type. An
        // exception is used because gtest's ASSERT macros cannot return from a function that has a
        // result.
        if (!s)
            throw std::runtime_error("outside is not in the catalogue");
        // Keystrokes are sent to the focus widget, which needs an active window to exist.
        QApplication::setActiveWindow(&area);
        settle();
        return s;
    }
    static void press(OutsideScreen* s, ToolbarButton b)
    {
        QTest::mouseClick(s->toolbar()->button(b), Qt::LeftButton);
        settle();
    }
    // Returns null when the path does not lead to a line edit, so a wrong path crashes at its
    // first use.
    static QLineEdit* box(framework::StdScreen* s, const char* path)
    {
        return qobject_cast<QLineEdit*>(s->object(QString::fromLatin1(path)));
    }
    static void goToCell(OutsideScreen* s, int row, int column)
    {
        framework::RowSetGrid* g = s->lineGrid()->grid();
        g->setFocus();
        settle();
        // Columns are counted from 1 as in the screen's constants, while the model counts from 0.
        g->setCurrentIndex(g->model()->index(row, column - 1));
        settle();
    }
    void typeIntoCell(OutsideScreen* s, int row, int column, const QString& text)
    {
        goToCell(s, row, column);
        type(text);
        // Tab leaves the cell, which is what hands the typed text on to the row.
        key(Qt::Key_Tab);
    }
    static QString shown(OutsideScreen* s, int row, int column)
    {
        return s->lineGrid()->gridModel()->index(row, column - 1).data().toString();
    }
    // Reads the next number without taking it, so tests can call it repeatedly to see whether a
    // step has moved the counter.
    QString peeked()
    {
        return core::peekDocumentNumber(*db, messages, settings, core::DocumentKind::OutsideWork).value();
    }
    // Writes straight to the tables and so does not move the number counter: after O00001 is
    // stored this way the next number is still O00001. Each line is 09:00 to 11:00 on 3 November,
    // 2 hours or 0.25 of a day.
    void storeDocument(const char* outsno, int lines, double chkmk = 0, const char* salesno = "E001")
    {
        put("VK", "OUTSIDE", {"outsno", "datadate", "salesno", "chkmk", "rem"},
            {{C(outsno), D(nov(3)), C(salesno), db::Value::integer(int(chkmk)), db::Value::memo(u"拜訪客戶"_qs)}});
        std::vector<std::vector<db::Value>> rows;
        for (int i = 1; i <= lines; ++i)
            rows.push_back({C(outsno), N(i), C(salesno), D(nov(3)), C("0900"), C("1100"), N(0.25), C("A"), N(2),
                            C(u"送貨"_qs)});
        // With lines at 0 only the header is stored and the insert into OUTSITEM is skipped.
        if (!rows.empty())
            put("VK", "OUTSITEM",
                {"outsno", "line_no", "salesno", "outdate", "sttime", "endtime", "srday", "worktype", "oshour", "srnote"},
                rows);
    }
};

// New only peeks at the number and Save takes it. The counter offers O00001, which is already
// stored, so the first save fails but still uses the number up; the second takes O00002 and
// succeeds. Without that step forward each retry would meet the same duplicate.
TEST_F(OutsideScreenTest, NewPeeksTheSaveTakesEvenWhenItFailsAndTheLinesFollowTheHeadersEmployee)
{
    storeDocument("O00001", 0); // typed on another workstation: the counter's next number is taken
    OutsideScreen* s = openOutside();
    EXPECT_FALSE(s->lineGrid()->grid()->isColumnHidden(OutsideScreen::kNoteColumn - 1));
    EXPECT_TRUE(s->lineGrid()->grid()->isColumnHidden(OutsideScreen::kEmployeeColumn - 1));
    press(s, ToolbarButton::New);
    EXPECT_EQ(s->condflag(), 1);
    EXPECT_EQ(box(s, "Form1.fgetkey1.text1")->text(), "O00001");
    EXPECT_FALSE(s->object(u"Form1.fgetkey1")->property("enabled").toBool());
    EXPECT_EQ(peeked(), "O00001") << "New does not move the counter";

    typeInto(box(s, "Form1.fgetkey2.text1"), u"E001"_qs);
    EXPECT_EQ(s->employeeName()->text(), "王大明");
    typeIntoCell(s, 0, OutsideScreen::kDateColumn, date(nov(3)));
    EXPECT_EQ(shown(s, 0, OutsideScreen::kLineNoColumn), "1.0");
    typeIntoCell(s, 0, OutsideScreen::kStartColumn, u"0900"_qs);
    typeIntoCell(s, 0, OutsideScreen::kEndColumn, u"1100"_qs);
    EXPECT_EQ(shown(s, 0, OutsideScreen::kDaysColumn), "0.25") << "two of the day shift's eight hours";
    db::RowSet& lines = s->lineRows();
    // This row goes into the row set directly, bypassing the grid that numbers a line when its
    // date is typed. It gets a date of its own, 4 November, so it is not blank and would be
    // recognisable if the save kept it.
    lines.appendRow(); // never numbered: dropped
    ASSERT_TRUE(lines.setValue("outdate", D(nov(4))).ok());

    press(s, ToolbarButton::Save);
    EXPECT_EQ(s->condflag(), 1) << "O00001 is another document's";
    EXPECT_EQ(messages.boxTexts().size(), 1);
    EXPECT_EQ(peeked(), "O00002") << "the refused save used O00001 up";
    // Cleared so that the text printed if the next check fails belongs to the second save alone.
    messages.reset();
    press(s, ToolbarButton::Save);
    EXPECT_EQ(s->condflag(), 2) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(rows("SELECT outsno, salesno FROM VK.OUTSIDE ORDER BY outsno"), (QStringList{"O00001|E001", "O00002|E001"}));
    // The employee was typed only in the header, the line's own column being hidden, yet the
    // stored line carries E001. The row of 4 November is absent.
    EXPECT_EQ(rows("SELECT outsno, line_no, salesno, outdate, sttime, endtime, srday FROM VK.OUTSITEM"),
              QStringList{"O00002|1.0|E001|20261103|0900|1100|0.25"});

    static_cast<framework::StdScreen*>(s)->release();
    settle();
    OutsideScreen* again = openOutside();
    // Opening starts on the first document, so endAction moves to the last one, the O00002 just
    // saved. What is checked next was read back from the tables by a new screen.
    again->endAction();
    settle();
    EXPECT_EQ(box(again, "Form1.fgetkey1.text1")->text(), "O00002");
    // An assertion and not an expectation, as the next check reads row 0.
    ASSERT_EQ(again->lineRows().rowCount(), 1);
    EXPECT_EQ(shown(again, 0, OutsideScreen::kDaysColumn), "0.25");
    EXPECT_EQ(again->employeeName()->text(), "王大明");
}

// The employee check comes before the number is taken, so the counter still stands at O00001. A
// save that fails later, on a duplicate number, does use its number up.
TEST_F(OutsideScreenTest, ASaveWithoutTheDocumentsEmployeeIsRefusedBeforeANumberIsTaken)
{
    OutsideScreen* s = openOutside();
    press(s, ToolbarButton::New);
    press(s, ToolbarButton::Save);
    EXPECT_EQ(s->condflag(), 1);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"員工代號不可為空白,請重新輸入"_qs});
    EXPECT_EQ(peeked(), "O00001");
}

TEST_F(OutsideScreenTest, TypedNumbersOfferTheSavedNumberAgainAndTheSaveRefusesIt)
{
    settings.setMark(core::Mark::OutsideNumbering, u"1");
    OutsideScreen* s = openOutside();
    // Round 0 stores O00001 without moving the counter, so round 1 is offered O00001 again and its
    // save collides. E001 is typed in both rounds, which rules out a refusal for a missing
    // employee.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        press(s, ToolbarButton::New);
        EXPECT_EQ(box(s, "Form1.fgetkey1.text1")->text(), "O00001");
        EXPECT_TRUE(s->object(u"Form1.fgetkey1")->property("enabled").toBool());
        typeInto(box(s, "Form1.fgetkey2.text1"), u"E001"_qs);
        press(s, ToolbarButton::Save);
    }
    EXPECT_EQ(s->condflag(), 1) << "the second save is refused";
    // Nothing resets the messages between the rounds, so this counts the boxes of both together.
    EXPECT_EQ(messages.boxTexts().size(), 2) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(rows("SELECT count(*) FROM VK.OUTSIDE"), QStringList{"1"});
    EXPECT_EQ(peeked(), "O00001") << "typed numbers leave the counter";
}

TEST_F(OutsideScreenTest, ASignedOffDocumentIsGuardedAgainstEditingNotDeletingAndAConvertedOneKeepsItsHours)
{
    // O00008 is not signed off and has two converted lines; O00009 is signed off through chkmk 1.
    // The screen opens on the first.
    storeDocument("O00008", 2);
    storeDocument("O00009", 1, 1);
    settings.set(u"_xsmmark", 1);
    OutsideScreen* s = openOutside();
    EXPECT_FALSE(s->approvalBlock()->stampShown());
    press(s, ToolbarButton::Edit);
    // Entering the grid and saving without typing must leave worktype, oshour and srday as stored,
    // not cleared or worked out afresh.
    goToCell(s, 0, OutsideScreen::kNoteColumn);
    press(s, ToolbarButton::Save);
    EXPECT_EQ(s->condflag(), 2);
    EXPECT_EQ(rows("SELECT worktype, oshour, srday, srnote FROM VK.OUTSITEM WHERE outsno = 'O00008'"),
              (QStringList{u"A|2.0|0.25|送貨"_qs, u"A|2.0|0.25|送貨"_qs}));

    // Changed while the screen is open: the right is looked up when Edit is pressed, so no
    // reopening is needed.
    settings.set(u"_xsmmark", 0);
    s->navigator().showKey(u"O00009"_qs);
    settle();
    EXPECT_TRUE(s->approvalBlock()->stampShown());
    messages.reset();
    press(s, ToolbarButton::Edit);
    EXPECT_EQ(s->condflag(), 2);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"無修改已審核單據之權限"_qs});
    // Scripted ahead of the click that raises the question. The right is still 0, which shows that
    // deleting does not depend on it.
    messages.script(core::kYes);
    press(s, ToolbarButton::Delete);
    EXPECT_EQ(rows("SELECT outsno FROM VK.OUTSIDE"), QStringList{"O00008"});
    EXPECT_EQ(rows("SELECT count(*) FROM VK.OUTSITEM WHERE outsno = 'O00009'"), QStringList{"0"});
}

TEST_F(OutsideScreenTest, TheSearchAnswersANumberAsTypedALineChosenOrACancel)
{
    storeDocument("O00001", 1);
    storeDocument("O00002", 1, 0, "E002");
    storeDocument("O00003", 1);
    const QString day3 = date(nov(3));
    QStringList listed;
    // Queues a reader that notes number and name of each row and then runs the step. It appends
    // without clearing, so listed has to be emptied at the start of each case.
    const auto list = [&listed](std::function<void(personnel::ChoiceList&)> then) {
        whenShown<personnel::ChoiceList>([&listed, then](personnel::ChoiceList& l) {
            const QAbstractItemModel* m = l.showGrid()->grid()->model();
            for (int r = 0; r < m->rowCount(); ++r)
                listed << m->index(r, 0).data().toString().trimmed() + u'|' + m->index(r, 2).data().toString().trimmed();
            then(l);
        });
    };
    const struct Case {
        const char* name;
        std::function<void(OutsideSearch&)> act;
        // The answer is ten characters wide, padded with blanks: "O00002" and four blanks for a
        // number, ten blanks when the list is left without a choice, "NOSHOW" and four blanks for
        // a cancel.
        const char* answer; // cOutsno
        const char* shows;
        QStringList listed;
    } cases[] = {
        {"a typed number, nothing searched",
         [](OutsideSearch& f) {
             // O00002 belongs to E002, so with E001 left in the employee box the expected answer
             // also shows that the number overrides the other criteria.
             f.employeeBox()->setText(u"E001"_qs);
             f.numberBox()->setText(u"O00002"_qs);
             emit f.numberBox()->editingFinished();
             EXPECT_FALSE(f.employeeBox()->isEnabled() || f.dateFrom()->isEnabled() || f.dateTo()->isEnabled())
                 << "a number switches the other criteria off";
             f.ok();
         },
         "O00002    ", "O00002", {}},
        {"the lines of one employee in the range, one chosen",
         [&, day3](OutsideSearch& f) {
             f.employeeBox()->setText(u"E002"_qs);
             f.dateFrom()->setText(day3);
             f.dateTo()->setText(day3);
             list([](personnel::ChoiceList& l) { QTest::mouseClick(l.showGrid()->okButton(), Qt::LeftButton); });
             f.ok();
         },
         "O00002    ", "O00002", {u"O00002|林美玲"_qs}},
        {"nothing on the working date: the list left without a choice shows the first document",
         [&](OutsideSearch& f) {
             EXPECT_EQ(f.dateFrom()->text(), f.dateTo()->text()) << "both start on the working date";
             // The list opens even with no rows to offer, so a handler has to be waiting to close
             // it. The blank answer then sends the screen to the first document.
             list([](personnel::ChoiceList& l) { QTest::mouseClick(l.showGrid()->cancelButton(), Qt::LeftButton); });
             f.ok();
         },
         "          ", "O00001", {}},
        {"cancel: the screen stays",
         [](OutsideSearch& f) {
             f.numberBox()->setText(u"O00002"_qs);
             // Setting or clearing the text in code does not emit editingFinished, so it is sent
             // by hand each time to make the dialog switch its other boxes.
             emit f.numberBox()->editingFinished();
             f.numberBox()->clear();
             emit f.numberBox()->editingFinished();
             EXPECT_TRUE(f.employeeBox()->isEnabled() && f.dateFrom()->isEnabled()) << "left blank, they are on again";
             f.cancel();
         },
         "NOSHOW    ", "O00003", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listed.clear();
        OutsideScreen* s = openOutside();
        // Starts on the last document, O00003, so that a screen that stays differs from one sent
        // to the first document, O00001.
        s->endAction();
        settle();
        whenShown<OutsideSearch>(c.act);
        press(s, ToolbarButton::Query);
        EXPECT_EQ(s->cOutsno, QString::fromLatin1(c.answer));
        EXPECT_EQ(box(s, "Form1.fgetkey1.text1")->text(), QString::fromLatin1(c.shows));
        EXPECT_EQ(listed, c.listed);
        static_cast<framework::StdScreen*>(s)->release();
        settle();
    }
    // The messages are never reset in the loop, so this one check covers all four cases.
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
}

class OutsidePrintTest : public OutsideScreenTest {
protected:
    OutsidePrintTest()
    {
        road = new output::ReportOutput(services, {programs, opener, mail, dialogs}, &area);
        road->printer().setOutputFormat(QPrinter::PdfFormat);
        road->printer().setOutputFileName(printed());
    }
    QString printed() const { return folder.file(u"printed.pdf"_qs); }

    output::testing::FakePrograms programs;
    output::testing::FakeOpener opener;
    NoMail mail;
    NoDialogs dialogs;
    output::ReportOutput* road = nullptr;
};

TEST_F(OutsidePrintTest, ThePrintButtonPrintsTheDocumentShownOrTheOnePickedOnPagesOfThirtyLines)
{
    // At thirty lines a page, 31 lines need a second page for the last one, while O00002 with its
    // single line fits on one. The page count thus also tells which document was printed.
    storeDocument("O00001", 31);
    storeDocument("O00002", 1, 0, "E002");
    OutsideScreen* s = openOutside();
    // Presses Print, works the print window from inside its handler and returns the number printed
    // with the page count. The locals may be captured by reference because press returns only
    // after the Exit click has closed the window.
    const auto print = [&](bool pickTheNext) {
        QString number;
        bool readOnly = false;
        // Removed first so that the page count cannot come from the run before.
        QFile::remove(printed());
        whenShown<OutsidePrintScreen>([&](OutsidePrintScreen& p) {
            EXPECT_EQ(p.caption(), "外出資料列印視窗");
            readOnly = p.numberBox()->isReadOnly();
            if (pickTheNext) {
                // Queued before F2, whose key press opens the pick window and does not return
                // until that closes. Row 1 is the second document, O00002.
                whenShown<personnel::SeekWindow>([](personnel::SeekWindow& w) {
                    w.showGrid()->grid()->setCurrentIndex(w.showGrid()->grid()->model()->index(1, 0));
                    QTest::mouseClick(w.showGrid()->okButton(), Qt::LeftButton);
                });
                p.numberBox()->setFocus();
                QTest::keyClick(p.numberBox(), Qt::Key_F2);
                settle();
            }
            // Read before Exit, while the window still exists.
            number = p.numberBox()->text().trimmed();
            QTest::mouseClick(p.bar()->button(ReportButton::Print), Qt::LeftButton);
            settle();
            QTest::mouseClick(p.bar()->button(ReportButton::Exit), Qt::LeftButton);
        });
        press(s, ToolbarButton::Print);
        EXPECT_TRUE(readOnly);
        return std::pair{number, output::testing::pdfPages(printed())};
    };
    EXPECT_EQ(print(false), (std::pair{u"O00001"_qs, 2}));
    // Keeps a copy of the form only when the variable names a folder. It has to happen here, since
    // the next print removes the file; QFile::copy does not overwrite an existing copy.
    if (const QString shots = qEnvironmentVariable("DERURIRO_SCREENSHOTS"); !shots.isEmpty())
        QFile::copy(printed(), QDir(shots).filePath(u"rpoutside.pdf"_qs));
    EXPECT_EQ(print(true), (std::pair{u"O00002"_qs, 1}));
    // Picking O00002 in the print window changes only what is printed: the screen stays on O00001
    // in the viewing state.
    EXPECT_EQ(s->cOutsno.trimmed(), "O00001");
    EXPECT_EQ(s->condflag(), 2);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
}

} // namespace
} // namespace deruriro::absence::testing
