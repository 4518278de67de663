#include "touch/screens/server_goods_tile.h"

#include "touch/tiles/server_goods_touch.h"

namespace deruriro::touch::screens {

ServerGoodsTile::ServerGoodsTile(QWidget* parent) : SaleTile(parent)
{
    connect(this, &SaleTile::touched, this, [this] {
        if (sales_)
            last_ = tiles::touchServerGoodsTile(*sales_, pgoodno);
    });
}

} // namespace deruriro::touch::screens
