// The daily report window as a clerk meets it: its start values (the month of the working date,
// the lowest and highest employee, department and group), the group range shown only for the group
// print and keeping its values while hidden, the inputs as the run reads them, a print over the
// database, an empty period said, and the rights of its own menu item when the clock opens it.
#include "report_screen_fixture.h"

#include "reports/screens/daily_report_screen.h"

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

class DailyReportScreenTest : public testing::ReportScreenFixture {
protected:
    DailyReportScreenTest() : ReportScreenFixture({u"rpdaywk*.json"_qs})
    {
        putDayShiftDay();
    }
    DailyReportScreen* openFromMenu(std::optional<framework::MenuPosition> position = framework::MenuPosition{5, 1})
    {
        return show(new DailyReportScreen(host), position);
    }
};

TEST_F(DailyReportScreenTest, TheInputsStartAtTheMonthAndTheTablesEndsAndTheGroupRangeFollowsTheMode)
{
    DailyReportScreen* s = openFromMenu();
    EXPECT_EQ(s->caption(), "人員出勤狀況日報表");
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
        ASSERT_TRUE(range) << e.range;
        EXPECT_EQ(range->beginInput()->text().trimmed(), e.first) << e.range;
        EXPECT_EQ(range->endInput()->text().trimmed(), e.last) << e.range;
    }

    auto* mode = child<framework::ChoiceGroup>(s, "Form1.opkey1");
    auto* groups = child<output::RangeSelector>(s, "Form1.pchoice_w3");
    EXPECT_EQ(mode->value(), 1);
    EXPECT_TRUE(groups->isHidden());
    groups->endInput()->setText(u"G1"_qs);
    for (const auto& [option, shown] : {std::pair(3, true), std::pair(2, false), std::pair(3, true), std::pair(1, false)}) {
        QTest::mouseClick(mode->option(option), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(groups->isHidden(), !shown) << option;
    }
    EXPECT_EQ(groups->endInput()->text().trimmed(), "G1"); // kept while hidden

    QTest::mouseClick(mode->option(3), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(child<framework::ChoiceGroup>(s, "Form1.opkey2")->option(2), Qt::LeftButton, {}, QPoint(5, 5));
    child<QCheckBox>(s, "Form1.chkbox1")->setChecked(true);
    const std::optional<DailyReportPrint> p = s->choice();
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->request.from, QDate(2026, 11, 1));
    EXPECT_EQ(p->request.to, QDate(2026, 11, 30));
    EXPECT_EQ(p->request.salesFrom.trimmed(), "E1");
    EXPECT_EQ(p->request.deptTo.trimmed(), "D20");
    EXPECT_TRUE(p->request.exceptionsOnly);
    EXPECT_EQ(p->mode, DailyPrintMode::ByGroup);
    EXPECT_EQ(p->order, DailyOrder::EmployeeDay);
    EXPECT_EQ(p->groupFrom.trimmed(), "G1");
    EXPECT_EQ(p->groupTo.trimmed(), "G1");

    // A date that is no date is said, and the run reads nothing.
    dates->beginInput()->setText(u"13/45/2026"_qs);
    EXPECT_FALSE(s->choice().has_value());
    EXPECT_EQ(messages.boxTexts().size(), 1);
    close(s);
}

TEST_F(DailyReportScreenTest, PrintPrintsThePeriodAndAnEmptyPeriodIsSaidWithNothingPrinted)
{
    DailyReportScreen* s = openFromMenu();
    press(*s, ReportButton::Print);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_GE(output::testing::pdfPages(printed()), 1);

    QFile::remove(printed());
    auto* dates = child<framework::RangeChoice>(s, "Form1.pchoice_x1");
    dates->beginInput()->setText(u"01/01/2020"_qs);
    dates->endInput()->setText(u"01/31/2020"_qs);
    press(*s, ReportButton::Print);
    EXPECT_EQ(messages.boxTexts(), QStringList{"此範圍無任何資料"});
    EXPECT_FALSE(QFile::exists(printed()));
    close(s);
}

TEST_F(DailyReportScreenTest, TheMenuOpensItModelessAndWithoutAPositionItTakesTheRightsOfItsOwnItem)
{
    EXPECT_TRUE(catalogue.has(u"pdaywk"_qs));
    EXPECT_FALSE(catalogue.isModal(u"pdaywk"_qs));
    framework::StdScreen* fromMenu = catalogue.openMain(host, u"pdaywk"_qs, {5, 1});
    ASSERT_NE(fromMenu, nullptr);
    close(fromMenu);

    settings.setMark(u"1", 40, 1, u"1"); // rights controlled
    core::SettingTable rights(60, 200);
    rights.setCell(5, 1, u"1011111111"_qs); // no print on (5, 1)
    settings.set(u"_xur", rights);
    for (const auto& [position, printShown] :
         {std::pair(std::optional<framework::MenuPosition>(), false),
          std::pair(std::optional<framework::MenuPosition>(framework::MenuPosition{5, 2}), true)}) {
        DailyReportScreen* s = openFromMenu(position);
        EXPECT_EQ(s->bar()->button(ReportButton::Print)->isHidden(), !printShown);
        EXPECT_FALSE(s->bar()->button(ReportButton::Preview)->isHidden());
        close(s);
    }
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the window is drawn there in both
// languages.
TEST_F(DailyReportScreenTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        setEnglish(english);
        DailyReportScreen* s = openFromMenu();
        QTest::mouseClick(child<framework::ChoiceGroup>(s, "Form1.opkey1")->option(3), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::qWait(150);
        s->window()->grab().save(QDir(folderName).filePath(english ? u"pdaywk_en.png"_qs : u"pdaywk_zh.png"_qs));
        close(s);
    }
}

} // namespace
} // namespace deruriro::reports
