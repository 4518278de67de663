/*
 * Answers each touch by filling the weighing host's entry fields and keeping the outcome.
 */
#include "touch/screens/weighing_entry_tile.h"

namespace deruriro::touch::screens {

WeighingEntryTile::WeighingEntryTile(QWidget* parent) : SaleTile(parent)
{
    connect(this, &SaleTile::touched, this, [this] {
        // Without a host, the previous outcome stays.
        if (weighing_)
            last_ = tiles::touchWeighingEntryTile(*weighing_, pgoodno);
    });
}

} // namespace deruriro::touch::screens
