/*
 * Hands the server goods rule to SalesHostTile, which runs it on a touch.
 */
#include "touch/screens/server_goods_tile.h"

#include "touch/tiles/server_goods_touch.h"

namespace deruriro::touch::screens {

ServerGoodsTile::ServerGoodsTile(QWidget* parent) : SalesHostTile(&tiles::touchServerGoodsTile, parent) {}

} // namespace deruriro::touch::screens
