// The range selector with lookups, the photo input and the mail button on an employee screen laid
// out in a .ui form: where the range starts and how a right click makes it one key, the photo's
// browse button refused while browsing, a chosen, a cancelled and a refused file, the picture
// following the record, the mail handed to xdg-email (a launcher that records it); both languages,
// and with DERURIRO_SCREENSHOTS the screen drawn for a person to look at.
#include "platform/text/language.h"
#include "framework/record_fixture.h"
#include "support/english_texts.h"
#include "framework/screens/record_screen.h"
#include "framework/screens/screen_windows.h"
#include "output/screens/mail_button.h"
#include "output/screens/photo_input.h"
#include "output/screens/range_selector.h"
#include "support/recording_launcher.h"

#include "ui_test_controls.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QPainter>
#include <QTest>

namespace deruriro::output {
namespace {

using framework::testing::ServicesFixture;

// The employees of the test in a container of their own: EMP with its photo path, and EMP_V, the
// record view of the screen. The range runs over the test database's employee table RZ.PERS.
void attachEmployees(db::Database& db, const QString& folder)
{
    using db::testing::chr;
    // The same definition is named in the container and given to createTable below, so the two
    // agree. The width of 200 for photopath is the limit that the test of a path too wide runs
    // into.
    db::TableDef emp{"EMP", {chr("salesno", 10), chr("salesname", 12), chr("photopath", 200)}, {}};
    db::ViewDef view;
    view.name = "EMP_V";
    view.baseTable = "EMP";
    view.columns = {{"salesno", "salesno", true, true, std::nullopt},
                    {"salesname", "salesname", false, true, std::nullopt},
                    {"photopath", "photopath", false, true, std::nullopt}};
    view.order = {{"salesno"}};
    // The tests read EMP itself after a save, so what is edited in the view has to reach the base
    // table.
    view.sendsChanges = true;
    db::ContainerDef container;
    container.name = "EM";
    container.tables = {emp};
    container.views = {view};
    // A throw, because this runs in the fixture's constructor: GoogleTest reports it as a failure
    // of the test, whose body then does not run on a half-built database.
    if (db::Status s = db.attach(container, folder + "/EM.db"); !s)
        throw std::runtime_error(s.error().message.toStdString());
    if (db::Status s = db.createTable("EM", emp); !s)
        throw std::runtime_error(s.error().message.toStdString());
}

class ControlsScreen : public framework::RecordScreen {
public:
    // `holdEmployees`: the screen also holds the range's employee table open, in entry order.
    ControlsScreen(framework::ScreenHost& host, bool holdEmployees) : RecordScreen(host, u"testcontrols"_qs)
    {
        // The controls exist once setupUi has run, so the captions and attachRecordControls() come
        // after it.
        ui.setupUi(form());
        // English replaces just the title and the name's caption here. The range's captions are
        // left as the form has them, which the language test relies on.
        if (text::englishInstalled()) {
            form()->setWindowTitle(u"Employee photo test"_qs);
            ui.getkey2->setCaption(u"Name"_qs);
        }
        // EMP_V, and PERS where asked for, are open in the session before attachRecordControls()
        // ties the controls to it.
        db::testing::openView(session(), "EMP_V", db::Buffering::Row);
        if (holdEmployees) {
            EXPECT_TRUE(session().openTable(u"RZ"_qs, u"PERS"_qs, db::Buffering::Row).ok());
        }
        attachRecordControls();
    }
    Ui::TestControls ui;
};

// Each test gets a database, a launcher and an MDI area of its own. Rows are stored by SQL first
// and the screen opened after them, so it starts on data that is already there.
class RangePhotoMailTest : public ::testing::Test, public ServicesFixture {
protected:
    RangePhotoMailTest() { attachEmployees(*db, folder.path()); }

