// The adjustment window over editors that record what they were opened on: which file each entry
// edits (the window's own start program, the report screen's export program, a program the entry
// names, the layout its box picks), the exact message for a missing one with nothing created, the
// check after every edit with its line, the window staying open; its design (modal, no maximise or
// minimise, the editing state, the designed colour, the same Chinese texts in English) and, with
// DERURIRO_SCREENSHOTS, the four variants drawn.
#include "framework/record_fixture.h"
#include "support/english_texts.h"
#include "framework/screens/adjust_window.h"
#include "framework/screens/screen_catalogue.h"
#include "framework/screens/screen_scripts.h"
#include "framework/screens/screen_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace deruriro::framework::testing {
namespace {

// The script host's check, counted.
class CountingScripts : public ScreenScripts {
public:
    // The real host does the work, so start programs run and syntax errors are found as in the
    // application; only the checks are noted on the way.
    explicit CountingScripts(core::Services& services) : real(services) {}
    std::optional<QString> runStartProgram(const QString& file, QObject* screen) override { return real.runStartProgram(file, screen); }
    std::optional<QString> runCommand(const QString& command, QObject* screen) override { return real.runCommand(command, screen); }
    std::optional<QString> check(const QString& source, const QString& fileName) override
    {
        // Noted before the check runs, so a program with an error is counted as well.
        checked << fileName;
        return real.check(source, fileName);
    }
    HostedScreenScripts real;
    QStringList checked;
};

// The entries are numbered from 1 in the order given: the report layout is 1, the screen's start
// program 2 and the export program 3. The tests choose them by these numbers.
AdjustWindowDef reportDef()
{
    return {u"scr_psales"_qs, u"psales"_qs, u"調整處理視窗"_qs,
            {{AdjustEntry::Report, kReportEntryLabel}, {AdjustEntry::Screen, kScreenEntryLabel}, {AdjustEntry::Export, kExportEntryLabel}},
            u"rpsales"_qs};
}
// With one entry the start program is number 1 here, not 2, and there is no report layout to name.
AdjustWindowDef recordDef() { return {u"scr_dept"_qs, u"dept"_qs, u"調整視窗"_qs, {{AdjustEntry::Screen, kScreenEntryLabel}}, {}}; }
// A report entry with a caption of its own instead of the common label.
AdjustWindowDef twoEntryDef()
{
    return {u"scr_sales"_qs, u"sales"_qs, u"員工資料管理調整劃面"_qs,
            {{AdjustEntry::Report, u"員工基本資料表格式調整(Report)"_qs}, {AdjustEntry::Screen, kScreenEntryLabel}}, u"rpsalfmt"_qs};
}

// A window with a program of its own besides its start program, and a box that picks its layout.
AdjustWindowDef programDef()
{
    // The program entry carries the file's base name and the words that open the message when the
    // file is missing. The box names a second layout, rpdoc, which replaces rpdoclist while it is
    // ticked.
    return {u"scr_doc"_qs, u"doc"_qs, u"單據調整劃面"_qs,
            {{AdjustEntry::Report, kReportEntryLabel},
             {AdjustEntry::Screen, kScreenEntryLabel},
             {AdjustEntry::Program, u"計算程式調整"_qs, u"udfdoc1"_qs, u"計算調整檔"_qs}},
            u"rpdoclist"_qs,
            AdjustLayoutBox{u"依單號分別列印"_qs, u"rpdoc"_qs}};
}

// Opens windows whose editors only write down what they were given, so a test can compare the
// files and layouts without an editor appearing. Messages are collected by the services fixture,
// and the program files live in its folder.
class AdjustWindowTest : public ::testing::Test, public ServicesFixture {
protected:
    AdjustEditors editors()
    {
        // The program editor records the path relative to the test folder and the name shown to
        // the user. It returns true as if the edit had been finished, and the window goes on to
        // its message and its check. The layout editor has nothing to return.
        return {[this](StdScreen&, const QString& file, const QString& shown) {
                    programs << QDir(folder.path()).relativeFilePath(file) + u" as "_qs + shown;
                    return true;
                },
                [this](StdScreen&, const QString& layout) { layouts << layout; }};
    }
    // The window shown as the catalogue shows it, but without waiting for it.
    AdjustWindow* open(const AdjustWindowDef& def, const QString& argument = {})
    {
        // The dialog around the window is kept in dialogs until the test ends. show() returns at
        // once, where the catalogue's execDialog() would wait for the window to close.
        auto* window = new AdjustWindow(host, def, editors(), argument);
        dialogs.push_back(std::make_unique<ScreenDialog>(window, nullptr));
        window->open();
        dialogs.back()->show();
        return window;
    }
    // Chooses the entry and presses OK.
    void carryOut(AdjustWindow* window, int entry)
    {
        window->choice()->setValue(entry);
        window->okButton()->click();
    }
    // Sorted by name, and empty when the folder does not exist, so it can show that a refused
    // entry created no file.
    QStringList prgFiles() const { return QDir(folder.file(u"prg"_qs)).entryList(QDir::Files, QDir::Name); }

