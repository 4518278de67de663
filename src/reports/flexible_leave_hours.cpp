/*
 * Fills the leave columns of a daily report row from the day's first leave line, with the hours
 * computed by a shared rule in a variant of its own.
 */
#include "reports/flexible_leave_hours.h"

#include "platform/text/big5_width.h"

namespace deruriro::reports {

const absence::FractionVariant& flexibleLeaveVariant()
{
    static const absence::FractionVariant variant{
        .name = u"flexible report"_qs,
        .flexibleBaseBySetting = true,
        .capFixedAtOne = false,
        .capFlexibleAtOne = false,
        .floorAtZero = true,
        .noRestCutOffTableOnSameDay = true,
        .edits = {},
        .resultInHours = true,
        .flexibleRule = absence::FractionVariant::FlexibleRule::LatestStartCharge,
    };
    return variant;
}

// Built on first use and then shared by all calls; variant and rule are both static, so the
// references stay valid.
const absence::ShiftDayFraction& flexibleLeaveRule()
{
    static const absence::ShiftDayFraction rule(flexibleLeaveVariant());
    return rule;
}

// The columns are cleared first, so a row without leave keeps nothing from before.
void fillFlexibleLeave(DailyReportRow& row, const shifts::ShiftRecord& shift, const punches::LeaveLine* firstLeave,
                       bool restTakenOut, int hourDecimals)
{
    row.ssttime.clear();
    row.sendtime.clear();
    row.srnote.clear();
    row.srtype.clear();
    row.ssrday = 0;
    if (!firstLeave)
        return;
    row.ssttime = firstLeave->sttime;
    row.sendtime = firstLeave->endtime;
    row.srnote = firstLeave->srnote;
    // The day's own start and end stand in for the shift's.
    shifts::ShiftRecord day = shift;
    day.sttime = row.wsttime;
    day.endtime = row.wendtime;
    const absence::FractionOptions options{.dayDecimals = 0, .hourDecimals = hourDecimals,
                                           .flexibleRestTakenOut = restTakenOut};
    // The variant asks for its result in hours, so the member named days holds hours here. Without
    // a result ssrday stays 0, and the type stays blank while times and note remain.
    if (const auto hours = flexibleLeaveRule().compute(firstLeave->sttime, firstLeave->endtime, &day, options))
        row.ssrday = hours->days;
    if (row.ssrday != 0)
        row.srtype = firstLeave->srtype;
}

} // namespace deruriro::reports
