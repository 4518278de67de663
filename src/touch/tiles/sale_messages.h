// The messages the goods tiles share, kind letter first: a goods in a stop-sale period (its dates in
// the host's date format) and a goods that is not there.
#pragma once
#include "core/settings.h"
#include "touch/posdata/pos_rows.h"

#include <QString>

namespace deruriro::touch::tiles {

QString stopSaleText(const posdata::StopSaleRow& period, const core::Settings& settings);
QString noGoodsText();

} // namespace deruriro::touch::tiles
