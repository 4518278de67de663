// The listing windows as a clerk meets them: the period listings' start values, type box and
// task-group range, the outside twin without a type box, the day lists' day at the working date,
// a print of each over the database, and the rights of their own items when opened without one.
#include "report_screen_fixture.h"

#include "reports/screens/day_list_screen.h"
#include "reports/screens/period_listing_screen.h"
#include "reports/screens/shift_change_screen.h"

#include "core/leave_types.h"
#include "framework/screens/choice_group.h"
#include "framework/screens/choice_inputs.h"
#include "framework/screens/get_key.h"
#include "framework/screens/range_choice.h"
#include "output/screens/range_selector.h"

#include <QTest>

#include <functional>

namespace deruriro::reports {
namespace {

using output::ReportButton;
using punches::testing::C;
using punches::testing::D;
using punches::testing::L;
using punches::testing::N;
using punches::testing::require;

// Several kinds of listing share this fixture, which loads the layouts for all of them by name
// pattern. Each test adds the rows its listing reads, opens the window with or without a menu
// position, and compares its start values, messages and printed file. Some listings print a page
// without lines where others show a message, so the outcome of an empty period is checked for each
// on its own.
class ListingScreenTest : public testing::ReportScreenFixture {
protected:
    ListingScreenTest() : ReportScreenFixture({u"rpdsrest*.json"_qs, u"rpdouts*.json"_qs, u"rpdayio*.json"_qs, u"rpddi.json"_qs})
    {
        putDayShiftDay();
    }
    // The caller builds the screen, as the constructors differ: some take a listing kind beside
    // the host. An empty position stands for opening without a menu, where the window falls back
    // on its own item.
    template <class S> S* openFromMenu(S* s, std::optional<framework::MenuPosition> position) { return show(s, position); }
};

TEST_F(ListingScreenTest, ThePeriodListingStartsAtTheLinesAndOffersTheTypesSwitchedOn)
{
    // Two leaves in different months set the start dates: the range runs from the earliest, 10/02,
    // to the latest, 11/09, and not over the month of the working date.
    put("VK", "SRITEM", {"srno", "salesno", "tradedate", "srtype", "srday"},
        {{C("L1"), C("E1"), D(QDate(2026, 11, 9)), C(u"事假"_qs), N(1)},
         {C("L2"), C("E2"), D(QDate(2026, 10, 2)), C(u"特休"_qs), N(1)}});
    // Each custom type has a slot 7 wide, so the second starts at 1 + 7 = 8. The digit after the
    // name switches the type on or off and is not part of the name offered.
    settings.setMark(u"3", 1, 7, u"生日假1"); // custom type 1, switched on
    settings.setMark(u"3", 8, 7, u"颱風假0"); // custom type 2, switched off
    auto* s = openFromMenu(new PeriodListingScreen(host, ListingKind::Leave), framework::MenuPosition{2, 6});
    EXPECT_EQ(s->caption(), "期間請假明細列印");
    auto* dates = child<framework::RangeChoice>(s, "Form1.Pchoice_x1");
    EXPECT_EQ(dates->caption(), "請假日期 從");
    EXPECT_EQ(dates->beginInput()->text(), "10/02/2026");
    EXPECT_EQ(dates->endInput()->text(), "11/09/2026");
    auto* types = child<framework::Combo>(s, "Form1.Combo2");
    ASSERT_TRUE(types);
    QStringList offered;
    for (int i = 0; i < types->count(); ++i)
        offered << types->itemText(i);
    // The box offers a blank entry first and then the list the settings give. As the expected list
    // comes from the same settings, the two checks below pin down that the switch really counts.
    EXPECT_EQ(offered, QStringList{QString()} + core::leaveTypeList(settings));
    EXPECT_TRUE(offered.contains(u"生日假"_qs));
    EXPECT_FALSE(offered.contains(u"颱風假"_qs));

    auto* mode = child<framework::ChoiceGroup>(s, "Form1.Opkey1");
    auto* groups = child<output::RangeSelector>(s, "Form1.Pchoice_w3");
    EXPECT_EQ(mode->value(), 3);
    EXPECT_EQ(child<framework::ChoiceGroup>(s, "Form1.Opkey2")->value(), 2);
    EXPECT_TRUE(groups->isEnabled());
    // The window starts on option 3, so the first click must show a change. The round ends on
    // option 1, the choice the request below is read with.
    for (const auto& [option, enabled] : {std::pair(2, false), std::pair(3, true), std::pair(1, false)}) {
        QTest::mouseClick(mode->option(option), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(groups->isEnabled(), enabled) << option;
    }
    // The type is typed with blanks around it, and the request must hold it without them. It
    // matches the leave of 10/02, so the print has a line to show.
    types->setEditText(u" 特休 "_qs);
    const std::optional<ListingRequest> r = s->request();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->leaveType, u"特休"_qs);
    EXPECT_EQ(r->mode, ListingMode::Once);
    EXPECT_EQ(r->from, QDate(2026, 10, 2));

    press(*s, ReportButton::Print);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_GE(output::testing::pdfPages(printed()), 1);
    close(s);
}

TEST_F(ListingScreenTest, TheOutsideTwinHasNoTypeBoxAndPrintsAnEmptyPeriod)
{
    auto* s = openFromMenu(new PeriodListingScreen(host, ListingKind::Outside), framework::MenuPosition{2, 7});
    EXPECT_EQ(s->caption(), "期間外出明細列印");
    EXPECT_EQ(child<framework::RangeChoice>(s, "Form1.Pchoice_x1")->caption(), "外出日期 從");
    // The outside listing is the same class with another kind, so the type box and its label must
    // be absent altogether and not just hidden.
    EXPECT_EQ(s->object(u"Form1.Combo2"), nullptr);
    EXPECT_EQ(s->object(u"Form1.Slabel1"), nullptr);
    EXPECT_TRUE(child<QWidget>(s, "Form1.Slabel3"));
    // No outside work stored: the dates start empty, and typed ones print a report without lines.
    auto* dates = child<framework::RangeChoice>(s, "Form1.Pchoice_x1");
    dates->beginInput()->setText(u"11/01/2026"_qs);
    dates->endInput()->setText(u"11/30/2026"_qs);
    // An empty period is no reason for a message in this listing: it still prints at least one
    // page.
    press(*s, ReportButton::Print);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_GE(output::testing::pdfPages(printed()), 1);
    close(s);
}

TEST_F(ListingScreenTest, TheDayListsStartAtTheWorkingDateAndPrintTheDay)
{
    put("VK", "BRCITEM", {"brcno", "line_no", "salesno", "datadate", "brtime"},
        {{C("B1"), N(1), C("E1"), D(QDate(2026, 11, 3)), C("0812")}});
    // Both kinds go through the same steps. They differ in caption and in Slabel1, which the
    // status list has and the work list lacks.
    for (const DayListKind kind : {DayListKind::Status, DayListKind::Work}) {
        auto* s = openFromMenu(new DayListScreen(host, kind), std::nullopt);
        EXPECT_EQ(s->caption(), kind == DayListKind::Status ? u"當日出勤狀況表"_qs : u"每日到工人員一覽表"_qs);
        EXPECT_EQ(s->object(u"Form1.Slabel1") != nullptr, kind == DayListKind::Status);
        auto* day = child<framework::GetKey>(s, "Form1.GETKEY1");
        EXPECT_EQ(day->textBox()->text(), "11/18/2026");
        // The day starts at the working date, so it has to be emptied by hand to reach the message
        // about a blank date.
        day->textBox()->clear();
        press(*s, ReportButton::Print);
        EXPECT_EQ(messages.boxTexts(), QStringList{"日期不可為空白!!!"});
        // Clears the blank-date message, so that the next check sees just what the second print
        // says.
        messages.reset();
        day->textBox()->setText(u"11/03/2026"_qs);
        // In the second round the PDF of the first kind is still there, and its pages would pass
        // for those of this print.
        QFile::remove(printed());
        press(*s, ReportButton::Print);
        EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
        EXPECT_GE(output::testing::pdfPages(printed()), 1);
        close(s);
    }
}

TEST_F(ListingScreenTest, TheShiftChangeListSaysWhenNothingIsListed)
{
    auto* s = openFromMenu(new ShiftChangeScreen(host), framework::MenuPosition{2, 8});
    auto* dates = child<framework::RangeChoice>(s, "Form1.Pchoice_x1");
    // With no shift changes stored there is no earliest or latest date, so the range starts blank.
    // The print is pressed with it blank and must answer with the message.
    EXPECT_EQ(dates->beginInput()->text(), "");
    press(*s, ReportButton::Print);
    EXPECT_EQ(messages.boxTexts(), QStringList{"無任何調班異動資料"});
    close(s);
}

TEST_F(ListingScreenTest, TheMenuOpensThemModallyAndWithoutAPositionTheyTakeTheirOwnItemsRights)
{
    for (const char* name : {"pdsrest", "pdouts", "pddi", "pdayio", "pdayios"}) {
        EXPECT_TRUE(catalogue.has(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(catalogue.isModal(QString::fromLatin1(name))) << name;
    }
    settings.setMark(u"1", 40, 1, u"1"); // rights controlled
    core::SettingTable rights(60, 200);
    // In the cell for (5, 6) the second character is 0, which takes away Print and leaves Preview.
    // The table is filled before it is stored in the settings.
    rights.setCell(5, 6, u"1011111111"_qs); // no print on (5, 6)
    settings.set(u"_xur", rights);
    // Without a position the status list uses its own item (5, 6) and loses Print. Opened at (5,
    // 5), whose cell was not set, the same window keeps it.
    for (const auto& [position, printShown] :
         {std::pair(std::optional<framework::MenuPosition>(), false),
          std::pair(std::optional<framework::MenuPosition>(framework::MenuPosition{5, 5}), true)}) {
        auto* s = openFromMenu(new DayListScreen(host, DayListKind::Status), position);
        EXPECT_EQ(s->bar()->button(ReportButton::Print)->isHidden(), !printShown);
        EXPECT_FALSE(s->bar()->button(ReportButton::Preview)->isHidden());
        close(s);
    }
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the windows are drawn there in both
// languages.
TEST_F(ListingScreenTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    // Unset and empty are treated alike, so an ordinary run skips here and writes no files.
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        setEnglish(english);
        const QString lang = english ? u"_en"_qs : u"_zh"_qs;
        // The list holds functions, not windows, so each window is built on its turn, after the
        // language is set, and closed before the next one opens.
        const std::pair<std::function<framework::StdScreen*()>, QString> screens[] = {
            {[this] { return openFromMenu(new PeriodListingScreen(host, ListingKind::Leave), framework::MenuPosition{2, 6}); }, u"pdsrest"_qs},
            {[this] { return openFromMenu(new PeriodListingScreen(host, ListingKind::Outside), framework::MenuPosition{2, 7}); }, u"pdouts"_qs},
            {[this] { return openFromMenu(new ShiftChangeScreen(host), framework::MenuPosition{2, 8}); }, u"pddi"_qs},
            {[this] { return openFromMenu(new DayListScreen(host, DayListKind::Work), framework::MenuPosition{5, 5}); }, u"pdayio"_qs},
            {[this] { return openFromMenu(new DayListScreen(host, DayListKind::Status), framework::MenuPosition{5, 6}); }, u"pdayios"_qs},
        };
        for (const auto& [open, name] : screens) {
            framework::StdScreen* s = open();
            QTest::qWait(100);
            // The file name joins the listing's name and the language, so the five windows in two
            // languages give ten separate pictures.
            s->window()->grab().save(QDir(folderName).filePath(name + lang + u".png"_qs));
            close(s);
        }
    }
}

} // namespace
} // namespace deruriro::reports
