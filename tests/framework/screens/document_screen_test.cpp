// A document screen laid out in a .ui form (a header view with one line view), walked through new,
// save with a document number, edit, undo and delete by its buttons: the states, the enabled
// buttons, the messages and the change-log rows, the rights that hide buttons for the screen's
// life, and inputs that take no more than their field holds.
#include "framework/button_letters.h"
#include "support/english_texts.h"
#include "framework/record_fixture.h"
#include "framework/screens/choice_inputs.h"
#include "framework/screens/record_screen.h"
#include "framework/screens/screen_windows.h"
#include "core/document_number.h"
#include "framework/row_set_model.h"

#include "ui_test_document.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace deruriro::framework::testing {
namespace {

// The test's own document screen: numbers a new document from the counter when it is saved.
class TestDocumentScreen : public RecordScreen {
public:
    // The order matters: the form's widgets must exist before the model is given to the grid, and
    // both views must be open before the record controls are attached, since an input naming a
    // view that is not open is refused when it is bound.
    explicit TestDocumentScreen(ScreenHost& host) : RecordScreen(host, u"testdoc"_qs)
    {
        ui.setupUi(form());
        db::testing::openView(session(), "HDR_V", db::Buffering::Row);
        db::RowSet& lines = db::testing::openView(session(), "LN1_V", db::Buffering::Table);
        // The screen is the model's parent, so Qt deletes the model with the screen.
        ui.xbrowse1->setModel(new RowSetModel(lines, services().environment.dateFormat(), this));
        attachRecordControls();
    }

    // Runs when a save is asked for, before anything is written. A new document gets its number
    // here and passes it to the header and to each line; an edited one keeps the number it has.
    bool prepareSave() override
    {
        // The common checks come first, so a save they refuse takes no number from the counter.
        if (!RecordScreen::prepareSave())
            return false;
        if (machine().state() == ScreenState::Adding) {
            // Names the table and field holding the counter and the letter the numbers begin with.
            // With the empty counter table of these tests, the first number is T00001.
            core::CounterRequest request;
            request.table = u"seqno1"_qs;
            request.field = u"setseqno"_qs;
            request.prefix = u'T';
            request.mode = u'1';
            const db::Result<QString> number = core::getbotno(services().database, services().messages, request);
            // Without a number the save stops here, with the rows unchanged.
            if (!number)
                return false;
            db::RowSet& hdr = *session().find(u"HDR_V");
            db::RowSet& lines = *session().find(u"LN1_V");
            (void)hdr.setValue("tradeno", db::Value::character(*number));
            for (int r = 0; r < lines.rowCount(); ++r) {
                lines.goTo(r);
                (void)lines.setValue("tradeno", db::Value::character(*number));
                (void)lines.setValue("line_no", db::Value::numeric(r + 1));
            }
            // Shows the new number in the key box, which is filled from here and not from the row
            // set.
            ui.fgetkey1->textBox()->setText(*number);
        }
        return true;
    }
    // Lets the tests reach the date picking that a button on a real screen would start.
    bool pickDate() { return pickHeaderDate(session().find(u"HDR_V"), "datadate"); }

    Ui::TestDocument ui;
};

// Puts the test's screen into an MDI area over a database with two documents and an empty counter.
// The helpers work as a user would, with mouse clicks and key events, and read the toolbar's state
// as a short string.
class DocumentScreenTest : public ::testing::Test, public ServicesFixture {
protected:
    DocumentScreenTest()
    {
        // The counter starts without a row, so the first document saved in a test is T00001.
        db::TableDef seqno1{"SEQNO1", {db::testing::chr("setseqno", 10)}, {}};
        (void)db->createTable("VK", seqno1);
        store({"A00001", "A00002"});
    }

