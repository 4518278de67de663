// The pricing steps every goods tile shares: finding the goods a tile's number (or combination
// barcode) names, the price of a dealer grade, and the quantity-break search. Each takes the
// switches by which the tiles differ (how many grades, whether a break search falls back to the
// list price).
#pragma once
#include "touch/posdata/pos_reads.h"
#include "touch/tiles/tile_settings.h"

#include <optional>

namespace deruriro::touch::tiles {

// What a tile's number resolved to: the goods number to price (the tile's own number when nothing
// was found), the barcode's price where a combination barcode found the goods, and its remark.
struct ResolvedGoods {
    QString goodno;
    std::optional<double> barcodePrice;
    QString remark;
};

// By goods number, then by barcode; with `combination` on, the barcode's goods part first. A read
// that fails answers its failure; nothing found is no failure.
db::Result<ResolvedGoods> resolveGoods(posdata::GoodsReads& goods, const QString& tileNumber, bool combination,
                                       const BarcodeParts& parts);

// `listprice` for grade 0, `listprice1` .. for grades 1 to `grades`; a grade above that (or below 0)
// prices as grade 0.
double levelPrice(const posdata::GoodsRow& goods, int grade, int grades = 9);

// The first tier upwards with a limit not 0 that q does not pass, else the first downwards whose
// limit q passes; with no tier set, the list price when `fallBackToList`, else nothing.
std::optional<double> breakPrice(const posdata::QuantityBreaks& breaks, double q, bool fallBackToList = true);

} // namespace deruriro::touch::tiles
