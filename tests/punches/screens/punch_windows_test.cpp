// The punch record windows over three stored documents: the search dialog (a number wins, the
// header search by document date, the line search by punch date, employee range and card), its
// browse lists, the pick window from a number on, and the file prompt's refusals.
#include "import_fixture.h"
#include "support/english_texts.h"

#include "core/date_format.h"
#include "framework/screens/choice_inputs.h"
#include "framework/screens/screen_windows.h"
#include "punches/screens/brcard_screen.h"
#include "punches/screens/brc_search.h"
#include "punches/screens/brcard_file.h"
#include "punches/screens/punch_windows.h"

#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

namespace deruriro::punches::testing {
namespace {

class PunchWindowsTest : public ImportFixture {
protected:
    PunchWindowsTest()
    {
        put("VK", "BRCARD", {"brcno", "brdate"},
            {{C("B00001"), D(nov(10))}, {C("B00002"), D(nov(20))}, {C("B00003"), D(nov(25))}});
        // The first line keeps an outdated name and the others none, so a list that shows current
        // names must have taken them from the employee records. Punch dates lie one day before
        // their document's date, which keeps the two kinds of period search apart.
        put("VK", "BRCITEM", {"brcno", "line_no", "incardno", "salesno", "salesname", "datadate", "brtime", "brdate"},
            {{C("B00001"), N(1), C("10001"), C("E001"), C(u"舊名"_qs), D(nov(9)), C("0800"), D(nov(10))},
             {C("B00002"), N(1), C("10002"), C("E002"), C(""), D(nov(19)), C("0801"), D(nov(20))},
             {C("B00002"), N(2), C("T555"), C("E003"), C(""), D(nov(19)), C("0802"), D(nov(20))},
             {C("B00003"), N(1), C("10003"), C("E003"), C(""), D(nov(24)), C("0803"), D(nov(25))}});
    }
    template <typename Screen>
    static Screen* topWindow()
    {
        // Gives null when no modal window is up or when the one on top holds another kind of
        // screen, so callers can also use it to ask whether a window appeared.
        auto* dialog = qobject_cast<framework::ScreenDialog*>(QApplication::activeModalWidget());
        return dialog ? qobject_cast<Screen*>(dialog->screen()) : nullptr;
    }
    QString date(const QDate& d) const { return core::formatDate(d, environment.dateFormat()); }
    // Finds the button by its object name anywhere below the parent.
    static void click(QWidget* parent, const char* name) { press(parent->findChild<QToolButton*>(name)); }