    TestDocumentScreen* openScreen()
    {
        auto* screen = new TestDocumentScreen(host);
        showMainScreen(screen);
        return screen;
    }
    // The toolbar's buttons as the screen shows them enabled.
    static QString enabled(const RecordToolbar* bar)
    {
        // One letter for each button in toolbar order, with a dash for a disabled one. "-----IA--"
        // thus means that only Save and Undo can be pressed.
        ToolbarButtons shown;
        for (int i = 0; i < kToolbarButtons; ++i)
            shown.enabled[size_t(i)] = bar->button(ToolbarButton(i))->isEnabled();
        return letters(shown);
    }
    static void press(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Types each character as a key press would, Chinese ones included.
    static void type(QWidget* w, const QString& text)
    {
        // The character travels in the event's text with no key code, so letters that no key has
        // can be typed too. The input handles them as typing, limits included.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // The path goes from the form to the control and on to its text box. The result is null when
    // there is no line edit at that path.
    QLineEdit* input(TestDocumentScreen* s, const char* path) { return qobject_cast<QLineEdit*>(s->object(QString::fromLatin1(path))); }

    OpenScreens open;
    QMdiArea area;
    // The second pointer is the script host; these screens run without one.
    ScreenHost host{services, open, nullptr, &area};
};

TEST_F(DocumentScreenTest, NewSaveEditUndoDeleteByTheButtons)
{
    TestDocumentScreen* screen = openScreen();
    RecordToolbar* bar = screen->toolbar();
    // The state number is 2 while browsing, 1 after New, 3 after Edit and 4 after a delete. The
    // toolbar shows the same letters at 4 as at 2.
    EXPECT_EQ(screen->property("pCondflag").toInt(), 2);
    EXPECT_EQ(enabled(bar), "NSEDC--PO");
    EXPECT_TRUE(input(screen, "Form1.getkey1.text1")->isReadOnly());

    press(bar->button(ToolbarButton::New));
    EXPECT_EQ(screen->property("pCondflag").toInt(), 1);
    EXPECT_EQ(enabled(bar), "-----IA--");
    // While a document is being added the user cannot move to another record.
    EXPECT_FALSE(screen->navigatorBar()->button(NavigatorButton::Next)->isEnabled());
    QLineEdit* note = input(screen, "Form1.getkey1.text1");
    EXPECT_FALSE(note->isReadOnly());
    note->setText(u"新的單據"_qs);
    db::RowSet& lines = *screen->session().find(u"LN1_V");
    // The line is added straight to the row set, without a document or line number: prepareSave()
    // has to fill in both.
    lines.appendRow();
    ASSERT_TRUE(lines.setValue("salesno", C("S7")).ok());

    // The answer is set before the click because the question is asked while the click is still
    // being handled. No to "continue?" takes the screen back to browsing instead of on to another
    // new document.
    messages.script(core::kNo);
    press(bar->button(ToolbarButton::Save));
    EXPECT_EQ(screen->lastWord(), db::SaveWord::Commit);
    EXPECT_EQ(messages.boxTexts(), QStringList{"存檔完畢!是否繼續"});
    EXPECT_EQ(screen->property("pCondflag").toInt(), 2);
    EXPECT_EQ(enabled(bar), "NSEDC--PO");
    // Read from the tables themselves, so a value that only the screen knew would not count. The
    // line must carry the header's number and line number 1.
    EXPECT_EQ(count("VK.HDR WHERE tradeno = 'T00001' AND note = '新的單據'"), 1);
    EXPECT_EQ(count("VK.LN1 WHERE tradeno = 'T00001' AND line_no = 1"), 1);
    EXPECT_EQ(input(screen, "Form1.fgetkey1.text1")->text(), "T00001");

    press(bar->button(ToolbarButton::Edit));
    EXPECT_EQ(screen->property("pCondflag").toInt(), 3);
    note->setText(u"改了"_qs);
    // Undo puts the stored note back both in the row and in the input.
    press(bar->button(ToolbarButton::Undo));
    EXPECT_EQ(screen->property("pCondflag").toInt(), 2);
    EXPECT_EQ(note->text(), "新的單據"); // the stored value again

    // The delete asks for confirmation first, and this answers yes.
    messages.script(core::kYes);
    press(bar->button(ToolbarButton::Delete));
    EXPECT_EQ(screen->lastWord(), db::SaveWord::Commit);
    EXPECT_EQ(screen->property("pCondflag").toInt(), 4);
    EXPECT_EQ(enabled(bar), "NSEDC--PO");
    EXPECT_EQ(count("VK.HDR WHERE tradeno = 'T00001'"), 0);
    EXPECT_EQ(count("VK.LN1 WHERE tradeno = 'T00001'"), 0);
    EXPECT_EQ(messages.boxes().last().text, "是否確定刪除?");

    press(bar->button(ToolbarButton::Close));
    // Opening, undo and close each leave a row; the save and the delete add none to this list. The
    // close names A00002, the record shown once T00001 was gone.
    EXPECT_EQ(logRows("sysname || '|' || tradeno || '|' || cmdname"),
              (QStringList{"測試單據|進入處理|Form1", "測試單據|T00001|放棄", "測試單據|A00002|closebtn"}));
}

// The header date's calendar button: nothing while browsing; while editing the calendar opens on
// today for a blank date, and the date chosen goes into the row.
TEST_F(DocumentScreenTest, TheCalendarButtonPutsTheChosenDateIntoTheHeader)
{
    TestDocumentScreen* screen = openScreen();
    bool opened = false;
    QDate shown;
    // Queued before pickDate() is called, since that waits in the calendar's own event loop, where
    // this then runs. Without a calendar window it does nothing.
    const auto choose = [&] {
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!window || window->objectName() != u"calendarWindow")
                return;
            opened = true;
            auto* calendar = window->findChild<QCalendarWidget*>(u"calendar"_qs);
            shown = calendar->selectedDate();
            calendar->setSelectedDate(QDate(2024, 2, 29));
            window->accept();
        });
    };
    choose();
    EXPECT_FALSE(screen->pickDate());
    // Runs the queued callback now, so it is not left over for the second try. Finding no window,
    // it leaves opened false.
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);

    press(screen->toolbar()->button(ToolbarButton::Edit));
    choose();
    EXPECT_TRUE(screen->pickDate());
    EXPECT_TRUE(opened);
    EXPECT_EQ(shown, QDate(2024, 1, 5));
    // Accepting the window is what writes the date, and it goes into the current header row, not
    // into the database.
    EXPECT_EQ(screen->session().find(u"HDR_V")->value("datadate").toDate(), QDate(2024, 2, 29));
}

