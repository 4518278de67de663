// The touch of the weighing-entry tile `thobje`: no sale line, but the host's entry fields filled
// from the goods the tile names (by number, then by barcode, in the host's own `goods`), the weight
// read from the scale (or 1) put in its weight field, and the focus handed to its entry box.
#pragma once
#include "touch/tiles/tile_hosts.h"

namespace deruriro::touch::tiles {

enum class EntryEnd {
    Nothing,  // a blank tile: nothing changed
    NoGoods,  // no such goods: nothing filled, silently; focus and entry mode set
    NoWeight, // the scale read 0 on every try: the fields filled, the weight 0, the message shown
    Filled,
    Failed,   // a read of `goods` failed: its message shown, nothing filled
};

EntryEnd touchWeighingEntryTile(WeighingHost& host, const QString& pgoodno);

// The host's entry-mode word a touch leaves in stextbox5: a value the host reads back, not a text
// shown, so it stays the same in English mode.
QString goodsEntryMode();

} // namespace deruriro::touch::tiles
