// The two schedule prints without their screens: each builds its work table (schedule_tables.h) in
// the run's work container, hands it to xReport2 with its layout, the page count by a file run
// (`nTotpage` -1) and the mode and pages of the report button bar, and drops it afterwards,
// whatever the output did. An error only when the work table cannot be made; the output road says
// its own failures.
#pragma once
#include "output/output_services.h"
#include "schedules/schedule_tables.h"

namespace deruriro::schedules {

inline constexpr auto kDocumentPrintLayout = "rpsettime";
inline constexpr auto kPeriodReportLayout = "rpdsettim";

struct OutputRun {
    int mode = 0;
    int first = 0;
    int last = 0;
    QString exportProgram;
};

// One document, padded to whole pages; an empty document goes out like any other.
db::Status printDocument(const output::OutputContext& context, const QString& tradeno, const OutputRun& run);

// The period report; false when no row is selected, and then nothing is output.
db::Result<bool> printPeriod(const output::OutputContext& context, const PeriodSelection& selection,
                             const OutputRun& run);

} // namespace deruriro::schedules