    // Both marks are filled in one pass, and %1 occurs twice: "S001" alone stores the name 員工S001
    // and a blank photopath.
    void storeEmployee(const char* no, const QString& photo = {})
    {
        exec(u"INSERT INTO EM.EMP (salesno, salesname, photopath) VALUES ('%1', '員工%1', '%2')"_qs.arg(no, photo));
    }
    // A JPG picture of one colour.
    void storeRangeKeys(std::initializer_list<const char*> numbers)
    {
        // The keys go in as listed, and that is the entry order a held table shows: S003, S001,
        // S002 runs from S003 to S002.
        for (const char* no : numbers)
            exec(u"INSERT INTO RZ.PERS (salesno, salesname) VALUES ('%1', 'n')"_qs.arg(no));
    }
    // A released screen goes now, so the next one opens under the same name.
    static void close(ControlsScreen* s)
    {
        // The release leaves the deletion to the event loop, and sending the posted DeferredDelete
        // events carries it out here. The pointer is dead afterwards, so callers take a new one
        // from openScreen().
        s->StdScreen::release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The tests tell pictures apart by their size, since JPG does not keep colours exactly. The
    // check is an EXPECT because a function that returns a value cannot use ASSERT.
    QString picture(const char* name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(200, 120, 60));
        const QString path = folder.file(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }

    // Shows the screen in the MDI area and makes the area the active window. The focus checks
    // depend on that, as focusWidget() is null while no window of the application is active.
    ControlsScreen* openScreen(bool holdEmployees = false)
    {
        auto* screen = new ControlsScreen(host, holdEmployees);
        framework::showMainScreen(screen);
        area.resize(700, 600);
        // The list is in order of creation by default, so its last entry is the window just
        // opened.
        area.subWindowList().constLast()->resize(680, 580);
        area.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&area));
        QApplication::setActiveWindow(&area);
        return screen;
    }
    // A mouse click through the event path moves the focus as a user's click does, which click()
    // would not.
    static void press(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static void rightClick(QWidget* w)
    {
        // The event goes straight to the widget, so the test does not depend on whether a platform
        // opens context menus on press or on release.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(w, &event);
    }
    // Runs what is already queued, so that a focus change posted while an input was left has
    // happened before the check.
    static void settle() { QCoreApplication::processEvents(); }
    // Answers the photo's file dialog and counts how often it was asked.
    void answerFiles(ControlsScreen* s, const QString& answer)
    {
        // Takes the place of the file dialog, which would block the test. An empty answer stands
        // for a cancelled dialog, and each call leaves "prompt|accept" in `asked`.
        s->ui.getimage1->chooseFile = [this, answer](const QString& prompt, const QString& accept) {
            asked << prompt + u'|' + accept;
            return answer;
        };
    }
    QString stored(const char* field, const char* no)
    {
        // Asks the database and not the screen's view, so an edit shows here once it is saved. No
        // row gives an empty string, the same as a blank field.
        const QStringList v = db::testing::texts(*db, u"SELECT %1 FROM EM.EMP WHERE salesno = '%2'"_qs.arg(field, no));
        return v.value(0);
    }

    deruriro::testing::RecordingLauncher starter;
    // The fixture's services with the launcher exchanged, so a press of the mail button is
    // recorded and starts no program.
    core::Services recorded{settings, environment, *db, messages, changeLog, clock, tempNames, starter};
    framework::OpenScreens open;
    QMdiArea area;
    // Declared after the services, the open screens and the area it is given: members are
    // destroyed in reverse order, so these outlive it.
    framework::ScreenHost host{recorded, open, nullptr, &area};
    QStringList asked;
};

// Mark 61 as '1' gives the smallest and largest key even while the screen holds PERS. As '0' it
// takes the first and last row of the held table, and without a held table the result is by key
// again.
TEST_F(RangePhotoMailTest, TheRangeStartsAtTheFirstAndLastKeyByQueryOrAsTheScreenHoldsTheTable)
{
    storeRangeKeys({"S003", "S001", "S002"});
    struct Case {
        char mark61;
        bool held;
        const char* begin;
        const char* end;
    };
    // Each turn sets the mark before it opens a screen, because the range is filled by the time
    // openScreen() returns.
    for (const Case& c : {Case{'1', true, "S001", "S003"}, Case{'0', true, "S003", "S002"}, Case{'0', false, "S001", "S003"}}) {
        (void)settings.setMark(u"1", 61, 1, QString(QChar(c.mark61)));
        ControlsScreen* s = openScreen(c.held);
        EXPECT_EQ(s->ui.pchoice_w1->beginInput()->text(), c.begin) << c.mark61 << c.held;
        EXPECT_EQ(s->ui.pchoice_w1->endInput()->text(), c.end) << c.mark61 << c.held;
        close(s);
    }
    // Filling the range must not set off the lookup's own message.
    EXPECT_TRUE(messages.boxes().isEmpty());
}

// A right click copies the first key into the end, from either caption or from the end input. The
// first input is the exception and leaves the end alone.
TEST_F(RangePhotoMailTest, ARightClickOnEitherCaptionOrTheEndMakesTheRangeOneKey)
{
    storeRangeKeys({"S001", "S002", "S003"});
    ControlsScreen* s = openScreen();
    RangeSelector* range = s->ui.pchoice_w1;
    s->setCondflag(3); // report screens run in state 3
    struct Step {
        const char* typed;
        QWidget* clicked;
        const char* end;
    };
    // The steps share one screen, so each begins with the end the step before left. After the
    // third it is S003, and the fourth has S002 typed but still expects S003.
    for (const Step& step : {Step{"S002", range->endLabel(), "S002"}, Step{"S001", range->endInput(), "S001"},
                             Step{"S003", range->beginLabel(), "S003"}, Step{"S002", range->beginInput(), "S003"}}) {
        range->beginInput()->setText(QString::fromLatin1(step.typed));
        rightClick(step.clicked);
        EXPECT_EQ(range->endInput()->text(), step.end) << step.clicked->objectName().toStdString();
    }

    // A cleared end passes the lookup's check; a key the table does not hold is refused.
    QTest::mouseClick(range->endInput(), Qt::LeftButton);
    // Cleared while it has the focus, so that the Tab leaves a changed input and the check runs on
    // a blank.
    range->endInput()->clear();
    QTest::keyClick(range->endInput(), Qt::Key_Tab);
    settle();
    EXPECT_NE(QApplication::focusWidget(), range->endInput());
    EXPECT_TRUE(messages.boxes().isEmpty());
    QTest::mouseClick(range->beginInput(), Qt::LeftButton);
    range->beginInput()->clear();
    // S009 has the form of a key but is not among the three stored, so the lookup refuses it when
    // the input is left.
    QTest::keyClicks(range->beginInput(), "S009");
    QTest::keyClick(range->beginInput(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), range->beginInput());
    // The whole list is compared: one refusal gives one message, even though the focus leaves and
    // comes back.
    EXPECT_EQ(messages.boxTexts(), QStringList{"此資料不在檔內"});
}

TEST_F(RangePhotoMailTest, ThePhotosBrowseButtonDoesNothingWhileBrowsing)
{
    storeEmployee("S001");
    ControlsScreen* s = openScreen();
    answerFiles(s, {});
    // State 2 is browsing, where a screen with a record starts. The press below is refused because
    // of it.
    ASSERT_EQ(s->condflag(), 2);
    press(s->ui.getimage1->browseButton());
    EXPECT_TRUE(asked.isEmpty());
    // A refused press must not keep the focus on the button either.
    EXPECT_NE(QApplication::focusWidget(), s->ui.getimage1->browseButton());

    press(s->toolbar()->button(framework::ToolbarButton::Edit));
    press(s->ui.getimage1->browseButton());
    // One entry in all: the press while browsing did not reach chooseFile, the one after Edit did.
    EXPECT_EQ(asked, QStringList{"請選一張圖形檔:|選擇"});
}

TEST_F(RangePhotoMailTest, AChosenPictureGoesIntoThePhotoFieldAndShows)
{
    storeEmployee("S001");
    const QString file = picture("s001.jpg", QSize(60, 80));
    ControlsScreen* s = openScreen();
    // The employee was stored without a path, so a picture seen later can come from the choice
    // alone.
    EXPECT_TRUE(s->ui.getimage1->picture()->image().isNull());
    answerFiles(s, file);
    press(s->toolbar()->button(framework::ToolbarButton::Edit));
    press(s->ui.getimage1->browseButton());
    EXPECT_EQ(s->ui.getimage1->getKey()->textBox()->text(), file);
    EXPECT_EQ(s->ui.getimage1->picture()->image().size(), QSize(60, 80));

    press(s->toolbar()->button(framework::ToolbarButton::Save));
    // The path reaches EMP with the save. The checks before it look at the input and the picture.
    EXPECT_EQ(stored("photopath", "S001"), file);
}

TEST_F(RangePhotoMailTest, ACancelledDialogLeavesThePhotoAsItWasAndStillRefreshesTheScreen)
{
    const QString file = picture("s001.jpg", QSize(60, 80));
    storeEmployee("S001", file);
    ControlsScreen* s = openScreen();
    EXPECT_EQ(s->ui.getimage1->picture()->image().size(), QSize(60, 80));
    press(s->toolbar()->button(framework::ToolbarButton::Edit));
    // Changed in the row behind the inputs: only a refresh shows it.
    ASSERT_TRUE(s->session().find(u"EMP_V")->setValue("salesname", db::testing::C("改過的名")).ok());
    answerFiles(s, {});
    press(s->ui.getimage1->browseButton());
    // The dialog was reached and cancelled, so the refresh seen below belongs to the cancel.
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(s->ui.getkey2->textBox()->text(), "改過的名");
    EXPECT_EQ(s->ui.getimage1->getKey()->textBox()->text(), file);
    EXPECT_EQ(s->ui.getimage1->picture()->image().size(), QSize(60, 80));
}

TEST_F(RangePhotoMailTest, AChosenPathTooWideForTheFieldIsRefusedAndStaysToBePutRight)
{
    const QString file = picture("s001.jpg", QSize(60, 80));
    storeEmployee("S001", file);
    // The folder name alone is 200 characters and "/far.jpg" adds 8 more, so the path is over
    // photopath's 200 wherever the test folder lies. One name of 200 is still within the usual
    // limit of 255.
    const QString deep = folder.write(QString(200, u'p') + u"/far.jpg"_qs, "not read");
    ControlsScreen* s = openScreen();
    press(s->toolbar()->button(framework::ToolbarButton::Edit));
    answerFiles(s, deep);
    press(s->ui.getimage1->browseButton());
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].kind, core::MessageKind::Stop);
    // The refused path stays in the input with the focus on it, while the row keeps the old one.
    EXPECT_EQ(s->ui.getimage1->getKey()->textBox()->text(), deep);
    EXPECT_EQ(QApplication::focusWidget(), s->ui.getimage1->getKey()->textBox());
    EXPECT_EQ(s->session().find(u"EMP_V")->value("photopath").toText(), file);
}

