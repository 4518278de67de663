/*
 * Finds the goods behind a tile's number and picks a unit price from a goods row or its quantity
 * breaks. Failed reads pass up as errors, while the price functions work on rows already read.
 */
#include "touch/tiles/sale_pricing.h"

#include "platform/text/big5_width.h"

namespace deruriro::touch::tiles {

db::Result<ResolvedGoods> resolveGoods(posdata::GoodsReads& goods, const QString& tileNumber, bool combination,
                                       const BarcodeParts& parts)
{
    // A failed read and a found row both return at once; the barcode is tried only when the number
    // read succeeded without a row.
    const auto find = [&](const QString& number) -> db::Result<std::optional<posdata::GoodsRow>> {
        auto byNumber = goods.byNumber(number);
        if (!byNumber || *byNumber)
            return byNumber;
        return goods.byBarcode(number);
    };
    ResolvedGoods out;
    if (combination) {
        const QString goodsPart = text::trimBlanks(text::midByWidth(tileNumber, parts.goodsStart, parts.goodsLength));
        out.remark = text::trimBlanks(text::midByWidth(tileNumber, parts.remarkStart, parts.remarkLength));
        auto found = find(goodsPart);
        if (!found)
            return found.error();
        if (*found) {
            out.goodno = (*found)->goodno;
            out.barcodePrice = text::trimBlanks(text::midByWidth(tileNumber, parts.priceStart, parts.priceLength)).toDouble();
            return out;
        }
    }
    // Also reached when the goods part of a combination barcode found nothing; the remark cut out
    // above is then kept, but no barcode price is set.
    auto found = find(tileNumber);
    if (!found)
        return found.error();
    out.goodno = *found ? (*found)->goodno : tileNumber;
    return out;
}

double levelPrice(const posdata::GoodsRow& goods, int grade, int grades)
{
    if (grade < 1 || grade > grades || grade > int(goods.levelPrices.size()))
        return goods.listprice;
    return goods.levelPrices[size_t(grade - 1)];
}

std::optional<double> breakPrice(const posdata::QuantityBreaks& b, double q, bool fallBackToList)
{
    // With limits 10 and 50 at prices 9 and 8, a quantity of 10 gives 9, 11 gives 8, and 60 passes
    // both limits and gets 8 from the loop below.
    for (size_t k = 0; k < b.maxqty.size(); ++k)
        if (b.maxqty[k] != 0 && q <= b.maxqty[k])
            return b.mprice[k];
    for (size_t k = b.maxqty.size(); k-- > 0;)
        if (b.maxqty[k] != 0 && q > b.maxqty[k])
            return b.mprice[k];
    if (fallBackToList)
        return b.listprice;
    return std::nullopt;
}

} // namespace deruriro::touch::tiles
