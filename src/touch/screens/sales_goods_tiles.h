// The sales tile `thobjp` and the process-goods tile `thobjpr`: the seven-child sales tile with
// their touches on a sales host. A host's form places them as promoted widgets and hands each its
// `SalesHost`; the outcome of the last touch is kept for the host that asks.
#pragma once
#include "touch/screens/sale_tile.h"
#include "touch/tiles/goods_touch.h"

namespace deruriro::touch::screens {

class SalesGoodsTile : public SaleTile {
    Q_OBJECT
public:
    explicit SalesGoodsTile(QWidget* parent = nullptr);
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

class ProcessGoodsTile : public SaleTile {
    Q_OBJECT
public:
    explicit ProcessGoodsTile(QWidget* parent = nullptr);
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