TEST_F(RangePhotoMailTest, ThePictureFollowsTheRecordAndATypedPathOnceTheInputIsLeft)
{
    const QString a = picture("a.jpg", QSize(30, 40));
    const QString b = picture("b.jpg", QSize(50, 20));
    storeEmployee("S001", a);
    // This path is stored but no picture is written under it. S003 below has no path at all, so
    // the three records cover a file, a missing file and a blank.
    storeEmployee("S002", folder.file(u"gone.jpg"_qs));
    storeEmployee("S003");
    ControlsScreen* s = openScreen();
    PhotoInput* photo = s->ui.getimage1;
    EXPECT_EQ(photo->picture()->image().size(), QSize(30, 40));
    press(s->navigatorBar()->button(framework::NavigatorButton::Next));
    EXPECT_TRUE(photo->picture()->image().isNull()); // a path of no file
    press(s->navigatorBar()->button(framework::NavigatorButton::Next));
    EXPECT_TRUE(photo->picture()->image().isNull()); // a blank path

    press(s->toolbar()->button(framework::ToolbarButton::Edit));
    QTest::mouseClick(photo->getKey()->textBox(), Qt::LeftButton);
    settle();
    // All but the last character first, then the last by itself: neither a partial path nor the
    // complete one loads a picture until Tab leaves the input.
    QTest::keyClicks(photo->getKey()->textBox(), b.left(b.size() - 1));
    EXPECT_TRUE(photo->picture()->image().isNull()); // nothing is read while the path is typed
    QTest::keyClicks(photo->getKey()->textBox(), b.right(1));
    EXPECT_TRUE(photo->picture()->image().isNull());
    QTest::keyClick(photo->getKey()->textBox(), Qt::Key_Tab);
    EXPECT_EQ(photo->picture()->image().size(), QSize(50, 20));
    press(s->toolbar()->button(framework::ToolbarButton::Save));
    EXPECT_EQ(stored("photopath", "S003"), b);
    EXPECT_EQ(photo->picture()->image().size(), QSize(50, 20));
}

