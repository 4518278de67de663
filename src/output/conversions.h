// Conversions of a rendered report that say what they did, as the preview's toolbar runs them.
#pragma once
#include "output/output_services.h"

namespace deruriro::output {

// One JPG picture per page of the range: the stem is the chosen name with every ".JPG" (upper case)
// taken out, and page i goes to stem + i + ".JPG". The message counts the pictures written and names
// the first of them (not page 1's when the range starts later, since no such file was written).
// Gives the files written; a failure is said and given back.
db::Result<QStringList> convertToJpg(const OutputContext& context, const report::Document& document,
                                     const QString& fileName, const report::PageRange& range = {});

} // namespace deruriro::output
