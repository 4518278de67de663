// Rights of a screen and of a menu item under password control (setting 1:40), and the register of
// open screens with isnullobj.
#include "framework/open_screens.h"
#include "framework/screen_rights.h"

#include <gtest/gtest.h>

#include <memory>

namespace deruriro::framework {
namespace {

// Builds the settings the rights functions read: the mark at 1:40 that switches password control,
// and a table of rights strings by menu pad and item. Cells not passed in stay unset, which stands
// for a menu item without a stored right.
core::Settings settingsWith(QChar passwordControl, std::initializer_list<std::tuple<int, int, QString>> rights = {})
{
    core::Settings s;
    // The mark string has to be declared before setMark() can put a character into it; the other
    // positions stay blank.
    s.declare(u"_xsysmark", QString(500, u' '));
    s.setMark(u"1", 40, 1, QString(passwordControl));
    core::SettingTable table(60, 200);
    for (const auto& [pad, item, text] : rights)
        table.setCell(pad, item, text);
    s.declare(u"_xur", table);
    return s;
}

TEST(ScreenRights, TheRightsStringOfAScreenByHowItWasOpened)
{
    const core::Settings on = settingsWith(u'1', {{3, 2, u"1101011111"_qs}});
    const core::Settings off = settingsWith(u'0', {{3, 2, u"1101011111"_qs}});
    const core::Settings blank = settingsWith(u' ', {{3, 2, u"1101011111"_qs}});
    EXPECT_EQ(loadUserRight(on, MenuPosition{3, 2}), "1101011111");
    EXPECT_EQ(loadUserRight(on, MenuPosition{3, 3}), "1111111111"); // no stored right: everything
    EXPECT_EQ(loadUserRight(on, MenuPosition{61, 2}), "1111111111"); // outside the table
    EXPECT_EQ(loadUserRight(on, std::nullopt), "1111111111");        // opened without a position
    // Without password control the stored string is not returned but ten blanks, and a blank mark
    // counts as off. A screen opened without a position gets everything either way.
    EXPECT_EQ(loadUserRight(off, MenuPosition{3, 2}), "          ");
    EXPECT_EQ(loadUserRight(blank, MenuPosition{3, 2}), "          ");
    EXPECT_EQ(loadUserRight(off, std::nullopt), "1111111111");
}

TEST(ScreenRights, AZeroHidesItsButtonOnlyUnderPasswordControl)
{
    const QString right = u"1101011111"_qs; // '0' at 3 (query) and 5 (delete)
    const core::Settings on = settingsWith(u'1');
    const core::Settings off = settingsWith(u'0');
    // Positions count from 1, as in the string: in 1101011111 the third and the fifth characters
    // are zeros. Blanks hide nothing, and neither does a position past the tenth.
    for (int position = 1; position <= 10; ++position) {
        EXPECT_EQ(rightHides(on, right, position), position == 3 || position == 5) << position;
        EXPECT_FALSE(rightHides(off, right, position)) << position;
    }
    EXPECT_FALSE(rightHides(on, u"          "_qs, 3));
    EXPECT_FALSE(rightHides(on, right, 11));
}

TEST(ScreenRights, IsgetrightSkipsAMenuItemWhoseRightBeginsWithZero)
{
    // True means the item is skipped. Only the first character decides, so 1000000000 keeps its
    // item although every other right is zero.
    const core::Settings on = settingsWith(u'1', {{3, 2, u"0111111111"_qs}, {3, 3, u"1000000000"_qs}});
    EXPECT_TRUE(isgetright(on, 3, 2));
    EXPECT_FALSE(isgetright(on, 3, 3));
    EXPECT_FALSE(isgetright(on, 3, 4)); // not loaded
    const core::Settings off = settingsWith(u'0', {{3, 2, u"0111111111"_qs}});
    EXPECT_FALSE(isgetright(off, 3, 2));
}

TEST(OpenScreens, IsnullobjGoesByTheNameBeforeTheFirstPointWhileTheScreenLives)
{
    OpenScreens open;
    EXPECT_FALSE(open.isnullobj(u"witem.form1.name"));
    // A plain QObject will do, since the register needs only a name and an object whose life it
    // can follow.
    auto screen = std::make_unique<QObject>();
    open.add(u"WITEM"_qs, screen.get());
    // The answer is true while the screen is open. The name is compared without regard to case and
    // as a whole, so witem2 does not match WITEM.
    EXPECT_TRUE(open.isnullobj(u"witem.form1.name"));
    EXPECT_TRUE(open.isnullobj(u"witem"));
    EXPECT_FALSE(open.isnullobj(u"witem2"));
    // Destroying the object is enough to end the entry; nobody tells the register.
    screen.reset();
    EXPECT_FALSE(open.isnullobj(u"witem"));

    // A second copy (the start form may open one) keeps the name open while either copy is.
    auto first = std::make_unique<QObject>();
    auto second = std::make_unique<QObject>();
    open.add(u"sales"_qs, first.get());
    open.add(u"sales"_qs, second.get());
    first.reset();
    EXPECT_TRUE(open.isnullobj(u"sales"));
    second.reset();
    EXPECT_FALSE(open.isnullobj(u"sales"));
}

} // namespace
} // namespace deruriro::framework
