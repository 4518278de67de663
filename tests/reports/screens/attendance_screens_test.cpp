// The per-employee record, the half-month cross-tab and the overtime report windows as a clerk
// meets them: their start values and the inputs as the runs read them, F4 pressed while the record
// prints, the month key refilled and its period shown, a key that names no month said, the
// overtime report's empty period said, and how the menu opens each.
#include "report_screen_fixture.h"

#include "reports/screens/employee_attendance_screen.h"
#include "reports/screens/month_crosstab_screen.h"
#include "reports/screens/overtime_report_screen.h"
#include "reports/screens/month_key_input.h"
#include "reports/screens/stop_key.h"
#include "framework/screens/choice_group.h"
#include "framework/screens/choice_inputs.h"
#include "framework/screens/range_choice.h"
#include "output/screens/range_selector.h"

#include <QTest>

#include <QKeyEvent>

namespace deruriro::reports {
namespace {

using output::ReportButton;
using punches::testing::C;
using punches::testing::D;
using punches::testing::L;
using punches::testing::N;
using punches::testing::require;

// Each test opens a window over the rows the fixture stores, works its inputs as a clerk would,
// and checks what choice() reads or what a press on the report bar leaves behind. Messages gather
// in messages, a print goes to the file printed() names, and program runs are listed in programs.
// That state outlasts a single press, so a test that presses twice clears or removes what the
// first press could have left.
class AttendanceScreensTest : public testing::ReportScreenFixture {
protected:
    AttendanceScreensTest() : ReportScreenFixture({u"*.json"_qs})
    {
        putDayShiftDay();
    }
    // Builds the window on the fixture's host and shows it as item of menu group 5. The caller
    // gets its own screen type back, so that choice() and stopProbe can be reached without a cast.
    template <class S> S* openFromMenu(int item) { return show(new S(host), framework::MenuPosition{5, item}); }
};

TEST_F(AttendanceScreensTest, F4PressedWhileTheRecordPrintsEndsItAfterThatEmployee)
{
    // Three employees join the two of the base rows, so a full run has five steps and a stop after
    // the second leaves three undone.
    put("RZ", "SALES", {"salesno", "salesname", "deptno", "kclock"},
        {{C("E3"), C(u"張三"_qs), C("D10"), L(true)}, {C("E4"), C(u"趙四"_qs), C("D10"), L(true)},
         {C("E5"), C(u"錢五"_qs), C("D10"), L(true)}});
    for (const char* e : {"E2", "E3", "E4", "E5"})
        put("VK", "DAYITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "sttime", "endtime"},
            {{C("D00001"), N(2), C(e), C("D10"), C("A"), D(QDate(2026, 11, 4)), C("0800"), C("1700")}});
    // Opening for writing is enough to create the program file, and it stays empty. What the test
    // counts is programs.runs, not anything the file does.
    QFile program(folder.file(u"prg/ex_psalday.js"_qs));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();

    auto* s = openFromMenu<EmployeeAttendanceScreen>(2);
    EXPECT_EQ(s->caption(), "人員出勤記錄列印");
    EXPECT_EQ(child<framework::RangeChoice>(s, "Form1.pchoice_x1")->beginInput()->text(), "11/01/2026");
    child<QCheckBox>(s, "Form1.chkbox1")->setChecked(true);
    const std::optional<EmployeeAttendanceRequest> r = s->choice();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->leaveInHours);
    EXPECT_EQ(r->to, QDate(2026, 11, 30));

    // The key is pressed while the second of five employees is output.
    int asked = 0;
    // The probe is asked once an employee's program has run. Ending at the second ask therefore
    // leaves two runs on record; a probe asked before each run would leave one.
    s->stopProbe = [&] {
        if (++asked == 2) {
            // postEvent only queues the key and takes over the event object, so nothing is deleted
            // here. The key is still waiting when takeStopKey() looks for it below.
            QCoreApplication::postEvent(s->window(), new QKeyEvent(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier));
            QCoreApplication::postEvent(s->window(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_F4, Qt::NoModifier));
        }
        return takeStopKey();
    };
    press(*s, ReportButton::Export);
    EXPECT_EQ(programs.runs.size(), 2);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(takeStopKey()); // nothing left behind