TEST_F(RangePhotoMailTest, TheMailButtonHandsTheMessageToXdgEmailAndMarksTheScreen)
{
    ControlsScreen* s = openScreen();
    MailButton* mail = s->ui.msmail1;
    // The blanks around the address are trimmed: the launcher gets it bare, as the last argument.
    mail->pmailaddr = u" mary@example.com "_qs;
    mail->pmaisub = u"出勤月報"_qs;
    mail->pmailtext = u"請查收"_qs;
    mail->pmailattach = u"   "_qs; // blank: no attachment
    press(mail->button());
    ASSERT_EQ(starter.started.size(), 1u);
    EXPECT_EQ(starter.started[0].program, "xdg-email");
    // The whole argument list is compared, which also shows that the blank attachment added
    // nothing.
    EXPECT_EQ(starter.started[0].arguments,
              (QStringList{"--utf8", "--subject", "出勤月報", "--body", "請查收", "mary@example.com"}));
    EXPECT_EQ(s->pKeyvalue, ".T.");
    EXPECT_EQ(messages.boxTexts(), QStringList{"傳送完成!"});

    // The mail dialog's own press fills the properties from its inputs first.
    const QString report = folder.write(u"rpt.pdf"_qs, "pdf");
    // Replaces what a press does: the attachment is set first, and compose() then sends with it.
    mail->press = [mail, report] {
        mail->pmailattach = report;
        mail->compose();
    };
    press(mail->button());
    ASSERT_EQ(starter.started.size(), 2u);
    EXPECT_TRUE(starter.started[1].arguments.contains(report));

    // The next start fails, which turns pKeyvalue from .T. to .F. and changes the icon.
    starter.startAnswer = {os::LaunchStatus::NotStarted, -1, u"no such program"_qs};
    press(mail->button());
    EXPECT_EQ(s->pKeyvalue, ".F.");
    EXPECT_EQ(messages.boxes().last().icon, core::MessageIcon::Exclamation);
    // One box for each of the three presses: two for a message handed over, one for the failure.
    EXPECT_EQ(messages.boxes().size(), 3);
}