    OpenScreens screens;
    QMdiArea area;
    CountingScripts scripts{services};
    ScreenCatalogue catalogue;
    ScreenHost host{services, screens, &scripts, &area, nullptr, &catalogue};
    // Declared after the host, so the windows are destroyed before the host they were opened with.
    std::vector<std::unique_ptr<ScreenDialog>> dialogs;
    QStringList programs;
    QStringList layouts;
};

TEST_F(AdjustWindowTest, EachEntryEditsItsOwnFileAndTheWindowStaysOpen)
{
    // Decoys a window that took its programs from the argument or from its own start would edit.
    for (const char* name : {"scr_psales.js", "psales.js", "ex_scr_psales.js", "EX_PSALES.js"})
        folder.write(u"prg/"_qs + QLatin1StringView(name), "var a = 1;\n");
    AdjustWindow* window = open(reportDef(), u"psales"_qs);
    EXPECT_EQ(window->pFuture2, "psales");
    // The start program comes from the definition, while the export program is "ex_" and the
    // argument: psales gives ex_psales, found here under its upper-case name EX_PSALES.js. The
    // paths recorded keep the case of the file on disk.
    carryOut(window, 2);
    carryOut(window, 3);
    carryOut(window, 1);
    EXPECT_EQ(programs, (QStringList{"prg/scr_psales.js as prg/scr_psales.js", "prg/EX_PSALES.js as prg/EX_PSALES.js"}));
    // The report entry goes to the layout editor and brings neither a message nor a check, so
    // there are two of each for three entries.
    EXPECT_EQ(layouts, QStringList{"rpsales"});
    EXPECT_EQ(messages.boxTexts(), (QStringList{"請按確定鈕開始編譯程式!", "請按確定鈕開始編譯程式!"}));
    EXPECT_EQ(scripts.checked, (QStringList{"prg/scr_psales.js", "prg/EX_PSALES.js"}));
    // Carrying out entries leaves the window open; it is the close button that releases it.
    EXPECT_FALSE(window->releasing());
    window->closeButton()->click();
    EXPECT_TRUE(window->releasing());
}

TEST_F(AdjustWindowTest, AMissingProgramIsSaidExactlyAndNothingIsCreated)
{
    // One window, the argument it is opened with, the entry chosen and the message expected. In
    // the last case the argument ends in a blank, which must not show up in the file name.
    struct Case {
        AdjustWindowDef def;
        QString argument;
        int entry;
        QString message;
    };
    const Case cases[] = {
        {recordDef(), {}, 1, u"欄位名稱調整檔(prg/scr_dept.js),不存在"_qs},
        {reportDef(), u"psales"_qs, 2, u"欄位名稱調整檔(prg/scr_psales.js),不存在"_qs},
        {reportDef(), u"psales "_qs, 3, u"匯出檔(prg/ex_psales.js),不存在"_qs},
    };
    // An unrelated program makes the folder exist, and the list at the end must hold it alone.
    folder.write(u"prg/scr_other.js"_qs, "var a = 1;\n");
    for (const Case& c : cases) {
        // Each case starts with no messages, so the one box found is its own.
        messages.reset();
        AdjustWindow* window = open(c.def, c.argument);
        carryOut(window, c.entry);
        EXPECT_EQ(messages.boxTexts(), QStringList{c.message});
        EXPECT_EQ(messages.boxes().value(0).kind, core::MessageKind::Information);
        EXPECT_FALSE(window->releasing());
    }
    // A missing file stops the entry before the editor and before the check.
    EXPECT_TRUE(programs.isEmpty());
    EXPECT_TRUE(scripts.checked.isEmpty());
    EXPECT_EQ(prgFiles(), QStringList{"scr_other.js"});
}

TEST_F(AdjustWindowTest, AProgramEntryEditsTheProgramItNamesAndTheBoxPicksTheLayout)
{
    AdjustWindow* window = open(programDef());
    ASSERT_TRUE(window->layoutBox()->isVisibleTo(window));
    EXPECT_EQ(window->layoutBox()->text(), "依單號分別列印");
    EXPECT_FALSE(window->layoutBox()->isChecked());
    // The file does not exist yet, so the entry is refused. Written a moment later, it is found by
    // the same open window: the lookup happens at each OK, and again without regard to case.
    carryOut(window, 3);
    EXPECT_EQ(messages.boxTexts(), QStringList{"計算調整檔(prg/udfdoc1.js),不存在"});
    EXPECT_TRUE(prgFiles().isEmpty());
    folder.write(u"prg/UDFDOC1.js"_qs, "var a = 1;\n");
    carryOut(window, 3);
    EXPECT_EQ(programs, QStringList{"prg/UDFDOC1.js as prg/UDFDOC1.js"});
    EXPECT_EQ(scripts.checked, QStringList{"prg/UDFDOC1.js"});
    // The box is read when OK is pressed, so ticking it and clearing it again switches the layout
    // there and back.
    carryOut(window, 1);
    window->layoutBox()->setChecked(true);
    carryOut(window, 1);
    window->layoutBox()->setChecked(false);
    carryOut(window, 1);
    EXPECT_EQ(layouts, (QStringList{"rpdoclist", "rpdoc", "rpdoclist"}));
    // A window whose row has no box shows none and edits its one layout.
    AdjustWindow* plain = open(reportDef(), u"psales"_qs);
    EXPECT_FALSE(plain->layoutBox()->isVisibleTo(plain));
    carryOut(plain, 1);
    EXPECT_EQ(layouts.last(), "rpsales");
}

TEST_F(AdjustWindowTest, AnUnchangedProgramIsCheckedEachTimeAndASyntaxErrorNamesItsLine)
{
    folder.write(u"prg/scr_dept.js"_qs, "var a = 1;\nvar b = 2;\nif (a { b = 3; }\n");
    AdjustWindow* window = open(recordDef());
    // Nothing changes between the two runs, yet each has to show its message and check the program
    // again.
    carryOut(window, 1);
    carryOut(window, 1);
    const QStringList texts = messages.boxTexts();
    // Two boxes for each run: the request to compile, then the error. The size is asserted because
    // the texts are indexed below.
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[0], "請按確定鈕開始編譯程式!");
    // Only the file and the line are compared; the rest of the text is the script engine's own
    // wording.
    EXPECT_TRUE(texts[1].startsWith(u"程式編譯有誤:\nprg/scr_dept.js:3:"_qs)) << texts[1].toStdString();
    EXPECT_EQ(messages.boxes()[1].kind, core::MessageKind::Stop);
    EXPECT_EQ(texts.mid(2), texts.mid(0, 2));
    EXPECT_EQ(scripts.checked.size(), 2);
}

