/*
 * Recomputes a leave line's days when one of its time cells is left. The typed text is first
 * checked as a time, then the fraction is computed from start, end and shift code, and for the
 * leave document the days of all lines are added up again.
 */
#include "absence/time_cell_hooks.h"

#include "absence/written_arithmetic.h"
#include "core/clock_time.h"
#include "platform/text/big5_width.h"
#include "punches/leave_conversion.h"

namespace deruriro::absence {
namespace {

QString& stored(LeaveLine& line, TimeCell cell)
{
    return cell == TimeCell::Start ? line.sttime : line.endtime;
}

} // namespace

TimeCellOutcome timeCellLeft(TimeCellHook hook, std::span<LeaveLine> lines, std::size_t current, TimeCell cell,
                             const QString& typed, int pCondflag, const shifts::ShiftCalendar& shifts,
                             const FractionOptions& options)
{
    if (current >= lines.size())
        return {};
    LeaveLine& line = lines[current];
    const QString value = text::trimRight(typed);
    const bool document = hook == TimeCellHook::LeaveDocument;

    if (document && pCondflag != 1 && pCondflag != 3)
        return {};
    // Stored before the check, so the batch line keeps even an invalid time.
    if (!document)
        stored(line, cell) = value;
    // Only the document refuses here; the batch entry gets the same message with accepted still
    // true.
    if (!core::isTimeCellText(value))
        return {!document, punches::badPunchTimeMessage(), false, std::nullopt};

    // The document's cell still holds the old value: the typed one stands in for it.
    const QString& start = document && cell == TimeCell::Start ? value : line.sttime;
    const QString& end = document && cell == TimeCell::End ? value : line.endtime;
    const auto fraction = ShiftDayFraction::leave().compute(start, end, line.worktype, shifts, options);
    if (!fraction)
        return {};
    line.srday = fraction->days;
    TimeCellOutcome outcome;
    outcome.daysWritten = true;
    if (document) {
        // Added up from zero after srday was set, so the total includes the new days and leaving
        // the cell twice adds nothing twice.
        double total = 0;
        for (const LeaveLine& l : lines)
            if (!l.deleted)
                total = writtenSum(total, l.srday);
        outcome.total = total;
    }
    return outcome;
}

} // namespace deruriro::absence
