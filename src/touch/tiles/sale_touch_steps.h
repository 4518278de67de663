// The steps the local and the server-mode goods touches take alike: the customer's price grade and
// discount factor, and the goods' photo on a host that shows one.
#pragma once
#include "touch/posdata/pos_rows.h"
#include "touch/tiles/tile_hosts.h"

#include <optional>

namespace deruriro::touch::tiles {

struct CustomerPricing {
    int grade = 0;     // `outside`; 0 with the dealer prices off
    double factor = 1; // `discrate` percent as a factor; 1 without one
};

// No customer row: grade 0 and factor 1.
CustomerPricing customerPricing(const std::optional<posdata::CustomerRow>& customer, bool dealerPricesOff);

// The goods' photo when the file is there, else the company's picture `emplogo.bmp`; nothing when
// the host shows no photo.
void showGoodsPhoto(SalesHost& host, const posdata::GoodsRow& goods);

} // namespace deruriro::touch::tiles
