// The small dialogs through the console functions: a choice dialog confirmed untouched answers '1',
// another option its digit; a browse list quit answers "NOSHOW", a choice its first column.
#include "unreached/screens/choice_dialog.h"
#include "unreached/screens/unreached_screens.h"

#include "framework/screens/choice_group.h"
#include "framework/screens/show_grid.h"
#include "personnel/personnel_fixture.h"
#include "platform/script/data_workspace.h"
#include "support/when_shown.h"

#include <QMdiArea>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace deruriro::unreached {
namespace {

using deruriro::testing::whenShown;
using personnel::testing::C;

class SmallDialogsTest : public ::testing::Test, public personnel::testing::PersonnelFixture {
protected:
    SmallDialogsTest()
    {
        registerScreens(host, catalogue);
        area.show();
    }
    // Finds a console function by its exact name and runs it over this fixture's workspace. An
    // unknown name is recorded as a failure and answers an invalid variant, so the test runs on to
    // its own comparisons.
    QVariant call(const QString& name, const QVariantList& arguments = {})
    {
        for (const auto& [n, f] : catalogue.consoleFunctions().all())
            if (n == name)
                return f(workspace, arguments);
        ADD_FAILURE() << "no console function " << name.toStdString();
        return {};
    }
    static void confirm(ChoiceDialog& d) { QTest::mouseClick(d.findChild<QToolButton*>("cmdok"), Qt::LeftButton); }

    framework::OpenScreens openScreens;
    QMdiArea area;
    framework::ScreenCatalogue catalogue;
    // The host is handed the addresses of the area and the catalogue, so both are declared before
    // it: they are built earlier and destroyed later.
    framework::ScreenHost host{services, openScreens, nullptr, &area, nullptr, &catalogue};
    script::DataWorkspace workspace{*db, folder.path()};
};

TEST_F(SmallDialogsTest, AChoiceDialogAnswersTheDigitOfItsOption)
{
    // The handler is set up before the call, because the call comes back only once the dialog has
    // been answered.
    whenShown<ChoiceDialog>([](ChoiceDialog& d) {
        EXPECT_EQ(d.caption(), u"警告!!"_qs);
        EXPECT_EQ(d.options()->options().size(), 3);
        confirm(d);
    });
    EXPECT_EQ(call(u"inchoice"_qs).toString(), u"1"_qs);
    whenShown<ChoiceDialog>([](ChoiceDialog& d) {
        // The value chosen is the digit answered, here 2. Confirming untouched gave 1 above, so
        // the first option is preselected.
        d.options()->setValue(2);
        confirm(d);
    });
    EXPECT_EQ(call(u"overpri"_qs).toString(), u"2"_qs);
}

TEST_F(SmallDialogsTest, ABrowseListAnswersItsFirstColumnOrNoshow)
{
    put("SALES", {{{u"salesno"_qs, C(u"W001"_qs)}, {u"salesname"_qs, C(u"工時單"_qs)}}});
    // The list browses the cursor the workspace has open, so without this table the calls below
    // would have nothing to show; hence the assertion that stops the test.
    ASSERT_TRUE(workspace.use(u"RZ.SALES"_qs, u"wt"_qs).ok());
    whenShown<personnel::ChoiceList>([](personnel::ChoiceList& l) { QTest::mouseClick(l.showGrid()->cancelButton(), Qt::LeftButton); });
    EXPECT_EQ(call(u"lookwtime"_qs).toString(), u"NOSHOW"_qs);
    // OK is clicked without choosing a row, so the answer is the row the list opens on, here the
    // one record W001.
    whenShown<personnel::ChoiceList>([](personnel::ChoiceList& l) { QTest::mouseClick(l.showGrid()->okButton(), Qt::LeftButton); });
    EXPECT_EQ(call(u"lookwtime"_qs).toString().trimmed(), u"W001"_qs);
}

} // namespace
} // namespace deruriro::unreached