    // Runs the search dialog from the screen's search button: `fill` sets its inputs, then OK;
    // the browse list, when one shows, gives its rows' "brcno salesname" and chooses its first row.
    QString search(BrcardScreen* s, const std::function<void(BrcSearch&)>& fill, QStringList* listed = nullptr)
    {
        // The query button runs the dialog in an event loop of its own and returns after it
        // closes. The timer is therefore set first and fires inside that loop, with the dialog on
        // top.
        QTimer::singleShot(0, [this, fill, listed] {
            BrcSearch* d = topWindow<BrcSearch>();
            ASSERT_NE(d, nullptr);
            fill(*d);
            // Set before OK is pressed for the same reason: OK may open the browse list, which
            // again waits in its own loop. When no list opens, this finds another window or none
            // and does nothing.
            QTimer::singleShot(0, [listed] {
                LookBrcard* browse = topWindow<LookBrcard>();
                if (!browse)
                    return;
                // The row set is read through field names, because the header list and the line
                // list have different columns; the header list may lack salesname, which then
                // counts as empty.
                const db::RowSet* rows = browse->showGrid()->grid()->rowSet();
                for (int r = 0; r < rows->rowCount() && listed; ++r)
                    *listed << (rows->valueAt(r, rows->fieldIndex("brcno")).toText() + u' '
                                + (rows->fieldIndex("salesname") >= 0
                                       ? rows->valueAt(r, rows->fieldIndex("salesname")).toText()
                                       : QString()))
                                   .trimmed();
                // The first row is current when the list opens, so OK without moving chooses it.
                press(browse->showGrid()->okButton());
            });
            click(d->form(), "cmdok");
        });
        press(s->toolbar()->button(framework::ToolbarButton::Query));
        // The screen's own member carries the outcome: the chosen number filled with blanks to ten
        // characters, or NOSHOW when nothing was found.
        return s->cBrcno;
    }
public:
    // Public because the case functions reach it through a PunchWindowsTest reference, and C++
    // does not let a derived test class use protected members of its base that way.
    void period(BrcSearch& d, const QDate& from, const QDate& to)
    {
        d.periodFrom()->setText(date(from));
        d.periodTo()->setText(date(to));
    }
};

TEST_F(PunchWindowsTest, TheSearchDialogFindsDocumentsByNumberPeriodEmployeeAndCard)
{
    auto* s = openScreen<BrcardScreen>(framework::MenuPosition{3, 1});
    // An empty listed means that no browse list is expected at all, as with a number typed in or a
    // search without a hit.
    struct Case {
        const char* name;
        std::function<void(PunchWindowsTest&, BrcSearch&)> fill;
        QStringList listed;
        const char* answer;
    } cases[] = {
        {"a number wins", [](PunchWindowsTest& t, BrcSearch& d) {
             // The period 1 to 2 November fits no document and the line search is switched on too,
             // yet B00003 is the answer: a number makes the other inputs irrelevant.
             qobject_cast<QLineEdit*>(d.numberBox())->setText("B00003");
             t.period(d, nov(1), nov(2));
             d.linesBox()->setChecked(true);
         }, {}, "B00003    "},
        {"headers by document date", [](PunchWindowsTest& t, BrcSearch& d) { t.period(d, nov(10), nov(20)); },
         {"B00001", "B00002"}, "B00001    "},
        {"a card filters no header", [](PunchWindowsTest& t, BrcSearch& d) {
             // T555 occurs in B00002 alone, but both documents dated 20 and 25 November are
             // listed, so the card plays no part in a header search.
             t.period(d, nov(20), nov(30));
             d.cardBox()->setText("T555");
         }, {"B00002", "B00003"}, "B00002    "},
        {"a reversed period finds nothing", [](PunchWindowsTest& t, BrcSearch& d) { t.period(d, nov(20), nov(10)); },
         {}, "NOSHOW"},
        {"lines at the range's start values, current names", [](PunchWindowsTest& t, BrcSearch& d) {
             // The range runs from blank to the highest employee, so leaving it untouched takes in
             // all the lines.
             EXPECT_EQ(d.employeeFrom()->text().trimmed(), "");
             EXPECT_EQ(d.employeeTo()->text().trimmed(), "E003");
             d.linesBox()->setChecked(true);
             EXPECT_EQ(d.periodCaption(), "刷卡期間從");
             t.period(d, nov(1), nov(30));
         }, {"B00001 王小明", "B00002 李大同", "B00002 陳美玲", "B00003 陳美玲"}, "B00001    "},
        {"lines of a card", [](PunchWindowsTest& t, BrcSearch& d) {
             d.linesBox()->setChecked(true);
             t.period(d, nov(1), nov(30));
             d.cardBox()->setText("T555");
         }, {"B00002 陳美玲"}, "B00002    "},
        {"lines of an employee range and punch period", [](PunchWindowsTest& t, BrcSearch& d) {
             // The upper end stays at its start value E003, so the range holds that one employee.
             // Punches of the 19th and the 24th both count, being the two ends of the period; the
             // E002 line of the 19th drops out.
             d.linesBox()->setChecked(true);
             t.period(d, nov(19), nov(24));
             d.employeeFrom()->setText("E003");
         }, {"B00002 陳美玲", "B00003 陳美玲"}, "B00002    "},
    };
    // All cases run on the same open screen, one after the other, so each also starts from what
    // the one before left behind.
    for (const Case& c : cases) {
        // Names the case in failure output, since all of them fail at the same place.
        SCOPED_TRACE(c.name);
        QStringList listed;
        EXPECT_EQ(search(s, [this, &c](BrcSearch& d) { c.fill(*this, d); }, &listed), c.answer);
        EXPECT_EQ(listed, c.listed);
    }
    // The screen moved to the last document chosen.
    EXPECT_EQ(qobject_cast<QLineEdit*>(s->object(u"Form1.fgetkey1.text1"_qs))->text(), "B00002");
    // B00002 is the one document with two lines, so the count shows that its lines were loaded
    // along with its number.
    EXPECT_EQ(s->lineRows().rowCount(), 2);
}

TEST_F(PunchWindowsTest, ThePickWindowListsTheDocumentsFromTheNumberOn)
{
    auto* s = openScreen<BrcardScreen>(framework::MenuPosition{3, 1});
    QStringList listed;
    // Queued before open(), which does not return until the window is closed.
    QTimer::singleShot(0, [&listed] {
        SeekBrc* pick = topWindow<SeekBrc>();
        ASSERT_NE(pick, nullptr);
        EXPECT_EQ(pick->caption(), "員工刷卡資料選擇視窗");
        for (int r = 0; r < pick->list()->rowCount(); ++r)
            listed << pick->list()->valueAt(r, 0).toText();
        press(pick->showGrid()->okButton());
    });
    // The number given is where the list starts: B00001 and B00002 sort below it and are left out,
    // and OK returns the first row.
    EXPECT_EQ(pickWindows.open(u"seekbrc", {u"B00003"_qs, 5, 20, s}), std::optional<QString>(u"B00003"_qs));
    EXPECT_EQ(listed, QStringList{"B00003"});
}

TEST_F(PunchWindowsTest, TheFilePromptStaysOpenUntilItNamesAFile)
{
    const QString file = folder.write(u"clock.txt"_qs, "x");
    auto* s = openScreen<BrcardScreen>(framework::MenuPosition{3, 1});
    // Walks through three tries in one opening: an empty path, a path that doesn't exist, and a
    // real file. The first two give one message each and leave the prompt up; the third closes it.
    QTimer::singleShot(0, [this, file] {
        BrcardFile* prompt = topWindow<BrcardFile>();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->caption(), "出勤刷卡資料匯入處理");
        click(prompt->form(), "cmdok");
        prompt->pathBox()->setText(folder.path() + u"/gone.txt"_qs);
        click(prompt->form(), "cmdok");
        EXPECT_EQ(topWindow<BrcardFile>(), prompt);
        // Stands in for the system's file dialog, so browse() fills the path at once.
        prompt->chooseFile = [file] { return file; };
        prompt->browse();
        click(prompt->form(), "cmdok");
    });
    EXPECT_EQ(s->chooseFile(), std::optional<QString>(file));
    EXPECT_EQ(texts(), (QStringList{"請輸入匯入路徑!!", "匯入路徑錯誤!!!請確認!!"}));