    // Another key meanwhile stops nothing and types nothing.
    asked = 0;
    // Without this the second print would add its five runs to the two of the first and the count
    // would be 7.
    programs.runs.clear();
    s->stopProbe = [&] {
        // A Space press is queued at each ask, straight to the check box. takeStopKey() does not
        // take it for the stop key, so the run goes on through all five employees.
        QCoreApplication::postEvent(child<QCheckBox>(s, "Form1.chkbox1"),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_qs));
        ++asked;
        return takeStopKey();
    };
    press(*s, ReportButton::Export);
    EXPECT_EQ(programs.runs.size(), 5);
    EXPECT_TRUE(child<QCheckBox>(s, "Form1.chkbox1")->isChecked());
    close(s);
}

TEST_F(AttendanceScreensTest, TheCrossTabShowsTheKeysHalfAndSaysAKeyThatNamesNoMonth)
{
    auto* s = openFromMenu<MonthCrossTabScreen>(3);
    auto* key = child<MonthKeyInput>(s, "Form1.getkey1");
    auto* period = child<framework::RangeChoice>(s, "Form1.pchoice_x1");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->textBox()->text(), "202611"); // a Western year under 1:31 '1'
    EXPECT_EQ(period->beginInput()->text(), "11/01/2026");
    EXPECT_EQ(period->endInput()->text(), "11/15/2026");
    EXPECT_TRUE(period->beginInput()->isReadOnly());
    // The second option is the second half of the month: it runs from the 16th to the month's last
    // day, where the first half ended on the 15th.
    QTest::mouseClick(child<framework::ChoiceGroup>(s, "Form1.opkey1")->option(2), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(period->beginInput()->text(), "11/16/2026");
    EXPECT_EQ(period->endInput()->text(), "11/30/2026");

    // Setting the text does not count as leaving the input, so left() is called by hand to have
    // the period worked out again. With the second half still chosen, 202402 gives 02/16 to 02/29,
    // as 2024 is a leap year.
    key->textBox()->setText(u"202402"_qs);
    key->left();
    EXPECT_EQ(period->endInput()->text(), "02/29/2024");
    const std::optional<CrossTabRequest> r = s->choice();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->half, MonthHalf::Second);
    EXPECT_EQ(r->from, QDate(2024, 2, 16));
    EXPECT_EQ(r->salesTo.trimmed(), "E2");

    // An emptied key is refilled on entering with the month the window started with, 202611, and
    // not with the 202402 typed before.
    key->textBox()->clear();
    key->entered();
    EXPECT_EQ(key->textBox()->text(), "202611");

    // There is no month 13. The period goes blank instead of keeping the February dates, which
    // would no longer belong to the key.
    key->textBox()->setText(u"202613"_qs);
    key->left();
    EXPECT_EQ(period->beginInput()->text(), "");
    // With any earlier output gone, a missing file after the press proves that this print wrote
    // nothing.
    QFile::remove(printed());
    press(*s, ReportButton::Print);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"出勤年月不正確,請確認!!"_qs});
    EXPECT_FALSE(QFile::exists(printed()));

    // The list would otherwise still hold the message about the wrong key and the check for no
    // messages would fail.
    messages.reset();
    key->textBox()->setText(u"202611"_qs);
    press(*s, ReportButton::Print);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_GE(output::testing::pdfPages(printed()), 1);
    close(s);
}

