/*
 * Maps a host's settings to one plain struct per tile class, so that the tile code works with
 * named choices instead of positions and characters. Each map reads the settings it is given and
 * returns a filled copy, without writing anything back. The display part comes from displayChoice,
 * told by its site which tile is asking, and goodsScale supplies the scale part of both
 * thobjSettings and thobjpSettings.
 */
#include "touch/tiles/tile_settings.h"

#include "core/mark_catalogue.h"

namespace deruriro::touch::tiles {
namespace {

using core::Mark;

// Matches one exact character. A blank setting therefore gives false for is(..., '0') but true for
// its negation, which decides what an unset position means in the maps below.
bool is(const core::Settings& s, Mark m, char16_t c) { return s.character(m) == QChar(c); }

} // namespace

// The scale of the goods tiles: on with 0:172 "1", read with 0:173 "0" besides.
ScaleChoice goodsScale(const core::Settings& s)
{
    ScaleChoice scale;
    scale.weighing = s.isOn(Mark::TouchWeighing);
    // Here "0" means the scale is in use. With weighing on and "1" in this position the result is
    // weighing true and read false; with weighing off, read stays false whatever the position
    // holds.
    scale.read = scale.weighing && is(s, Mark::TouchScaleInUse, u'0');
    scale.kind = int(s.number(Mark::TouchScaleKind));
    scale.tries = s.countOrFallback(Mark::TouchScaleTries);
    return scale;
}

ThobjSettings thobjSettings(const core::Settings& s)
{
    ThobjSettings t;
    // The mark is named for hour decimals, but this map and thobjsSettings take its "0" as dealer
    // prices off.
    t.dealerPricesOff = is(s, Mark::HourDecimals, u'0');
    t.standardCost = is(s, Mark::TouchCostSource, u'0');
    t.priceMode = s.character(Mark::TouchPriceMode);
    t.combinationBarcode = s.isOn(Mark::TouchCombinationBarcode);
    // Filled by position in the order of BarcodeParts: start then length, for goods, price and
    // remark. All six are int, so a swapped pair would still compile.
    t.barcode = {int(s.number(Mark::TouchBarcodeGoodsStart)),  int(s.number(Mark::TouchBarcodeGoodsLength)),
                 int(s.number(Mark::TouchBarcodePriceStart)),  int(s.number(Mark::TouchBarcodePriceLength)),
                 int(s.number(Mark::TouchBarcodeRemarkStart)), int(s.number(Mark::TouchBarcodeRemarkLength))};
    t.scale = goodsScale(s);
    t.raiseLine = s.isOn(Mark::TouchAccumulateGoods);
    t.safetyStockWarning = s.isOn(Mark::TouchSafetyStockWarning);
    t.quantityBreaks = s.isOn(Mark::TouchQuantityBreak);
    t.expandComponents = s.isOn(Mark::TouchExpandComponents);
    t.timedPromotions = s.isOn(Mark::TouchTimedPromotions);
    t.quantityPromotions = s.isOn(Mark::TouchQuantityPromotions);
    t.promotionsOverridePreset = is(s, Mark::TouchPromotionOverridesPreset, u'0');
    t.display = displayChoice(DisplaySite::Thobj, s);
    // Copied from the display choice, so the line above must run first. The lines switch below is
    // narrower: it needs exactly "1" here and its own mark on as well.
    t.secondScreen = t.display.secondScreen;
    t.secondScreenLines = is(s, Mark::TouchSecondScreenInUse, u'1') && s.isOn(Mark::TouchSecondScreenLines);
    t.invoiceByTaxFlags = s.isOn(Mark::TouchInvoiceTaxRate);
    t.lineEdit = s.isOn(Mark::TouchLineEdit);
    return t;
}

ThobjsSettings thobjsSettings(const core::Settings& s)
{
    ThobjsSettings t;
    t.dealerPricesOff = is(s, Mark::HourDecimals, u'0');
    t.standardCost = is(s, Mark::TouchCostSource, u'0');
    t.priceMode = s.character(Mark::TouchPriceModeServer);
    t.quantityBreaks = s.isOn(Mark::TouchQuantityBreakServer);
    t.invoiceByTaxFlags = s.isOn(Mark::TouchInvoiceByTaxFlags);
    t.display = displayChoice(DisplaySite::Thobjs, s);
    t.lineEdit = s.isOn(Mark::TouchLineEditServer);
    return t;
}

TimedTileSettings timedTileSettings(const core::Settings& s)
{
    TimedTileSettings t;
    t.standardCost = s.isOn(Mark::TouchHolderStandardCost);
    t.labelFontSize = s.countOrFallback(Mark::TouchLabelFontSize);
    // `thobjmt` and `thobjmp` read the same positions.
    t.display = displayChoice(DisplaySite::Thobjmt, s);
    return t;
}

ThobjeSettings thobjeSettings(const core::Settings& s)
{
    ThobjeSettings t;
    t.scale.weighing = is(s, Mark::RecordDateOnSave, u'1');
    // This tile has no separate in-use position, so one switch settles both flags, unlike
    // goodsScale.
    t.scale.read = t.scale.weighing;
    t.scale.kind = int(s.number(Mark::TouchWeighingScaleKind));
    t.scale.tries = s.countOrFallback(Mark::TouchWeighingScaleTries);
    return t;
}

ThobjpSettings thobjpSettings(const core::Settings& s)
{
    ThobjpSettings t;
    t.priceRule = s.character(Mark::TouchPriceRule);
    t.accumulate = s.isOn(Mark::TouchAccumulate);
    t.standardCost = s.isOn(Mark::TouchStandardCost);
    t.taxByGoods = s.isOn(Mark::TouchTaxByGoods);
    t.afterTouchAction = s.isOn(Mark::TouchAfterTouchAction);
    t.scale = goodsScale(s);
    // Both marks must be on; either one alone leaves the commission by goods off.
    t.commissionByGoods = s.isOn(Mark::TouchCommissionByGoods) && s.isOn(Mark::TouchCommissionSplit);
    t.ticketPeople = s.isOn(Mark::TouchTicketPeople);
    t.display = displayChoice(DisplaySite::Thobjp, s);
    return t;
}

ThobjprSettings thobjprSettings(const core::Settings& s)
{
    ThobjprSettings t;
    t.priceRule = s.character(Mark::TouchPriceRuleSales);
    t.accumulate = s.isOn(Mark::TouchAccumulateSales);
    // The opposite character to the one thobjSettings and thobjsSettings test at this mark, so one
    // value cannot turn standard cost on in both places, and a blank turns it on in neither.
    t.standardCost = is(s, Mark::TouchCostSource, u'1');
    t.taxByGoods = s.isOn(Mark::TouchTaxByGoodsSales);
    // Negated on purpose to keep a blank or any character but "0" as on.
    t.choiceScreenK = !is(s, Mark::TouchBomChoice, u'0');
    t.display = displayChoice(DisplaySite::Thobjpr, s);
    t.afterTouchAction = is(s, Mark::TouchPoleLayoutServer, u'1');
    return t;
}

ThobjrSettings thobjrSettings(const core::Settings& s)
{
    ThobjrSettings t;
    t.levelPrices = !is(s, Mark::TouchPriceLevel, u'0');
    t.display = displayChoice(DisplaySite::Thobjr, s);
    t.afterTouchAction = s.isOn(Mark::TouchAfterTouchRental);
    return t;
}

} // namespace deruriro::touch::tiles
