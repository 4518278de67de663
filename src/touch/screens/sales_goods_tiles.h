// The sales tile `thobjp` and the process-goods tile `thobjpr`: the seven-child sales tile with
// their touches on a sales host.
#pragma once
#include "touch/screens/sales_host_tile.h"

namespace deruriro::touch::screens {

class SalesGoodsTile : public SalesHostTile {
    Q_OBJECT
public:
    explicit SalesGoodsTile(QWidget* parent = nullptr);
};

class ProcessGoodsTile : public SalesHostTile {
    Q_OBJECT
public:
    explicit ProcessGoodsTile(QWidget* parent = nullptr);
};

} // namespace deruriro::touch::screens
