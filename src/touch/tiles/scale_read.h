// The weight of a weighed goods item, read from the host's scale before the line's quantity is
// written: up to the site's number of tries (0 counting as one), each with the site's kind number,
// the first non-zero reading less the tare its site takes off, or 0 when every try read 0.
#pragma once
#include "platform/os/weighing_scale.h"
#include "touch/posdata/pos_rows.h"
#include "touch/tiles/tile_settings.h"

#include <QString>

namespace deruriro::touch::tiles {

enum class ScaleSite { Thobjp, Thobj, Thobje, Tgmenubtn };

// The tare a site takes off a reading: the goods' `gw` at `thobjp`, `wgw` at `thobj`, none at the
// weighing-entry tile and the menu button.
double scaleTare(ScaleSite site, const posdata::GoodsRow& goods);

// 0 also when the reading only weighed the tare.
double readScale(os::WeighingScale& scale, const ScaleChoice& choice, double tare = 0);

// What a site shows when the weight read is 0 (kind letter first).
QString zeroWeightText();

} // namespace deruriro::touch::tiles
