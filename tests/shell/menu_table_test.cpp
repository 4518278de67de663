// The menu table: its 63 function numbers, and when each item can be chosen (an open screen, a
// denied function, a module switch off).
#include "shell/menu_table.h"

#include <QSet>

#include <gtest/gtest.h>

namespace deruriro::shell {
namespace {

// Checks the fixed menu table first, then the rule that decides whether an item can be chosen. The
// table tests compare its pads, numbers and separators with lists written out here, so a change to
// the menu must be made in both places. The availability tests feed menuItemAvailable from two
// sources, the settings and a set of open screen names, and change one condition at a time.
TEST(MenuTable, SevenPadsAndTheSixtyThreeFunctionNumbers)
{
    ASSERT_EQ(menuTable().size(), 7u);
    QStringList pads;
    for (const MenuPad& pad : menuTable())
        pads << pad.caption;
    EXPECT_EQ(pads, (QStringList{"班別設定", "請假異動", "匯入結轉", "基本資料", "各式報表", "精靈模組", "系統維護"}));

    QStringList expected;
    // Each pair is a pad and its count of items: 5, 8, 4, 9, 6, 21 and 9 make 62 numbers, and
    // 07.11 makes 63. 07.10 is left out on purpose of the comparison, which also fixes the order.
    for (auto [pad, items] : {std::pair{1, 5}, {2, 8}, {3, 4}, {4, 9}, {5, 6}, {6, 21}, {7, 9}})
        for (int i = 1; i <= items; ++i)
            expected << u"%1.%2"_qs.arg(pad, 2, 10, QChar('0')).arg(i, 2, 10, QChar('0'));
    expected << "07.11";
    QStringList numbers;
    for (const MenuItem* item : menuFunctions())
        numbers << item->funno;
    EXPECT_EQ(numbers, expected);

    const MenuItem* clock = menuItem(u"06.03"_qs);
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->screen, "advmark");
    EXPECT_EQ(clock->values, (std::vector<int>{6, 3, 1}));
    // An item in a sub-menu names its head by function number.
    EXPECT_EQ(clock->subMenu, "06.02");
    EXPECT_EQ(menuItem(u"07.01"_qs)->action, MenuAction::OpenThenEndRun);
    EXPECT_EQ(menuItem(u"06.08"_qs)->blockedBy, (QStringList{"chkoutm", "chkout"}));
    EXPECT_EQ(menuTable()[6].items.back().prompt, "結束系統作業");
}

TEST(MenuTable, SeparatorsStandBetweenItemsOfTheFirstSixPadsAndWherePadSevenSaysSo)
{
    const auto& shift = menuTable()[0].items;
    // True for every item but the last, so no line hangs at the bottom of the pad.
    for (size_t i = 0; i < shift.size(); ++i)
        EXPECT_EQ(shift[i].separatorAfter, i + 1 < shift.size()) << i;
    const auto& wizard = menuTable()[5].items;
    // Searches the sixth pad only and gives false for a number it does not find.
    auto after = [&](const char* funno) {
        for (const MenuItem& m : wizard)
            if (m.funno == QLatin1String(funno))
                return m.separatorAfter;
        return false;
    };
    EXPECT_TRUE(after("06.01"));
    EXPECT_TRUE(after("06.02"));  // the head, before the next head
    EXPECT_TRUE(after("06.03"));  // inside its sub-menu
    EXPECT_FALSE(after("06.04")); // the sub-menu's last
    EXPECT_FALSE(after("06.19")); // the pad's last
    QString system;
    for (const MenuItem& m : menuTable()[6].items)
        system += m.separatorAfter ? u'|' : u'.';
    // One character for each item, a bar where a separator follows it; the closing dot is the exit
    // item.
    EXPECT_EQ(system, "|||||||.|..|.");
}

class Availability : public ::testing::Test {
protected:
    Availability()
    {
        // The starting state lets everything through: blank marks leave password control off, the
        // ones switch every module on, and the rights table has no cell set.
        settings.declare(u"_xsysmark", QString(500, u' '));
        settings.declare(u"_xsysmark5", QString(500, u'1'));
        settings.declare(u"_xur", core::SettingTable(60, 200));
    }
    // A right whose first digit is 0 refuses the function. The table is copied, changed and set
    // again, because the settings hand it out for reading only.
    void deny(int pad, int item)
    {
        core::SettingTable rights = *settings.value(u"_xur").toTable();
        rights.setCell(pad, item, u"0111111111"_qs);
        settings.set(u"_xur", rights);
    }
    bool available(const char* funno)
    {
        const MenuItem* item = menuItem(QString::fromLatin1(funno));
        // The lambda looks into the set at each call, so a test may change the open screens
        // between two calls.
        return item && menuItemAvailable(*item, settings, [this](const QString& s) { return open.contains(s); });
    }

    core::Settings settings;
    QSet<QString> open;
};

TEST_F(Availability, AnOpenScreenGreysItsItemsAndTheModuleSettingsScreenGreysThePadsSettings)
{
    EXPECT_TRUE(available("01.01"));
    open << "witem";
    EXPECT_FALSE(available("01.01"));
    // The assignment replaces the set, so witem counts as closed from here on. One open advmark
    // then greys eleven items.
    open = {"advmark"};
    for (const char* f : {"06.01", "06.02", "06.05", "06.12", "06.15", "06.19", "06.03", "06.06", "06.13", "06.16", "06.20"})
        EXPECT_FALSE(available(f)) << f;
    EXPECT_TRUE(available("06.04"));
    // 06.08 lists chkoutm and chkout as blocking screens, and either one alone is enough.
    open = {"chkout"}; // the start form's sign-off screen
    EXPECT_FALSE(available("06.08"));
}

TEST_F(Availability, AModuleSwitchOffGreysTheItemsOfItsSubMenuButNotItsHead)
{
    // Mark 2 of group 5 turns off the items 06.06 to 06.11; the head 06.05 and the other
    // sub-menu's 06.14 do not depend on it.
    settings.setMark(u"5", 2, 1, u"0");
    EXPECT_TRUE(available("06.05"));
    for (const char* f : {"06.06", "06.07", "06.08", "06.09", "06.10", "06.11"})
        EXPECT_FALSE(available(f)) << f;
    EXPECT_TRUE(available("06.14"));
    settings.setMark(u"5", 162, 1, u"0");
    EXPECT_FALSE(available("06.21"));
}

TEST_F(Availability, ADeniedFunctionGreysItsItemOnlyUnderPasswordControl)
{
    deny(6, 5);
    deny(6, 7);
    EXPECT_TRUE(available("06.05")); // password control off: no right is tested
    settings.setMark(u"1", 40, 1, u"1");
    EXPECT_FALSE(available("06.05"));
    EXPECT_TRUE(available("06.09")); // reachable only through its head, which the widget greys
    EXPECT_FALSE(available("06.07"));
    // A function whose rights cell was never set is not denied, even with password control on.
    EXPECT_TRUE(available("06.14"));
    const MenuItem& exit = menuTable()[6].items.back();
    // The exit stays available even when every screen is reported open and password control is on.
    EXPECT_TRUE(menuItemAvailable(exit, settings, [](const QString&) { return true; }));
}

} // namespace
} // namespace deruriro::shell