TEST_F(RangePhotoMailTest, TheControlsSpeakTheScreensLanguageButTheRangeCaptionsStayAsTheScreenGaveThem)
{
    struct Case {
        bool english;
        const char* photoCaption;
        const char* mailCaption;
    };
    for (const Case& c : {Case{false, "照片檔名", "傳郵件"}, Case{true, "ImagePath", "Mail"}}) {
        deruriro::testing::setEnglishMark(settings, c.english);
        // Holds the language for one turn of the loop. The screen is opened and closed within it,
        // so its captions are made in that language.
        const deruriro::testing::EnglishTexts installedLanguage(c.english);
        ControlsScreen* s = openScreen();
        EXPECT_EQ(s->ui.getimage1->getKey()->caption(), c.photoCaption);
        EXPECT_EQ(s->ui.msmail1->button()->text(), c.mailCaption);
        EXPECT_EQ(s->ui.pchoice_w1->caption(), "員工代號 從");
        EXPECT_EQ(s->ui.pchoice_w1->endLabel()->text(), "至");
        close(s);
    }
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the screen is drawn there in both
// languages while a record with its photo is edited (run under a real display server).
TEST_F(RangePhotoMailTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    QImage portrait(300, 400, QImage::Format_RGB32);
    portrait.fill(QColor(210, 225, 240));
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&portrait);
        p.setBrush(QColor(90, 110, 150));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(150, 150), 70, 85);
        // The shape runs from 260 to 420 in a picture 400 high, so its lower corners are cut off
        // and it reads as shoulders.
        p.drawRoundedRect(60, 260, 180, 160, 60, 60);
    }
    const QString file = folder.file(u"S001.jpg"_qs);
    ASSERT_TRUE(portrait.save(file, "JPG"));
    storeEmployee("S001", file);
    storeRangeKeys({"S001", "S009"});
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        const deruriro::testing::EnglishTexts installedLanguage(english);
        ControlsScreen* s = openScreen();
        press(s->toolbar()->button(framework::ToolbarButton::Edit));
        QTest::qWait(200);
        area.grab().save(QDir(folderName).filePath(english ? u"range_photo_mail_en.png"_qs : u"range_photo_mail_zh.png"_qs));
        // Leaves the edit before the screen is closed, so the next language starts from an
        // unchanged record.
        press(s->toolbar()->button(framework::ToolbarButton::Undo));
        close(s);
    }
}

} // namespace
} // namespace deruriro::output
