// `ptwhours` on screen: the period follows the month typed (a text naming no month leaves it), its
// start takes no typing, and a period without lines says so instead of printing.
#include "unreached/screens/work_hours_screen.h"

#include "framework/screens/screen_windows.h"
#include "personnel/personnel_fixture.h"
#include "schema/schema_parser.h"

#include <QApplication>
#include <QMdiArea>

#include <gtest/gtest.h>

namespace deruriro::unreached {
namespace {

// Types months into the work hours screen, checks the two date boxes after each, then runs the
// screen over a period without lines. The fixture attaches the VK container and creates its tables
// but puts no rows in them, which is what makes the final run come up empty.
class WorkHoursScreenTest : public ::testing::Test, public personnel::testing::PersonnelFixture {
protected:
    WorkHoursScreenTest()
    {
        const db::ContainerDef& vk = schema::vkSchema();
        personnel::testing::require(db->attach(vk, folder.file(u"VK.db"_qs)));
        for (const db::TableDef& t : vk.tables)
            personnel::testing::require(db->createTable(vk.name, t));
        area.show();
    }
    framework::OpenScreens openScreens;
    QMdiArea area;
    framework::ScreenHost host{services, openScreens, nullptr, &area, nullptr, nullptr};
};

TEST_F(WorkHoursScreenTest, ThePeriodFollowsTheMonthTypedAndAnEmptyPeriodSaysSo)
{
    useDateFormat(u'0');
    auto* s = new WorkHoursScreen(host);
    framework::showMainScreen(s);
    // The opening period stops at the 5th, while a month typed later runs to its last day.
    EXPECT_EQ(s->monthBox()->text(), u"011301"_qs);
    EXPECT_EQ(s->fromBox()->text(), u"0113.01.01"_qs);
    EXPECT_EQ(s->toBox()->text(), u"0113.01.05"_qs);
    EXPECT_TRUE(s->fromBox()->isReadOnly());
    // The order matters: 011305 sets May, and 011313, with month 13, names no month and must leave
    // that May period standing.
    for (const auto& [typed, from, to] : {std::tuple(u"011305"_qs, u"0113.05.01"_qs, u"0113.05.31"_qs),
                                          std::tuple(u"011313"_qs, u"0113.05.01"_qs, u"0113.05.31"_qs)}) {
        // The window is made active so that moving the focus from the month box to the end box
        // reaches both as real focus events, as when a user leaves the field.
        QApplication::setActiveWindow(s->window());
        s->monthBox()->setFocus();
        s->monthBox()->setText(typed);
        s->toBox()->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(s->fromBox()->text(), from) << typed.toStdString();
        EXPECT_EQ(s->toBox()->text(), to) << typed.toStdString();
    }
    // The period is still May here, since month 13 changed nothing.
    s->runbtn(1, 0, 0, {});
    // value() yields empty text when no box was shown, so that case fails the comparison instead
    // of reading out of range.
    EXPECT_EQ(messages.boxTexts().value(messages.boxTexts().size() - 1), u"查無資料!"_qs);
    s->release();
}

} // namespace
} // namespace deruriro::unreached
