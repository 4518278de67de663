/*
 * Prepares the texts of two small tiles, which differ only in what their own figure is and how it
 * is written. Both pass through the same helpers.
 */
#include "touch/tiles/small_tile_look.h"

#include "core/utilities.h"
#include "platform/text/big5_width.h"

namespace deruriro::touch::tiles {
namespace {

// The unrounded value is tested, so 0.4 without decimals is still written out instead of being
// left blank.
QString figureText(double value, int width, int decimals)
{
    return value == 0 ? QString() : text::trimBlanks(core::writeNumber(value, width, decimals));
}

SmallTileLook look(const QString& pgoodno, const QString& pgoodname, QString figure, QString price)
{
    SmallTileLook l;
    l.caption = pgoodname;
    l.figure = std::move(figure);
    l.price = std::move(price);
    // Depends on the goods number alone: a number of blanks hides the tile even when it has a name
    // and a price.
    l.shown = !text::trimBlanks(pgoodno).isEmpty();
    return l;
}

} // namespace

SmallTileLook timedTileLook(const QString& pgoodno, const QString& pgoodname, double ptunitqty, double pprice,
                            const SaleDecimals& d)
{
    return look(pgoodno, pgoodname, figureText(ptunitqty, 10, 0), figureText(pprice, 14, d.price));
}

SmallTileLook pointsTileLook(const QString& pgoodno, const QString& pgoodname, double ppoint, double pprice,
                             const SaleDecimals& d)
{
    return look(pgoodno, pgoodname, figureText(ppoint, 13, d.quantity), figureText(pprice, 14, d.price));
}

} // namespace deruriro::touch::tiles
