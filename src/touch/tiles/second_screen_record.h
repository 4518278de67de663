// What a touch writes for the second screen: the summary every row of `scr2_data` takes (the line
// shown, its quantity, price and amount, the host's count and the order's total) and the
// `scr2_datai` record of an order line, found again by its `pkno`.
#pragma once
#include "platform/db/row_set.h"
#include "touch/posdata/second_screen.h"
#include "touch/tiles/display_layouts.h"

namespace deruriro::touch::tiles {

// `scr_line1` the trimmed name (with the trimmed flavour text after it where the site shows one),
// `scr_line2` "quantity X price=amount" each trimmed, `scr_line3` empty, the count, the total
// rounded to the amount digits, nothing paid and no change.
posdata::SecondScreenSummary secondScreenSummary(const DisplayLine& line, double count, bool withFlavour,
                                                 const SaleDecimals& decimals);

// The record of the order line at `row`, field by field by name, the name trimmed.
posdata::SecondScreenLine secondScreenLine(const db::RowSet& lines, int row);

} // namespace deruriro::touch::tiles
