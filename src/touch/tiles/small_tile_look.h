// What the four-child tiles of timed goods (`thobjmt`) and points goods (`thobjmp`) show for their
// properties (their Refresh): the name, the tile's own figure (unit time or points) and the price as
// trimmed numbers, each blank when 0, and none of the four on an empty tile.
#pragma once
#include "touch/tiles/tile_hosts.h"

#include <QString>

namespace deruriro::touch::tiles {

struct SmallTileLook {
    QString caption; // Slabel1
    QString figure;  // Stextbox1: the unit time or the points
    QString price;   // Stextbox2
    bool shown = false; // Slabel1, Stextbox1, Stextbox2 and the touch surface Shape1
};

// The unit time in 10 places without decimals, the price in 14 with the price digits.
SmallTileLook timedTileLook(const QString& pgoodno, const QString& pgoodname, double ptunitqty, double pprice,
                            const SaleDecimals& decimals);
// The points in 13 places with the quantity digits, the price in 14 with the price digits.
SmallTileLook pointsTileLook(const QString& pgoodno, const QString& pgoodname, double ppoint, double pprice,
                             const SaleDecimals& decimals);

} // namespace deruriro::touch::tiles
