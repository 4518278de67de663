// `thobje`, the weighing-entry tile: the seven-child sales tile whose touch fills its weighing host's
// entry fields instead of adding a line. The host's form places it as a promoted widget and hands it
// its `WeighingHost`; the outcome of the last touch is kept for the host that asks.
#pragma once
#include "touch/screens/sale_tile.h"
#include "touch/tiles/weighing_entry_touch.h"

namespace deruriro::touch::screens {

class WeighingEntryTile : public SaleTile {
    Q_OBJECT
public:
    explicit WeighingEntryTile(QWidget* parent = nullptr);
    void setWeighingHost(tiles::WeighingHost* host)
    {
        weighing_ = host;
        setHost(host);
    }
    tiles::EntryEnd lastOutcome() const { return last_; }

private:
    tiles::WeighingHost* weighing_ = nullptr;
    tiles::EntryEnd last_ = tiles::EntryEnd::Nothing;
};

} // namespace deruriro::touch::screens
