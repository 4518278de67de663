// What a test host hands its tiles besides its screen: the point-of-sale program's own settings
// (apart from the attendance program's the framework reads), its decimals and working date, and the
// reads of its tables.
#pragma once
#include "touch/posdata/pos_reads.h"
#include "touch/tiles/tile_hosts.h"

#include <memory>

namespace deruriro::touch::testing {

struct HostKit {
    core::Settings settings;
    tiles::SaleDecimals decimals{2, 2, 2, u"9999999999.99"_qs, u"9999999999.99"_qs, u"9999999999.99"_qs};
    QDate today;
    std::unique_ptr<posdata::PosReads> localReads;
    posdata::PosReads* serverReads = nullptr;
    core::SqlPassThrough* passThrough = nullptr;
    bool showPictures = false; // pshowpic
    bool showPrices = true;    // pshowpri
};

} // namespace deruriro::touch::testing
