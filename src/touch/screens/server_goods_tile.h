// `thobjs`, the server-mode goods tile: the seven-child sales tile whose touch prices from the
// host's database server. The host's form places it as a promoted widget and hands it its
// `SalesHost`; the outcome of the last touch is kept for the host that asks.
#pragma once
#include "touch/screens/sale_tile.h"
#include "touch/tiles/goods_touch.h"

namespace deruriro::touch::screens {

class ServerGoodsTile : public SaleTile {
    Q_OBJECT
public:
    explicit ServerGoodsTile(QWidget* parent = nullptr);
    void setSalesHost(tiles::SalesHost* host)
    {
        sales_ = host;
        setHost(host);
    }
    tiles::TouchOutcome lastOutcome() const { return last_; }

private:
    tiles::SalesHost* sales_ = nullptr;
    tiles::TouchOutcome last_;
};

} // namespace deruriro::touch::screens
