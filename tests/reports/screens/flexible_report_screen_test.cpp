// The flexible-hours report window as a clerk meets it: its start values (the month of the working
// date, the tables' lowest and highest numbers, the group print, employee then day, all days, fixed
// shifts left out), the group range enabled only for the group print, the inputs as the run reads
// them, a print over the database, and the menu opening it modally.
#include "report_screen_fixture.h"

#include "reports/screens/flexible_report_screen.h"

#include "framework/screens/choice_group.h"
#include "framework/screens/choice_inputs.h"
#include "framework/screens/range_choice.h"
#include "output/screens/range_selector.h"

#include <QTest>

namespace deruriro::reports {
namespace {

using output::ReportButton;
using punches::testing::C;
using punches::testing::D;
using punches::testing::L;
using punches::testing::N;
using punches::testing::require;

// The constructor stores one day on which E1 works shift F and E2 shift A, with E1 also in a task
// group, so the window has something to print with its start values. The tests open the window
// through openFromMenu, compare its inputs with those rows, and then check the request from
// choice() or the outcome of a print. Each test gets a fresh fixture, so changed inputs do not
// carry over.
class FlexibleReportScreenTest : public testing::ReportScreenFixture {
protected:
    FlexibleReportScreenTest() : ReportScreenFixture({u"rpwork*.json"_qs})
    {
        put("RZ", "WITEM", {"worktype", "sttime", "endtime", "lbtime", "letime", "eattime", "worktime", "lasttime", "unchk",
                            "untime", "unhour"},
            {{C("F"), C("0830"), C("1800"), C("1200"), C("1300"), N(1), N(8), C("0500"), N(1), C("0930"), N(1)}});
        // Both employees are scheduled on 11/03 but on different shifts, which gives the choice
        // about fixed shifts two kinds of day to tell apart.
        put("VK", "STITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate"},
            {{C("S00001"), N(1), C("E1"), C("D10"), C("F"), D(QDate(2026, 11, 3))},
             {C("S00001"), N(2), C("E2"), C("D20"), C("A"), D(QDate(2026, 11, 3))}});
        // E1 arrives at 1000, after both the 0830 start and the 0930 untime of shift F, and leaves
        // at its 1800 end.
        put("VK", "DAYITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "sttime", "endtime"},
            {{C("D00001"), N(1), C("E1"), C("D10"), C("F"), D(QDate(2026, 11, 3)), C("1000"), C("1800")}});
        // The window starts in the group print, so E1 is put in G1 for the whole of November,
        // which covers the stored day of 11/03.
        put("RZ", "JOBGITEM", {"jbgpno", "line_no", "salesno", "bokdate", "eokdate"},
            {{C("G1"), N(1), C("E1"), D(QDate(2026, 11, 1)), D(QDate(2026, 11, 30))}});
    }
    FlexibleReportScreen* openFromMenu(std::optional<framework::MenuPosition> position = framework::MenuPosition{6, 14})
    {
        return show(new FlexibleReportScreen(host), position);
    }
};

TEST_F(FlexibleReportScreenTest, TheInputsStartAsTheReportAsksAndTheGroupRangeIsEnabledOnlyForTheGroupPrint)
{
    FlexibleReportScreen* s = openFromMenu();
    EXPECT_EQ(s->caption(), "彈性工時出勤狀況日報表");
    auto* dates = child<framework::RangeChoice>(s, "Form1.pchoice_x1");
    EXPECT_EQ(dates->beginInput()->text(), "11/01/2026");
    EXPECT_EQ(dates->endInput()->text(), "11/30/2026");
    const struct {
        const char* range;
        const char* first;
        const char* last;
    } ends[] = {{"Form1.pchoice_w1", "E1", "E2"}, {"Form1.pchoice_w2", "D10", "D20"}, {"Form1.pchoice_w3", "G1", "G2"}};
    for (const auto& e : ends) {
        auto* range = child<output::RangeSelector>(s, e.range);
        // The test has to stop here if the range is missing, as the next lines use the pointer.
        // The name in the message tells which of the three it was.
        ASSERT_TRUE(range) << e.range;
        EXPECT_EQ(range->beginInput()->text().trimmed(), e.first) << e.range;
        EXPECT_EQ(range->endInput()->text().trimmed(), e.last) << e.range;
    }
    auto* mode = child<framework::ChoiceGroup>(s, "Form1.opkey1");
    auto* groups = child<output::RangeSelector>(s, "Form1.pchoice_w3");
    // These are the start values the request further down partly rests on: opkey2 is not touched
    // again, and its 2 is read there as EmployeeDay.
    EXPECT_EQ(mode->value(), 3);
    EXPECT_EQ(child<framework::ChoiceGroup>(s, "Form1.opkey2")->value(), 2);
    EXPECT_EQ(child<framework::ChoiceGroup>(s, "Form1.opkey3")->value(), 1);
    EXPECT_FALSE(child<QCheckBox>(s, "Form1.chkbox1")->isChecked());
    EXPECT_TRUE(groups->isEnabled());
    // The window starts on option 3, so the clicks begin with 1 to see the range go from enabled
    // to disabled, then back, then off again. The last click leaves option 2 chosen, which
    // choice() reads below as ByDepartment.
    for (const auto& [option, enabled] : {std::pair(1, false), std::pair(3, true), std::pair(2, false)}) {
        QTest::mouseClick(mode->option(option), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(groups->isEnabled(), enabled) << option;
        // Here the range stays in view while it is disabled, so both states are checked after each
        // click.
        EXPECT_FALSE(groups->isHidden());
    }

    // Option 2 of opkey3 is read as exceptionsOnly and the check box as withFixedShifts. Both are
    // moved off their start values, so a request that ignored them would fail.
    QTest::mouseClick(child<framework::ChoiceGroup>(s, "Form1.opkey3")->option(2), Qt::LeftButton, {}, QPoint(5, 5));
    child<QCheckBox>(s, "Form1.chkbox1")->setChecked(true);
    const std::optional<FlexibleReportPrint> p = s->choice();
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->print.request.from, QDate(2026, 11, 1));
    EXPECT_EQ(p->print.request.salesTo.trimmed(), "E2");
    EXPECT_EQ(p->print.mode, DailyPrintMode::ByDepartment);
    EXPECT_EQ(p->print.order, DailyOrder::EmployeeDay);
    EXPECT_TRUE(p->exceptionsOnly);
    EXPECT_TRUE(p->withFixedShifts);
    close(s);
}

TEST_F(FlexibleReportScreenTest, TheMenuOpensItModallyAndItPrintsByGroupOrSaysAnEmptyRange)
{
    EXPECT_TRUE(catalogue.has(u"pwork"_qs));
    EXPECT_TRUE(catalogue.isModal(u"pwork"_qs));

    FlexibleReportScreen* s = openFromMenu();
    // Nothing is changed before this print: it covers November by group with the start values, and
    // the constructor's rows must be enough for at least one page.
    press(*s, ReportButton::Print);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_GE(output::testing::pdfPages(printed()), 1);

    // The PDF of the first print has to go, or the check that the empty range printed nothing
    // would find it.
    QFile::remove(printed());
    auto* dates = child<framework::RangeChoice>(s, "Form1.pchoice_x1");
    // January 2020 lies well before the stored rows. No reset of the messages is needed, as the
    // first print left none.
    dates->beginInput()->setText(u"01/01/2020"_qs);
    dates->endInput()->setText(u"01/31/2020"_qs);
    press(*s, ReportButton::Print);
    EXPECT_EQ(messages.boxTexts(), QStringList{"此範圍無任何資料"});
    EXPECT_FALSE(QFile::exists(printed()));
    close(s);
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the window is drawn there in both
// languages.
TEST_F(FlexibleReportScreenTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        // Set before openFromMenu, so the window is built in that language.
        setEnglish(english);
        FlexibleReportScreen* s = openFromMenu();
        // Gives the event loop time to paint the window, which grab() then copies as it stands.
        QTest::qWait(150);
        s->window()->grab().save(QDir(folderName).filePath(english ? u"pwork_en.png"_qs : u"pwork_zh.png"_qs));
        close(s);
    }
}

} // namespace
} // namespace deruriro::reports
