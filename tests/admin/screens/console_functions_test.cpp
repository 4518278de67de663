// The console's seam for the subsystems registered after it: a function handed to the catalogue
// runs from the console's host over the console's own workspace, and a later one of the same name
// takes its place.
#include "admin/screens/console_state.h"
#include "framework/record_fixture.h"
#include "framework/screens/screen_catalogue.h"

#include <gtest/gtest.h>

namespace deruriro::admin {
namespace {

using namespace std::chrono_literals;

class ConsoleFunctionsTest : public ::testing::Test, public framework::testing::ServicesFixture {};

TEST_F(ConsoleFunctionsTest, AHandedFunctionRunsFromTheConsoleOverItsWorkspace)
{
    framework::ScreenCatalogue catalogue;
    script::DataWorkspace* seen = nullptr;
    catalogue.consoleFunctions().add(u"twice"_qs, [](script::DataWorkspace&, const QVariantList& a) -> QVariant {
        return a.value(0).toInt();
    });
    catalogue.consoleFunctions().add(u"twice"_qs, [&seen](script::DataWorkspace& w, const QVariantList& a) -> QVariant {
        seen = &w;
        return a.value(0).toInt() * 2;
    });
    ConsoleState on(services, nullptr, false, 5000ms, nullptr, &catalogue.consoleFunctions());
    auto ran = on.host().run(u"if (twice(21) !== 42) throw new Error('answer ' + twice(21));"_qs, u"command"_qs);
    EXPECT_TRUE(ran.ok()) << ran.describe().toStdString();
    EXPECT_EQ(seen, &on.workspace());

    ConsoleState without(services, nullptr, false, 5000ms);
    EXPECT_FALSE(without.host().run(u"twice(1);"_qs, u"command"_qs).ok());
}

} // namespace
} // namespace deruriro::admin
