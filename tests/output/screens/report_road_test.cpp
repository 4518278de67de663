// A report screen of its own over a work table of 100 employees in four departments and the layout
// of data/rproad.json, taken down the whole output road through its button bar: the printer with a
// page range (a PDF), the preview window with its toolbar, the export, the printer setup, and the
// buttons the rights hide. With DERURIRO_SCREENSHOTS naming a folder, the printed PDF and the
// preview window in both languages are left there for a person to look at.
#include "framework/record_fixture.h"
#include "support/english_texts.h"
#include "framework/screens/screen_windows.h"
#include "output/output_fixture.h"
#include "output/output_routine.h"
#include "output/screens/conversion_options_dialog.h"
#include "output/screens/page_browser.h"
#include "output/screens/page_range_dialog.h"
#include "output/screens/preview_window.h"
#include "output/screens/report_output.h"
#include "output/screens/report_screen.h"
#include "platform/report/targets.h"

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPageLayout>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace deruriro::output {
namespace {

// A report screen made in code with nothing but the button bar. The bar's buttons end in runbtn(),
// which differs between them by mode, page range and export program.
class RoadReport : public ReportScreen {
public:
    explicit RoadReport(framework::ScreenHost& host) : ReportScreen(host, u"rproad"_qs)
    {
        form()->setWindowTitle(u"出勤測試報表"_qs);
        auto* layout = new QVBoxLayout(form());
        // The bar is in the form before attachReportBar(), which is given no bar and has to find
        // it there.
        auto* bar = new ReportButtonBar(form());
        bar->setObjectName(u"prtseter1"_qs);
        layout->addWidget(bar);
        attachReportBar();
    }

    // As every report screen does: the work table built, the layout run over it, the table erased.
    void runbtn(int mode, int first, int last, const QString& exportProgram) override
    {
        db::Database& db = services().database;
        auto c = [](const char* n, int w) { return db::FieldDef{n, db::FieldType::Character, w, 0}; };
        const db::TableDef def{u"RPROAD"_qs, {c("salesno", 10), c("name", 12), c("deptno", 4), {u"hours"_qs, db::FieldType::Numeric, 6, 2}}, {}};
        // A failed check leaves runbtn() at once, so no report runs over a missing table. The name
        // has to be free, and the drop at the end makes it so for the next run.
        ASSERT_TRUE(db.createTable(db.workContainer(), def).ok());
        const QString names[] = {u"王小明"_qs, u"李美玲"_qs, u"陳志豪"_qs, u"林淑芬"_qs, u"張家瑋"_qs};
        {
            // The inner block ends the prepared insert and the transaction before the report reads
            // the table and before it is dropped.
            auto ins = db.prepareInsert(db.workContainer(), u"RPROAD"_qs);
            auto tx = db.begin();
            // Row 0 is A0001, 王小明, D01, 8.00 hours. Row 49 is A0050: 49 % 5 = 4 gives 張家瑋, 49 / 25
            // + 1 = 2 gives D02, and 49 % 4 = 1 gives 8.50. Each department has 25 rows.
            for (int i = 0; i < 100; ++i) {
                const db::Value row[] = {db::Value::character(u"A%1"_qs.arg(i + 1, 4, 10, QChar(u'0'))),
                                         db::Value::character(names[i % 5]),
                                         db::Value::character(u"D0%1"_qs.arg(i / 25 + 1)), db::Value::numeric(8 + (i % 4) * 0.5)};
                ASSERT_TRUE(ins->insert(*tx, row).ok());
            }
            ASSERT_TRUE(tx->commit().ok());
        }
        report::Variables variables;
        // Goes in as -1, while the tests find 4 as the total on the pages: the count comes from
        // the run itself.
        variables.set(u"nTotpage"_qs, db::Value::numeric(-1));
        variables.set(u"kind"_qs, db::Value::character(u"依部門列印"_qs));
        // Mode, range and export program pass through unchanged, so the tests see what the button
        // bar asked for.
        xReport2(output().context(), {db.workContainer(), u"RPROAD"_qs}, variables, mode, u"rproad"_qs, first, last,
                 exportProgram);
        (void)db.dropTable(db.workContainer(), u"RPROAD"_qs);
    }
};

// Answers the output's dialogs without showing one, and keeps what each was asked for the tests to
// compare.
class ScriptedDialogs : public OutputDialogs {
public:
    std::optional<QString> saveFile(QWidget*, const QString& caption, const QString& proposed) override
    {
        // Accepts the proposed name, in the folder the fixture sets: "output.XLS" becomes a file
        // there.
        saved << caption + u'|' + proposed;
        return folder + u'/' + proposed;
    }
    // Empty unless a test sets it, which stands for a cancelled dialog.
    std::optional<QString> openReportFile(QWidget*) override { return openFile; }
    bool pageSetup(QPrinter& printer, QWidget*) override
    {
        setups.push_back(&printer);
        // A confirmed setup changes paper and orientation, so the tests can recognise the values
        // in the result. A cancelled one leaves the printer untouched.
        if (confirm)
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF(5, 5, 5, 5)));
        return confirm;
    }
    bool choosePrinter(QPrinter& printer, QWidget*) override
    {
        chosen.push_back(&printer);
        return confirm;
    }

    QString folder;
    QStringList saved;
    std::optional<QString> openFile;
    bool confirm = true;
    // Kept for their addresses alone: the tests compare them with the report printer and do not
    // look inside.
    std::vector<QPrinter*> setups;
    std::vector<QPrinter*> chosen;
};