TEST_F(AdjustWindowTest, ModalWithoutMaximiseInTheEditingStateAndTheSameTextsInEnglish)
{
    deruriro::testing::setEnglishMark(settings, true);
    settings.set(u"_xformrgb", 255.0); // red, which the window does not take
    // A start program for the window itself, named Scr_ and the screen's name. The value it sets
    // is looked for on the window below, which shows that it ran.
    folder.write(u"prg/Scr_scr_psales.js"_qs, "ooKey.pFuture1 = 'own start';\n");
    // The window goes through the catalogue here, not through open(), so that it is modal as in
    // use. It is registered in lower case and asked for as Scr_psales.
    catalogue.addDialog(u"scr_psales"_qs, [this](ScreenHost& h, const QStringList& arguments) {
        return new AdjustWindow(h, reportDef(), editors(), arguments.value(0));
    });
    // The checks run inside a callback, where a failed ASSERT leaves only the lambda. This flag
    // shows that the window was found at all.
    bool seen = false;
    // execDialog() does not return until the window closes, so the checks are queued beforehand
    // and run in its event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ScreenDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        auto* window = qobject_cast<AdjustWindow*>(dialog->screen());
        ASSERT_TRUE(window);
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), "調整處理視窗");
        // The result is empty only when neither button flag is set, so one test covers both.
        EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(dialog->windowFlags() & Qt::WindowTitleHint);
        EXPECT_EQ(window->condflag(), int(ScreenState::Editing));
        EXPECT_NE(window->form()->palette().color(QPalette::Window), QColor(255, 0, 0));
        EXPECT_EQ(window->pFuture1, "own start");
        EXPECT_EQ(window->findChild<QLabel*>(u"Label1"_qs)->text(), "調  整  項  目");
        const AdjustChoice* choice = window->choice();
        // The number of options is asserted before they are asked for by number, counted from 1.
        ASSERT_EQ(choice->count(), 3);
        EXPECT_EQ((QStringList{choice->option(1)->text(), choice->option(2)->text(), choice->option(3)->text()}),
                  (QStringList{"報表格式調整(Report)", "欄位名稱調整(Screen)", "匯出程式調整(Export)"}));
        EXPECT_EQ(choice->value(), 1);
        for (QPushButton* b : {window->okButton(), window->closeButton()}) {
            // The two buttons carry pictures instead of words, so they have no text that could
            // differ between languages.
            EXPECT_TRUE(b->text().isEmpty());
            EXPECT_FALSE(b->icon().isNull());
        }
        // Like every option group, no choice outside adding and editing.
        window->setCondflag(int(ScreenState::Browsing));
        // A real mouse click, since setting the value from code would not show whether the user is
        // held back. The same click takes effect once the state is editing again.
        QTest::mouseClick(choice->option(3), Qt::LeftButton);
        EXPECT_EQ(choice->value(), 1);
        window->setCondflag(int(ScreenState::Editing));
        QTest::mouseClick(choice->option(3), Qt::LeftButton);
        EXPECT_EQ(choice->value(), 3);
        // Ends the wait in execDialog(), so the test can go on.
        window->closeButton()->click();
    });
    EXPECT_TRUE(catalogue.execDialog(host, u"Scr_psales"_qs, {u"psales"_qs}, &area));
    EXPECT_TRUE(seen);
    // A name the catalogue does not know returns false at once, with no window to close.
    EXPECT_FALSE(catalogue.execDialog(host, u"scr_nosuch"_qs, {}, &area));
}

TEST_F(AdjustWindowTest, Screenshots)
{
    // Drawing is asked for through the environment; an ordinary run skips this test.
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        // Four definitions in two languages make eight pictures, each named after its definition
        // and its language.
        for (const AdjustWindowDef& def : {recordDef(), twoEntryDef(), reportDef(), programDef()}) {
            AdjustWindow* window = open(def, def.screen);
            dialogs.back()->adjustSize();
            // Lets the event loop run, so the window is laid out and painted before it is grabbed.
            QTest::qWait(150);
            dialogs.back()->grab().save(QDir(folderName).filePath(u"adjust_%1_%2.png"_qs.arg(def.name, english ? u"en"_qs : u"zh"_qs)));
            window->release();
        }
    }
}

} // namespace
} // namespace deruriro::framework::testing