    // The prompt is opened a second time because cancelling has to be told apart from a file: it
    // gives no value at all, not an empty name.
    QTimer::singleShot(0, [] { click(topWindow<BrcardFile>()->form(), "cmdcancel"); });
    EXPECT_EQ(s->chooseFile(), std::nullopt);
}

TEST_F(PunchWindowsTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        const deruriro::testing::EnglishTexts installed(english); // as the start installs it
        const QString language = english ? u"en"_qs : u"zh"_qs;
        auto* s = openScreen<BrcardScreen>(framework::MenuPosition{3, 1});
        // Captures copies, because the function is itself copied into timers that run later,
        // inside the windows' own loops.
        const auto shoot = [folderName, language](const QString& name) {
            QTest::qWait(100);
            // Takes whichever modal window is on top at that moment, so it has to be called before
            // the button that closes the window.
            QApplication::activeModalWidget()->grab().save(QDir(folderName).filePath(name + u"_"_qs + language + u".png"_qs));
        };
        // Both windows need their picture taken while their loop runs, so the inner timer for the
        // browse list is queued before OK ends the search dialog.
        QTimer::singleShot(0, [this, shoot] {
            BrcSearch* d = topWindow<BrcSearch>();
            d->linesBox()->setChecked(true);
            period(*d, nov(1), nov(30));
            shoot(u"brcfmt"_qs);
            QTimer::singleShot(0, [shoot] {
                shoot(u"lookbrcardi"_qs);
                press(topWindow<LookBrcard>()->showGrid()->okButton());
            });
            click(d->form(), "cmdok");
        });
        press(s->toolbar()->button(framework::ToolbarButton::Query));
        QTimer::singleShot(0, [shoot] {
            shoot(u"seekbrc"_qs);
            press(topWindow<SeekBrc>()->showGrid()->okButton());
        });
        (void)pickWindows.open(u"seekbrc", {u""_qs, 5, 20, s});
        QTimer::singleShot(0, [shoot] {
            shoot(u"brcardfl"_qs);
            click(topWindow<BrcardFile>()->form(), "cmdcancel");
        });
        (void)s->chooseFile();
        closeScreen(s);
    }
}

} // namespace
} // namespace deruriro::punches::testing
