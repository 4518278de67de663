// The timed-goods and points tiles' rules without a host: what their four children show, the points
// a line carries by the goods' point type, and the total time in hours.
#include "touch/tiles/small_tile_look.h"
#include "touch/tiles/timed_points_touch.h"

#include <gtest/gtest.h>

namespace deruriro::touch::tiles {
namespace {

// Calls the tile functions on literal values and compares their exact text, so that rounding,
// digit counts and blanking are all pinned. The first test puts both tiles through one decimals
// setting; the second covers line points and hours text, which take no such setting.
TEST(SmallTiles, TheFiguresAreTrimmedNumbersEachBlankWhenZero)
{
    SaleDecimals d;
    // The two counts differ so that a result shows which one it followed: points -50 become
    // -50.000, price 5 becomes 5.0, and time 90.6 follows neither and rounds to 91.
    d.quantity = 3;
    d.price = 1;
    const struct {
        const char* what;
        SmallTileLook look;
        const char* figure;
        const char* price;
    } cases[] = {
        {"time and price 0", timedTileLook(u"M1"_qs, u"包廂"_qs, 0, 0, d), "", ""},
        {"time without decimals", timedTileLook(u"M1"_qs, u"包廂"_qs, 90.6, 1200.25, d), "91", "1200.3"},
        {"time wider than 10 places", timedTileLook(u"M1"_qs, u"包廂"_qs, 12345678901, 5, d), "**********", "5.0"},
        {"points with the quantity digits", pointsTileLook(u"P1"_qs, u"點數卡"_qs, -50, 0, d), "-50.000", ""},
        {"points and price 0", pointsTileLook(u"P1"_qs, u"點數卡"_qs, 0, 0, d), "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.look.figure.toStdString(), c.figure);
        EXPECT_EQ(c.look.price.toStdString(), c.price);
        EXPECT_TRUE(c.look.shown) << "the name shows with both figures empty";
        EXPECT_FALSE(c.look.caption.isEmpty());
    }
    // A blank first argument hides the tile even when both numbers would show.
    EXPECT_FALSE(timedTileLook(u"  "_qs, u"包廂"_qs, 90, 100, d).shown);
    EXPECT_FALSE(pointsTileLook({}, u"點數卡"_qs, 5, 100, d).shown);
}

TEST(SmallTiles, PointsBySignOfThePointTypeAndTimeInHours)
{
    // Only 1 and 3 are special; 0 and 7 fall in with 2.
    for (const auto& [type, points] : {std::pair{1, 0.0}, {2, 50.0}, {3, -50.0}, {0, 50.0}, {7, 50.0}}) {
        posdata::GoodsRow g;
        g.pointtype = type;
        g.pointqty = 50;
        EXPECT_EQ(linePoints(g), points) << "type " << type;
    }
    // 100 / 60 gives 1.67.
    for (const auto& [minutes, text] :
         {std::pair{180.0, "(3.00)"}, {0.0, "(0.00)"}, {100.0, "(1.67)"}, {-45.0, "(-0.75)"}, {0.3, "(0.01)"}})
        EXPECT_EQ(hoursText(minutes).toStdString(), text) << minutes;
}

} // namespace
} // namespace deruriro::touch::tiles
