/*
 * Merges a day's outside-work lines into one report row and lengthens an out-time by an
 * outside-work end. Times are compared as text, so one below the cut-off has to be recognised as
 * lying after midnight. The second function reads no row: it gets the end as an argument.
 */
#include "reports/outside_work_summary.h"

#include "core/clock_time.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"

#include <QStringList>

#include <algorithm>

namespace deruriro::reports {
namespace {

// A time that is blank, or that a zero byte begins, is no time.
QString timeOf(const QString& time)
{
    if (time.isEmpty() || time.front() == QChar(0) || text::trimBlanks(time).isEmpty())
        return {};
    return text::trimRight(time);
}

} // namespace

double summariseOutsideWork(DailyReportRow& row, std::vector<const punches::OutsideLine*> lines, int hourDecimals)
{
    std::stable_sort(lines.begin(), lines.end(), [](const auto* a, const auto* b) { return a->sttime < b->sttime; });
    QStringList intervals, notes;
    double total = 0;
    for (const punches::OutsideLine* line : lines) {
        const QString start = timeOf(line->sttime);
        const QString end = timeOf(line->endtime);
        // An osttime or oendtime already in the row takes part in the comparison; it is not
        // cleared first.
        if (!start.isEmpty() && (row.osttime.isEmpty() || start < row.osttime))
            row.osttime = start;
        // With lasttime 0500, an end of 0100 replaces 2200 although it is the lower text.
        if (!end.isEmpty()
            && (row.oendtime.isEmpty() || (end < row.oendtime && end < row.lasttime) || end > row.oendtime))
            row.oendtime = end;
        intervals << text::trimBlanks(line->sttime) + u" ~ "_qs + text::trimBlanks(line->endtime);
        notes << text::trimBlanks(line->srnote);
        total += line->srday;
    }
    total = text::roundHalfAway(total, 5);
    row.outmemo = intervals.join(u'\r');
    row.ornote = notes.join(u'\r');
    // Otherwise osrday keeps the value it had.
    if (total != 0 && row.worktime != 0)
        row.osrday = core::turndout(row.osttime, row.oendtime, core::kUnitHours, hourDecimals, 1);
    return total;
}

QString outTimeWithOutsideWork(const QString& out, const QString& outsideEnd, const QString& cut)
{
    if (outsideEnd.isEmpty())
        return out;
    if (outsideEnd > cut && out > cut)
        return std::max(out, outsideEnd);
    if (outsideEnd <= cut && out < cut)
        return std::max(out, outsideEnd);
    // With the cut-off at 0500, an end of 0100 replaces an out-time of 1800.
    if (outsideEnd < cut && out > cut)
        return outsideEnd;
    if (out.isEmpty())
        return outsideEnd;
    return out;
}

} // namespace deruriro::reports
