// The export screen over a small personnel database: the ranges refilled as the focus comes in,
// the names from the end date, a blank path refused, and an export said done.
#include "unreached/screens/saltran_screen.h"

#include "core/date_format.h"
#include "framework/screens/choice_group.h"
#include "framework/screens/range_choice.h"
#include "framework/screens/screen_windows.h"
#include "output/screens/range_selector.h"
#include "personnel/personnel_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include <gtest/gtest.h>

namespace deruriro::unreached {
namespace {

using personnel::testing::C;
using personnel::testing::D;
using personnel::testing::N;

class SaltranScreenTest : public ::testing::Test, public personnel::testing::PersonnelFixture {
protected:
    SaltranScreenTest()
    {
        // The records are put in descending order, so the expected ranges E001 to E002 and 1
        // February to 15 March show that the smallest and largest values are looked up, not the
        // first and last record.
        put("SALES", {{{u"salesno"_qs, C(u"E002"_qs)}, {u"datadate"_qs, D(2024, 3, 15)}, {u"salarytype"_qs, N(1)}},
                      {{u"salesno"_qs, C(u"E001"_qs)}, {u"datadate"_qs, D(2024, 2, 1)}, {u"salarytype"_qs, N(2)}}});
        // The screen is made after the records are in, since it fills its employee range from them
        // on opening.
        screen = new SaltranScreen(host);
        framework::showMainScreen(screen);
        QApplication::setActiveWindow(screen->window());
    }
    // Hands over the messages shown since the last call and clears them, so each expectation sees
    // just the messages of its own step.
    QStringList said()
    {
        const QStringList texts = messages.boxTexts();
        messages.reset();
        return texts;
    }

    framework::OpenScreens openScreens;
    QMdiArea area;
    framework::ScreenHost host{services, openScreens, nullptr, &area, nullptr, nullptr};
    SaltranScreen* screen = nullptr;
};

TEST_F(SaltranScreenTest, RangesRefillAsTheFocusComesInAndTheExportIsSaid)
{
    EXPECT_EQ(screen->employeeRange()->beginInput()->text(), u"E001"_qs);
    EXPECT_EQ(screen->employeeRange()->endInput()->text(), u"E002"_qs);
    EXPECT_EQ(screen->salaryType()->value(), 1);
    EXPECT_TRUE(screen->pathBox()->text().endsWith(u'/'));

    // The focus is put on another box first, so that entering the date range is a real change of
    // focus and triggers the refill.
    screen->pathBox()->setFocus();
    screen->dateRange()->beginInput()->setFocus();
    QApplication::processEvents();
    const core::DateFormat format = environment.dateFormat();
    // The expected text is formatted with the environment's own setting, so the test holds
    // whichever date form is in force.
    EXPECT_EQ(screen->dateRange()->beginInput()->text(), core::formatDate(QDate(2024, 2, 1), format));
    EXPECT_EQ(screen->dateRange()->endInput()->text(), core::formatDate(QDate(2024, 3, 15), format));
    // Entering the end date builds the file names from it: 15 March 2024 becomes 240315, followed
    // by B and the number of the box, which counts from 1.
    screen->dateRange()->endInput()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(screen->nameBox(1)->text(), u"240315B1.DBF"_qs);
    EXPECT_EQ(screen->nameBox(5)->text(), u"240315B5.DBF"_qs);

    // A picture of the window is saved when the variable names a folder; otherwise this step does
    // nothing.
    if (const QString shots = qEnvironmentVariable("DERURIRO_SCREENSHOTS"); !shots.isEmpty())
        screen->window()->grab().save(QDir(shots).filePath(u"saltran.png"_qs));
    // A path of blanks counts as no path: the confirm answers false and asks for one.
    screen->pathBox()->setText(u"  "_qs);
    EXPECT_FALSE(screen->confirm());
    EXPECT_EQ(said().join(u";").toStdString(), "請輸入資料輸出之路徑");

    // The path ends in a slash, as the screen's own suggestion does, and points to the fixture's
    // folder, where the first file is then looked for.
    screen->pathBox()->setText(folder.path() + u"/"_qs);
    auto written = screen->confirm();
    ASSERT_TRUE(written);
    EXPECT_EQ(said().join(u';').toStdString(), "匯出成功!");
    EXPECT_TRUE(QFile::exists(folder.file(u"240315B1.DBF"_qs)));
}

} // namespace
} // namespace deruriro::unreached
