// The print of the incoming employees: the layout `rpsaitra` over the import's work table, rendered
// once to count the pages and again with the last page number in `nTotpage`, so every page can say
// how many there are.
#pragma once
#include "output/output_services.h"

namespace deruriro::unreached {

inline constexpr const char* kTransferLayout = "rpsaitra";

db::Result<report::Document> renderIncomingEmployees(const output::OutputContext& context, const QString& workTable);

} // namespace deruriro::unreached
