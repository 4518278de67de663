// The print of one punch record document: its lines in stored order in a work table of the run,
// then the filler marker and empty lines up to whole pages, handed to xReport2 with the layout
// rpbrcard and the page count by a file run (`nTotpage` -1). The work table goes afterwards,
// whatever the output did; an error only when it cannot be made.
#pragma once
#include "output/output_services.h"
#include "platform/db/database.h"

#include <QString>

namespace deruriro::punches {

inline constexpr auto kPunchPrintLayout = "rpbrcard";
inline constexpr int kPunchPrintPageLines = 35;
// The first line after the document's own: it fills the ten bytes of the card field.
inline const QString kPunchPrintFiller = u"*以下空白*"_qs;

// The lines of `brcno` (none without its header), then, unless they fill whole pages, the marker
// line and empty lines up to a multiple of 35; into the new work table `table`.
db::Status buildPunchPrint(db::Database& db, const QString& table, const QString& brcno);

db::Status printPunchDocument(const output::OutputContext& context, const QString& brcno, int mode, int first,
                              int last, const QString& exportProgram);

} // namespace deruriro::punches
