// The scale read of weighed goods: its tries, the kind number each reading is asked with, the tare
// each site takes off, and 0 once every try read nothing.
#include "support/scripted_scale.h"
#include "touch/tiles/scale_read.h"

#include <gtest/gtest.h>

namespace deruriro::touch::tiles {
namespace {

TEST(ScaleRead, TriesUntilAReadingLessTheSitesTare)
{
    // The two tares differ, so the expected weight shows which one a site used: 1.250 less gw is
    // 1.200, less wgw it is 1.050.
    posdata::GoodsRow goods;
    goods.gw = 0.050;
    goods.wgw = 0.2;
    struct Case {
        const char* what;
        const char16_t* tries; // 0:177(2)
        std::deque<double> readings;
        ScaleSite site;
        double weight;
        int reads;
    };
    // Tries "00" still read once. In the tare case the readings are 0 and 0.050: the second isn't
    // zero, so the tries end after two, and taking off gw leaves 0.
    const Case cases[] = {
        {"tries 00 read once", u"00", {0, 1.5}, ScaleSite::Thobjp, 0, 1},
        {"the tare gw taken off", u"01", {1.250}, ScaleSite::Thobjp, 1.200, 1},
        {"the tare wgw at the goods tile", u"01", {1.250}, ScaleSite::Thobj, 1.050, 1},
        {"the menu button takes no tare", u"01", {1.250}, ScaleSite::Tgmenubtn, 1.250, 1},
        {"a reading of the tare alone counts as 0", u"03", {0, 0.050}, ScaleSite::Thobjp, 0, 2},
        {"the first non-zero reading ends the tries", u"03", {0, 0, 2.5, 9}, ScaleSite::Thobje, 2.5, 3},
        {"every try 0 gives 0", u"03", {}, ScaleSite::Thobje, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::Settings s;
        s.bringMarksToForm();
        ASSERT_EQ(s.setMark(u"0", 172, 1, u"1"), core::MarkWrite::Written);
        ASSERT_EQ(s.setMark(u"0", 174, 2, u"07"), core::MarkWrite::Written);
        ASSERT_EQ(s.setMark(u"0", 177, 2, c.tries), core::MarkWrite::Written);
        // The choice is taken from the settings, so the marks must be written before this line.
        const ScaleChoice choice = thobjpSettings(s).scale;
        deruriro::testing::ScriptedScale scale;
        scale.readings = c.readings;
        // Taking off the tare in binary floating point needn't give exactly 1.2, hence the
        // comparison with a tolerance.
        EXPECT_DOUBLE_EQ(readScale(scale, choice, scaleTare(c.site, goods)), c.weight);
        // The parentheses build c.reads copies of 7, so one comparison checks both the number of
        // reads and the kind sent with each, which was stored as "07".
        EXPECT_EQ(scale.kinds, std::vector<int>(c.reads, 7));
    }
}

} // namespace
} // namespace deruriro::touch::tiles