// Counts the calls and opens no mail window.
class RecordingComposer : public mail::ComposeWindow {
public:
    mail::ComposeResult compose(const mail::MailDraft&) override
    {
        ++composed;
        return {};
    }
    int composed = 0;
};

// A modal dialog of type T, once it shows, is handed to `answer`.
template <typename T>
void answerLater(std::function<void(T&)> answer)
{
    // To be called before the click that opens the dialog. That click blocks in the dialog's own
    // event loop, and the timer fires inside it. The answer is captured by copy because this
    // function has returned by then.
    QTimer::singleShot(0, [answer] {
        // A closed dialog can still be among the top-level widgets, so a match has to be visible
        // as well.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<T*>(w); d && d->isVisible()) {
                answer(*d);
                return;
            }
        ADD_FAILURE() << "no " << T::staticMetaObject.className() << " was shown";
    });
}

// Nothing when the program is not installed, so that the callers leave out the checks that need
// it. Otherwise its standard output, after waiting 60 seconds at most.
std::optional<QString> tool(const QString& program, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF page as pdftotext reads it, without white space; the font's shared glyphs come
// out as radicals (⼯ for 工), which NFKC folds back. Nothing without poppler's tools.
std::optional<QString> pdfText(const QString& path, int page)
{
    // The same number as first and last page limits the text to that page, and "-" sends it to
    // standard output.
    auto text = tool(u"pdftotext"_qs, {u"-f"_qs, QString::number(page), u"-l"_qs, QString::number(page), path, u"-"_qs});
    if (text)
        *text = text->normalized(QString::NormalizationForm_KC).remove(QRegularExpression(u"\\s"_qs));
    return text;
}

class ReportRoadTest : public ::testing::Test, public framework::testing::ServicesFixture {
protected:
    ReportRoadTest()
    {
        QDir(folder.path()).mkpath(u"rpt"_qs);
        // The layout goes where the report looks for it by the name rproad, the rpt folder of the
        // test's own directory.
        QFile::copy(QStringLiteral(DERURIRO_TEST_DATA "/rproad.json"), folder.file(u"rpt/rproad.json"_qs));
        dialogs.folder = folder.path();
        road = new ReportOutput(services, {programs, opener, composer, dialogs}, &area);
        // Printing goes to a PDF file, so no printer is needed and the pages can be counted.
        road->printer().setOutputFormat(QPrinter::PdfFormat);
        road->printer().setOutputFileName(printed());
    }
    QString printed() const { return folder.file(u"printed.pdf"_qs); }
    RoadReport* open(std::optional<framework::MenuPosition> at = std::nullopt)
    {
        auto* s = new RoadReport(host);
        framework::showMainScreen(s, at);
        return s;
    }
    // The preview window the convert button opens, handed to `look` and then closed.
    void inPreviewWindow(RoadReport* s, const std::function<void(PreviewWindow&)>& look)
    {
        bool seen = false;
        // The window is modal, so the click on Convert returns after it is closed. That is why the
        // locals can be captured by reference.
        auto c = QObject::connect(road, &ReportOutput::windowShown, [&](QDialog* d) {
            // The timer fires once the window's event loop runs. It copies `d`, a parameter of the
            // outer lambda that is gone by then, and as the timer's context the dialog takes the
            // timer with it.
            QTimer::singleShot(0, d, [&, d] {
                auto* window = qobject_cast<PreviewWindow*>(d);
                ASSERT_NE(window, nullptr);
                seen = true;
                look(*window);
                // Ends the window's event loop; without it the click on Convert would not return.
                window->toolbar()->button(u"cmdQuit"_qs)->click();
            });
        });
        s->bar()->button(ReportButton::Convert)->click();
        // The slot refers to locals of this call, so it must not outlive it.
        QObject::disconnect(c);
        // Without a window `look` has not run, and its checks would pass unnoticed.
        EXPECT_TRUE(seen);
    }

    framework::OpenScreens screens;
    QMdiArea area;
    framework::ScreenHost host{services, screens, nullptr, &area};
    testing::FakePrograms programs;
    testing::FakeOpener opener;
    RecordingComposer composer;
    ScriptedDialogs dialogs;
    ReportOutput* road = nullptr;
};

TEST_F(ReportRoadTest, PrintsEveryPageOrTheRangeChosenByRightClick)
{
    RoadReport* s = open();
    s->bar()->button(ReportButton::Print)->click();
    EXPECT_EQ(testing::pdfPages(printed()), 4);
    // Removed so that the next count cannot come from this file.
    QFile::remove(printed());

    answerLater<PageRangeDialog>([](PageRangeDialog& d) {
        d.somePages()->click();
        d.range()->setText(u"00002-00003"_qs);
        d.printButton()->click();
    });
    // The signal is sent directly, in place of a right click. It returns once the dialog is
    // answered and the pages are printed, so the file can be read next.
    emit s->bar()->rightPressed(ReportButton::Print);
    EXPECT_EQ(testing::pdfPages(printed()), 2);
    if (const auto info = tool(u"pdfinfo"_qs, {printed()})) {
        EXPECT_TRUE(info->contains(QRegularExpression(u"Pages:\\s+2\\n"_qs))) << info->toStdString();
    }
    // The PDF's first page is page 2 of the report: the range keeps the original numbers, and the
    // total stays 4.
    if (const auto first = pdfText(printed(), 1)) {
        EXPECT_TRUE(first->contains(u"第2頁/共4頁"_qs)) << first->toStdString();
        EXPECT_TRUE(first->contains(u"員工代號"_qs));
        EXPECT_FALSE(first->contains(u"員工出勤工時明細表"_qs)) << "the title is page 1's";
    }
    if (const auto second = pdfText(printed(), 2)) {
        EXPECT_TRUE(second->contains(u"第3頁/共4頁"_qs)) << second->toStdString();
    }
    EXPECT_TRUE(messages.boxes().isEmpty());

    const QString shots = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (!shots.isEmpty()) {
        QFile::remove(printed());
        s->bar()->button(ReportButton::Print)->click();
        // QFile::copy does not overwrite, so a file from an earlier run goes first.
        QFile::remove(QDir(shots).filePath(u"rproad.pdf"_qs));
        QFile::copy(printed(), QDir(shots).filePath(u"rproad.pdf"_qs));
    }
}

TEST_F(ReportRoadTest, ThePreviewWindowShowsTheReportAndItsToolbarWorksOnIt)
{
    RoadReport* s = open();
    inPreviewWindow(s, [&](PreviewWindow& w) {
        EXPECT_EQ(w.windowTitle(), u"報表預覽器 V1.0"_qs);
        EXPECT_EQ(w.property("preportname").toString(), u"rproad"_qs);
        EXPECT_EQ(w.property("pworkalias").toString(), u"RPROAD"_qs);
        EXPECT_TRUE(w.isModal());
        EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
        EXPECT_TRUE(w.toolDock()->isFloating());
        EXPECT_EQ(w.toolDock()->windowTitle(), u"報表預覽器 V1.0"_qs);
        // An ASSERT, since pages[0] is read next.
        ASSERT_EQ(w.browser()->pageCount(), 4);
        const QString footer = testing::texts(w.browser()->document()->pages[0]).last();
        EXPECT_EQ(footer, u"第 1 頁 / 共 4 頁"_qs) << "the count reaches the window's rendering";

        // The pages and the search.
        w.toolbar()->pages()->last()->click();
        // page() counts from 0, so 3 is the last of four. The toolbar's page box counts from 1.
        EXPECT_EQ(w.browser()->page(), 3);
        EXPECT_FALSE(w.toolbar()->pages()->next()->isEnabled());
        w.toolbar()->pages()->first()->click();
        // A0050 lies on the second page: page() gives 1 and the page box 2.
        w.toolbar()->findText()->setText(u"A0050"_qs);
        w.toolbar()->button(u"cmdFind"_qs)->click();
        EXPECT_EQ(w.browser()->page(), 1);
        EXPECT_EQ(w.toolbar()->pages()->pageBox()->value(), 2);
        // The numbers stored all begin with A, so this search has nothing to find and must say so.
        w.toolbar()->findText()->setText(u"B9999"_qs);
        w.toolbar()->button(u"cmdFind"_qs)->click();
        EXPECT_EQ(messages.boxTexts().last(), u"找不到: B9999"_qs);

        // Print with a range: the preview's reading of it.
        QFile::remove(printed());
        // Set up before the click on cmdPrint, which blocks while the dialog is open.
        answerLater<PageRangeDialog>([](PageRangeDialog& d) {
            EXPECT_EQ(d.windowTitle(), u"列印頁數選擇視窗"_qs);
            d.somePages()->click();
            d.range()->setText(u"00004-00003"_qs);
            d.printButton()->click();
        });
        w.toolbar()->button(u"cmdPrint"_qs)->click();
        EXPECT_EQ(testing::pdfPages(printed()), 2) << "a reversed range turned round";

        // A conversion: the options dialog, then the file.
        answerLater<ConversionOptionsDialog>([](ConversionOptionsDialog& d) {
            EXPECT_EQ(d.fileName()->text(), u"output.XLS"_qs);
            // Return accepts the options as they are proposed, including the file name.
            QTest::keyClick(&d, Qt::Key_Return);
        });
        w.toolbar()->button(u"Command5"_qs)->click();
        EXPECT_TRUE(QFileInfo::exists(folder.file(u"output.XLS"_qs)));
        EXPECT_EQ(dialogs.saved, QStringList{u"轉檔處理視窗|output.XLS"_qs});

        w.toolbar()->button(u"zvmailbtn"_qs)->click();
    });
    // Checked after the window is closed. The one press of the mail button reached the composer
    // once.
    EXPECT_EQ(composer.composed, 1);
}

TEST_F(ReportRoadTest, OpeningASavedFileShowsItsPages)
{
    RoadReport* s = open();
    inPreviewWindow(s, [&](PreviewWindow& w) {
        // Saves pages 2 and 3 of the four, so the file opened below has fewer pages than the
        // report on show.
        ASSERT_TRUE(report::saveReportFile(*w.actions().report(), folder.file(u"two.drp"_qs),
                                           report::ReportFileFormat::Binary, {2, 3})
                        .ok());
        dialogs.openFile = folder.file(u"two.drp"_qs);
        // Moves to index 3, which the two-page file does not have. The opening has to go back to
        // page 0.
        w.toolbar()->pages()->last()->click();
        w.toolbar()->button(u"Command1"_qs)->click();
        EXPECT_EQ(w.browser()->pageCount(), 2);
        EXPECT_EQ(w.browser()->page(), 0);
        EXPECT_EQ(w.toolbar()->pages()->total()->text(), u" / 共 2 頁 "_qs);
        // The saved pages keep their printed text: the file's first page still says 2 of 4, while
        // the toolbar counts 2 pages.
        EXPECT_EQ(testing::texts(w.browser()->document()->pages[0]).last(), u"第 2 頁 / 共 4 頁"_qs);
    });
}

TEST_F(ReportRoadTest, TheRestoredWindowTakesTheMainWindowsPlace)
{
    QWidget main;
    main.setGeometry(40, 30, 1000, 700);
    // Puts the MDI area inside a main window, whose place the preview is to take.
    area.setParent(&main);
    RoadReport* s = open();
    inPreviewWindow(s, [&](PreviewWindow& w) {
        EXPECT_EQ(w.parentWidget(), &main);
        const QRect restored = w.normalGeometry();
        EXPECT_EQ(restored.topLeft(), QPoint(40, 30));
        EXPECT_EQ(restored.width(), 1000);
        // The main window's 700 less a title bar and a frame at top and bottom, so the decorated
        // window is as high as the main window.
        EXPECT_EQ(restored.height(), 700 - w.style()->pixelMetric(QStyle::PM_TitleBarHeight)
                                         - 2 * w.style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    });
    // The area is a member of the fixture. Left as a child it would be deleted with `main` at the
    // end of this test.
    area.setParent(nullptr);
}

TEST_F(ReportRoadTest, ThePlatformPreviewShowsThePagesAndTheExportGoesRaw)
{
    RoadReport* s = open();
    int pages = 0;
    auto c = QObject::connect(road, &ReportOutput::windowShown, [&](QDialog* d) {
        QTimer::singleShot(0, d, [&, d] {
            auto* browser = d->findChild<PageBrowser*>();
            // -1 means a window without a page browser, 0 that no window was shown at all.
            pages = browser ? browser->pageCount() : -1;
            EXPECT_EQ(d->windowTitle(), u"螢幕預視"_qs);
            d->findChild<QToolButton*>(u"cmdQuit"_qs)->click();
        });
    });
    s->bar()->button(ReportButton::Preview)->click();
    QObject::disconnect(c);
    EXPECT_EQ(pages, 4);

    // The answer to the question the export asks, ready before the click.
    messages.script(core::kYes);
    s->bar()->button(ReportButton::Export)->click();
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(opener.contents[0].startsWith("salesno,name,deptno,hours\r\n"));
    // The heading and 100 rows make 101 lines.
    EXPECT_EQ(opener.contents[0].count('\n'), 101);
    EXPECT_TRUE(road->scratch().files().contains(opener.opened[0])) << "removed when the run ends";
}

TEST_F(ReportRoadTest, ThePrinterSetupListsOrSetsUpOrChoosesTheReportPrinter)
{
    RoadReport* s = open();
    s->bar()->button(ReportButton::PrinterSetup)->click();
    ASSERT_EQ(dialogs.setups.size(), 1u);
    EXPECT_EQ(dialogs.setups[0], &road->printer()) << "the report printer's own page setup";
    EXPECT_TRUE(s->csResult().empty());

    // With mark 85 set the setup works on another printer and lists its values in csResult().
    settings.setMark(u"1", 85, 1, u"1");
    s->bar()->button(ReportButton::PrinterSetup)->click();
    ASSERT_EQ(dialogs.setups.size(), 2u);
    EXPECT_NE(dialogs.setups[1], &road->printer()) << "setprinter leaves the report printer alone";
    ASSERT_EQ(s->csResult().size(), 29u);
    // A3 lying down is 420 mm wide, given here in tenths of a millimetre: 4200.00.
    EXPECT_EQ(s->csResult()[0], (PrinterSetupRow{u"PAGESETUPDLG"_qs, u"紙張寬(Paper width)"_qs, u"4200.00"_qs}));
    EXPECT_EQ(s->csResult()[14].value, u"2.00"_qs) << "landscape";
    EXPECT_EQ(s->csResult()[15].value, u"8.00"_qs) << "A3";
    dialogs.confirm = false;
    s->bar()->button(ReportButton::PrinterSetup)->click();
    EXPECT_EQ(s->csResult().size(), 29u) << "a cancel keeps the last result";

    // A right press goes to the choice of a printer instead, and that one does concern the report
    // printer.
    emit s->bar()->rightPressed(ReportButton::PrinterSetup);
    ASSERT_EQ(dialogs.chosen.size(), 1u);
    EXPECT_EQ(dialogs.chosen[0], &road->printer());
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(ReportRoadTest, RightsHideTheirButtons)
{
    settings.setMark(u"1", 40, 1, u"1");
    core::SettingTable rights(60, 200);
    // The third and the fifth place are 0. The cell is the one of the menu position the screen is
    // opened at below.
    rights.setCell(5, 1, u"1101011111"_qs); // no preview, no printer setup
    settings.set(u"_xur", rights);
    RoadReport* s = open(framework::MenuPosition{5, 1});
    // isVisibleTo() tells whether the button would show if the screen did, so the area need not be
    // on display.
    EXPECT_FALSE(s->bar()->button(ReportButton::Preview)->isVisibleTo(s));
    EXPECT_FALSE(s->bar()->button(ReportButton::PrinterSetup)->isVisibleTo(s));
    for (ReportButton b : {ReportButton::Print, ReportButton::Convert, ReportButton::Export, ReportButton::Exit})
        EXPECT_TRUE(s->bar()->button(b)->isVisibleTo(s)) << int(b);
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the preview window with its floating
// toolbar is drawn there in both languages (run under a real display server).
TEST_F(ReportRoadTest, Screenshots)
{
    const QString shots = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (shots.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        // Forgets the screen of the turn before, so that the second language opens under the same
        // name.
        screens = framework::OpenScreens{};
        RoadReport* s = open();
        inPreviewWindow(s, [&](PreviewWindow& w) {
            // Xvfb has no window manager to maximise the window: it is given the screen here.
            w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
            QTest::qWait(400);
            const QString name = english ? u"preview_en"_qs : u"preview_zh"_qs;
            // Takes the whole screen, because the floating toolbar is a window of its own and
            // would be missing from a picture of the preview alone.
            QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(shots).filePath(name + u".png"_qs));
            w.toolbar()->findText()->setText(u"李美玲"_qs);
            // The name stands in every fifth row, 20 in all, so twelve searches still have rows to
            // find.
            for (int i = 0; i < 12; ++i)
                w.toolbar()->button(u"cmdFind"_qs)->click();
            QTest::qWait(200);
            QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(shots).filePath(name + u"_found.png"_qs));
            // The options are drawn and then cancelled, so no converted file is written.
            answerLater<ConversionOptionsDialog>([&](ConversionOptionsDialog& d) {
                QTest::qWait(200);
                d.grab().save(QDir(shots).filePath(name + u"_options.png"_qs));
                d.cancelButton()->click();
            });
            w.toolbar()->button(u"Command3"_qs)->click();
        });
        s->StdScreen::release();
        // Lets the event loop delete the released screen before the next turn.
        QTest::qWait(50);
    }
}

} // namespace
} // namespace deruriro::output
