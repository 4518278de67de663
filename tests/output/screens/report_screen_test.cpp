// The report button bar on a test report screen: which button passes which mode and pages, the
// page-range dialog's answers, the buttons hidden by rights and settings, the exit's log row.
#include "framework/record_fixture.h"
#include "support/english_texts.h"
#include "framework/screens/screen_windows.h"
#include "output/screens/page_range_dialog.h"
#include "output/screens/report_screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace deruriro::output {
namespace {

// A report screen that records its runs in place of printing. Button presses and dialog answers
// both end in runbtn(), so a test reads runs to see what the bar passed on.
class TestReport : public ReportScreen {
public:
    explicit TestReport(framework::ScreenHost& host) : ReportScreen(host, u"ptest"_qs)
    {
        form()->setWindowTitle(u"測試報表"_qs);
        auto* layout = new QVBoxLayout(form());
        auto* bar = new ReportButtonBar(form());
        bar->setObjectName(u"prtseter1"_qs);
        layout->addWidget(bar);
        // attachReportBar() is handed no pointer, so the bar must already stand under the form
        // when it is called.
        attachReportBar();
    }
    void runbtn(int mode, int first, int last, const QString& exportProgram) override
    {
        // An empty export program would leave a trailing blank, which trimmed() takes off: a print
        // of every page is "1 0 0", an export "6 0 0 ex_ptest".
        runs << u"%1 %2 %3 %4"_qs.arg(mode).arg(first).arg(last).arg(exportProgram).trimmed();
        // isVisibleTo() asks about the picture relative to this screen, so the answer does not
        // depend on the screen itself being shown. A later run overwrites it.
        busyDuringRun = bar()->busy()->isVisibleTo(this);
    }
    QStringList runs;
    bool busyDuringRun = false;
};

class ReportScreenTest : public ::testing::Test, public framework::testing::ServicesFixture {
protected:
    TestReport* open(std::optional<framework::MenuPosition> at = std::nullopt)
    {
        auto* s = new TestReport(host);
        framework::showMainScreen(s, at);
        return s;
    }
    // Answers the page-range dialog the right-click opens, then gives the runs.
    QStringList rightClickPrint(TestReport* s, const std::function<void(PageRangeDialog&)>& answer)
    {
        // Queued before the signal is sent, because the emit below does not return until the
        // dialog is answered. The callback then fires from the dialog's own event loop.
        QTimer::singleShot(0, [answer] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<PageRangeDialog*>(w); d && d->isVisible())
                    answer(*d);
        });
        emit s->bar()->rightPressed(ReportButton::Print);
        return s->runs;
    }

    framework::OpenScreens screens;
    QMdiArea area;
    // Built from the two members above it, so they are declared first and destroyed after it.
    framework::ScreenHost host{services, screens, nullptr, &area};
};

TEST_F(ReportScreenTest, EachButtonPassesItsModeAndTheBusyPictureStandsWhileItRuns)
{
    TestReport* s = open();
    for (ReportButton b : {ReportButton::Preview, ReportButton::Convert, ReportButton::Print, ReportButton::Export})
        s->bar()->button(b)->click();
    EXPECT_EQ(s->runs, (QStringList{"2 0 0", "3 0 0", "1 0 0", "6 0 0 ex_ptest"}));
    EXPECT_TRUE(s->busyDuringRun);
    EXPECT_FALSE(s->bar()->busy()->isVisibleTo(s));
}

TEST_F(ReportScreenTest, ThePageRangeDialogsAnswersPrintWhatTheySay)
{
    TestReport* s = open();
    EXPECT_EQ(rightClickPrint(s, [](PageRangeDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }), QStringList{"1 0 0"});
    rightClickPrint(s, [](PageRangeDialog& d) {
        d.somePages()->click();
        EXPECT_EQ(d.range()->text().trimmed(), "1-100");
        d.printButton()->click();
    });
    rightClickPrint(s, [](PageRangeDialog& d) {
        d.somePages()->click();
        // The ends are not swapped and the zeros fall away in the number: "00009-00005" runs as
        // first 9, last 5.
        d.range()->setText(u"00009-00005"_qs);
        d.printButton()->click();
    });
    rightClickPrint(s, [](PageRangeDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }); // NOPRT: nothing
    rightClickPrint(s, [](PageRangeDialog& d) { d.close(); });                          // empty: every page
    rightClickPrint(s, [](PageRangeDialog& d) {
        d.somePages()->click();
        // Going back to every page must override the preset 1-100, so this dialog runs as 0 0.
        d.allPages()->click();
        EXPECT_FALSE(d.range()->isEnabled());
        d.printButton()->click();
    });
    // runs grows over the whole test. Six dialogs leave five entries, since Escape adds none.
    EXPECT_EQ(s->runs, (QStringList{"1 0 0", "1 1 100", "1 9 5", "1 0 0", "1 0 0"}));
}

TEST_F(ReportScreenTest, RightsAndSettingsHideTheirButtonsAndExitLogsItsRow)
{
    settings.setMark(u"1", 40, 1, u"1");
    settings.setMark(u"1", 111, 1, u"1");
    core::SettingTable rights(60, 200);
    rights.setCell(5, 1, u"1111101111"_qs); // no export
    settings.set(u"_xur", rights);
    // The position names the same cell, row 5 and column 1, that was filled in the rights table
    // above.
    TestReport* s = open(framework::MenuPosition{5, 1});
    EXPECT_FALSE(s->bar()->button(ReportButton::Export)->isVisibleTo(s));
    EXPECT_FALSE(s->bar()->button(ReportButton::Adjust)->isVisibleTo(s));
    EXPECT_TRUE(s->bar()->button(ReportButton::Print)->isVisibleTo(s));
    s->bar()->button(ReportButton::Exit)->click();
    EXPECT_TRUE(s->releasing());
    // The first field is the window title set in TestReport's constructor.
    EXPECT_EQ(logRows("sysname || '|' || tradeno || '|' || cmdname").last(), "測試報表|離開列印|exitbtn");
}

TEST_F(ReportScreenTest, EnglishCaptionsAndTheExportHiddenForEveryUser)
{
    deruriro::testing::setEnglishMark(settings, true);
    const deruriro::testing::EnglishTexts installedEnglish;
    // This test fills no rights table and open() gets no menu position, so it is the mark that
    // hides the export.
    settings.setMark(u"1", 108, 1, u"!");
    TestReport* s = open();
    EXPECT_EQ(s->bar()->button(ReportButton::Adjust)->text(), "Modify (&G)");
    EXPECT_EQ(s->bar()->button(ReportButton::Print)->toolTip(),
              "Press the left button to print to a printer, right-click to select print pages");
    EXPECT_FALSE(s->bar()->button(ReportButton::Export)->isVisibleTo(s));
}

} // namespace
} // namespace deruriro::output
