// The adjustment windows reached as a clerk reaches them on the sample company, with the real
// editors: each record screen's adjust button opens its window, which edits only the screen's start
// program; a program saved and checked there runs the next time the screen opens. The prints'
// program-adjust buttons open theirs: the temporary-card report's edits the layout its box picks,
// and the outside-work print's export entry names its program until there is one.
#include "absence/screens/outside_print_screen.h"
#include "absence/screens/card_report_screen.h"
#include "app/screens/sample_company.h"
#include "framework/screens/adjust_window.h"
#include "framework/screens/record_screen.h"
#include "framework/screens/record_toolbar.h"
#include "framework/screens/screen_scripts.h"
#include "framework/screens/text_editor.h"
#include "output/screens/report_screen.h"
#include "support/english_texts.h"
#include "support/when_shown.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace deruriro::absence {
namespace {

using deruriro::testing::whenShown;
using framework::AdjustWindow;
using framework::ToolbarButton;

class AdjustWindowsTest : public app::testing::SampleCompany {
protected:
    // The members are already built when this body runs, so the host has the script runner before
    // a test makes its first screen.
    AdjustWindowsTest() { host.scripts = &scripts; }

    // Opens a record screen by its catalogue name with the menu's own values and throws when the
    // catalogue gives another kind, so the tests need no null check.
    framework::RecordScreen* openScreen(const QString& name)
    {
        const std::vector<int> values = menuValues(name);
        auto* s = qobject_cast<framework::RecordScreen*>(
            framework::showMainScreen(catalogue.make(host, name, values), positionOf(values)));
        if (!s)
            throw std::runtime_error("not a record screen of the catalogue");
        QApplication::setActiveWindow(&area);
        settle();
        return s;
    }
    // A click that opens a modal window returns only after that window has closed, so whatever is
    // to act on the window must be queued before this call.
    static void press(QAbstractButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    QString prg(const QString& name) const { return QDir(environment.folders().prg).filePath(name); }
    // Queues `act` on the adjustment window that opens next; it is closed by its button afterwards.
    void onAdjustWindow(std::function<void(AdjustWindow&)> act)
    {
        // The handler runs after onAdjustWindow has returned, hence the copy of `act`. A failed
        // ASSERT inside `act` leaves only `act`, so the close button below is still clicked and
        // the modal window cannot hang the test.
        whenShown<AdjustWindow>([this, act](AdjustWindow& w) {
            windows << w.caption();
            act(w);
            EXPECT_FALSE(w.releasing()) << "only its close button ends it";
            w.closeButton()->click();
        });
    }
    // Runs the chosen entry; an editor that opens is noted by its title and saves `text`, or is closed
    // unchanged when `text` is blank.
    void carryOut(AdjustWindow& window, int entry, const QString& text = {})
    {
        // The timer is bound to this object and dies with it: when OK opens no editor, the pending
        // call is dropped on return and cannot reach a window opened later.
        QObject until;
        // Queued before OK is clicked, because the editor's own event loop holds that click until
        // the editor closes; the timer fires inside that loop.
        QTimer::singleShot(0, &until, [this, text] {
            if (auto* editor = qobject_cast<framework::TextEditor*>(QApplication::activeModalWidget())) {
                edited << editor->windowTitle();
                if (!text.isEmpty()) {
                    editor->textBox()->setPlainText(text);
                    // The editor saves before it is closed, so the new text is in the file when
                    // the window goes on.
                    EXPECT_TRUE(editor->save());
                }
                editor->closeButton()->click();
            }
        });
        window.choice()->setValue(entry);
        window.okButton()->click();
    }

    framework::HostedScreenScripts scripts{services};
    // Captions of the adjustment windows in the order they opened, noted before the test acts on
    // them.
    QStringList windows;
    // Titles of the editors that opened; an entry whose program is missing adds nothing here.
    QStringList edited;
};

TEST_F(AdjustWindowsTest, EachRecordScreensButtonOpensItsWindowWhichEditsOnlyItsStartProgram)
{
    struct Case {
        const char* screen;
        const char* caption;
    };
    const Case cases[] = {
        {"srest", "人員請假登錄資料管理調整劃面"},
        {"outside", "外出資料管理調整劃面"},
        {"tpcard", "臨時卡領用管理調整劃面"},
        {"ditran", "人員調班異動資料調整劃面"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const QString name = QString::fromLatin1(c.screen);
        // The program must be missing, so that the entry can only report it and no editor opens.
        QFile::remove(prg(u"scr_"_qs + name + u".js"_qs));
        // The four screens share one fixture, so the messages and both lists start empty for each
        // case.
        messages.reset();
        windows.clear();
        edited.clear();
        framework::RecordScreen* s = openScreen(name);
        onAdjustWindow([&](AdjustWindow& w) {
            ASSERT_EQ(w.choice()->count(), 1);
            EXPECT_EQ(w.choice()->option(1)->text(), "欄位名稱調整(Screen)");
            EXPECT_FALSE(w.layoutBox()->isVisibleTo(&w));
            carryOut(w, 1);
            // The OK button edits the one entry whatever was chosen before.
            w.choice()->setValue(2);
            // This second click, with 2 chosen although only entry 1 exists, is what produces the
            // second of the two equal messages expected below.
            w.okButton()->click();
        });
        press(s->toolbar()->button(ToolbarButton::Adjust));
        EXPECT_EQ(windows, QStringList{QString::fromUtf8(c.caption)});
        const QString missing = u"欄位名稱調整檔(prg/scr_"_qs + name + u".js),不存在"_qs;
        EXPECT_EQ(messages.boxTexts(), (QStringList{missing, missing}));
        EXPECT_FALSE(QFile::exists(prg(u"scr_"_qs + name + u".js"_qs))) << "nothing is created";
        // The screen is released before the next case opens its own.
        static_cast<framework::StdScreen*>(s)->release();
        settle();
    }
}

TEST_F(AdjustWindowsTest, AProgramSavedAndCheckedThroughTheLeaveWindowRunsTheNextTimeTheLeaveScreenOpens)
{
    QDir().mkpath(environment.folders().prg);
    QFile program(prg(u"scr_srest.js"_qs));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    // A program that sets nothing lets the editor open and leaves pFuture1 empty, so the value
    // seen at the end can only come from the text saved in the window.
    program.write("var unused = 0;\n");
    program.close();
    framework::RecordScreen* s = openScreen(u"srest"_qs);
    EXPECT_TRUE(s->pFuture1.isEmpty());
    onAdjustWindow([&](AdjustWindow& w) { carryOut(w, 1, u"ooKey.pFuture1 = '已調整';\n"_qs); });
    press(s->toolbar()->button(ToolbarButton::Adjust));
    EXPECT_EQ(edited, QStringList{"程式編輯 - prg/scr_srest.js"});
    EXPECT_EQ(messages.boxTexts(), QStringList{"請按確定鈕開始編譯程式!"}) << "a sound program is checked in silence";
    EXPECT_TRUE(s->pFuture1.isEmpty()) << "the open screen keeps what it started with";
    static_cast<framework::StdScreen*>(s)->release();
    settle();
    // Only a newly opened screen runs its start program, so the saved text shows here and not on
    // the screen that was open while it was edited.
    EXPECT_EQ(openScreen(u"srest"_qs)->pFuture1, "已調整");
}

TEST_F(AdjustWindowsTest, TheTemporaryCardReportsWindowEditsTheLayoutItsBoxPicks)
{
    framework::RecordScreen* s = openScreen(u"tpcard"_qs);
    // Starts false so that the check at the end also fails when the window never opened.
    bool unticked = false;
    // Three modal levels are nested: Print opens the report, its Adjust opens the window, and OK
    // opens the editor. Each handler is queued before the click that needs it, and the report's
    // Exit lets the outer click return.
    whenShown<CardReportScreen>([&](CardReportScreen& report) {
        onAdjustWindow([&](AdjustWindow& w) {
            EXPECT_EQ(w.pFuture2, "pdtpcard");
            ASSERT_TRUE(w.layoutBox()->isVisibleTo(&w));
            EXPECT_EQ(w.layoutBox()->text(), "依領用單號分別列印");
            // Read before the box is ticked further down, as it must show the state at the
            // opening.
            unticked = !w.layoutBox()->isChecked();
            carryOut(w, 1);
            w.layoutBox()->setChecked(true);
            carryOut(w, 1);
        });
        press(report.bar()->button(output::ReportButton::Adjust));
        report.bar()->button(output::ReportButton::Exit)->click();
    });
    press(s->toolbar()->button(ToolbarButton::Print));
    EXPECT_EQ(windows, QStringList{"調整處理視窗"});
    EXPECT_TRUE(unticked) << "unticked at the opening";
    // Stops here unless both editors opened, since the next lines index the list.
    ASSERT_EQ(edited.size(), 2);
    // The unticked box leads to rptpcard1 and the ticked one to rptpcard, in the order the two
    // entries were carried out. Only the end of the title is compared.
    EXPECT_TRUE(edited[0].endsWith(u"rpt/rptpcard1.json"_qs, Qt::CaseInsensitive)) << edited[0].toStdString();
    EXPECT_TRUE(edited[1].endsWith(u"rpt/rptpcard.json"_qs, Qt::CaseInsensitive)) << edited[1].toStdString();
}

TEST_F(AdjustWindowsTest, TheOutsideWorkPrintsExportEntryNamesItsProgramUntilThereIsOne)
{
    QFile::remove(prg(u"ex_poutside.js"_qs));
    framework::RecordScreen* s = openScreen(u"outside"_qs);
    // Goes from the outside screen through its print to export entry 3 and back; run once without
    // the program and once with it.
    const auto adjustFromPrint = [&] {
        whenShown<OutsidePrintScreen>([&](OutsidePrintScreen& report) {
            onAdjustWindow([&](AdjustWindow& w) {
                EXPECT_EQ(w.pFuture2, "poutside");
                EXPECT_FALSE(w.layoutBox()->isVisibleTo(&w));
                carryOut(w, 3);
            });
            press(report.bar()->button(output::ReportButton::Adjust));
            report.bar()->button(output::ReportButton::Exit)->click();
        });
        press(s->toolbar()->button(ToolbarButton::Print));
    };
    adjustFromPrint();
    EXPECT_EQ(messages.boxTexts(), QStringList{"匯出檔(prg/ex_poutside.js),不存在"});
    EXPECT_TRUE(edited.isEmpty());
    EXPECT_FALSE(QFile::exists(prg(u"ex_poutside.js"_qs)));

    QFile program(prg(u"ex_poutside.js"_qs));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("var rows = 0;\n");
    program.close();
    // Clears the first round's message about the missing file; `windows` and `edited` run on,
    // which is why two captions but only one editor are expected below.
    messages.reset();
    adjustFromPrint();
    EXPECT_EQ(edited, QStringList{"程式編輯 - prg/ex_poutside.js"});
    // The compile prompt appears although the editor was closed without a change.
    EXPECT_EQ(messages.boxTexts(), QStringList{"請按確定鈕開始編譯程式!"});
    EXPECT_EQ(windows, (QStringList{"調整處理視窗", "調整處理視窗"}));
}

TEST_F(AdjustWindowsTest, Screenshots)
{
    const QString shots = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (shots.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        // Lives for one pass of the loop, so each language's texts hold while its pictures are
        // taken.
        const deruriro::testing::EnglishTexts language(english);
        for (const char* screen : {"dayin", "srest", "outside", "tpcard", "ditran", "pdtpcard", "poutside"}) {
            const QString name = QString::fromLatin1(screen);
            // The two print names, which begin with p, are also passed on as the argument.
            const QStringList arguments = name.startsWith(u'p') ? QStringList{name} : QStringList{};
            // execDialog blocks until the dialog closes, so the picture is taken from a timer that
            // fires within it; the captured locals are still alive then.
            QTimer::singleShot(0, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                ASSERT_TRUE(dialog);
                // Gives the dialog time to paint before it is grabbed.
                QTest::qWait(150);
                dialog->grab().save(QDir(shots).filePath(u"scr_%1_%2.png"_qs.arg(name, english ? u"en"_qs : u"zh"_qs)));
                // Closing the window ends execDialog and lets the loop go on to the next name.
                dialog->findChild<AdjustWindow*>()->closeButton()->click();
            });
            ASSERT_TRUE(catalogue.execDialog(host, u"Scr_"_qs + name, arguments, &area));
        }
    }
}

} // namespace
} // namespace deruriro::absence
