// The routines the unreached subsystem hands the command console, run from a console program over
// the tables it opened.
#include "admin/screens/console_state.h"
#include "personnel/personnel_fixture.h"
#include "unreached/screens/unreached_screens.h"

#include <QMdiArea>

#include <gtest/gtest.h>

namespace deruriro::unreached {
namespace {

using namespace std::chrono_literals;
using personnel::testing::C;
using personnel::testing::N;

class ConsoleRoutinesTest : public ::testing::Test, public personnel::testing::PersonnelFixture {
protected:
    // Registration fills the catalogue before a test body runs, so the console made there already
    // finds the functions.
    ConsoleRoutinesTest() { registerScreens(host, catalogue); }

    framework::OpenScreens openScreens;
    QMdiArea area;
    framework::ScreenCatalogue catalogue;
    framework::ScreenHost host{services, openScreens, nullptr, &area, nullptr, &catalogue};
};

TEST_F(ConsoleRoutinesTest, PayItemRoutinesHandTheContextBackChanged)
{
    // The pay settings are not passed by the script: getprice takes them from the open STERM
    // record, here a day rate with worked days as the quantity.
    put("STERM", {{{u"sitemno"_qs, C(u"A01"_qs)}, {u"daypay"_qs, N(1)}, {u"wkdmark"_qs, db::Value::logical(true)}}});
    put("SITEM", {{{u"sitemno"_qs, C(u"A01"_qs)}, {u"itemname"_qs, C(u"本薪"_qs)}}});
    admin::ConsoleState on(services, nullptr, false, 5000ms, nullptr, &catalogue.consoleFunctions());
    // A daily 1000 times 3 worked days must come back as 3000 in the returned object. The script
    // reports a wrong value by throwing, which turns the run into a failed one. The lookups take
    // the alias as text and answer an empty string when nothing matches.
    auto ran = on.host().run(uR"(
        use("RZ.STERM", "STERM"); use("RZ.SITEM", "SITEM");
        var c = getprice({nsalarytype: 2, nsalaryb: 1000, nawkday: 3});
        if (c.lnprice !== 3000 || c.cunit !== "日") throw new Error("priced " + JSON.stringify(c));
        if (getmat("A01").trim() !== "本薪" || getmat("Z9") !== "") throw new Error("named");
        if (getbwno("B1", "SITEM", "itemname") !== "") throw new Error("bonus line");
    )"_qs, u"command"_qs);
    EXPECT_TRUE(ran.ok()) << ran.describe().toStdString();
}

} // namespace
} // namespace deruriro::unreached
