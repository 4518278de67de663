// What a seven-child sales tile shows for its properties and its host's display switches (its
// Refresh): the name label without pictures, the picture only when its file exists, the price band
// with the price box only for a price not 0, the name band under a picture, and, last, nothing at
// all on an empty tile.
#pragma once
#include <QString>

namespace deruriro::touch::tiles {

struct SaleTileProperties {
    QString pgoodno, pgoodname, ppath;
    double pprice = 0;
};

struct SaleTileLook {
    QString caption;  // Slabel1
    double price = 0; // Stextbox1
    QString name;     // Stextbox2
    QString picture;  // Image1's file, empty when cleared
    bool pshowpic = false, pshowpri = false, pshowname = false;
    bool image = false, label = false, priceBand = false, priceBox = false, nameBand = false, nameBox = false;
};

SaleTileLook saleTileLook(const SaleTileProperties& tile, bool hostShowsPictures, bool hostShowsPrices);

// The price as the box's mask writes it: as wide as the mask, with its decimals.
QString maskedNumber(const QString& mask, double value);

} // namespace deruriro::touch::tiles
