// `thobjs`, the server-mode goods tile: the seven-child sales tile whose touch prices from the
// host's database server.
#pragma once
#include "touch/screens/sales_host_tile.h"

namespace deruriro::touch::screens {

class ServerGoodsTile : public SalesHostTile {
    Q_OBJECT
public:
    explicit ServerGoodsTile(QWidget* parent = nullptr);
};

} // namespace deruriro::touch::screens
