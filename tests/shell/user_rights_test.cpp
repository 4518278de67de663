// The editor's rules on a user's rights rows: built for a new user, rebuilt when the menu functions
// changed (rights kept), the rights string, the "可用" box, the default routes.
#include "shell/user_rights.h"

#include <gtest/gtest.h>

namespace deruriro::shell {
namespace {

Rights rights(const char* ticks)
{
    Rights r{};
    for (int i = 0; i < kRights; ++i)
        r[size_t(i)] = ticks[i] == '1';
    return r;
}

RightsRow row(const char* funno, const char* name, const char* ticks)
{
    return {QString::fromLatin1(funno), QString::fromUtf8(name), {}, 0, 0, rights(ticks)};
}

const std::vector<MenuFunction> kFunctions = {{"01.01", "班別資料管理系統", {}, 0, 0}, {"01.02", "班別公休設定系統", {}, 0, 0}};

TEST(UserRights, TheShippedFunctionsAreTheMenusSixtyThreeWithTheirPrompts)
{
    const std::vector<MenuFunction> shipped = shippedMenuFunctions();
    ASSERT_EQ(shipped.size(), 63u);
    EXPECT_EQ(shipped.front().funno, "01.01");
    EXPECT_EQ(shipped.front().funname, "班別資料管理系統");
    EXPECT_EQ(shipped.back().funno, "07.11");
    const std::vector<RightsRow> fresh = rowsForNewUser(shipped);
    EXPECT_EQ(fresh.size(), 63u);
    EXPECT_EQ(rightsString(fresh[5].rights), "1111111111");
    EXPECT_TRUE(rowsForNewUser({}).empty()); // no functions: a user who cannot log in
}

TEST(UserRights, RowsAreRebuiltWhenAFunctionIsNewOrRenamedAndKeepTheirRights)
{
    const std::vector<RightsRow> stored = {row("01.01", "班別資料管理系統", "1010101010"), row("09.09", "removed", "0000000000")};
    EXPECT_TRUE(rowsOutOfDate(kFunctions, stored)); // 01.02 is new
    const std::vector<RightsRow> rebuilt = rebuiltRows(kFunctions, stored);
    ASSERT_EQ(rebuilt.size(), 2u);
    EXPECT_EQ(rightsString(rebuilt[0].rights), "1010101010");
    EXPECT_EQ(rightsString(rebuilt[1].rights), "1111111111");

    // A function only removed from the list: up to date, the user keeps its row.
    EXPECT_FALSE(rowsOutOfDate(kFunctions, {row("01.01", "班別資料管理系統", "1"), row("01.02", "班別公休設定系統", "1"),
                                            row("09.09", "removed", "0")}));
    // A function renamed: rebuilt under the new name with its rights.
    const std::vector<RightsRow> renamed = {row("01.01", "old name", "1100000000"), row("01.02", "班別公休設定系統", "1")};
    EXPECT_TRUE(rowsOutOfDate(kFunctions, renamed));
    EXPECT_EQ(rebuiltRows(kFunctions, renamed)[0].funname, "班別資料管理系統");
    EXPECT_EQ(rightsString(rebuiltRows(kFunctions, renamed)[0].rights), "1100000000");
}

TEST(UserRights, TheUsableBoxSwitchesTheWholeRow)
{
    const struct {
        const char* before;
        bool usable;
        const char* after;
    } cases[] = {
        {"1101011111", false, "0000000000"},
        {"0000000000", true, "1111111111"},
        {"0010000000", true, "1010000000"}, // one of the others set: left as it is
        {"1111111111", true, "1111111111"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rightsString(withUsable(rights(c.before), c.usable)), c.after) << c.before;
}

TEST(UserRights, ANewUsersRoutesComeFromTheModuleSettings)
{
    core::Settings settings;
    QString mark(500, u' ');
    for (int i = 0; i < 15; ++i)
        mark.replace(10 * (i + 1) - 1, 10, u"E%1"_qs.arg(i + 1, 9, 10, QChar('0')));
    settings.declare(u"_xsysmark5", mark);
    const SignOffRoutes routes = defaultRoutes(settings);
    EXPECT_EQ(routes.leave[0], "E000000001");
    EXPECT_EQ(routes.leave[4], "E000000005");
    EXPECT_EQ(routes.outside[0], "E000000006");
    EXPECT_EQ(routes.overtime[4], "E000000015");

    // A fresh settings file: every slot is the filler, and no route names anybody.
    core::Settings fresh;
    fresh.declare(u"_xsysmark5", QString(400, u'0') + QString(100, u' '));
    fresh.setMark(u"5", 20, 10, u"0000000012");
    const SignOffRoutes none = defaultRoutes(fresh);
    EXPECT_EQ(none.leave[0], "");
    EXPECT_EQ(none.leave[1], "0000000012");
    EXPECT_EQ(none.outside[4], "");
    EXPECT_EQ(none.overtime[0], "");
}

} // namespace
} // namespace deruriro::shell
