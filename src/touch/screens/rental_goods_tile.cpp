/*
 * A touch runs the rental rule on the current pgoodno and keeps its outcome; without a rental host
 * nothing happens.
 */
#include "touch/screens/rental_goods_tile.h"

#include "touch/tiles/rental_touch.h"

namespace deruriro::touch::screens {

RentalGoodsTile::RentalGoodsTile(QWidget* parent) : SaleTile(parent)
{
    connect(this, &SaleTile::touched, this, [this] {
        if (rental_)
            last_ = tiles::touchRentalTile(*rental_, pgoodno);
    });
}

} // namespace deruriro::touch::screens
