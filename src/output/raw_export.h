// The export mode's two fallbacks when a screen has no export program yet: the work table as raw
// CSV, and a copy of the export template under the program's name.
#pragma once
#include "core/date_format.h"
#include "output/output_services.h"

#include <QStringList>

namespace deruriro::output {

// The work table as CSV in code page 950: the field names on the first line, then one line per row
// in entry order, lines ended by CR LF. Numbers stand bare with their field's decimals; every other
// value is its display text (dates in the installation's format, texts without trailing blanks) in
// double quotes, a quote inside doubled.
db::Status writeRawCsv(db::Database& database, const WorkTable& table, const QString& path, core::DateFormat format);

// Copies every file `stdrptexport.<ext>` of the folder (any case) to `<name>.<ext>`. A file of the
// new name that is already there is left as it is. Gives the files written.
db::Result<QStringList> copyExportTemplate(const QString& folder, const QString& name);

} // namespace deruriro::output