// A screen whose view cannot be opened says why once it is opened, and closes again.
TEST_F(DocumentScreenTest, AScreenWhoseViewCannotBeOpenedSaysWhyAndCloses)
{
    // Its constructor asks for a view that does not exist. It only notes the refusal there,
    // because the message is expected when the screen is shown.
    class Unopened : public RecordScreen {
    public:
        explicit Unopened(ScreenHost& host) : RecordScreen(host, u"testdoc"_qs)
        {
            ui.setupUi(form());
            const db::Result<db::RowSet*> view = session().open(u"NO_SUCH_V"_qs, db::Buffering::Row);
            EXPECT_FALSE(view.ok());
            if (!view)
                refuseOpening(view.error());
        }
        Ui::TestDocument ui;
    };
    // A QPointer turns null when its object is deleted, so the last check can still ask about a
    // screen that may be gone.
    QPointer<Unopened> screen = new Unopened(host);
    showMainScreen(screen);
    ASSERT_EQ(messages.boxTexts().size(), 1);
    EXPECT_TRUE(messages.boxTexts()[0].contains(u"NO_SUCH_V"_qs)) << messages.boxTexts()[0].toStdString();
    // The closing may need a turn of the event loop; afterwards the screen is either deleted or on
    // its way out.
    QCoreApplication::processEvents();
    EXPECT_TRUE(!screen || screen->releasing());
}

