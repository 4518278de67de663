// The rental tile `thobjr`: the seven-child sales tile whose touch adds a rental line on its rental
// host. A host's form places it as a promoted widget and hands it its `RentalHost`.
#pragma once
#include "touch/screens/sale_tile.h"
#include "touch/tiles/goods_touch.h"

namespace deruriro::touch::screens {

class RentalGoodsTile : public SaleTile {
    Q_OBJECT
public:
    explicit RentalGoodsTile(QWidget* parent = nullptr);
    void setRentalHost(tiles::RentalHost* host)
    {
        rental_ = host;
        setHost(host);
    }
    tiles::TouchOutcome lastOutcome() const { return last_; }

private:
    tiles::RentalHost* rental_ = nullptr;
    tiles::TouchOutcome last_;
};

} // namespace deruriro::touch::screens
