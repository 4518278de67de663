// How a day's outside work lengthens its punches, one rule for the reports that evaluate days again.
// Times are "HHMM" text compared as text: a blank time is lower than every time, and a time below
// the shift's cut-off lies after midnight.
#pragma once
#include <QString>

namespace deruriro::reports {

// The out-time once the day's latest outside-work end is weighed against it (`cut` the day's shift
// cut-off): a later end on the same side of the cut-off, an end after midnight against an out before
// it, or any end when there is no out-time. The time the import writes for a missing out-punch
// (`placeholder`, setting 2:15) is never lengthened.
QString outTimeWithOutside(const QString& out, const QString& outsideEnd, const QString& cut,
                           const QString& placeholder);

} // namespace deruriro::reports
