#include "touch/screens/sales_goods_tiles.h"

#include "touch/tiles/sales_touch.h"

namespace deruriro::touch::screens {

SalesGoodsTile::SalesGoodsTile(QWidget* parent) : SaleTile(parent)
{
    connect(this, &SaleTile::touched, this, [this] {
        if (sales_)
            last_ = tiles::touchSalesTile(*sales_, pgoodno);
    });
}

ProcessGoodsTile::ProcessGoodsTile(QWidget* parent) : SaleTile(parent)
{
    connect(this, &SaleTile::touched, this, [this] {
        if (sales_)
            last_ = tiles::touchProcessTile(*sales_, pgoodno);
    });
}

} // namespace deruriro::touch::screens