TEST_F(AttendanceScreensTest, TheOvertimeReportReadsItsModeAndSaysAnEmptyPeriod)
{
    auto* s = openFromMenu<OvertimeReportScreen>(4);
    EXPECT_EQ(s->caption(), "人員加班記錄列印");
    QTest::mouseClick(child<framework::ChoiceGroup>(s, "Form1.opkey1")->option(2), Qt::LeftButton, {}, QPoint(5, 5));
    const std::optional<OvertimeReportRequest> r = s->choice();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mode, OvertimePrintMode::ByDepartment);
    EXPECT_EQ(r->deptFrom.trimmed(), "D10");
    // The base rows hold nothing for this report, so the print ends in the message.
    press(*s, ReportButton::Print);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"無此期間資料!!"_qs});

    messages.reset();
    // One line with an addno of 2 on 11/05, inside the period, is enough for the same request to
    // print.
    put("VK", "DAYITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "sttime", "endtime", "addno"},
        {{C("D00001"), N(3), C("E2"), C("D20"), C("A"), D(QDate(2026, 11, 5)), C("0800"), C("1900"), N(2)}});
    press(*s, ReportButton::Print);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_GE(output::testing::pdfPages(printed()), 1);
    close(s);
}

TEST_F(AttendanceScreensTest, TheMenuOpensTheRecordModelessAndTheOthersModal)
{
    // The name is streamed into both checks, since a failure inside the loop would not tell which
    // of the three windows it came from.
    for (const auto& [name, modal] : {std::pair("psalday", false), std::pair("pdaywkm", true), std::pair("psalot", true)}) {
        EXPECT_TRUE(catalogue.has(QString::fromLatin1(name))) << name;
        EXPECT_EQ(catalogue.isModal(QString::fromLatin1(name)), modal) << name;
    }
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the windows are drawn there in both
// languages, and each report is printed there as PDF over a few days of lines.
TEST_F(AttendanceScreensTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    // The lines differ on purpose: a fractional addno, a day with holdchk set, one with an addno
    // of 0, and one with a start but an empty endtime.
    put("VK", "DAYITEM",
        {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "sttime", "endtime", "addno", "holdchk"},
        {{C("D00001"), N(2), C("E1"), C("D10"), C("A"), D(QDate(2026, 11, 4)), C("0815"), C("1930"), N(2.5), N(0)},
         {C("D00001"), N(3), C("E1"), C("D10"), C("A"), D(QDate(2026, 11, 7)), C("0900"), C("1500"), N(6), N(1)},
         {C("D00001"), N(4), C("E2"), C("D20"), C("A"), D(QDate(2026, 11, 3)), C("0800"), C("1600"), N(0), N(0)},
         {C("D00001"), N(5), C("E2"), C("D20"), C("A"), D(QDate(2026, 11, 5)), C("0800"), C(""), N(0), N(0)}});
    put("VK", "SRITEM", {"srno", "salesno", "line_no", "tradedate", "worktype", "sttime", "endtime", "srday", "srtype"},
        {{C("L00001"), C("E1"), N(1), D(QDate(2026, 11, 10)), C("A"), C("0800"), C("1200"), N(0.5), C(u"事假"_qs)}});
    for (const bool english : {false, true}) {
        // The language is set before the windows are built, so each one is created in the language
        // it is drawn in.
        setEnglish(english);
        const QString suffix = english ? u"_en"_qs : u"_zh"_qs;
        framework::StdScreen* screens[] = {openFromMenu<EmployeeAttendanceScreen>(2), openFromMenu<MonthCrossTabScreen>(3),
                                           openFromMenu<OvertimeReportScreen>(4)};
        for (framework::StdScreen* s : screens) {
            // Waiting runs the event loop, which lets the window lay itself out and paint before
            // it is grabbed.
            QTest::qWait(150);
            s->window()->grab().save(QDir(folderName).filePath(s->objectName() + suffix + u".png"_qs));
            // The printer is shared by the reports, so it needs a new file name before each print
            // or the next PDF would replace the last.
            road->printer().setOutputFileName(QDir(folderName).filePath(s->objectName() + suffix + u".pdf"_qs));
            // The cast is not checked at run time. It holds as long as each window in the array
            // derives from output::ReportScreen.
            press(*static_cast<output::ReportScreen*>(s), ReportButton::Print);
            close(s);
        }
    }
}

} // namespace
} // namespace deruriro::reports
