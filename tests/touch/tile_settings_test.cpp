// Each tile class's settings map pinned to the positions its class reads: one row per position,
// written into a host's settings as they stand after the start, and what the class makes of it. The
// rows that share a position across classes show the classes reading it differently.
#include "touch/tiles/tile_settings.h"

#include <gtest/gtest.h>

#include <functional>

namespace deruriro::touch::tiles {
namespace {

// Words rather than bools, so that a row can join two readings into one expectation: "yesno" means
// the first is on and the second is off.
QString yes(bool b) { return b ? u"yes"_qs : u"no"_qs; }

// One setting written and one reading expected. In `what`, the set comes before the colon and the
// position after it: "0:177(2)" is set "0", position 177, two characters wide.
struct Pin {
    const char* what;
    const char16_t* set;
    int position;
    const char16_t* value; // its width is the position's
    // Takes the whole Settings and not one class's struct, so rows for every tile class can share
    // check().
    std::function<QString(const core::Settings&)> read;
    const char* expected;
};

// Each row gets settings of its own, so it sees one changed position with everything else as it
// stands after the start, and the order of rows doesn't matter. A failed write ends the remaining
// rows of this call, but not the test that called it.
void check(const std::vector<Pin>& pins)
{
    for (const Pin& p : pins) {
        SCOPED_TRACE(p.what);
        core::Settings s;
        s.bringMarksToForm();
        // The width written is the value's length, so a two-character position needs "07" and not
        // "7". Blanks count as well: the thobjs width row writes two of them.
        const QStringView value(p.value);
        // Asserted before the reading, because a refused write would leave the start value in
        // place, and a row expecting just that value would pass without having tested anything.
        ASSERT_EQ(s.setMark(QStringView(p.set), p.position, int(value.size()), value), core::MarkWrite::Written);
        EXPECT_EQ(p.read(s).toStdString(), p.expected);
    }
}

TEST(TileSettings, Thobj)
{
    // Wraps a reader of one class's struct into one that takes raw Settings. The struct is built
    // when the row is read, after the row's write, so the written position is in it.
    const auto t = [](auto f) { return [f](const core::Settings& s) { return f(thobjSettings(s)); }; };
    // Several rows pin a derived value and not the stored text: '00' tries become 1 while '03'
    // stays 3, and a width of '00' becomes 30 while '20' stays 20. Some switches are on at '0',
    // such as the standard cost at 1:328. The weighing row expects "yesyes" because 0:172 alone
    // turns on both weighing and reading.
    check({
        {"1:274 '0' dealer prices off", u"1", 274, u"0", t([](auto m) { return yes(m.dealerPricesOff); }), "yes"},
        {"1:328 '0' the standard cost", u"1", 328, u"0", t([](auto m) { return yes(m.standardCost); }), "yes"},
        {"1:328 '1' the cost", u"1", 328, u"1", t([](auto m) { return yes(m.standardCost); }), "no"},
        {"3:133 the price mode", u"3", 133, u"4", t([](auto m) { return QString(m.priceMode); }), "4"},
        {"5:206 combination barcode", u"5", 206, u"1", t([](auto m) { return yes(m.combinationBarcode); }), "yes"},
        {"5:207(2) goods start", u"5", 207, u"01", t([](auto m) { return QString::number(m.barcode.goodsStart); }), "1"},
        {"5:209(2) goods length", u"5", 209, u"06", t([](auto m) { return QString::number(m.barcode.goodsLength); }), "6"},
        {"5:211(2) price start", u"5", 211, u"07", t([](auto m) { return QString::number(m.barcode.priceStart); }), "7"},
        {"5:213(2) price length", u"5", 213, u"05", t([](auto m) { return QString::number(m.barcode.priceLength); }), "5"},
        {"5:215(2) remark start", u"5", 215, u"12", t([](auto m) { return QString::number(m.barcode.remarkStart); }), "12"},
        {"5:217(2) remark length", u"5", 217, u"02", t([](auto m) { return QString::number(m.barcode.remarkLength); }), "2"},
        {"0:172 weighing, 0:173 still '0'", u"0", 172, u"1", t([](auto m) { return yes(m.scale.weighing) + yes(m.scale.read); }), "yesyes"},
        {"0:174(2) scale kind", u"0", 174, u"07", t([](auto m) { return QString::number(m.scale.kind); }), "7"},
        {"0:177(2) '00' one try", u"0", 177, u"00", t([](auto m) { return QString::number(m.scale.tries); }), "1"},
        {"0:177(2) three tries", u"0", 177, u"03", t([](auto m) { return QString::number(m.scale.tries); }), "3"},
        {"9:393 raise the line", u"9", 393, u"1", t([](auto m) { return yes(m.raiseLine); }), "yes"},
        {"9:397 safety stock", u"9", 397, u"1", t([](auto m) { return yes(m.safetyStockWarning); }), "yes"},
        {"9:392 quantity breaks", u"9", 392, u"1", t([](auto m) { return yes(m.quantityBreaks); }), "yes"},
        {"7:84 components", u"7", 84, u"1", t([](auto m) { return yes(m.expandComponents); }), "yes"},
        {"9:299 timed promotions", u"9", 299, u"1", t([](auto m) { return yes(m.timedPromotions); }), "yes"},
        {"9:300 quantity promotions", u"9", 300, u"1", t([](auto m) { return yes(m.quantityPromotions); }), "yes"},
        {"a:241 '0' promotions override", u"a", 241, u"0", t([](auto m) { return yes(m.promotionsOverridePreset); }), "yes"},
        {"a:241 '1' a preset price competes", u"a", 241, u"1", t([](auto m) { return yes(m.promotionsOverridePreset); }), "no"},
        {"6:208 '1' the second screen", u"6", 208, u"1", t([](auto m) { return yes(m.secondScreen) + yes(m.secondScreenLines); }), "yesno"},
        {"6:308 lines need 6:208 '1'", u"6", 308, u"1", t([](auto m) { return yes(m.secondScreenLines); }), "no"},
        {"5:394 '!' tax flags", u"5", 394, u"!", t([](auto m) { return yes(m.invoiceByTaxFlags); }), "yes"},
        {"3:91 '2' a display (6:208 '0')", u"3", 91, u"2", t([](auto m) { return yes(m.display.on); }), "yes"},
        {"3:91 '0' no display", u"3", 91, u"0", t([](auto m) { return yes(m.display.on); }), "no"},
        {"6:381 layout", u"6", 381, u"2", t([](auto m) { return QString(m.display.layout); }), "2"},
        {"6:380 name row", u"6", 380, u"1", t([](auto m) { return QString(m.display.nameLayout); }), "1"},
        {"6:382(2) '00' width 30", u"6", 382, u"00", t([](auto m) { return QString::number(m.display.width); }), "30"},
        {"6:382(2) width 20", u"6", 382, u"20", t([](auto m) { return QString::number(m.display.width); }), "20"},
        {"0:171 '1' the digit display shows the total", u"0", 171, u"1", t([](auto m) { return yes(m.display.digitShowsPrice); }), "no"},
        {"7:255 line edit", u"7", 255, u"1", t([](auto m) { return yes(m.lineEdit); }), "yes"},
    });
    // Lines of the second screen need both positions.
    core::Settings s;
    // check() changes one position per row, so a combination has to be set by hand. The row above
    // shows 6:308 alone giving "no"; together with 6:208 it gives true.
    s.bringMarksToForm();
    s.setMark(u"6", 208, 1, u"1");
    s.setMark(u"6", 308, 1, u"1");
    // The pole display is asked for as well, so the false expected below comes from 6:208 taking
    // precedence and not from a display nobody switched on.
    s.setMark(u"3", 91, 1, u"1");
    EXPECT_TRUE(thobjSettings(s).secondScreenLines);
    EXPECT_FALSE(thobjSettings(s).display.on) << "the second screen replaces the pole display";
}

TEST(TileSettings, Thobjs)
{
    const auto t = [](auto f) { return [f](const core::Settings& s) { return f(thobjsSettings(s)); }; };
    // This class reads the price mode at 4:79 and the display at 4:80, where thobj uses 3:133 and
    // 3:91; the 3:91 row pins that thobj's position has no effect here. The tax flags switch on
    // with '!' and not with '1'. A blank width falls back to 30, as '00' does for thobj.
    check({
        {"1:274 '0' dealer prices off", u"1", 274, u"0", t([](auto m) { return yes(m.dealerPricesOff); }), "yes"},
        {"1:328 '0' the standard cost", u"1", 328, u"0", t([](auto m) { return yes(m.standardCost); }), "yes"},
        {"4:79 the price mode", u"4", 79, u"3", t([](auto m) { return QString(m.priceMode); }), "3"},
        {"9:338 quantity breaks", u"9", 338, u"1", t([](auto m) { return yes(m.quantityBreaks); }), "yes"},
        {"3:386 '!' tax flags", u"3", 386, u"!", t([](auto m) { return yes(m.invoiceByTaxFlags); }), "yes"},
        {"3:386 '1' is no switch", u"3", 386, u"1", t([](auto m) { return yes(m.invoiceByTaxFlags); }), "no"},
        {"4:80 the display", u"4", 80, u"1", t([](auto m) { return yes(m.display.on); }), "yes"},
        {"3:91 is not this tile's", u"3", 91, u"1", t([](auto m) { return yes(m.display.on); }), "no"},
        {"6:377 the display chooser", u"6", 377, u"2", t([](auto m) { return QString(m.display.layout); }), "2"},
        {"6:376 name row", u"6", 376, u"1", t([](auto m) { return QString(m.display.nameLayout); }), "1"},
        {"6:378(2) width", u"6", 378, u"40", t([](auto m) { return QString::number(m.display.width); }), "40"},
        {"6:378(2) blank width 30", u"6", 378, u"  ", t([](auto m) { return QString::number(m.display.width); }), "30"},
        {"4:81 line edit", u"4", 81, u"1", t([](auto m) { return yes(m.lineEdit); }), "yes"},
    });
}

TEST(TileSettings, TimedAndPointsTiles)
{
    const auto t = [](auto f) { return [f](const core::Settings& s) { return f(timedTileSettings(s)); }; };
    // 3:91 is two characters wide here and holds a font size: '00' falls back to 12, and '16' is
    // taken as it is. In thobj the same position is the one-character display switch. The standard
    // cost goes by '1' at 2:267, the opposite sense of thobj's '0' at 1:328.
    check({
        {"2:267 the standard cost", u"2", 267, u"1", t([](auto m) { return yes(m.standardCost); }), "yes"},
        {"3:91(2) '00' font size 12", u"3", 91, u"00", t([](auto m) { return QString::number(m.labelFontSize); }), "12"},
        {"3:91(2) '16'", u"3", 91, u"16", t([](auto m) { return QString::number(m.labelFontSize); }), "16"},
        {"4:67 the display", u"4", 67, u"1", t([](auto m) { return yes(m.display.on); }), "yes"},
        {"4:70 layout", u"4", 70, u"0", t([](auto m) { return QString(m.display.layout); }), "0"},
    });
}

TEST(TileSettings, Thobje)
{
    const auto t = [](auto f) { return [f](const core::Settings& s) { return f(thobjeSettings(s)); }; };
    // Reading, kind and tries of the scale come from 2:1, 2:2 and 0:5, so thobj's 0:172 changes
    // nothing here. The rule for tries is the same, though: '00' still means one.
    check({
        {"2:1 '1' the scale is read", u"2", 1, u"1", t([](auto m) { return yes(m.scale.read); }), "yes"},
        {"0:172 is not this tile's", u"0", 172, u"1", t([](auto m) { return yes(m.scale.read); }), "no"},
        {"2:2(2) scale kind", u"2", 2, u"04", t([](auto m) { return QString::number(m.scale.kind); }), "4"},
        {"0:5(2) tries", u"0", 5, u"02", t([](auto m) { return QString::number(m.scale.tries); }), "2"},
        {"0:5(2) '00' one try", u"0", 5, u"00", t([](auto m) { return QString::number(m.scale.tries); }), "1"},
    });
}

TEST(TileSettings, Thobjp)
{
    const auto t = [](auto f) { return [f](const core::Settings& s) { return f(thobjpSettings(s)); }; };
    // The 1:328 row writes '0', which gives the standard cost in thobj; here it stays off, because
    // 6:40 decides. 0:172, on the other hand, is read by both classes. 5:293 expects "no" because
    // it is only half of a pair, completed below.
    check({
        {"6:32 price rule", u"6", 32, u"2", t([](auto m) { return QString(m.priceRule); }), "2"},
        {"6:34 accumulate", u"6", 34, u"1", t([](auto m) { return yes(m.accumulate); }), "yes"},
        {"6:40 '1' the standard cost", u"6", 40, u"1", t([](auto m) { return yes(m.standardCost); }), "yes"},
        {"1:328 is not this tile's", u"1", 328, u"0", t([](auto m) { return yes(m.standardCost); }), "no"},
        {"6:41 taxable by goods", u"6", 41, u"1", t([](auto m) { return yes(m.taxByGoods); }), "yes"},
        {"6:33 the host's action", u"6", 33, u"1", t([](auto m) { return yes(m.afterTouchAction); }), "yes"},
        {"0:172 weighing", u"0", 172, u"1", t([](auto m) { return yes(m.scale.read); }), "yes"},
        {"5:293 alone no commission", u"5", 293, u"1", t([](auto m) { return yes(m.commissionByGoods); }), "no"},
        {"5:123 ticket goods", u"5", 123, u"1", t([](auto m) { return yes(m.ticketPeople); }), "yes"},
        {"1:300 '1' the display", u"1", 300, u"1", t([](auto m) { return yes(m.display.on); }), "yes"},
        {"1:387 layout", u"1", 387, u"2", t([](auto m) { return QString(m.display.layout); }), "2"},
    });
    // Commission by goods needs 5:293 and 5:400 both at "1", which a single row can't set.
    core::Settings s;
    s.bringMarksToForm();
    s.setMark(u"5", 293, 1, u"1");
    s.setMark(u"5", 400, 1, u"1");
    EXPECT_TRUE(thobjpSettings(s).commissionByGoods);
}

TEST(TileSettings, Thobjpr)
{
    const auto t = [](auto f) { return [f](const core::Settings& s) { return f(thobjprSettings(s)); }; };
    // 1:328 is read the other way round from thobj: '1' gives the standard cost and '0' the cost.
    // 6:377 is the host's action here but the display layout in thobjs. A change to one class's
    // map therefore can't simply be carried over to another.
    check({
        {"6:352 price rule", u"6", 352, u"3", t([](auto m) { return QString(m.priceRule); }), "3"},
        {"6:333 accumulate", u"6", 333, u"1", t([](auto m) { return yes(m.accumulate); }), "yes"},
        {"1:328 '1' the standard cost here", u"1", 328, u"1", t([](auto m) { return yes(m.standardCost); }), "yes"},
        {"1:328 '0' the cost here", u"1", 328, u"0", t([](auto m) { return yes(m.standardCost); }), "no"},
        {"6:351 taxable by goods", u"6", 351, u"1", t([](auto m) { return yes(m.taxByGoods); }), "yes"},
        {"7:26 '0' prbom1", u"7", 26, u"0", t([](auto m) { return yes(m.choiceScreenK); }), "no"},
        {"7:26 '1' prbom1k", u"7", 26, u"1", t([](auto m) { return yes(m.choiceScreenK); }), "yes"},
        {"6:64 the display", u"6", 64, u"1", t([](auto m) { return yes(m.display.on); }), "yes"},
        {"6:67 layout", u"6", 67, u"1", t([](auto m) { return QString(m.display.layout); }), "1"},
        {"6:377 '1' the host's action", u"6", 377, u"1", t([](auto m) { return yes(m.afterTouchAction); }), "yes"},
    });
}

TEST(TileSettings, Thobjr)
{
    const auto t = [](auto f) { return [f](const core::Settings& s) { return f(thobjrSettings(s)); }; };
    // At 1:336 a '0' leaves list prices only and a '1' brings in the customer's level. The 0:171
    // row pins '0' as showing the price; thobj's row holds the other half, where '1' gives "no".
    check({
        {"1:336 '0' list prices only", u"1", 336, u"0", t([](auto m) { return yes(m.levelPrices); }), "no"},
        {"1:336 '1' the customer's level", u"1", 336, u"1", t([](auto m) { return yes(m.levelPrices); }), "yes"},
        {"6:80 the display", u"6", 80, u"1", t([](auto m) { return yes(m.display.on); }), "yes"},
        {"6:83 layout", u"6", 83, u"2", t([](auto m) { return QString(m.display.layout); }), "2"},
        {"0:171 '0' the digit display shows the price", u"0", 171, u"0", t([](auto m) { return yes(m.display.digitShowsPrice); }), "yes"},
        {"6:264 the host's action", u"6", 264, u"1", t([](auto m) { return yes(m.afterTouchAction); }), "yes"},
    });
}

} // namespace
} // namespace deruriro::touch::tiles