TEST_F(DocumentScreenTest, AFailedSaveShowsItsCodeAndTheLastRecord)
{
    TestDocumentScreen* screen = openScreen();
    // The trigger refuses lines, not headers, so the save fails after the header's turn and
    // everything has to be taken back.
    exec("CREATE TRIGGER VK.refuse BEFORE INSERT ON LN1 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    press(screen->toolbar()->button(ToolbarButton::New));
    db::RowSet& lines = *screen->session().find(u"LN1_V");
    // Without a line nothing would be inserted into LN1 and the trigger would not fire.
    lines.appendRow();
    press(screen->toolbar()->button(ToolbarButton::Save));
    EXPECT_EQ(screen->lastWord(), db::SaveWord::Revert);
    EXPECT_EQ(messages.boxTexts(), QStringList{"存檔不成功!請檢查及重新輸入!(10111111111)"});
    // The new document was never stored, so the screen falls back to the last record, A00002, and
    // to the buttons of browsing.
    EXPECT_EQ(input(screen, "Form1.fgetkey1.text1")->text(), "A00002");
    EXPECT_EQ(enabled(screen->toolbar()), "NSEDC--PO");
}

TEST_F(DocumentScreenTest, RightsHideTheirButtonsForTheLifeOfTheScreen)
{
    // Turns password control on; without it the rights string below would not be looked at.
    settings.setMark(u"1", 40, 1, u"1");
    core::SettingTable rights(60, 200);
    rights.setCell(3, 2, u"1101011111"_qs); // query and delete forbidden
    settings.set(u"_xur", rights);
    auto* screen = new TestDocumentScreen(host);
    // The menu position is the key to the rights table, so it must name the cell filled above.
    showMainScreen(screen, MenuPosition{3, 2});
    EXPECT_EQ(screen->pUserright, "1101011111");
    RecordToolbar* bar = screen->toolbar();
    // isVisibleTo() asks whether the button itself was hidden, whether or not the window is on the
    // screen.
    EXPECT_FALSE(bar->button(ToolbarButton::Query)->isVisibleTo(screen));
    EXPECT_FALSE(bar->button(ToolbarButton::Delete)->isVisibleTo(screen));
    for (ToolbarButton b : {ToolbarButton::New, ToolbarButton::Edit, ToolbarButton::Print, ToolbarButton::Adjust})
        EXPECT_TRUE(bar->button(b)->isVisibleTo(screen)) << int(b);
    // Asks for every button to be switched on. A button without the right must stay both disabled
    // and hidden, so the rights outlast later state changes.
    screen->actions().onoffcmd({"ALL"});
    EXPECT_FALSE(bar->button(ToolbarButton::Delete)->isEnabled());
    EXPECT_FALSE(bar->button(ToolbarButton::Delete)->isVisibleTo(screen));
}

TEST_F(DocumentScreenTest, TheAdjustButtonIsHiddenBySettingAndNoRightsAreTestedWithoutPasswordControl)
{
    // This mark hides the Adjust button. The mark at 40 is left alone, so password control is off.
    settings.setMark(u"1", 111, 1, u"1");
    core::SettingTable rights(60, 200);
    // With password control on, this string would forbid everything but its first right. The
    // screen gets ten blanks instead, and Delete stays visible.
    rights.setCell(3, 2, u"1000000000"_qs);
    settings.set(u"_xur", rights);
    auto* screen = new TestDocumentScreen(host);
    showMainScreen(screen, MenuPosition{3, 2});
    EXPECT_EQ(screen->pUserright, "          ");
    EXPECT_FALSE(screen->toolbar()->button(ToolbarButton::Adjust)->isVisibleTo(screen));
    EXPECT_TRUE(screen->toolbar()->button(ToolbarButton::Delete)->isVisibleTo(screen));
}

TEST_F(DocumentScreenTest, ATextWiderThanItsFieldCannotBeTyped)
{
    TestDocumentScreen* screen = openScreen();
    press(screen->toolbar()->button(ToolbarButton::New));
    QLineEdit* note = input(screen, "Form1.getkey1.text1"); // note is C(20)
    note->setFocus();
    // A Chinese character takes two bytes, so ten of them fill the twenty and even a single letter
    // is refused.
    type(note, u"一二三四五六七八九十"_qs); // 20 bytes
    type(note, u"A"_qs);
    EXPECT_EQ(note->text(), "一二三四五六七八九十");
    note->clear();
    // Nine Chinese characters and a digit make 19 bytes. A character that needs two does not fit
    // into the one left and is refused whole, not cut.
    type(note, u"一二三四五六七八九1"_qs);
    type(note, u"一"_qs); // two bytes where one is left
    EXPECT_EQ(note->text(), "一二三四五六七八九1");
}

// A number field holding a flag's 0/1 shows in a tick box: ticked at 1, written 1 or 0 only once it
// is clicked. An input naming a view that is not open, a field its view lacks, or a text in a tick
// box is refused as the form is bound.
TEST_F(DocumentScreenTest, TheBinderTicksANumberFlagAndRefusesASourceThatIsNotThere)
{
    // Only A00001 gets the flag, so moving between the two rows shows both states of the box.
    exec("UPDATE VK.HDR SET amt = 1 WHERE tradeno = 'A00001'");
    // The binder is tried on a bare widget with a session of its own, without a screen around it.
    db::DataSession data(*db);
    db::RowSet& hdr = db::testing::openView(data, "HDR_V", db::Buffering::Row);
    QWidget form;
    auto* tick = new ChkBox(&form);
    tick->controlSource = u"HDR_V.amt"_qs;
    FieldBinder binder(data, services);
    binder.bindAll(&form);
    // Clicks reach the field only while the form can be edited.
    binder.setEditable(true);
    EXPECT_TRUE(tick->isChecked());
    ASSERT_TRUE(hdr.goTo(1));
    binder.refresh();
    EXPECT_FALSE(tick->isChecked());
    // refresh() cleared the tick for the second row, and that change must not be taken for a click
    // and written back.
    EXPECT_FALSE(hdr.hasChanges());
    tick->setChecked(true);
    EXPECT_EQ(hdr.value("amt"), N(1));
    ASSERT_TRUE(hdr.goTo(0));
    binder.refresh();
    tick->setChecked(false);
    // Row 0 held 1, so clearing its box writes 0 and not a blank.
    EXPECT_EQ(hdr.value("amt"), N(0));

    // A view that is not open, a field the view lacks and a text field. Each gets a new form and
    // binder, so one refusal cannot affect the next.
    for (const char* source : {"NONE_V.amt", "HDR_V.nosuch", "HDR_V.note"}) {
        QWidget other;
        auto* box = new ChkBox(&other);
        box->controlSource = QString::fromLatin1(source);
        FieldBinder strict(data, services);
        EXPECT_THROW(strict.bindAll(&other), std::logic_error) << source;
    }
}

TEST_F(DocumentScreenTest, EnglishCaptionsShowTheirWordsWithTheAccessKeyApart)
{
    deruriro::testing::setEnglishMark(settings, true);
    // Has to stay alive while the screen is built and read, since the English texts are installed
    // for its lifetime.
    const deruriro::testing::EnglishTexts installedEnglish;
    TestDocumentScreen* screen = openScreen();
    QStringList captions;
    for (int i = 0; i < kToolbarButtons; ++i)
        captions << screen->toolbar()->button(ToolbarButton(i))->text();
    // The ampersand marks the access key. A key that occurs in the word is marked inside it, as in
    // M&odi; one that does not follows in brackets, as in New (&A).
    EXPECT_EQ(captions, (QStringList{"New (&A)", "&Read", "&Edit", "&Del", "Quit (&C)", "&Save", "&Undo", "&Print", "M&odi"}));
    captions.clear();
    for (int i = 0; i < kNavigatorButtons; ++i)
        captions << screen->navigatorBar()->button(NavigatorButton(i))->text();
    EXPECT_EQ(captions, (QStringList{"Top (&I)", "Back (&J)", "Next (&K)", "End (&L)", "Brow (&M)"}));
    EXPECT_EQ(screen->navigatorBar()->button(NavigatorButton::End)->toolTip(), " End data");
    EXPECT_EQ(logRows("tradeno"), QStringList{"Enter ther form"});
}

TEST_F(DocumentScreenTest, AMainScreenIsOpenAtMostOnce)
{
    TestDocumentScreen* first = openScreen();
    EXPECT_TRUE(open.isnullobj(u"testdoc.form1"));
    // Takes the front away from the first screen; otherwise the last check would pass without
    // anything being raised.
    area.addSubWindow(new QWidget)->show(); // another window comes to the front meanwhile
    auto* second = new TestDocumentScreen(host);
    // The caller gets back the screen already open, not the one it passed in. Two subwindows
    // remain, the first screen and the plain widget, so the second got none.
    EXPECT_EQ(showMainScreen(second), first);
    EXPECT_EQ(area.subWindowList().size(), 2);
    EXPECT_EQ(area.activeSubWindow(), first->frame()); // the open one is brought to the front
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the screen is drawn there in both
// languages, for a person to look at (run under a real display server).
TEST_F(DocumentScreenTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        // Belongs to one pass of the loop, so each language is taken down again before the next.
        const deruriro::testing::EnglishTexts installedLanguage(english);
        // Starts with an empty register, so the second language's screen is not taken for one that
        // is already open.
        open = OpenScreens{};
        TestDocumentScreen* screen = openScreen();
        area.resize(900, 520);
        area.show();
        qobject_cast<QWidget*>(screen->parent())->resize(820, 460); // its subwindow
        // Gives the windows time to be laid out and painted before the area is grabbed.
        QTest::qWait(200);
        area.grab().save(QDir(folderName).filePath(english ? u"document_en.png"_qs : u"document_zh.png"_qs));
        // The qualified name calls StdScreen's own release(), passing over an override in a
        // derived class, so the screen goes without a button being pressed.
        screen->StdScreen::release();
        // Lets the event loop finish the closing before the next screen opens in the same area.
        QTest::qWait(50);
    }
}

} // namespace
} // namespace deruriro::framework::testing
