/*
 * Builds in-memory indexes over shifts, schedule rows and rest dates, then answers from them which
 * shift and times apply to an employee's day and whether it is a rest day. The constructor does
 * all the indexing; the lookups are const and change nothing. Indexes hold positions in the stored
 * vectors, and answers are pointers into those vectors, so they must not outlive the calendar. A
 * day's shift is found in two steps: a schedule row is chosen by shift mode and row choice, then
 * its code is looked up among the shifts.
 */
#include "shifts/shift_lookup.h"

#include "platform/text/big5_width.h"

#include <algorithm>

namespace deruriro::shifts {
namespace {

// A text to look a key up by, borrowing the caller's characters: it must not outlive them or be
// kept in a table. Every punch and every line of a run looks up its employee's day.
QString borrowed(QStringView s)
{
    s = text::withoutTrailingBlanks(s);
    return QString::fromRawData(s.data(), s.size());
}

// Builds the same key as dayKey but without copying the text, so it serves only to search. Both
// must trim and number dates alike, or stored rest days would no longer be found.
std::pair<QString, qint64> lookupKey(QStringView salesno, const QDate& date)
{
    return {borrowed(salesno), date.isValid() ? date.toJulianDay() : 0};
}

} // namespace

ShiftCalendar::ShiftCalendar(std::vector<ShiftRecord> shifts, std::vector<ScheduleRow> rows,
                             std::vector<RestDate> restDates, ScheduleOptions options)
    : options_(options), shifts_(std::move(shifts)), rows_(std::move(rows))
{
    // Walk backwards so that the first stored shift of a duplicated code wins.
    for (qsizetype i = qsizetype(shifts_.size()) - 1; i >= 0; --i) {
        const QString code = text::trimRight(shifts_[size_t(i)].worktype);
        // A blank code is never indexed, so a schedule row with a blank code finds no shift.
        if (!code.isEmpty())
            shiftByCode_.insert(code, i);
    }

    // Consecutive rows mostly belong to one employee: the last one found is reused.
    EmployeeRows* current = nullptr;
    QStringView currentNumber;
    for (qsizetype i = 0; i < qsizetype(rows_.size()); ++i) {
        const ScheduleRow& row = rows_[size_t(i)];
        const QStringView number = text::withoutTrailingBlanks(row.salesno);
        if (!current || number != currentNumber) {
            // The hash can grow only here, where the pointer is fetched anew, so `current` never
            // points at an entry that has moved. An employee whose rows are scattered gets the
            // same entry back.
            current = &rowsByEmployee_[number.toString()];
            currentNumber = number;
        }
        // Day 0 stands for a row without a valid date; such rows stay in the list and are found by
        // asking with an invalid date.
        current->byDay.push_back({row.datadate.isValid() ? row.datadate.toJulianDay() : 0, i});
    }

    QHash<qint64, QString> dateTexts; // a schedule covers few distinct dates
    // By value: a reference into the hash would dangle once a later insert grows it.
    const auto dateText = [&](const QDate& date) -> QString {
        const qint64 n = date.isValid() ? date.toJulianDay() : 0;
        auto shown = dateTexts.constFind(n);
        if (shown == dateTexts.constEnd())
            shown = dateTexts.insert(n, core::formatDate(date, options_.dateFormat));
        return *shown;
    };
    for (EmployeeRows& employee : rowsByEmployee_) {
        // Strict comparisons keep the earliest stored row among equal keys (rows are still in
        // storage order here).
        for (const auto& [day, i] : employee.byDay) {
            const ScheduleRow& row = rows_[size_t(i)];
            // The display texts are compared, not the dates, so the first row here follows text
            // order, which need not be calendar order.
            if (employee.firstByIndex < 0 || dateText(row.datadate) < dateText(rows_[size_t(employee.firstByIndex)].datadate))
                employee.firstByIndex = i;
            if (employee.firstByDocument < 0) {
                employee.firstByDocument = i;
            } else {
                const ScheduleRow& best = rows_[size_t(employee.firstByDocument)];
                const QStringView rowNo = text::withoutTrailingBlanks(row.tradeno);
                const QStringView bestNo = text::withoutTrailingBlanks(best.tradeno);
                if (rowNo < bestNo || (rowNo == bestNo && row.line_no < best.line_no))
                    employee.firstByDocument = i;
            }
            // "Not earlier" lets an equal date replace the holder, so the last stored row wins:
            // for the 5th, 7th and 7th, the third row is kept.
            if (employee.latestByDate < 0 || !(row.datadate < rows_[size_t(employee.latestByDate)].datadate))
                employee.latestByDate = i;
        }
        // dayRows searches this list by halving, so it must be sorted by day. The stable sort
        // keeps storage order within a day, on which the first-row and last-row answers rest. It
        // comes after the loop above because that loop needs plain storage order.
        std::stable_sort(employee.byDay.begin(), employee.byDay.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }

    for (const RestDate& rest : restDates)
        restDays_.insert(dayKey(rest.worktype, rest.holdate));
}

ShiftCalendar::DayRows ShiftCalendar::dayRows(QStringView salesno, const QDate& date) const
{
    const auto it = rowsByEmployee_.constFind(borrowed(salesno));
    if (it == rowsByEmployee_.constEnd())
        return {nullptr, nullptr};
    const qint64 day = date.isValid() ? date.toJulianDay() : 0;
    const auto* begin = it->byDay.data();
    const auto* end = begin + it->byDay.size();
    // Finds the first entry of the day, then walks to the end of its run: for days 10, 12, 12, 15
    // and a request for 12, the range covers positions 1 and 2. A day that is absent gives two
    // equal pointers, an empty range.
    const auto* from = std::lower_bound(begin, end, day, [](const auto& p, qint64 d) { return p.first < d; });
    const auto* to = from;
    while (to != end && to->first == day)
        ++to;
    return {from, to};
}

ShiftCalendar::DayKey ShiftCalendar::dayKey(QStringView salesno, const QDate& date)
{
    return {text::trimRight(salesno), date.isValid() ? date.toJulianDay() : 0};
}

const ShiftRecord* ShiftCalendar::shift(QStringView code) const
{
    const auto it = shiftByCode_.constFind(borrowed(code));
    return it == shiftByCode_.constEnd() ? nullptr : &shifts_[size_t(*it)];
}

const ScheduleRow* ShiftCalendar::scheduledRow(QStringView salesno, const QDate& date, RowChoice choice) const
{
    // In multi-shift mode the date must match, and every choice but LatestRow takes the day's
    // first stored row. The empty check has to come first, since `to - 1` would otherwise step
    // before the range.
    if (options_.multiShift) {
        const auto [from, to] = dayRows(salesno, date);
        if (from == to)
            return nullptr;
        return &rows_[size_t(choice == RowChoice::LatestRow ? (to - 1)->second : from->second)];
    }
    const auto it = rowsByEmployee_.constFind(borrowed(salesno));
    if (it == rowsByEmployee_.constEnd())
        return nullptr;
    // In single-shift mode the date plays no part: one row answers for all days. An employee in
    // the hash has at least one row, so all three positions were set by the constructor.
    const qsizetype i = choice == RowChoice::DocumentLine ? it->firstByDocument
                        : choice == RowChoice::LatestRow  ? it->latestByDate
                                                          : it->firstByIndex;
    return &rows_[size_t(i)];
}

std::optional<DayShift> ShiftCalendar::dayShift(QStringView salesno, const QDate& date, RowChoice choice,
                                                bool allowScheduleTimes) const
{
    const ScheduleRow* row = scheduledRow(salesno, date, choice);
    if (!row)
        return std::nullopt;
    const ShiftRecord* found = shift(row->worktype);
    if (!found)
        return std::nullopt;
    DayShift day{found, row, {}};
    // The four times are taken from one source as a whole; a blank time in the schedule row stays
    // blank and is not filled from the shift.
    if (options_.multiShift && options_.timesFromSchedule && allowScheduleTimes)
        day.times = {row->sttime2, row->endtime2, row->addtime2, row->outtime2};
    else
        day.times = {found->sttime, found->endtime, found->addtime, found->outtime};
    return day;
}

bool ShiftCalendar::isCalendarRestDay(const QDate& date, QStringView shiftCode) const
{
    return restDays_.contains(lookupKey(shiftCode, date));
}

const ScheduleRow* ShiftCalendar::scheduleRowOf(QStringView salesno, const QDate& date, QStringView shiftCode) const
{
    const QStringView code = text::withoutTrailingBlanks(shiftCode);
    // The range is in storage order, so the first match is the earliest stored row when a shift is
    // entered twice for the day.
    for (auto [from, to] = dayRows(salesno, date); from != to; ++from) {
        if (text::withoutTrailingBlanks(rows_[size_t(from->second)].worktype) == code)
            return &rows_[size_t(from->second)];
    }
    return nullptr;
}

int ShiftCalendar::scheduleRestMark(QStringView salesno, const QDate& date, QStringView shiftCode) const
{
    const ScheduleRow* row = scheduleRowOf(salesno, date, shiftCode);
    return row ? row->restmark : 0;
}

const ScheduleRow* ShiftCalendar::firstRowOfDay(QStringView salesno, const QDate& date) const
{
    const auto [from, to] = dayRows(salesno, date);
    return from == to ? nullptr : &rows_[size_t(from->second)];
}

int ShiftCalendar::restFlag(QStringView salesno, const QDate& date, QStringView shiftCode) const
{
    // The two sources are never combined: with the calendar in force a row's own rest mark is
    // ignored, and the other way round.
    if (options_.restFromCalendar)
        return isCalendarRestDay(date, shiftCode) ? 1 : 0;
    return scheduleRestMark(salesno, date, shiftCode);
}

PreviousDay ShiftCalendar::previousDay(QStringView salesno, const QDate& date) const
{
    PreviousDay previous;
    if (!options_.multiShift || !date.isValid())
        return previous;
    // Yesterday's shift comes from the default row choice, so with several shifts that day the
    // first stored one supplies the cut-off. Without a shift yesterday, today's rest test is not
    // made at all.
    const std::optional<DayShift> before = dayShift(salesno, date.addDays(-1));
    if (!before)
        return previous;
    previous.cutoff = before->shift->lasttime;
    // This asks the calendar directly, even when the options take rest days from the schedule
    // rows; without a shift today the flag stays false.
    if (const std::optional<DayShift> today = dayShift(salesno, date))
        previous.todayCalendarRest = isCalendarRestDay(date, today->shift->worktype);
    return previous;
}

} // namespace deruriro::shifts
