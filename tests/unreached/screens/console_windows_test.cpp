// The windows the console opens by function: the adjustment list over the selected cursor (cancel
// gives back what it was handed, OK the chosen number), the export screen, and an import whose
// files are missing, which is said and opens nothing.
#include "admin/screens/console_state.h"
#include "framework/screens/show_grid.h"
#include "personnel/personnel_fixture.h"
#include "personnel/screens/choice_list.h"
#include "support/when_shown.h"
#include "unreached/screens/saltran_screen.h"
#include "unreached/screens/unreached_screens.h"

#include <QMdiArea>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace deruriro::unreached {
namespace {

using namespace std::chrono_literals;
using deruriro::testing::whenShown;
using personnel::testing::C;
using personnel::testing::D;

class ConsoleWindowsTest : public ::testing::Test, public personnel::testing::PersonnelFixture {
protected:
    ConsoleWindowsTest()
    {
        registerScreens(host, catalogue);
        // Made after the registration, as the console takes the functions when it is made.
        console = std::make_unique<admin::ConsoleState>(services, nullptr, false, 60000ms, nullptr,
                                                        &catalogue.consoleFunctions());
        // The first number is cut to ten characters, MV00000000, and so sorts before MV02. That
        // puts MV02 in the second row, which the choice below relies on.
        put("SALESMV", {{{u"tradeno"_qs, C(u"MV0000000001"_qs.left(10))}, {u"salesno"_qs, C(u"E001"_qs)},
                         {u"salesname"_qs, C(u"王"_qs)}, {u"tradedate"_qs, D(2024, 1, 2)}},
                        {{u"tradeno"_qs, C(u"MV02"_qs)}, {u"salesno"_qs, C(u"E002"_qs)}}});
    }
    // Answers an empty string for a run that went well and the description of the error otherwise,
    // so a failing comparison prints what the script threw.
    QString run(const QString& program)
    {
        auto ran = console->host().run(program, u"command"_qs);
        return ran.ok() ? QString() : ran.describe();
    }

    framework::OpenScreens openScreens;
    QMdiArea area;
    framework::ScreenCatalogue catalogue;
    framework::ScreenHost host{services, openScreens, nullptr, &area, nullptr, &catalogue};
    // Declared last and therefore destroyed first, while the catalogue whose functions it points
    // to still exists.
    std::unique_ptr<admin::ConsoleState> console;
};

TEST_F(ConsoleWindowsTest, TheAdjustmentListAnswersTheChosenNumberOrWhatItWasHanded)
{
    whenShown<personnel::ChoiceList>([](personnel::ChoiceList& l) { QTest::mouseClick(l.showGrid()->cancelButton(), Qt::LeftButton); });
    // Two blanks are handed in so that giving back the argument can be told from answering an
    // empty string or a fixed word.
    EXPECT_EQ(run(uR"(use("RZ.SALESMV", "mv"); if (looksalmv("  ") !== "  ") throw new Error("cancel");)"_qs), QString());
    whenShown<personnel::ChoiceList>([](personnel::ChoiceList& l) {
        // Row index 1 is the second record. Without this step OK would take the row the list opens
        // on.
        l.showGrid()->grid()->setCurrentIndex(l.showGrid()->grid()->model()->index(1, 0));
        QTest::mouseClick(l.showGrid()->okButton(), Qt::LeftButton);
    });
    // The chosen number keeps the padding of its field: MV02 comes back as ten characters, so the
    // script trims it before comparing and checks the length separately.
    EXPECT_EQ(run(uR"(var c = looksalmv(""); if (c.trim() !== "MV02" || c.length !== 10) throw new Error("chose [" + c + "]");)"_qs)
                  .toStdString(),
              "");
}

TEST_F(ConsoleWindowsTest, TheExportAndImportWindowsOpenFromTheConsole)
{
    bool opened = false;
    // The flag is needed because a script that opened no window would also run without an error.
    // The screen is released unconfirmed, so nothing is exported here.
    whenShown<SaltranScreen>([&opened](SaltranScreen& s) {
        opened = true;
        s.release();
    });
    EXPECT_EQ(run(u"saltran();"_qs), QString());
    EXPECT_TRUE(opened);

    // The folder holds no import files, so the function has to answer false without opening a
    // window. The handed date 240315 reappears in the name of the file it reports.
    EXPECT_EQ(run(uR"(if (saltranf("%1/", "240315", "P05") !== false) throw new Error("opened");)"_qs.arg(folder.path())),
              QString());
    // Stops the test when no message was shown, as reading the first entry of an empty list would
    // abort the program.
    ASSERT_EQ(messages.boxTexts().size(), 1);
    EXPECT_TRUE(messages.boxTexts().at(0).contains(u"240315B1.DBF"_qs)) << messages.boxTexts().at(0).toStdString();
}

} // namespace
} // namespace deruriro::unreached
