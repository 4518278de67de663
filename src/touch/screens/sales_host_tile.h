// A seven-child sales tile whose touch runs one rule on its `SalesHost`: the host's form places
// it as a promoted widget and hands it the host; the outcome of the last touch is kept for the
// host that asks. The tile classes differ only in the rule they run.
#pragma once
#include "touch/screens/sale_tile.h"
#include "touch/tiles/goods_touch.h"

namespace deruriro::touch::screens {

class SalesHostTile : public SaleTile {
    Q_OBJECT
public:
    using TouchRule = tiles::TouchOutcome (*)(tiles::SalesHost& host, const QString& pgoodno);

    SalesHostTile(TouchRule rule, QWidget* parent);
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
