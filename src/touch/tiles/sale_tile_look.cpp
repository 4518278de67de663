/*
 * Works out a sales tile's visible parts as plain data, without touching a widget, and writes
 * prices to the width of a mask.
 */
#include "touch/tiles/sale_tile_look.h"

#include "core/utilities.h"

#include <QFileInfo>

namespace deruriro::touch::tiles {

SaleTileLook saleTileLook(const SaleTileProperties& tile, bool hostShowsPictures, bool hostShowsPrices)
{
    SaleTileLook look;
    look.caption = tile.pgoodname;
    look.price = tile.pprice;
    look.name = tile.pgoodname;
    look.pshowpic = hostShowsPictures;
    look.pshowpri = hostShowsPrices;
    look.pshowname = hostShowsPictures;
    if (look.pshowpic) {
        // isFile() also turns away a path that names a folder; the blank test spares the file
        // system a needless question.
        const bool exists = !tile.ppath.trimmed().isEmpty() && QFileInfo(tile.ppath).isFile();
        look.image = exists;
        look.picture = exists ? tile.ppath : QString();
    } else {
        look.label = true;
    }
    look.priceBand = look.pshowpri;
    look.priceBox = look.pshowpri && tile.pprice != 0;
    look.nameBand = look.nameBox = look.pshowname;
    // Must stay last, as it overrides the flags set above; the caption, name and price keep their
    // values.
    if (tile.pgoodno.trimmed().isEmpty())
        look.image = look.label = look.priceBand = look.priceBox = look.nameBand = look.nameBox = false;
    return look;
}

QString maskedNumber(const QString& mask, double value)
{
    // The mask "9999.99" is 7 wide with its dot at 4, so 7 - 4 - 1 gives 2 decimals; a mask
    // without a dot gives none.
    const qsizetype dot = mask.indexOf(u'.');
    const int decimals = dot < 0 ? 0 : int(mask.size() - dot - 1);
    return core::writeNumber(value, int(mask.size()), decimals).trimmed();
}

} // namespace deruriro::touch::tiles
