/*
 * Chooses between a day's out-time and its outside-work end by comparing texts on either side of
 * the cut-off.
 */
#include "reports/outside_work_times.h"

#include "platform/text/big5_width.h"

namespace deruriro::reports {

QString outTimeWithOutside(const QString& out, const QString& outsideEnd, const QString& cut,
                           const QString& placeholder)
{
    // A blank placeholder blocks nothing, so a blank out-time can still take the outside-work end.
    const QString held = text::trimRight(placeholder);
    if ((!held.isEmpty() && out == held) || outsideEnd.isEmpty())
        return out;
    if (outsideEnd > cut && out > cut)
        return outsideEnd > out ? outsideEnd : out;
    if (outsideEnd <= cut && out < cut)
        return outsideEnd > out ? outsideEnd : out;
    if (outsideEnd < cut && out > cut)
        return outsideEnd;
    if (out.isEmpty())
        return outsideEnd;
    return out;
}

} // namespace deruriro::reports
